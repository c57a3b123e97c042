/*
 * Hurts a living fighter's limb on solid contact, and counts and sounds only hits that took
 * effect.
 */
#include "gameplay/hazards/Spike.h"

#include "engine/physics/Collision.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"
#include "gameplay/hazards/HazardTouch.h"

namespace gameplay::hazards {

void Spike::OnCollisionEnter(const engine::Collision& collision) {
    fighters::StickmanPart* part = LivingPart(collision.collider);
    // LivingPart returns only limbs with a fighter attached, so `demo` can be read directly.
    if (!part || part->stickman->demo) return;
    if (HurtPart(part, damage)) {
        ++hits_;
        PlayHazardSound(gameObject(), "spikehit", 0.8f);
    }
}

}  // namespace gameplay::hazards
