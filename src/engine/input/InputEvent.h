#pragma once
// One device or injected event waiting for the next frame. Devices (through the SDL event pump)
// and the console put these into the same queue; the InputSystem applies them at the start of a
// frame. Positions are in the design space (1280x720, origin top-left, y down; see DesignSpace).
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

enum class InputEventType : uint8_t {
    KeyDown,
    KeyUp,
    PointerDown,      // a finger touches, the left mouse button goes down, or a scripted press
    PointerMove,
    PointerUp,
    MouseHover,       // the mouse moved with its left button up
    MouseButtonDown,  // right and middle buttons (the left one is pointer -1)
    MouseButtonUp,
    MouseWheel,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxis,
};

struct InputEvent {
    InputEventType type = InputEventType::KeyDown;
    int32_t key = 0;      // SDL keycode
    int pointerId = 0;
    Vector2 position;     // design space
    int device = 0;       // gamepad instance id
    int button = 0;       // mouse button (0 left, 1 right, 2 middle) or gamepad button
    float value = 0;      // axis value in -1..1
    Vector2 wheel;
    // A press aimed at one object whatever lies on top of it (the console's `press`).
    Ref<Object> target;

    static InputEvent Key(int32_t key, bool down) {
        InputEvent e;
        e.type = down ? InputEventType::KeyDown : InputEventType::KeyUp;
        e.key = key;
        return e;
    }
    static InputEvent Pointer(InputEventType type, int id, Vector2 designPosition) {
        InputEvent e;
        e.type = type;
        e.pointerId = id;
        e.position = designPosition;
        return e;
    }
};

}  // namespace engine
