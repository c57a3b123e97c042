/*
 * Turns steering, attack and hit calls into forces on a jointed ragdoll fighter. FixedUpdate
 * tracks ground contact and jump time and wipes the hip's sideways speed, while jumps, strikes,
 * shots, knock-back and stuns run as coroutines spread over physics steps or seconds. They meet in
 * a few shared flags: onOutControl shuts out steering and new attacks, nonWeaponAttack and
 * weaponAttack hold back a second blow or shot, and lookSide_ gives the walk push and the strike's
 * wind-up their direction. Jumps, stuns and strikes stop their own earlier coroutine before
 * starting another.
 */
#include "fighters/StickmanMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "fighters/AimTarget.h"
#include "fighters/LimbMath.h"
#include "fighters/PartAnimation.h"
#include "fighters/PartAnimationController.h"
#include "fighters/SpiderWebShooter.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanGrabber.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameParticlesManager.h"

namespace fighters {
using namespace engine;

void StickmanMovement::Awake() {
    // Fills only empty references, so a stickman or animator assigned beforehand is kept.
    if (!stickman) stickman = gameObject()->GetComponent<Stickman>();
    if (!anima) anima = gameObject()->GetComponent<PartAnimationController>();
}

void StickmanMovement::Start() {
    // A fighter nobody steers yet still holds its guard.
    Standing();
}

bool StickmanMovement::goingDown() const { return stickmanHip && stickmanHip->velocity().y < 0; }

// Null when the fighter, its holder or the weapon is absent. A non-null result therefore also
// proves that stickman and Holder exist, which Freeze relies on.
Weapon* StickmanMovement::HeldWeapon() const {
    if (!stickman || !stickman->Holder) return nullptr;
    return stickman->Holder->CurrentWeapon.get();
}

bool StickmanMovement::Grounded() const { return stickman && stickman->CheckGrounded(); }

void StickmanMovement::ReleaseGrab() {
    if (stickman && stickman->Grabber) stickman->Grabber->DisJoint();
}

void StickmanMovement::Shake(Vector3 direction, float amount) const {
    if (auto* shake = gameplay::CameraShake::instance.get()) shake->AddShake(direction, amount);
}

void StickmanMovement::FixedUpdate() {
    // Runs ahead of the onOutControl check, so a turn already begun goes on while the fighter is
    // stunned or knocked back.
    legTurn_.Step(Time::fixedDeltaTime(), legTurnDegreesPerSecond);
    if (onOutControl) return;
    if (Grounded()) {
        if (maintainHeight) maintainHeight->allowMaintain = true;
        // The feet can still count as grounded just after take-off, so landing is accepted only
        // once jumpTime passes 0.5. Jump starts the clock at 0.1, which leaves about 0.4 seconds
        // before a landing can end the jump.
        if (jumping && jumpTime > 0.5f) {
            RecoverFromJump();
            jumpTime = 0;
            jumping = false;
        }
    } else if (maintainHeight) {
        maintainHeight->allowMaintain = false;
    }
    if (jumping) {
        jumpTime += Time::fixedDeltaTime();
        // Cancels the hip's spin on each step of the jump, so the body does not tumble in the air.
        if (stickmanHip) stickmanHip->SetAngularVelocity(Vector3::zero());
    }
    // Sideways speed lives for one step only: walking is a push every frame.
    if (stickmanHip) {
        Vector3 v = stickmanHip->velocity();
        stickmanHip->SetVelocity({0, v.y, v.z});
    }
}

void StickmanMovement::RecoverFromJump() {
    // Jump switches the height keeper off as a component; this turns it back on. allowMaintain is
    // a separate switch that follows ground contact.
    if (maintainHeight) maintainHeight->SetEnabled(true);
    if (stickmanNeck) stickmanNeck->AddForce(Vector3::up() * 250, ForceMode::Impulse);
}

// --- facing -----------------------------------------------------------------------------

void StickmanMovement::SetLookSide(int v) {
    // The side changes only when all four leg joints exist; otherwise lookSide_ keeps its old
    // value. The limits are mirror images: a leg allowed -45 to 90 degrees facing right gets -90
    // to 45 facing left, so knees bend the proper way on both sides. legTurn_ receives the new
    // limits here and is stepped towards them in FixedUpdate.
    if (v == lookSide_) return;
    if (!RightLeg || !RightKnee || !Leftleg || !LeftKnee) return;
    JointLimits leg = v >= 1 ? JointLimits{-45, 90} : JointLimits{-90, 45};
    JointLimits knee = v >= 1 ? JointLimits{-90, 0} : JointLimits{0, 90};
    legTurn_.Turn(RightLeg.get(), leg);
    legTurn_.Turn(Leftleg.get(), leg);
    legTurn_.Turn(RightKnee.get(), knee);
    legTurn_.Turn(LeftKnee.get(), knee);
    if (stickman) {
        for (Transform* c : {stickman->costumepack.get(), stickman->costumehero.get()})
            if (c) c->localScale.x = static_cast<float>(v);
    }
    lookSide_ = v;
}

// Zero counts as right, so a blow aimed straight up or down turns the fighter to the right.
void StickmanMovement::LookAtTarget(float side) { SetLookSide(side >= 0 ? 1 : -1); }

// --- walking ----------------------------------------------------------------------------

void StickmanMovement::Move(float side) {
    if (side < 0) MoveLeft();
    else if (side > 0) MoveRight();
}

void StickmanMovement::MoveLeft() {
    if (onOutControl) return;
    standing = false;
    // Must come before Push, which takes its direction from lookSide_ and not from an argument.
    SetLookSide(-1);
    Push();
}

void StickmanMovement::MoveRight() {
    if (onOutControl) return;
    standing = false;
    SetLookSide(1);
    Push();
}

void StickmanMovement::Push() {
    ReleaseGrab();
    // Scaled by frame time because it is applied per call, not per physics step. With moveForce
    // 100 and a 0.02 second frame, facing left gives 100 * -1 * 10 * 0.02 = -20 along x.
    if (stickmanHip)
        stickmanHip->AddForce(Vector3::right() * (moveForce * static_cast<float>(lookSide_) * 10 * Time::deltaTime()),
                              ForceMode::Acceleration);
    if (anima) anima->RUN();
}

void StickmanMovement::Standing() {
    // The standing flag makes this act once per stop: sideways speed is cleared and IDLE started
    // on the first call, and later calls do nothing until MoveLeft or MoveRight clears the flag.
    if (onOutControl || standing) return;
    for (auto& rb : listRigs)
        if (rb) rb->SetVelocity({0, rb->velocity().y, 0});
    if (anima) anima->IDLE();
    running = false;
    standing = true;
}

// --- jumping ----------------------------------------------------------------------------

void StickmanMovement::Jump() {
    if (onOutControl || !stickman) return;
    // jumpTime is zero after a landing, so this delay matters only while a jump is under way. It
    // also spaces out wall jumps, which the ground check below lets through.
    if (jumpTime > 0 && jumpTime < jumpDelay) return;
    int offset = stickman->NearWallOffset();
    // A nonzero wall offset permits a jump in mid-air or during another jump; away from walls the
    // fighter must be grounded and not already jumping.
    if (offset == 0 && (jumping || !Grounded())) return;
    stickman->PlayJumpSound();
    jumping = true;
    jumpTime = 0.1f;
    ReleaseGrab();
    if (maintainHeight) maintainHeight->SetEnabled(false);
    // Starting every body from rest keeps earlier falling or running speed from adding to the jump
    // or eating into it.
    for (auto& rb : listRigs) {
        if (!rb) continue;
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
    }
    if (jumpRoutine_) StopCoroutine(jumpRoutine_);
    jumpRoutine_ = StartCoroutine(JumpRoutine(static_cast<float>(offset)));
    Shake(Vector3::down(), 0.5f);
    if (auto* pm = gameplay::GameParticlesManager::instance.get())
        if (stickmanHip) pm->ShowJumpParticle(stickmanHip->position() - Vector3::up() * 1.5f);
}

// Spreads the jump over five physics steps. Hip and neck each get half of jumpForce upwards per
// step, 2.5 times jumpForce in total. The sideways part acts on the hip alone and against the sign
// of offset: an offset of 1 pushes left with 1.25 times jumpForce per step, and 0 gives a straight
// jump.
Routine StickmanMovement::JumpRoutine(float offset) {
    for (int i = 0; i < 5; ++i) {
        Vector3 lift = Vector3::up() * (jumpForce * 0.5f);
        if (stickmanHip) {
            stickmanHip->AddForce(lift, ForceMode::Acceleration);
            stickmanHip->AddForce(-Vector3::right() * (jumpForce * offset * 1.25f), ForceMode::Acceleration);
        }
        if (stickmanNeck) stickmanNeck->AddForce(lift, ForceMode::Acceleration);
        co_await WaitForFixedUpdate();
    }
}

void StickmanMovement::Down() {
    if (onOutControl || !Grounded() || !stickmanHip) return;
    // Acceleration mode ignores mass: with a 0.02 second physics step this adds 3000 * 0.02 = 60
    // units per second downwards to the hip.
    stickmanHip->AddForce(Vector3::down() * 3000, ForceMode::Acceleration);
}

// --- attacks ----------------------------------------------------------------------------

void StickmanMovement::aim(Vector2 target) {
    // The target is a direction, not a world point: TouchAttack passes the unit vector from the
    // hip to the touch.
    if (HeldWeapon() && aimer) aimer->setTarget({target.x, target.y, 0});
}

// Fires a ranged weapon or picks a limb for a blow. Armed blows use the right arm; unarmed ones
// alternate through attackIndex, 0 for left hand or right knee and 1 for right hand or left knee,
// with knees chosen when the hip is high enough. A refused attack returns before the index flips,
// so the order of limbs is kept.
void StickmanMovement::Attack(Vector3 direction) {
    if (onOutControl || !stickman) return;
    Vector3 dir = direction.normalized();
    Weapon* w = HeldWeapon();
    if (w && w->type == WEAPON_TYPE::RANGED) {
        if (weaponAttack) return;
        StartCoroutine(WeaponRoutine(Ref<Weapon>(w)));
        stickman->OnAttack(dir);
    } else {
        bool grounded = Grounded();
        if (nonWeaponAttack) return;
        // Three blows are allowed in the air: they raise the count from 0 to 3, and the fourth is
        // refused. Landing alone does not clear the count; the next blow struck on the ground
        // does.
        if (notGroundedCount >= 3 && !grounded) return;
        lastAttackDir = dir;
        AimTarget* a = nullptr;
        StickmanPart* part = nullptr;
        float k = 1.5f;
        bool high = maintainHeight && maintainHeight->liftOffGround();
        if (w) {
            a = rightElbowAim.get();
            part = RightHandPart.get();
        } else if (attackIndex == 1) {
            if (high) {
                a = leftKneeAim.get();
                part = LeftKneePart.get();
                k = strike.kneeFactor;
            } else {
                a = rightElbowAim.get();
                part = RightHandPart.get();
            }
        } else {
            if (high) {
                a = rightKneeAim.get();
                part = RightKneePart.get();
                k = strike.kneeFactor;
            } else {
                a = leftElbowAim.get();
                part = LeftHandPart.get();
            }
        }
        if (part) part->onAttackState = true;
        // The length of v sets both aim and force. With k at 1.5 and an airFactor of 0.8, an
        // unarmed punch in the air has length 1.2. Armed blows skip the air factor.
        Vector3 v = dir * k;
        if (!grounded && !w) v *= strike.airFactor;
        notGroundedCount = grounded ? 0 : notGroundedCount + 1;
        float duration = w ? w->attackDelay : strike.unarmedSeconds;
        StartStrike(a, v, duration, w != nullptr, attackIndex);
        if (stickman->heroID == 4) {
            Invoke("AttackSame", strike.repeatSeconds[0], [this] { AttackSame(); });
            Invoke("AttackSame", strike.repeatSeconds[1], [this] { AttackSame(); });
        }
    }
    // The blow's shake comes with the hit (Stickman::TakeDamage), so empty swings keep the camera still.
    attackIndex = attackIndex == 0 ? 1 : 0;
}

void StickmanMovement::StartStrike(AimTarget* a, Vector3 v, float duration, bool withWeapon, int index) {
    // AttackSame can arrive while a strike is still running; stopping the old one keeps two
    // routines from driving the limbs at once.
    if (strikeRoutine_) StopCoroutine(strikeRoutine_);
    strikeRoutine_ = StartCoroutine(StrikeRoutine(Ref<AimTarget>(a), v, duration, withWeapon, index));
}

// Repeats the last blow with the right arm, whichever limb struck first. lastAttackDir is
// overwritten with the scaled value, so the factor builds up: with an airFactor of 0.5, two
// grounded repeats have lengths 0.5 and 0.25, and an unarmed repeat in the air applies it twice.
void StickmanMovement::AttackSame() {
    if (!stickman) return;
    for (auto& rb : listRigs) {
        if (!rb) continue;
        rb->SetVelocity(Vector3::zero());
        rb->SetAngularVelocity(Vector3::zero());
    }
    Weapon* w = HeldWeapon();
    if (RightHandPart) RightHandPart->onAttackState = true;
    bool grounded = Grounded();
    lastAttackDir = lastAttackDir * strike.airFactor;
    if (!grounded && !w) lastAttackDir = lastAttackDir * strike.airFactor;
    notGroundedCount = grounded ? 0 : notGroundedCount + 1;
    float duration = w ? w->attackDelay : strike.unarmedSeconds;
    StartStrike(rightElbowAim.get(), lastAttackDir, duration, w != nullptr, attackIndex);
}

// Drives one limb through wind-up, drive and release, one pass per physics step until duration is
// over. The limb's own animation is paused meanwhile and resumed at the end.
Routine StickmanMovement::StrikeRoutine(Ref<AimTarget> a, Vector3 v, float duration, bool withWeapon, int index) {
    nonWeaponAttack = true;
    Ref<PartAnimation> paused = a ? a->gameObject()->GetComponent<PartAnimation>() : nullptr;
    if (paused) paused->pauseAnimation();
    float t = 0;
    int pushes = 0;
    bool particleShown = false;
    LookAtTarget(v.x);
    if (a) a->setTarget(v);
    bool knee = a && (a == leftKneeAim || a == rightKneeAim);
    bool playerHero = stickman && !stickman->isBot && !stickman->demo;
    // For these two heroes a knee strike also aims the elbow on the index's side; the release
    // phase resets both elbows for that reason.
    if (playerHero && (stickman->heroID == 1 || stickman->heroID == 3) && knee && !withWeapon) {
        AimTarget* elbow = index == 1 ? rightElbowAim.get() : leftElbowAim.get();
        if (elbow) elbow->setTarget(v);
    }
    if (Weapon* w = HeldWeapon(); w && withWeapon) {
        w->PlayAttackSound();
    } else if (stickman && !stickman->isBot && stickman->heroID == 6) {
        stickman->PlayWolverineAttackSound();
    }

    const float dt = Time::fixedDeltaTime();
    while (t < duration) {
        // The hip is pushed along only in the first hipPushes steps, without the weapon factor
        // that scales the limb's force.
        if (pushes < strike.hipPushes && stickmanHip) {
            stickmanHip->AddForce(v * attackForce);
            ++pushes;
        }
        float m = withWeapon ? strike.weaponForceFactor : 1.0f;
        if (a) {
            Rigidbody* limb = a->rigid.get();
            Vector3 end = a->endPosition ? a->endPosition->position() : a->transform()->position();
            // Wind-up: for the first two steps the limb is forced backwards while its aim points
            // straight ahead. The force acts at the limb's end, so it swings the limb as well as
            // moving it.
            if (t < 2 * dt) {
                if (limb) limb->AddForceAtPosition(-v * (attackForce * m), end);
                a->setTarget(Vector3::right() * static_cast<float>(lookSide_));
            } else if (t < strike.driveSeconds) {
                if (limb) limb->AddForceAtPosition(v * (attackForce * m), end);
                a->setTarget(v);
            } else {
                // Release phase: it repeats on each remaining step, so Shoot and the resets are
                // called again every time. Index 1 selects the right-hand shooter, otherwise the
                // left.
                if (playerHero && !withWeapon && stickman) {
                    SpiderWebShooter* shooter = nullptr;
                    if (stickman->heroID == 3) shooter = (index == 1 ? stickman->ironmanR : stickman->ironmanL).get();
                    if (stickman->heroID == 1) shooter = (index == 1 ? stickman->spiderR : stickman->spiderL).get();
                    if (shooter) shooter->Shoot();
                    if (stickman->heroID == 1 || stickman->heroID == 3) {
                        if (leftElbowAim) leftElbowAim->reset();
                        if (rightElbowAim) rightElbowAim->reset();
                    }
                }
                a->reset();
            }
            if (!particleShown && t > strike.sparkSeconds) {
                particleShown = true;
                Vector3 start = a->startPosition ? a->startPosition->position() : a->transform()->position();
                if (auto* pm = gameplay::GameParticlesManager::instance.get()) pm->ShowJumpParticle(start, SignedAngle(v));
            }
        }
        t += dt;
        co_await WaitForFixedUpdate();
    }
    // Clears all four parts, not just the striking one, because a strike cut short by AttackSame
    // leaves its limb's flag set.
    for (auto* p : {LeftHandPart.get(), RightHandPart.get(), LeftKneePart.get(), RightKneePart.get()})
        if (p) p->onAttackState = false;
    if (paused) paused->resumeAnimation();
    for (auto& rb : listRigs)
        if (rb) rb->SetVelocity(rb->velocity() * strike.followThrough);
    nonWeaponAttack = false;
}

// weaponAttack stays true through the weapon's delay and so sets the rate of fire. Recoil is
// applied along the weapon's up axis, to the weapon and to the hip, before an empty weapon is
// destroyed, since it still needs the weapon.
Routine StickmanMovement::WeaponRoutine(Ref<Weapon> w) {
    weaponAttack = true;
    w->Attack();
    Vector3 up = w->transform()->up();
    if (w->recoilForce > 0 && w->rigidBody) w->rigidBody->AddForce(up * 15, ForceMode::Impulse);
    if (stickmanHip) stickmanHip->AddForce(up * w->recoilForce, ForceMode::Impulse);
    if (w->currentNumRounds <= 0 && stickman && stickman->Holder) stickman->Holder->DestroyWeapon();
    // Tested again because the line above may just have destroyed the weapon; the delay is then
    // zero.
    float delay = w ? w->attackDelay : 0.0f;
    co_await WaitForSeconds(delay);
    if (stickman) {
        // Reset after the delay, so a raised multiplier and its effects last through this shot's
        // waiting time.
        stickman->hitMultiplier = 1;
        if (stickman->x2Effect) stickman->x2Effect->SetActive(false);
        if (stickman->x2Effect1) stickman->x2Effect1->SetActive(false);
    }
    weaponAttack = false;
}

void StickmanMovement::TouchAttack(Vector3 position) {
    if (!stickmanHip) return;
    Vector3 direction = position - stickmanHip->position();
    Vector3 n = direction.normalized();
    aim({n.x, n.y});
    Attack(direction);
}

void StickmanMovement::StopAttack() {
    if (onOutControl) return;
    if (Weapon* w = HeldWeapon()) w->StopAttack();
}

void StickmanMovement::Block() {
    if (onOutControl || HeldWeapon() || blocking) return;
    blocking = true;
}

void StickmanMovement::EndBlock() {
    if (onOutControl) return;
    blocking = false;
}

// --- knock-back, stun, freeze -----------------------------------------------------------

void StickmanMovement::stickHitPushBack(Vector3 position, Vector3 direction, Rigidbody* rb) {
    StartCoroutine(PushBackRoutine(position, direction, Ref<Rigidbody>(rb)));
}

// One impulse at the hit point, then ten steps of force on the struck body and the head. Control
// is off for the first six steps and returns at i == 6 if the fighter lives, so the last four
// pushes act on a fighter already recovering. A hit that lands while control is off is ignored.
Routine StickmanMovement::PushBackRoutine(Vector3 position, Vector3 direction, Ref<Rigidbody> rb) {
    if (onOutControl) co_return;
    RemoveRagdollControl();
    Vector3 n = direction.normalized();
    if (rb) rb->AddForceAtPosition(n * (pushBackForce * 0.05f), position, ForceMode::Impulse);
    for (int i = 0; i < 10; ++i) {
        if (i == 6 && stickman && stickman->isAlive()) RestoreRagdollControl();
        if (rb) rb->AddForceAtPosition(n * (pushBackForce * 0.45f), position);
        if (stickmanHead) stickmanHead->AddForce(n * (pushBackForce * 0.55f));
        co_await WaitForFixedUpdate();
    }
}

void StickmanMovement::RemoveRagdollControl() {
    // A dead fighter keeps its speed and gravity, so the push adds to its fall.
    if (stickman && !stickman->isAlive()) return;
    for (auto& rb : listRigs) {
        if (!rb) continue;
        rb->SetVelocity(Vector3::zero());
        rb->SetUseGravity(false);
    }
    onOutControl = true;
    if (maintainHeight) maintainHeight->SetEnabled(false);
}

void StickmanMovement::RestoreRagdollControl() {
    onOutControl = false;
    if (maintainHeight) maintainHeight->SetEnabled(true);
    // The same upward kick on the neck as after a landing, to help the torso straighten up.
    if (stickmanNeck) stickmanNeck->AddForce(Vector3::up() * 250, ForceMode::Impulse);
    for (auto& rb : listRigs)
        if (rb) rb->SetUseGravity(true);
}

void StickmanMovement::Stun(float duration) {
    // A new stun replaces the rest of the old one instead of adding to it: a 2 second stun renewed
    // after 1 second ends at 3 seconds. The stopped routine leaves stunRunning_ true, which
    // protects the saved height.
    if (stunRoutine_) StopCoroutine(stunRoutine_);
    stunRoutine_ = StartCoroutine(StunRoutine(duration));
}

Routine StickmanMovement::StunRoutine(float duration) {
    onOutControl = true;
    // An overlapping stun keeps the height saved by the first, so the fighter gets back up.
    if (!stunRunning_ && maintainHeight) savedHeight_ = maintainHeight->desiredHeight;
    stunRunning_ = true;
    if (maintainHeight) maintainHeight->desiredHeight = 0;
    co_await WaitForSeconds(duration);
    stunRunning_ = false;
    // A fighter that died during the stun keeps a desired height of 0 and stays out of control, so
    // it remains down.
    if (stickman && stickman->isAlive()) {
        if (maintainHeight) maintainHeight->desiredHeight = savedHeight_;
        onOutControl = false;
    }
}

void StickmanMovement::Freeze() {
    onOutControl = true;
    freeze = true;
    for (auto& rb : listRigs) {
        if (!rb) continue;
        // Kinematic bodies ignore forces and gravity, which holds the pose; with the colliders off
        // as well, nothing can touch the frozen body.
        rb->SetKinematic(true);
        for (Collider* c : rb->gameObject()->GetComponents<Collider>()) c->SetEnabled(false);
    }
    if (Weapon* w = HeldWeapon()) {
        if (w->rigidBody) w->rigidBody->SetKinematic(true);
        // Parented to the hand limb, the kinematic weapon stays with the frozen hand. DeFreeze
        // detaches it again.
        if (stickman->Holder->part) w->transform()->SetParent(stickman->Holder->part->transform());
    }
}

void StickmanMovement::DeFreeze() {
    onOutControl = false;
    freeze = false;
    for (auto& rb : listRigs) {
        if (!rb) continue;
        rb->SetKinematic(false);
        for (Collider* c : rb->gameObject()->GetComponents<Collider>()) c->SetEnabled(true);
    }
    if (Weapon* w = HeldWeapon()) {
        if (w->rigidBody) w->rigidBody->SetKinematic(false);
        w->transform()->SetParent(nullptr);
    }
}

}  // namespace fighters
