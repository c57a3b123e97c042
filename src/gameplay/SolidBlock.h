#pragma once
// A plain solid block of floor or wall for the scenes that have no arena layout (the sandbox and
// the menu's demo fight): tag and layer "Ground", a box collider and an outlined rectangle.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gameplay {

// With `edge`, a lighter strip along the top shows the walking surface.
engine::GameObject* SolidBlock(engine::Transform* parent, const char* name, engine::Vector2 center,
                               engine::Vector2 size, engine::Color color, bool edge);

}  // namespace gameplay
