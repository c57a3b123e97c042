/*
 * Switches off the whole fighter that a collider entering the trigger belongs to.
 */
#include "screens/StopVisual.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanPart.h"

namespace screens {

void StopVisual::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    auto* part = other->gameObject()->GetComponentInParent<fighters::StickmanPart>();
    fighters::Stickman* s = part ? part->stickman.get() : nullptr;
    // Fallback for a collider under no part, or under a part whose stickman is not set.
    if (!s) s = other->gameObject()->GetComponentInParent<fighters::Stickman>();
    if (s) s->gameObject()->SetActive(false);
}

}  // namespace screens
