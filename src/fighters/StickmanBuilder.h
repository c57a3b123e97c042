#pragma once
// Makes a live fighter from the fighter template: builds the object tree inactive, fills every
// field, then activates it.
#include "engine/core/Math.h"
#include "fighters/FighterTemplate.h"

namespace engine {
class Transform;
}

namespace fighters {

class Stickman;

class StickmanBuilder {
public:
    // The fighter stands with its feet at `position`, facing right, at the given scale.
    static Stickman* Build(const FighterTemplate& def, engine::Vector3 position, float scale = 1,
                           engine::Transform* parent = nullptr);
};

}  // namespace fighters
