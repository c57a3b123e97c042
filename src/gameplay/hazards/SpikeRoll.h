#pragma once
// Rolls a spiked drum back and forth along its local x axis: `range` either side of where it
// was put, at `speed` units per second, turning as a wheel of `radius` would.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gameplay::hazards {

class SpikeRoll : public engine::Component {
public:
    float range = 4;
    float speed = 3;
    float radius = 1;

    // Where along its path it is, -range..range.
    float offset() const { return offset_; }

    void Start() override;
    void FixedUpdate() override;

private:
    engine::Vector3 home_;
    float offset_ = 0;
    float direction_ = 1;
};

}  // namespace gameplay::hazards
