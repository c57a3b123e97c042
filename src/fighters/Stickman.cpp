/*
 * Keeps a fighter's health and everything that follows from it: damage, shield, boosters, bars,
 * colours, death, and also the ground probes and sounds. Awake fills the health and registers the
 * fighter in the list behind All; Start sets up its body parts. A hit enters through TakeDamage,
 * which may stop at the shield or the endless mode's offer to continue, then lowers the health,
 * updates the bars and raises the hit event. At zero it raises the death event and DisJointAll
 * turns the body into loose limbs.
 */
#include "fighters/Stickman.h"

#include <algorithm>

#include "data/DailyMission.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameMode.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/ShapeRenderer.h"
#include "fighters/DontGoThroughThings.h"
#include "fighters/PartAnimationController.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanGrabber.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/StickmanSprite.h"
#include "fighters/Weapon.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameplayController.h"
#include "gameplay/TutorialController.h"
#include "screens/IngameUIController.h"

namespace fighters {
using namespace engine;

namespace {
gameplay::GameplayController* Controller() { return gameplay::GameplayController::instance.get(); }

screens::IngameUIController* Hud() {
    auto* gc = Controller();
    return gc ? gc->ingameUI.get() : nullptr;
}

// Gives -1 without game data, so the comparisons with step 2 fail and the tutorial rules stay off.
int TutorialStep() {
    auto* gd = data::GameData::instance();
    return gd ? gd->Tutorial() : -1;
}

gameplay::TutorialController* Tutorial() {
    auto* gc = Controller();
    return gc ? gc->gameObject()->GetComponent<gameplay::TutorialController>() : nullptr;
}

void SetActive(const Ref<GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void SetBarScale(const Ref<ShapeRenderer>& bar, float x) {
    if (bar) bar->transform()->localScale.x = x;
}
}  // namespace

// --- derived values ---------------------------------------------------------------------

bool Stickman::HasWeapon() const { return Holder && Holder->CurrentWeapon; }
bool Stickman::Grabbing() const { return Grabber && Grabber->connectingJoint; }
bool Stickman::FightingStance() const { return movement && movement->nonWeaponAttack; }

// The weapon's type as a number, or -1 for bare hands.
int Stickman::weaponRank() const {
    return HasWeapon() ? static_cast<int>(Holder->CurrentWeapon->type) : -1;
}

// The value counts up toward `specialAttackTime`: 1.5 of 3 seconds fills the skill bar to 0.5. It
// is stored even when there is no HUD to show it, and a time of zero counts as fully charged.
void Stickman::SetDelayShoot(float value) {
    specialAttackDelay = value;
    if (!Controller() || !Hud()) return;
    float percent = specialAttackTime > 0 ? value / specialAttackTime : 1.0f;
    ShowCurrentSkill(percent);
    if (!isBot) Hud()->ShowSpecialSKill(percent);
}

// --- lifecycle --------------------------------------------------------------------------

std::span<Stickman* const> Stickman::All() { return InstanceList<Stickman>::All(); }

void Stickman::Awake() {
    // Health is copied here once; a `maxHealth` set after Awake needs `currentHealth` set as well.
    currentHealth = maxHealth;
    InstanceList<Stickman>::Add(this);
}

// Death does not take a fighter off the list, so code that walks All must check isAlive itself.
void Stickman::OnDestroy() { InstanceList<Stickman>::Remove(this); }

void Stickman::Start() {
    InitIgnoreColliders();
    for (auto& part : listStickmanPart) {
        if (!part) continue;
        // The part needs this link back to its owner, and the guard needs the owner's ground
        // layers, so both are set before play goes on.
        part->stickman = this;
        auto* guard = part->gameObject()->AddComponent<DontGoThroughThings>();
        guard->layerMask = groundLayerMask;
    }
    // A lift applied before Start leaves `drawLift_` nonzero, which keeps the player from being
    // raised a second time.
    if (!isBot && drawLift_ == 0) LiftDrawOrder(kPlayerDrawLift);
}

void Stickman::LiftDrawOrder(int by) {
    // A frozen fighter carries its weapon as a child: the weapon lifts itself below.
    std::vector<RenderComponent*> weaponParts;
    if (HasWeapon()) weaponParts = Holder->CurrentWeapon->gameObject()->GetComponentsInChildren<RenderComponent>(true);
    for (RenderComponent* r : gameObject()->GetComponentsInChildren<RenderComponent>(true))
        if (std::find(weaponParts.begin(), weaponParts.end(), r) == weaponParts.end()) r->sortingOrder += by;
    drawLift_ += by;
    // The weapon is given the running total, not this step: two lifts of 10 pass 10 and then 20.
    if (HasWeapon()) Holder->CurrentWeapon->SetDrawLift(drawLift_);
}

void Stickman::FixedUpdate() {
    float dt = Time::fixedDeltaTime();
    // Only the position is copied, so the bars follow the hip without tilting with it.
    if (hpStickParent && hip) hpStickParent->transform()->SetPosition(hip->position());
    // Charging stops at the first step that reaches the full time, which may overshoot it by less
    // than one step.
    if (specialAttackDelay < specialAttackTime) SetDelayShoot(specialAttackDelay + dt);
    if (heroID == 4) {
        screamDelay -= dt;
        if (screamDelay <= 0) {
            screamDelay = static_cast<float>(Random::Range(5, 10));
            PlayOnce(HitSource, zombieScreamClip);
        }
    }
}

// --- damage -----------------------------------------------------------------------------

void Stickman::ShowOwnHealth(float percent) { ShowPlayerHealth(percent); }

// The order of the steps matters. A refused hit makes no sound, a shielded one is heard but costs
// no health, and the endless offer comes before the health is touched. Tutorial refills come
// before the death check, so they can prevent a death.
void Stickman::TakeDamage(Stickman* attacker, int damage, StickmanPart* p) {
    if (!isAlive() || damage <= 0 || delayHit) return;
    PlayHitSound();

    if (shieldUp > 0) {
        // Every hit inside the same 0.05 s costs one charge.
        if (!IsInvoking("ShieldDown")) Invoke("ShieldDown", 0.05f, [this] { ShieldDown(); });
        return;
    }

    auto* config = data::GameConfig::instance();
    // Reached by the player's own lethal hit in endless mode while the hip is above y = -40. The
    // bars drop to zero first; if the panel is shown the method returns with `currentHealth`
    // unchanged and no death event.
    if (config && config->SelectingMode == data::GAME_MODE::ENDLESS && !isBot && currentHealth - damage <= 0 && hip &&
        hip->position().y > -40) {
        if (auto* hud = Hud()) hud->ShowPlayerHealth(0);
        ShowOwnHealth(0);
        if (auto* gc = Controller(); gc && gc->ShowContinuEndlessPanel(this)) return;
    }

    // The first hit that gets this far rouses an AI that was not yet ready to attack, and shows
    // its marker for a moment.
    if (sAI && !sAI->readyAttack) {
        sAI->readyAttack = true;
        SetActive(stickthuoc, false);
        SetChamThan();
        sAI->moveState = AI_MOVEMENT_STATE::IDLE;
    }

    // Clamping at 0 keeps the bar shares in range and lets ShowPlayerHealth recognise an exact
    // zero.
    currentHealth = std::clamp(currentHealth - damage, 0, maxHealth);

    if (Controller() && Hud()) {
        float own = static_cast<float>(currentHealth) / static_cast<float>(maxHealth);
        if (isBot) Hud()->ShowEnemyHealth(Controller()->percentEnemyHealth());
        else Hud()->ShowPlayerHealth(own);
        ShowOwnHealth(own);
    }

    if (p) {
        p->ShowHit(damage);
        // Parts are told apart by object name, so renaming the head limb would end the disarming.
        // This runs before the death branch, so a lethal head hit throws the weapon before
        // DisJointAll looks for one to destroy.
        if (p->gameObject()->name.find("Head") != std::string::npos && HasWeapon()) {
            Holder->ThrowWeapon();
            if (isBot)
                if (auto* gd = data::GameData::instance()) gd->AddDailyMission(data::DAILY_MISSION::HIT_HEAD, 1);
        }
    }

    if (TutorialStep() == 2) {
        auto* tutorial = Tutorial();
        if (!Controller() || !tutorial) return;
        if (!isBot) {
            int cp = tutorial->playingcheckpoint;
            // The first checkpoint is met when the player falls below 85% health, for example at
            // 84 of 100. In checkpoints 1 to 3 each hit is refilled at once, so the player cannot
            // die there.
            if (cp == 0 && static_cast<float>(currentHealth) / static_cast<float>(maxHealth) < 0.85f)
                tutorial->CompleteCheckpoint(2, 0);
            else if (cp >= 1 && cp <= 3)
                currentHealth = maxHealth;
        }
    }

    ImpactFeedback(attacker, damage, currentHealth <= 0);
    if (currentHealth <= 0) {
        // Listeners are told while the limbs are still joined; DisJointAll must come after them if
        // they are to see the fighter whole.
        OnStickmanDie.Invoke(this, attacker);
        PlayDeathSound();
        DisJointAll();
    }
    if (demo) currentHealth = 100;
    setHealthColor();
}

void Stickman::ImpactFeedback(Stickman* attacker, int damage, bool kill) {
    // The event is raised before the camera checks, so listeners hear of the hit even when there
    // is no shake to play.
    OnAnyHit.Invoke(this, attacker, damage, kill);
    auto* shake = gameplay::CameraShake::instance.get();
    if (!shake || !hip) return;
    // Shaken away from the attacker, a little upward, as if the blow carried through the camera.
    float side = attacker && attacker->hip ? Mathf::Sign(hip->position().x - attacker->hip->position().x) : 0.0f;
    shake->AddHitShake(Vector3::up() + Vector3::right() * side, damage, kill);
}

// Without a torso there is no centre to burst from and nothing happens. The particles show even
// when `deathBurst` is zero; the push on the limbs does not.
void Stickman::DeathBurst() {
    if (!torso) return;
    Vector3 centre = torso->position();
    if (auto* pm = gameplay::GameParticlesManager::instance.get()) {
        pm->ShowHitParticle(centre, 90, startColor, 3);
        pm->ShowHitParticle(centre, -90, startColor, 2);
    }
    if (deathBurst <= 0) return;
    for (auto& part : listStickmanPart) {
        if (!part || !part->rBody) continue;
        Vector3 out = part->rBody->position() - centre;
        out.z = 0;
        // A part within 0.01 of the centre has no usable outward direction and is sent straight up
        // instead of being normalised from almost nothing.
        out = out.sqrMagnitude() > 1e-4f ? out.normalized() : Vector3::up();
        // The added lift makes limbs arc: one lying directly to the right is pushed along (1,
        // 0.6), times `deathBurst`.
        part->rBody->AddForce((out + Vector3::up() * 0.6f) * deathBurst, ForceMode::Impulse);
    }
}

// The shield must be cleared first, or TakeDamage would spend a charge and return. Cancelling the
// pending ShieldDown keeps it from taking a charge off a shield raised just afterwards.
void Stickman::TakeFallDamage() {
    shieldUp = 0;
    CancelInvoke("ShieldDown");
    if (shieldSpr) shieldSpr->gameObject()->SetActive(false);
    TakeDamage(nullptr, 9999, nullptr);
}

// Everything that holds the body up or poses it is stopped before the limbs come apart, since a
// height keeper, movement routine or animator left running would go on pushing loose limbs.
void Stickman::DisJointAll() {
    if (HasWeapon()) Holder->DestroyWeapon();
    if (movement && movement->maintainHeight) {
        StickmanMaintainHeight* keeper = movement->maintainHeight.get();
        keeper->SetEnabled(false);
        keeper->desiredHeight = 0;
        // Disabling the keeper is not relied on to end its delayed calls and coroutines; they are
        // stopped by hand.
        keeper->CancelInvoke();
        keeper->StopAllCoroutines();
    }
    if (movement) {
        movement->CancelInvoke();
        movement->StopAllCoroutines();
    }
    if (movement && movement->anima) movement->anima->StopAllAnims();
    for (auto& part : listStickmanPart) {
        if (!part || !part->rBody) continue;
        Rigidbody* rb = part->rBody.get();
        // The old speed is cleared before the kick. Done afterwards, it would wipe the impulse
        // out.
        rb->SetVelocity(Vector3::zero());
        Vector3 kick{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
        rb->AddForce(kick * 60, ForceMode::Impulse);
        // Loose limbs must fall by themselves now that nothing carries them.
        rb->SetUseGravity(true);
        for (Joint* j : part->gameObject()->GetComponents<Joint>()) Destroy(j);
    }
    // Last, because the loop above resets each limb's velocity and would undo the burst.
    DeathBurst();
}

// --- boosters ---------------------------------------------------------------------------

namespace {
// Shared by the boosters, each of which calls it after its isAlive check, so a dead fighter's
// booster neither counts as used nor unfreezes the tutorial.
void BoosterUsed(Stickman& s) {
    s.boosted = true;
    if (TutorialStep() == 2)
        if (auto* t = Tutorial()) t->DeFreezePlayers();
}
}  // namespace

void Stickman::Heal() {
    if (!isAlive()) return;
    BoosterUsed(*this);
    currentHealth = maxHealth;
    if (auto* pm = gameplay::GameParticlesManager::instance.get())
        if (hip) pm->ShowHealParticle(hip->position());
    // Has to follow the change of health, as the tint is computed from `currentHealth`.
    setHealthColor();
    if (auto* hud = Hud()) {
        hud->ShowPlayerHealth(1);
        ShowOwnHealth(1);
    }
}

void Stickman::Shield() {
    if (!isAlive()) return;
    BoosterUsed(*this);
    // Sets two charges and does not add to those left, so a second use only refills. The tint
    // returns to white because a spent charge leaves it red.
    shieldUp = 2;
    if (shieldSpr) {
        shieldSpr->gameObject()->SetActive(true);
        shieldSpr->SetTint(Color::white());
    }
}

// The first charge spent turns the shield red and the second hides it. With no charges left a late
// call does nothing, so the count never goes below zero.
void Stickman::ShieldDown() {
    if (shieldUp <= 0) return;
    int before = shieldUp;
    shieldUp -= 1;
    if (!shieldSpr) return;
    if (before == 2) shieldSpr->SetTint(Color::red());
    else shieldSpr->gameObject()->SetActive(false);
}

void Stickman::BuffHit() {
    if (!isAlive()) return;
    BoosterUsed(*this);
    // Assigned, not multiplied: using the booster twice still gives 2.
    hitMultiplier = 2;
    SetActive(x2Effect, true);
    SetActive(x2Effect1, true);
    if (auto* pm = gameplay::GameParticlesManager::instance.get())
        if (hip) pm->ShowBuffParticle(hip->position());
}

void Stickman::WeaponPickup() {
    if (!isAlive()) return;
    BoosterUsed(*this);
    // The held weapon is thrown first, so the new one does not arrive while the hand is still in
    // use.
    if (HasWeapon()) Holder->ThrowWeapon();
    if (auto* gc = Controller()) gc->CreateRandomWeapon(this);
}

// --- looks ------------------------------------------------------------------------------

void Stickman::SetColor(Color c, Color hit) {
    for (auto& part : listStickmanPart)
        if (part) part->SetColor(c);
    if (mau) mau->SetTint(c);
    // `handColor` and `hitColor` are the two ends setHealthColor blends between, so they are
    // stored along with the visible change.
    handColor = c;
    hitColor = hit;
}

// Colours each part by a word in its object name. The first match wins, and a part that matches
// none keeps its colour. The lower arm's colour also becomes the full-health end of the tint.
void Stickman::SetColorSpecial(Color body, Color upArm, Color downArm, Color upLeg, Color downLeg, Color headColor,
                               Color hit) {
    for (auto& part : listStickmanPart) {
        if (!part) continue;
        const std::string& n = part->gameObject()->name;
        auto has = [&n](const char* w) { return n.find(w) != std::string::npos; };
        if (has("Hip") || has("Neck")) part->SetColor(body);
        else if (has("Arm")) part->SetColor(upArm);
        else if (has("Elbow")) part->SetColor(downArm);
        else if (has("Leg")) part->SetColor(upLeg);
        else if (has("Knee")) part->SetColor(downLeg);
        else if (has("Head")) part->SetColor(headColor);
    }
    if (mau) mau->SetTint(downArm);
    handColor = downArm;
    hitColor = hit;
}

void Stickman::setHealthColor() {
    if (!mau || maxHealth <= 0) return;
    // Full health gives `handColor`, zero gives `hitColor`, and 25 of 100 lies a quarter of the
    // way from `hitColor`. Without the casts the integer division would give 0 for anything below
    // full.
    mau->SetTint(Color::Lerp(hitColor, handColor, static_cast<float>(currentHealth) / static_cast<float>(maxHealth)));
}

void Stickman::SetCostume(int costumeID) {
    // A negative id leaves the current costume as it is, and so does one past the last child,
    // after a warning.
    if (costumeID < 0 || !costumepack) return;
    if (costumeID >= static_cast<int>(costumepack->childCount())) {
        Log::Warning("Need add more costume");
        return;
    }
    for (size_t i = 0; i < costumepack->childCount(); ++i)
        costumepack->GetChild(i)->gameObject()->SetActive(static_cast<int>(i) == costumeID);
}

// Unlike SetCostume this does not check the id: one that matches no child, such as -1, switches
// every hero look off.
void Stickman::SetCostumeHero(int costumeID) {
    if (!costumehero) return;
    for (size_t i = 0; i < costumehero->childCount(); ++i)
        costumehero->GetChild(i)->gameObject()->SetActive(static_cast<int>(i) == costumeID);
}

void Stickman::ShowFirstHP(bool isAI) {
    if (!hpStick) return;
    hpStick->color = isAI ? Color::red() : Color::green();
    SetBarScale(hpStick, 1);
}

void Stickman::ShowFirstSkill(bool isActive) {
    if (!sprCurrentSkill) return;
    // The parent is switched, not the bar alone, so whatever else hangs under it appears and
    // disappears with it.
    if (Transform* holder = sprCurrentSkill->transform()->parent()) holder->gameObject()->SetActive(isActive);
    SetBarScale(sprCurrentSkill, 1);
}

void Stickman::ShowCurrentSkill(float percent) { SetBarScale(sprCurrentSkill, percent); }

void Stickman::ShowPlayerHealth(float percent) {
    if (!hpStick) return;
    // The exact comparison works because TakeDamage clamps health to 0 and 0 divided by the
    // maximum is exactly 0.
    if (percent == 0)
        if (Transform* holder = hpStick->transform()->parent()) holder->gameObject()->SetActive(false);
    SetBarScale(hpStick, Mathf::Clamp01(percent));
}

void Stickman::ShowPlayer() {
    if (!shower) return;
    shower->SetActive(true);
    if (tweener) {
        // Rewinding first lets the effect play in full each time, even if an earlier run had
        // finished.
        tweener->ResetToBeginning();
        tweener->PlayForward();
    }
}

void Stickman::SetChamThan() {
    SetActive(stickchamthan, true);
    Invoke("HideChamThan", 0.8f, [this] { HideChamThan(); });
}

void Stickman::HideChamThan() { SetActive(stickchamthan, false); }

// --- probes -----------------------------------------------------------------------------

bool Stickman::CheckGrounded() const {
    // One probe near the ground is enough. The radius of 2.5 units means a foot counts as grounded
    // while still some way above the floor.
    for (auto& p : groundedParts)
        if (p && Physics::CheckSphere(p->position(), 2.5f, groundLayerMask)) return true;
    return false;
}

// True when there is no ground below the point `distance` to the given side of the torso. With
// side 1, distance 3 and depth 10 it looks 10 units down from 3 units to the right.
bool Stickman::CheckHoleAll(float side, float depth, float distance) const {
    if (!torso) return false;
    Vector3 p = torso->position() + Vector3::right() * (side * distance);
    return !Physics::Linecast(p, p - Vector3::up() * depth, groundLayerMask);
}

// True means the way up is clear: no ground within `distance` above the torso.
bool Stickman::CheckGroundUp(float distance) const {
    if (!torso) return false;
    Vector3 p = torso->position();
    return !Physics::Linecast(p, p + Vector3::up() * distance, groundLayerMask);
}

bool Stickman::CheckGroundBetween(Vector3 start, Vector3 end) const {
    return Physics::Linecast(start, end, groundLayerMask);
}

bool Stickman::CheckWallAhead(float side, float range) const {
    if (!hip || !torso) return false;
    // The line rises from the hip to torso height, so it can meet obstacles lower than the torso
    // as well.
    return Physics::Linecast(hip->position(), torso->position() + Vector3::right() * (range * side), groundLayerMask);
}

// Gives 1 with a wall within 2.5 units on the right only and -1 on the left only. Walls on both
// sides cancel out to 0, the same as none.
int Stickman::NearWallOffset() const {
    if (listStickmanPart.empty() || !listStickmanPart.front()) return 0;
    Vector3 o = listStickmanPart.front()->transform()->position();
    bool a = Physics::Linecast(o, o + Vector3::right() * 2.5f, groundLayerMask);
    bool b = Physics::Linecast(o, o - Vector3::right() * 2.5f, groundLayerMask);
    if (a && !b) return 1;
    if (b && !a) return -1;
    return 0;
}

// --- collisions -------------------------------------------------------------------------

void Stickman::InitIgnoreColliders() {
    // Starting `j` at `i + 1` visits each pair once and never pairs a part with itself; 10 parts
    // make 45 pairs. Without this the fighter's own limbs would collide with each other.
    for (size_t i = 0; i < listStickmanPart.size(); ++i)
        for (size_t j = i + 1; j < listStickmanPart.size(); ++j) {
            auto& a = listStickmanPart[i];
            auto& b = listStickmanPart[j];
            if (a && b && a->partCollider && b->partCollider)
                Physics::IgnoreCollision(a->partCollider.get(), b->partCollider.get(), true);
        }
}

// `flag` true lets the body pass through the given colliders, and false makes them collide again.
// Null entries are skipped.
void Stickman::SetIngnoreColliders(const std::vector<Collider*>& cols, bool flag) {
    for (auto& part : listStickmanPart) {
        if (!part || !part->partCollider) continue;
        for (Collider* c : cols)
            if (c) Physics::IgnoreCollision(part->partCollider.get(), c, flag);
    }
}

void Stickman::OnAttack(Vector3 attackVector) { OnStickmaAttack.Invoke(this, attackVector); }

// --- sounds -----------------------------------------------------------------------------

void Stickman::PlayOnce(const Ref<AudioSource>& source, const ClipPtr& clip) {
    auto* config = data::GameConfig::instance();
    if (!config || !source || !clip) return;
    // The volume is read at each call, so a changed setting applies from the next sound on; at
    // zero nothing is played at all.
    float sound = config->Sound();
    if (sound <= 0) return;
    source->PlayOneShot(clip, sound * config->SoundMultiplier);
}

void Stickman::PlayHitSound() { PlayOnce(HitSource, hitClip); }
void Stickman::PlayDeathSound() { PlayOnce(HitSource, deathClip); }
void Stickman::PlayJumpSound() { PlayOnce(StepSource, jumpClip); }
void Stickman::PlayWolverineAttackSound() { PlayOnce(AttackSource, WolverineClip); }
void Stickman::PlayIronManAttackSound() { PlayOnce(AttackSource, IronmanClip); }
void Stickman::PlaySpiderAttackSound() { PlayOnce(AttackSource, SpiderClip); }

}  // namespace fighters
