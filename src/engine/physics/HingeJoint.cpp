/*
 * Builds a revolute joint and, on each PreStep, brings its limits and motor in line with the
 * public settings, so they can change at any time. Settings and readouts are in degrees and
 * multiplied by axisSign(), while Box2D works in radians.
 */
#include "engine/physics/HingeJoint.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {
float InverseInertia(Rigidbody* rb) {
    // Zero stands for a body that cannot be turned, so it adds nothing to the sum in PreStep.
    if (!rb || !rb->body() || rb->body()->GetType() != b2_dynamicBody || rb->freezeRotation()) return 0;
    float m = rb->body()->GetMass();
    b2Vec2 c = rb->body()->GetLocalCenter();
    // Box2D gives inertia about the body's origin; this shifts it to the centre of mass. Mass 2,
    // centre (3, 0) and inertia 20 leave 20 - 18 = 2, so the result is 0.5.
    float ic = rb->body()->GetInertia() - m * b2Dot(c, c);
    return ic > 0 ? 1.0f / ic : 0.0f;
}
}  // namespace

b2Joint* HingeJoint::Create(const Bodies& bodies) {
    b2RevoluteJointDef d;
    d.bodyA = bodies.a;
    d.bodyB = bodies.b;
    d.localAnchorA.Set(bodies.localAnchorA.x, bodies.localAnchorA.y);
    d.localAnchorB.Set(bodies.localAnchorB.x, bodies.localAnchorB.y);
    d.referenceAngle = bodies.referenceAngle;
    d.collideConnected = enableCollision;
    b2Joint* j = bodies.world->CreateJoint(&d);
    appliedUseLimits_ = !useLimits;  // forces the first ApplyLimits
    return j;
}

void HingeJoint::ApplyLimits() {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    float s = axisSign();
    float lo = std::min(limits.min, limits.max) * s, hi = std::max(limits.min, limits.max) * s;
    // A negative sign reverses the order: -30 to 60 becomes 30 and -60, swapped to -60 and 30, as
    // Box2D needs lower first.
    if (lo > hi) std::swap(lo, hi);
    r->SetLimits(lo * kDeg2Rad, hi * kDeg2Rad);
    r->EnableLimit(useLimits);
    appliedUseLimits_ = useLimits;
    appliedLimits_ = limits;
}

void HingeJoint::PreStep(float dt) {
    auto* r = static_cast<b2RevoluteJoint*>(joint());
    if (useLimits != appliedUseLimits_ || limits.min != appliedLimits_.min || limits.max != appliedLimits_.max)
        ApplyLimits();
    if (!useSpring) {
        if (r->IsMotorEnabled()) r->EnableMotor(false);
        return;
    }
    float k = std::max(0.0f, spring.spring), c = std::max(0.0f, spring.damper);
    float invI = InverseInertia(ownBody()) + InverseInertia(connectedBody.get());
    if ((k == 0 && c == 0) || invI <= 0) {
        if (r->IsMotorEnabled()) r->EnableMotor(false);
        return;
    }
    // The spring as a motor: aim for the speed an implicit step of the spring reaches (stable at
    // any stiffness) and allow at least the spring's own torque (so it holds against loads).
    float inertia = 1.0f / invI;
    float error = Mathf::WrapTurn(spring.targetPosition * axisSign() * kDeg2Rad - r->GetJointAngle(), 2.0f * kPi);
    float speed = r->GetJointSpeed();
    // With inertia 1, speed 0, k 100, c 0, error 1 and dt 0.02, next is 2 / 1.04, about 1.92. The
    // implicit torque is then about 96 and the spring's own 100, so 100 becomes the motor's
    // maximum.
    float next = (inertia * speed + dt * k * error) / (inertia + dt * c + dt * dt * k);
    float implicitTorque = inertia * (next - speed) / dt;
    float springTorque = k * error - c * speed;
    r->SetMotorSpeed(next);
    r->SetMaxMotorTorque(std::max(std::fabs(implicitTorque), std::fabs(springTorque)));
    if (!r->IsMotorEnabled()) r->EnableMotor(true);
}

float HingeJoint::angle() const {
    auto* r = static_cast<const b2RevoluteJoint*>(joint());
    if (!r) return 0;
    return Mathf::WrapTurn(r->GetJointAngle() * axisSign() * kRad2Deg, 360.0f);
}

float HingeJoint::velocity() const {
    auto* r = static_cast<const b2RevoluteJoint*>(joint());
    return r ? r->GetJointSpeed() * axisSign() * kRad2Deg : 0.0f;
}

}  // namespace engine
