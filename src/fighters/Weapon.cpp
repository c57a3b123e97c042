/*
 * Moves a weapon between lying free and hanging from a hand, and turns its use into contact hits,
 * projectiles or a beam. The holder reference decides which rules apply: without it a touch offers
 * the weapon to a fighter and a balanced weapon tips over, with it a touch is tried as a melee
 * blow. Joint and DisJoint begin and end the holding, switching gravity, draw order, aiming line
 * and glow between the two states. Attack spends one round per call and, for a laser, leaves a
 * beam running until Update or a caller stops it.
 */
#include "fighters/Weapon.h"

#include <cmath>

#include "data/GameConfig.h"
#include "engine/render/RenderComponent.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collision.h"
#include "fighters/Bullet.h"
#include "fighters/BulletBuilder.h"
#include "fighters/BulletDef.h"
#include "fighters/EffectCue.h"
#include "fighters/LimbMath.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/WeaponRules.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/SupplyBox.h"

namespace fighters {
using namespace engine;
namespace rules = weaponrules;

Stickman* Weapon::HolderStickman() const {
    if (!holder || !holder->part) return nullptr;
    return holder->part->stickman.get();
}

std::vector<Collider*> Weapon::RawCols() const {
    std::vector<Collider*> out;
    for (const auto& c : cols)
        if (c) out.push_back(c.get());
    return out;
}

std::span<Weapon* const> Weapon::All() { return InstanceList<Weapon>::All(); }

void Weapon::OnDestroy() { InstanceList<Weapon>::Remove(this); }

void Weapon::Awake() {
    InstanceList<Weapon>::Add(this);
    if (!rigidBody) rigidBody = gameObject()->GetComponent<Rigidbody>();
    cols.clear();
    for (Collider* c : gameObject()->GetComponentsInChildren<Collider>()) cols.push_back(c);
    if (!AttackSource) AttackSource = gameObject()->GetComponent<AudioSource>();
    Transform* t = transform();
    if (t->childCount() > 0) scler = t->GetChild(0);
    if (t->childCount() > 1) sang = t->GetChild(1)->gameObject();
    if (rigidBody) rigidBody->SetMaxAngularVelocity(rules::kMaxAngularVelocity);
    // Reads maxRounds as it stands now, so a capacity set after Awake would not change the rounds
    // loaded.
    currentNumRounds = maxRounds;
    if (laser) laser->SetActive(false);
    HideSang();
    Invoke("ShowSang", rules::kGlowDelayCreated, [this] { ShowSang(); });
}

void Weapon::Update() {
    if (!laserAttacking) return;
    if (rules::LaserUpkeep(timeDelayZ, currentNumRounds, Time::deltaTime(), attackDelay)) StopAttack();
}

void Weapon::SetDrawLift(int lift) {
    // Only the difference is applied, so the renderers keep their order among themselves: going
    // from 0 to 20 adds 20, and back to 0 takes the same 20 off.
    int delta = lift - drawLift_;
    if (delta == 0) return;
    for (RenderComponent* r : gameObject()->GetComponentsInChildren<RenderComponent>(true)) r->sortingOrder += delta;
    drawLift_ = lift;
}

void Weapon::FixedUpdate() {
    if (!holder) Topple();
}

void Weapon::Topple() {
    Rigidbody* rb = rigidBody.get();
    if (!rb || rb->isKinematic()) return;
    constexpr float kRestSpeed = 0.4f, kUpright = 25;
    if (rb->velocity().magnitude() > kRestSpeed || std::fabs(rb->angularVelocity().z) > 0.5f) return;
    // The weapon's length lies along its y axis: upright when that axis is within 25 degrees of vertical.
    float angle = std::fmod(std::fabs(rb->rotation()), 180.0f);
    // Either end may point up: 190 degrees leaves 10 and counts as upright, 170 is above 155 and
    // does too, while 90 is lying down and returns.
    if (angle > kUpright && angle < 180 - kUpright) return;
    // A rotation of exactly 0 counts as positive, so a perfectly balanced weapon still gets a
    // push. The 2.5 spin is above the 0.5 limit tested earlier, so no new push comes until it has
    // slowed again.
    float side = rb->rotation() >= 0 ? 1.0f : -1.0f;
    rb->SetAngularVelocity({0, 0, 2.5f * side});
}

void Weapon::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.gameObject;
    if (!other) return;
    if (!holder) TouchPickUp(other);
    else MeleeHit(other);
}

