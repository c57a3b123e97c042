/*
 * Kills living fighters on any kind of touch, solid or trigger, and destroys weapons on solid
 * contact only.
 */
#include "gameplay/hazards/InstantKill.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {
using namespace engine;

void InstantKill::Kill(Collider* other) {
    fighters::StickmanPart* part = LivingPart(other);
    if (!part) return;
    part->stickman->TakeFallDamage();
    // LivingPart turns away limbs of the dead, so the other limbs of the same fighter do not raise
    // the count again.
    if (!part->stickman->isAlive()) ++kills_;
}

void InstantKill::OnCollisionEnter(const Collision& collision) {
    Kill(collision.collider);
    // The weapon is looked up on the body that owns the collider, which may be a parent of the
    // object touched.
    GameObject* body = collision.rigidbody ? collision.rigidbody->gameObject() : collision.gameObject;
    if (auto* weapon = body ? body->GetComponent<fighters::Weapon>() : nullptr) Destroy(weapon->gameObject());
}

void InstantKill::OnCollisionStay(const Collision& collision) { Kill(collision.collider); }

}  // namespace gameplay::hazards
