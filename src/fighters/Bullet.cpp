/*
 * Flies a weapon's shots and applies what they do on contact. Collisions lead to SolidHit, which
 * acts once and ends by destroying the object, while trigger contacts lead to VolumeHit, which can
 * act on many colliders in turn. SetVelocity both launches and arms a shot, so it has to be called
 * after building, or a solid shot does no damage to a limb. The latches spent_ and stopped_ close
 * the two contact paths.
 */
#include "fighters/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/Physics.h"
#include "fighters/BulletBuilder.h"
#include "fighters/BulletDef.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/WeaponRules.h"
#include "gameplay/SupplyBox.h"

namespace fighters {
using namespace engine;

// Reads type, aliveTime and maxLife to schedule the removal, so they must be set before this runs;
// BulletBuilder::Build sets them while the object is still inactive.
void Bullet::Awake() {
    if (!rBody) rBody = gameObject()->GetComponent<Rigidbody>();
    if (type == BULLET_TYPE::TRIGGER && aliveTime > 0) {
        Destroy(gameObject(), aliveTime);
        // A timed volume touches things for its first half second at most: with aliveTime 2 it
        // stays for another 1.5 seconds without its colliders.
        Invoke("DisableCollider", 0.5f, [this] { DisableCollider(); });
    } else if (type != BULLET_TYPE::TRIGGER && maxLife > 0) {
        Destroy(gameObject(), maxLife);
    }
}

void Bullet::SetVelocity() {
    if (!direction) return;
    // Armed before the body check, so a shot with a direction but no body still counts as armed.
    onlyOneDamage = true;
    if (!rBody) return;
    // Normalizing makes the distance to the direction point irrelevant: points at (0, -1) and (0,
    // -5) both give (0, -50) at speed 50 on an unrotated shot.
    rBody->SetVelocity((direction->position() - transform()->position()).normalized() * bulletSpeed);
    if (type == BULLET_TYPE::FIRE) rBody->SetUseGravity(true);
}

void Bullet::DisableCollider() {
    for (Collider* c : gameObject()->GetComponents<Collider>()) c->SetEnabled(false);
}

// Renews the velocity every step, so a bump or gravity cannot bend or slow the flight. FIRE is
// left out because its path is meant to curve under the gravity that SetVelocity turned on.
void Bullet::FixedUpdate() {
    if (type == BULLET_TYPE::FIRE || !direction || !rBody || stopped_) return;
    rBody->SetVelocity((direction->position() - transform()->position()).normalized() * bulletSpeed);
}

Vector3 Bullet::FlightDirection() const {
    if (!direction) return Vector3::zero();
    return (direction->position() - transform()->position()).normalized();
}

void Bullet::OnCollisionEnter(const Collision& collision) {
    if (!collision.gameObject) return;
    Vector3 point = collision.contactCount > 0 ? collision.GetContact(0).point : transform()->position();
    SolidHit(collision.gameObject, point);
}

void Bullet::SolidHit(GameObject* other, Vector3 point) {
    if (spent_ || !other) return;
    // Set before any effect, so a second collision of the same shot, for instance with two limbs
    // at once, ends at the check above.
    spent_ = true;
    if (other->CompareTag("Stickman")) {
        auto* part = other->GetComponent<StickmanPart>();
        Stickman* victim = part ? part->stickman.get() : nullptr;
        if (part && shooter && victim && victim->isAlive() && victim->allyFlag != shooter->allyFlag && onlyOneDamage) {
            onlyOneDamage = false;
            if (freezeEffect) {
                FreezeVictim(part, point);
            } else {
                Vector3 d = FlightDirection();
                part->DirectHit(point, d, weaponrules::BuffedDamage(shooter->hitMultiplier, damage), shooter.get());
                // Only a second spark and a knock-back attempt.
                part->DirectHit(point, d, 0, shooter.get());
                // The multiplier is used up by this one hit. The freezing branch does not come
                // here, so it leaves the multiplier for a later hit.
                shooter->hitMultiplier = 1;
            }
        }
    } else if (!other->CompareTag("Ground")) {
        if (auto* box = other->GetComponent<gameplay::SupplyBox>(); box && shooter) box->TakeDamage(shooter.get());
    } else if (noEffect) {
        GameObject* fx = BulletBuilder::BuildEffect(*noEffect, point, transform()->rotation() - 180);
        Destroy(fx, 5);
    }
    if (type == BULLET_TYPE::ROCKET && explode) {
        Bullet* blast = BulletBuilder::Build(*explode, point, transform()->rotation(), shooter.get());
        if (blast) {
            blast->shooter = shooter;
            // The blast deals the rocket's damage, not the amount in its own definition.
            blast->damage = damage;
            blast->SetVelocity();
        }
    }
    // Reached whatever was touched, so an ally's limb also ends the shot, though it takes no
    // damage.
    Destroy(gameObject());
}

// The caller must have checked part->stickman. The stun, the joint and the ice share kFreezeTime
// so that they end together; without a freezeObject only the stun applies.
void Bullet::FreezeVictim(StickmanPart* part, Vector3 point) {
    Stickman* victim = part->stickman.get();
    if (victim->movement) victim->movement->Stun(kFreezeTime);
    if (!freezeObject) return;
    GameObject* ice = BulletBuilder::BuildEffect(*freezeObject, point, 0);
    // The block holds the victim; it must not shove the limbs it is tied to.
    for (Collider* mine : ice->GetComponentsInChildren<Collider>())
        for (auto& limb : victim->listStickmanPart)
            if (limb && limb->PartCollider()) Physics::IgnoreCollision(mine, limb->PartCollider(), true);
    if (auto* body = ice->GetComponent<Rigidbody>()) {
        auto* fj = part->gameObject()->AddComponent<FixedJoint>();
        fj->connectedBody = body;
        part->DestroyFixedJoint(fj, kFreezeTime);
    }
    Destroy(ice, kFreezeTime);
}

void Bullet::OnTriggerEnter(Collider* other) { VolumeHit(other); }

void Bullet::VolumeHit(Collider* other) {
    if (!other || stopped_) return;
    GameObject* go = other->gameObject();
    bool met = false;
    if (go->CompareTag("Stickman")) {
        met = true;
        auto* part = go->GetComponent<StickmanPart>();
        if (part && part->stickman && part->stickman.get() != shooter.get()) {
            Vector3 d = rBody ? rBody->velocity().normalized() : Vector3::zero();
            // Volumes that stand still (explosions, beams) push along their axis or outward.
            if (d.sqrMagnitude() < 1e-6f) d = FlightDirection();
            if (d.sqrMagnitude() < 1e-6f) d = (part->transform()->position() - transform()->position()).normalized();
            part->DirectHit(part->transform()->position(), d, damage, shooter.get());
            if (blastSpeed > 0 && part->RBody()) {
                // After the knock-back has taken the fighter out of control: thrown clear, a little upward.
                Vector3 out = part->transform()->position() - transform()->position();
                out.z = 0;
                // A limb right at the centre has no outward direction, so it is thrown straight
                // up.
                out = out.sqrMagnitude() > 1e-4f ? out.normalized() : Vector3::up();
                // For a limb straight to the right, (1, 0.7) normalizes to about (0.82, 0.57), so
                // a blastSpeed of 10 adds roughly 8.2 sideways and 5.7 upward.
                part->RBody()->AddForce((out + Vector3::up() * 0.7f).normalized() * blastSpeed, ForceMode::VelocityChange);
            }
        }
    } else if (go->CompareTag("Ground")) {
        met = true;
        if (noEffect) Destroy(BulletBuilder::BuildEffect(*noEffect, transform()->position(), 0), 2);
    }
    if (type == BULLET_TYPE::FIRE && met) {
        stopped_ = true;
        DisableCollider();
        if (rBody) {
            // With its colliders off, a flame still under gravity would sink through the ground.
            rBody->SetUseGravity(false);
            rBody->SetVelocity(Vector3::zero());
        }
        Destroy(gameObject(), 2);
    }
}

}  // namespace fighters
