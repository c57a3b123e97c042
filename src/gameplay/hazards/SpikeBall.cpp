/*
 * Sends solid contacts and trigger entries down one path; staying in touch does nothing more.
 */
#include "gameplay/hazards/SpikeBall.h"

#include "engine/physics/Collision.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {

void SpikeBall::OnCollisionEnter(const engine::Collision& collision) { Hit(collision.collider); }

void SpikeBall::OnTriggerEnter(engine::Collider* other) { Hit(other); }

void SpikeBall::Hit(engine::Collider* other) {
    // A null limb makes HurtPart return false, so no separate check is needed.
    if (HurtPart(LivingPart(other), damage)) {
        ++hits_;
        PlayHazardSound(gameObject(), "spikehit", 0.8f);
    }
}

}  // namespace gameplay::hazards
