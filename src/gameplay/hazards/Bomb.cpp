/*
 * Measures each hit by relative speed and, past the trigger, spawns a blast bullet for the damage
 * and pushes nearby bodies itself, then destroys the bomb.
 */
#include "gameplay/hazards/Bomb.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "fighters/Bullet.h"
#include "fighters/BulletBuilder.h"
#include "fighters/BulletDef.h"
#include "fighters/WeaponLibrary.h"

namespace gameplay::hazards {
using namespace engine;

void Bomb::OnCollisionEnter(const Collision& collision) {
    lastImpact_ = collision.relativeVelocity.magnitude();
    if (lastImpact_ > triggerForce) Blow();
}

void Bomb::Blow() {
    if (exploded_) return;
    // Set before the blast, so another hit or a direct call to Blow can't set it off twice.
    exploded_ = true;
    Vector3 at = transform()->position();
    // The rocket's blast, sized to this bomb.
    if (const fighters::BulletDef* blast = fighters::WeaponLibrary::instance().Bullet("explosion")) {
        if (fighters::Bullet* b = fighters::BulletBuilder::Build(*blast, at, 0, nullptr)) {
            b->damage = damage;
            float radius = blast->collider.kind == fighters::ColliderShape::Kind::CIRCLE ? blast->collider.radius : 0;
            // Scales the blast so its circle reaches blastRadius: a circle of 1.25 with a
            // blastRadius of 2.5 is scaled by 2. Other shapes keep their size.
            if (radius > 0) b->transform()->localScale = Vector3::one() * (blastRadius / radius);
        }
    }
    Rigidbody* own = gameObject()->GetComponent<Rigidbody>();
    std::vector<Rigidbody*> thrown;
    for (Collider* c : Physics::OverlapSphere(at, blowRadius)) {
        Rigidbody* rb = c->attachedRigidbody();
        // A body with several colliders turns up once for each, so `thrown` makes sure it is
        // pushed only once.
        if (!rb || rb == own || rb->isKinematic() || std::find(thrown.begin(), thrown.end(), rb) != thrown.end()) continue;
        thrown.push_back(rb);
        Vector3 away = rb->worldCenterOfMass() - at;
        float d = away.magnitude();
        // With the default values, a body 7.5 away gets half the force, 2500. The clamp matters
        // when a collider is in reach but its centre of mass is not: the push is then 0, not a
        // pull inward.
        float falloff = 1 - std::min(d / blowRadius, 1.0f);
        Vector3 dir = d > 1e-3f ? away / d : Vector3::up();
        rb->AddForce(dir * (blowForce * falloff), ForceMode::Force);
    }
    Destroy(gameObject());
}

void Bomb::DumpState(nlohmann::json& j) const {
    j["exploded"] = exploded_;
    j["lastImpact"] = lastImpact_;
}

}  // namespace gameplay::hazards
