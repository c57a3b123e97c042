#pragma once
// A pin about z. The angle is this body's rotation relative to the connected one (counter-
// clockwise positive, degrees), measured from the pose the two had when the joint was made;
// a negative axis flips the sign. Limits and the spring follow their fields every step.
#include "engine/physics/Joint.h"

namespace engine {

struct JointLimits {
    float min = 0;  // degrees
    float max = 0;
};

// Pulls the angle towards targetPosition: torque = spring * error (per radian) minus
// damper * relative angular velocity (per radian per second), solved so a stiff spring stays
// stable at large steps.
struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;  // degrees
};

class HingeJoint : public Joint {
public:
    bool useLimits = false;
    JointLimits limits;
    bool useSpring = false;
    JointSpring spring;

    float angle() const;     // degrees
    float velocity() const;  // degrees per second

protected:
    b2Joint* Create(const Bodies& bodies) override;
    void PreStep(float dt) override;

private:
    void ApplyLimits();
    bool appliedUseLimits_ = false;
    JointLimits appliedLimits_;
};

}  // namespace engine