bool Weapon::TouchPickUp(GameObject* other) {
    if (holder || !other || !other->CompareTag("Stickman")) return false;
    auto* part = other->GetComponent<StickmanPart>();
    Stickman* s = part ? part->stickman.get() : nullptr;
    // The collision ignore keeps the last holder off for the repick delay; this guards the
    // contacts that were already under way when it let go.
    if (!s || !s->isAlive() || s == delayedPickStick.get() || !s->Holder) return false;
    s->Holder->PickUpWeapon(this, false);
    // Success is read from holder, which Joint sets, rather than assumed from the call.
    return holder.get() == s->Holder.get();
}

bool Weapon::MeleeHit(GameObject* other) {
    if (type != WEAPON_TYPE::MEELE || !other) return false;
    Stickman* owner = HolderStickman();
    if (!owner || !owner->movement || !owner->movement->attacking()) return false;
    if (!other->CompareTag("Stickman")) {
        if (auto* box = other->GetComponent<gameplay::SupplyBox>()) box->TakeDamage(owner);
        return false;
    }
    auto* victimPart = other->GetComponent<StickmanPart>();
    Stickman* victim = victimPart ? victimPart->stickman.get() : nullptr;
    if (!victim || !victim->isAlive() || victim->allyFlag == owner->allyFlag) return false;
    // Repeated contacts with one fighter count once until the register clears. It holds a single
    // fighter, so hitting a second one replaces the first.
    if (victim == hitRegisterStickman.get()) return false;

    hitRegisterStickman = victim;
    // A timer left from an earlier victim would otherwise clear this one's entry too soon.
    CancelInvoke("ClearHitRegister");
    Invoke("ClearHitRegister", rules::kHitRegisterTime, [this] { hitRegisterStickman = nullptr; });

    // Measured from the holding hand, not from the point of contact, so the sideways push leads
    // away from the hand; the downward part is fixed.
    Vector3 p = holder->transform()->position();
    Vector3 direction = (victimPart->transform()->position() - p).normalized();
    direction.y = -0.5f;
    int dealt = rules::BuffedDamage(owner->hitMultiplier, damage);
    victimPart->DirectHit(p, direction, dealt, owner);
    owner->hitMultiplier = 1;
    if (owner->x2Effect) owner->x2Effect->SetActive(false);
    if (owner->x2Effect1) owner->x2Effect1->SetActive(false);
    if (auto* pm = gameplay::GameParticlesManager::instance.get())
        pm->ShowHitParticle(p, SignedAngle(direction), victim->startColor, gameplay::GameParticlesManager::HitStrength(dealt));
    return true;
}

// Places the weapon in the hand and hangs it there on a hinge. A weapon already joined is left as
// it is, so it must go through DisJoint before another hand can take it.
void Weapon::Joint(StickmanHolder* h) {
    if (!h || connectingJoint) return;
    // Set first, because HolderStickman finds the fighter through it.
    holder = h;
    Stickman* s = HolderStickman();
    SetDrawLift(s ? s->drawLift() : 0);
    // The colliders stay off while the weapon jumps to the hand, and come back on only after the
    // holder's own body has been set to be ignored.
    for (auto& c : cols)
        if (c) c->SetEnabled(false);
    if (s) s->SetIngnoreColliders(RawCols(), true);

    Transform* hand = h->part ? h->part->transform() : h->transform();
    Transform* t = transform();
    // A child of the hand only long enough to take up the holding pose; once the hinge exists the
    // parent is dropped and the joint alone carries the weapon.
    t->SetParent(hand, false);
    t->localPosition = h->holdTransform ? h->holdTransform->localPosition : Vector3::zero();
    t->localScale = Vector3::one();
    t->localRotation = 0;
    auto* joint = gameObject()->AddComponent<HingeJoint>();
    joint->connectedBody = h->part ? h->part->rBody.get() : nullptr;
    joint->anchor = Vector3::zero();
    joint->axis = {0, 0, 1};
    joint->connectedAnchor = Vector3::zero();
    joint->spring = JointSpring{rules::kHandSpring, 0, 0};
    joint->useSpring = true;
    joint->enablePreprocessing = false;
    connectingJoint = joint;
    if (rigidBody) {
        rigidBody->SetUseGravity(false);
        // Starting at the hand's speed spares the hinge a sudden jerk.
        rigidBody->SetVelocity(joint->connectedBody ? joint->connectedBody->velocity() : Vector3::zero());
        rigidBody->SetAngularVelocity(Vector3::zero());
    }
    t->SetParent(nullptr, true);

    for (auto& c : cols)
        if (c) c->SetEnabled(true);
    // The attached beam is not built by Fire, so it learns its shooter here.
    if (gType == GUN_TYPE::LASER && bulletAttach) bulletAttach->shooter = s;
    if (laser) laser->SetActive(true);
    // Drops a pending ShowSang, which would otherwise light the free-weapon glow in the hand.
    CancelInvoke();
    HideSang();
}

