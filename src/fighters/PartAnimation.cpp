/*
 * Turns one limb toward alignVector by physics alone, never by setting its rotation. A call to
 * toVector stores the direction and swaps in one of two coroutines, which then acts once per fixed
 * step until it is replaced or stopped. FixedUpdate bleeds off spin separately, whichever drive is
 * running.
 */
#include "fighters/PartAnimation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fighters/LimbMath.h"

namespace fighters {
using namespace engine;

void PartAnimation::Awake() {
    if (!rigid) rigid = gameObject()->GetComponent<Rigidbody>();
    if (rigid) rigid->SetMaxAngularVelocity(20);
}

Vector3 PartAnimation::aimingVector() const {
    if (!startPosition || !directionPosition) return {};
    return directionPosition->position() - startPosition->position();
}

// Only one drive runs at a time, since the old one is stopped first; two would add their forces. A
// zero target leaves the limb undriven, because both drives skip a zero alignVector.
void PartAnimation::toVector(Vector3 target, ANIMATION_TYPE type, float multiplier) {
    alignVector = target.normalized();
    forceMultiplier = multiplier;
    if (drive_) StopCoroutine(drive_);
    drive_ = StartCoroutine(type == ANIMATION_TYPE::FORCE ? ForceDrive() : AccelerationDrive());
}

// Once playing is false, a drive started later ends at its first loop check until playing is set
// again.
void PartAnimation::stopAnimation() {
    playing = false;
    StopAllCoroutines();
    drive_ = {};
}

void PartAnimation::FixedUpdate() {
    if (dampenAngularForce <= 0 || !rigid) return;
    // Setting any spin wakes the body: leave the spins Box2D counts as still alone, so a limb at
    // rest (a fallen fighter) can go to sleep.
    constexpr float kStillSpin = 0.035f;  // rad/s, Box2D's angular sleep tolerance
    Vector3 w = rigid->angularVelocity();
    // With a step of 0.02 s and dampenAngularForce 5 the factor is 0.9, so a spin of 10 becomes 9.
    if (std::fabs(w.z) > kStillSpin) rigid->SetAngularVelocity(w * (1 - Time::fixedDeltaTime() * dampenAngularForce));
}

Routine PartAnimation::ForceDrive() {
    while (playing) {
        if (!pause && rigid && startPosition && directionPosition && alignVector.sqrMagnitude() > 0) {
            Vector3 f = alignVector * (force * rigid->mass() * forceMultiplier);
            // Equal and opposite forces at tip and root cancel as a push and leave only a turn,
            // which fades as the limb lines up.
            rigid->AddForceAtPosition(f, directionPosition->position());
            rigid->AddForceAtPosition(-f, startPosition->position());
        }
        co_await WaitForFixedUpdate();
    }
}

Routine PartAnimation::AccelerationDrive() {
    while (playing) {
        if (!pause && rigid && alignVector.sqrMagnitude() > 0) {
            Vector3 a = aimingVector();
            // The cross product gives the turning direction and shrinks to zero at 0 and 180
            // degrees. For a limb of length 1 that is 30 degrees off, the size is 0.5 * 30 *
            // force.
            Vector3 torque = Vector3::Cross(a, alignVector) * (std::fabs(AngleBetween(a, alignVector)) * force);
            rigid->AddTorque(torque, ForceMode::Acceleration);
        }
        co_await WaitForFixedUpdate();
    }
}

}  // namespace fighters
