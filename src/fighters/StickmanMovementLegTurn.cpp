#include "fighters/StickmanMovementLegTurn.h"

#include <algorithm>

namespace fighters {
using namespace engine;

namespace {
bool Reached(const HingeJoint& j, const JointLimits& target) {
    return j.limits.min == target.min && j.limits.max == target.max;
}
}  // namespace

void StickmanMovementLegTurn::Turn(HingeJoint* joint, JointLimits target) {
    if (!joint) return;
    Easing* slot = nullptr;
    for (Easing& e : easings_)
        if (e.joint.get() == joint || (!slot && !e.joint)) slot = &e;
    if (!slot) return;
    float a = joint->angle();
    // Wide enough for where the joint is now, so turning itself pushes nothing.
    joint->limits = {std::min(target.min, a), std::max(target.max, a)};
    *slot = {Ref<HingeJoint>(joint), target};
    if (Reached(*joint, target)) *slot = {};
}

void StickmanMovementLegTurn::Step(float dt, float degreesPerSecond) {
    float reach = degreesPerSecond * dt;
    for (Easing& e : easings_) {
        HingeJoint* j = e.joint.get();
        if (!j) {
            e = {};
            continue;
        }
        float a = j->angle();
        // Follow the joint in as soon as it swings in by itself; otherwise press it gently.
        float lo = std::min(e.target.min, std::max(j->limits.min + reach, a));
        float hi = std::max(e.target.max, std::min(j->limits.max - reach, a));
        j->limits = {lo, hi};
        if (Reached(*j, e.target)) e = {};
    }
}

}  // namespace fighters
