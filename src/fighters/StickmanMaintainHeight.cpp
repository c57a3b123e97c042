/*
 * Steers the hip toward a target height with one vertical impulse per physics step, sized by the
 * error expected leadTime ahead. When the ray finds no ground the last known ground height stays
 * in use, for the target and for liftOffGround.
 */
#include "fighters/StickmanMaintainHeight.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

namespace fighters {
using namespace engine;

void StickmanMaintainHeight::Awake() {
    if (!rigidbody) rigidbody = gameObject()->GetComponent<Rigidbody>();
}

bool StickmanMaintainHeight::liftOffGround() const {
    if (!rigidbody) return false;
    return rigidbody->position().y - groundHeight - desiredHeight > 2;
}

void StickmanMaintainHeight::FixedUpdate() {
    if (!allowMaintain || !rigidbody) return;
    Vector3 hip = rigidbody->position();
    RaycastHit hit;
    if (Physics::Raycast(hip, Vector3::down(), hit, 100, Layers::GetMask("Ground"))) groundHeight = hit.point.y;
    float predicted = hip.y + rigidbody->velocity().y * leadTime;
    float target = inRelationTo ? inRelationTo->TransformPoint({0, desiredHeight, 0}).y : groundHeight + desiredHeight;
    float e = target - predicted;
    // Full strength from 0.3 off target, proportional inside that: an error of 0.15 gives half the
    // push, and one of -0.15 the same push downward.
    float lift = Time::fixedDeltaTime() * Mathf::Clamp01(std::fabs(e) / 0.3f) * (e >= 0 ? 1.0f : -1.0f) * pullUpForce;
    rigidbody->AddForce({0, lift, 0}, ForceMode::Impulse);
}

}  // namespace fighters
