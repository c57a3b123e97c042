#pragma once
// Holds the arms up in a fighting guard: the arm joints' spring targets follow the facing side,
// so the fists stay in front of the fighter whichever way it looks.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/HingeJoint.h"

namespace fighters {

class StickmanMovement;

class StickmanGuard : public engine::Component {
public:
    struct Hold {
        engine::Ref<engine::HingeJoint> joint;
        float angle = 0;  // spring target facing right, degrees; mirrored facing left
    };
    engine::Ref<StickmanMovement> movement;
    std::vector<Hold> holds;

    void FixedUpdate() override;
};

}  // namespace fighters
