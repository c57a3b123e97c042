/*
 * Applies a torque each physics step that swings the line from startPosition to endPosition toward
 * target, then damps the spin.
 */
#include "fighters/AimTarget.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/LimbMath.h"
#include "fighters/StickmanHolder.h"
#include "fighters/Weapon.h"

namespace fighters {
using namespace engine;

void AimTarget::Awake() {
    if (!rigid) rigid = gameObject()->GetComponent<Rigidbody>();
    if (rigid) rigid->SetMaxAngularVelocity(20);
    if (!holder) holder = gameObject()->GetComponent<StickmanHolder>();
}

Vector3 AimTarget::aimingVector() const {
    if (!startPosition || !endPosition) return {};
    return endPosition->position() - startPosition->position();
}

void AimTarget::FixedUpdate() {
    if (!rigid) return;
    if (target.sqrMagnitude() > 0) {
        Vector3 a = aimingVector();
        // The cross product gives the turning axis; it is zero when the vectors line up or an end
        // point is unset.
        Vector3 torque = Vector3::Cross(a, target) * (std::fabs(AngleBetween(a, target)) * force);
        rigid->AddTorque(torque, ForceMode::Force);
        if (holder && holder->CurrentWeapon) holder->CurrentWeapon->CheckScaleSide();
    }
    // With a 0.02 s step and damping of 5, each step keeps 0.9 of the spin.
    if (dampenAngularForce > 0)
        rigid->SetAngularVelocity(rigid->angularVelocity() * (1 - Time::fixedDeltaTime() * dampenAngularForce));
}

}  // namespace fighters
