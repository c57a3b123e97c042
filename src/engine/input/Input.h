#pragma once
// What game code asks of the input devices, for the current frame. Keys are named as SDL names
// them ("a", "space", "left", "escape", "return"; case does not matter). Positions are design
// space: 1280x720, origin top-left, y down (see DesignSpace; UISpace converts to widget space).
// With no InputSystem running everything reads as released.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/input/GamepadState.h"
#include "engine/input/Touch.h"

namespace engine {

class Input {
public:
    static bool GetKey(std::string_view name);      // held
    static bool GetKeyDown(std::string_view name);  // went down this frame
    static bool GetKeyUp(std::string_view name);    // went up this frame
    static bool GetKey(int32_t sdlKey);
    static bool GetKeyDown(int32_t sdlKey);
    static bool GetKeyUp(int32_t sdlKey);
    static bool anyKey();
    static bool anyKeyDown();

    // Every active pointer: fingers (ids from 0), the mouse while its left button is held
    // (kMousePointerId) and scripted presses.
    static int touchCount();
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    static Vector2 mousePosition();
    static bool GetMouseButton(int button);  // 0 left, 1 right, 2 middle
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector2 mouseScrollDelta();

    // Connected controllers in the order they were plugged in.
    static int gamepadCount();
    static const GamepadState* GetGamepad(int index);
    static bool GetGamepadButton(int index, std::string_view button);
    static bool GetGamepadButtonDown(int index, std::string_view button);
    static float GetGamepadAxis(int index, std::string_view axis);
};

}  // namespace engine
