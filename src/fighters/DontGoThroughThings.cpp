/*
 * Compares each step's move with the collider's smallest half-size and, when the move is longer,
 * casts a ray along it. A solid hit sets the body back in front of the surface, while a trigger
 * hit is passed on to the trigger's components by calling OnTriggerEnter. previousPosition carries
 * the state from step to step and is first set in Start.
 */
#include "fighters/DontGoThroughThings.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"

namespace fighters {
using namespace engine;

void DontGoThroughThings::Start() {
    body_ = gameObject()->GetComponent<Rigidbody>();
    collider_ = gameObject()->GetComponent<Collider>();
    if (!body_) return;
    // This guard keeps the limb out of the ground itself, so the physics need not sweep it.
    body_->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
    previousPosition = body_->position();
    if (collider_) {
        Vector3 e = collider_->bounds().extents;
        // Extents are half-sizes: (0.5, 0.2, 0.3) gives 0.2, so partialExtent is 0.18 with a
        // skinWidth of 0.1.
        minimumExtent = std::min(std::min(e.x, e.y), e.z);
    }
    partialExtent = minimumExtent * (1 - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
    if (!body_) return;
    Vector3 m = body_->position() - previousPosition;
    float sqr = m.sqrMagnitude();
    if (sqr > sqrMinimumExtent) {
        float len = std::sqrt(sqr);
        RaycastHit hit;
        if (Physics::Raycast(previousPosition, m, hit, len, layerMask)) {
            if (!hit.collider) return;
            if (hit.collider->isTrigger) {
                if (collider_)
                    for (auto& c : hit.collider->gameObject()->components())
                        if (c && !c->destroyRequested()) c->OnTriggerEnter(collider_.get());
            } else {
                // Stops slightly less than the half-size before the hit, so that in a head-on hit
                // the collider still overlaps the surface by the skin.
                body_->transform()->SetPosition(hit.point - (m / len) * partialExtent);
            }
        }
    }
    previousPosition = body_->position();
}

}  // namespace fighters
