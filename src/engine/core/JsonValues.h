#pragma once
// Reading the engine's value types out of JSON definitions (templates, tables).
#include <nlohmann/json_fwd.hpp>

#include "engine/core/HexColor.h"
#include "engine/core/Math.h"

namespace engine {

// A hex text as above or an array [r, g, b(, a)] of 0..1 channels; the fallback when the value is
// absent or not of either shape.
Color ColorFromJson(const nlohmann::json& j, Color fallback);
// An array [x, y]; the fallback otherwise.
Vector2 Vector2FromJson(const nlohmann::json& j, Vector2 fallback = {});

}  // namespace engine
