#pragma once
// A pointer as game code sees it for one frame: a finger, the mouse while its left button is
// held (id -1), or a scripted press (id -2). Positions are design space (origin top-left, y down).
#include "engine/core/Math.h"

namespace engine {

constexpr int kMousePointerId = -1;
constexpr int kScriptPressPointerId = -2;

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // movement during this frame
    Vector2 pressPosition;  // where it went down
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
