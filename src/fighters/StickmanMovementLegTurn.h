#pragma once
// Mirrors the leg joints' limits when the fighter turns, without snapping them. A bent knee
// that the new range excludes would be flung through straight in one physics step, and the
// foot, planted on the floor, would kick the whole body the wrong way. Instead each range
// opens at once to hold the joint where it is and then closes on its new side at a bounded
// rate, or as fast as the joint itself swings in.
#include <array>

#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"

namespace fighters {

class StickmanMovementLegTurn {
public:
    // Starts moving the joint's limits to target; a missing joint is left alone.
    void Turn(engine::HingeJoint* joint, engine::JointLimits target);
    // Closes every turning range by at most degreesPerSecond over dt.
    void Step(float dt, float degreesPerSecond);

private:
    struct Easing {
        engine::Ref<engine::HingeJoint> joint;
        engine::JointLimits target;
    };
    std::array<Easing, 4> easings_;
};

}  // namespace fighters