void Weapon::DisJoint() {
    if (!connectingJoint) return;
    SetDrawLift(0);
    // Both are read before holder is cleared, since HolderStickman returns null afterwards and
    // RepickDelay needs the old fighter to lift the collision ignore.
    Ref<StickmanHolder> oldHand = holder;
    Ref<Stickman> oldHolder = HolderStickman();
    StartCoroutine(RepickDelay(oldHand, oldHolder));
    transform()->SetParent(nullptr, true);
    holder = nullptr;
    if (rigidBody) rigidBody->SetUseGravity(true);
    // Off at once so a throw in the same frame is not held back by the spring.
    connectingJoint->SetEnabled(false);
    Destroy(connectingJoint.get());
    connectingJoint = nullptr;
    if (laser) laser->SetActive(false);
    Invoke("ShowSang", rules::kGlowDelayDropped, [this] { ShowSang(); });
}

Routine Weapon::RepickDelay(Ref<StickmanHolder> oldHand, Ref<Stickman> oldHolder) {
    delayedPickStick = oldHolder;
    co_await WaitForSeconds(rules::kRepickDelay);
    // Back in reach, unless that fighter holds it again (a booster hands it straight back).
    if (oldHand && oldHolder && HolderStickman() != oldHolder.get()) oldHolder->SetIngnoreColliders(RawCols(), false);
    // Another fighter may have taken and dropped the weapon during the wait; that newer entry is
    // left for its own timer.
    if (delayedPickStick == oldHolder) delayedPickStick = nullptr;
}

// Fires once without testing the pace or the rounds left, which is up to the caller. A shotgun
// blast costs one round however many shots its pattern holds.
void Weapon::Attack() {
    if (type != WEAPON_TYPE::RANGED) return;
    bool held = HasOwner();
    switch (gType) {
        case GUN_TYPE::NORMAL:
            // Without a holder the bullets are still built, but Fire skips SetVelocity; the
            // shotgun passes true and launches either way.
            for (auto s : rules::ShotPattern(gType)) Fire(s.offset, s.angle, held);
            if (particle) particle->Emit(flashCount);
            break;
        case GUN_TYPE::SHOTGUN:
            if (particle) particle->Emit(flashCount);
            for (auto s : rules::ShotPattern(gType)) Fire(s.offset, s.angle, true);
            break;
        case GUN_TYPE::FLAME: {
            int k = Random::Range(-2, 2);
            for (auto s : rules::ShotPattern(gType, k)) Fire(s.offset, s.angle, held);
            break;
        }
        case GUN_TYPE::LASER:
            // The beam is one lasting object that is switched on rather than a new bullet, so its
            // damage is refreshed at each shot.
            if (bulletAttach) {
                bulletAttach->gameObject()->SetActive(true);
                bulletAttach->damage = damage;
            }
            laserAttacking = true;
            timeDelayZ = attackDelay;
            break;
    }
    PlayAttackSound();
    currentNumRounds -= 1;
}

void Weapon::Fire(float offset, float angle, bool launch) {
    if (!bulletPrefab) return;
    Vector3 origin = muzzleTransform ? muzzleTransform->position() : transform()->position();
    // The offset shifts only the bullet, while the muzzle effect stays at the origin. The angle
    // adds to the weapon's rotation: 30 degrees with an angle of -5 fires at 25.
    Vector3 position = origin + transform()->right() * offset;
    Stickman* s = HolderStickman();
    Bullet* b = BulletBuilder::Build(*bulletPrefab, position, transform()->rotation() + angle, s);
    if (!b) return;
    b->shooter = s;
    b->damage = damage;
    if (launch) b->SetVelocity();
    EffectCue::Show(bulletPrefab->muzzleEffect, origin, transform()->rotation() + angle);
}

void Weapon::StopAttack() {
    // Only the laser keeps running between shots, so other guns have nothing to switch off.
    if (gType != GUN_TYPE::LASER) return;
    if (bulletAttach) bulletAttach->gameObject()->SetActive(false);
    laserAttacking = false;
}

void Weapon::PlayAttackSound() {
    auto* config = data::GameConfig::instance();
    if (!config || !AttackSource || !AttackClip) return;
    float sound = config->Sound();
    // The configured level doubles as the volume; zero or less plays nothing.
    if (sound > 0) AttackSource->PlayOneShot(AttackClip, sound);
}

void Weapon::CheckScaleSide() {
    if (type != WEAPON_TYPE::RANGED || !scler) return;
    scler->localScale.x = rules::ScaleSideX(transform()->rotation(), scler->localScale.x, zScale);
}

void Weapon::ShowSang() {
    if (sang) sang->SetActive(true);
}

void Weapon::HideSang() {
    if (sang) sang->SetActive(false);
}

}  // namespace fighters
