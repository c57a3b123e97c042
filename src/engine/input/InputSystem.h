#pragma once
// Keyboard, pointers (mouse, touch fingers, scripted presses) and game controllers, as state per
// frame. Device events (from the window's SDL event pump) and injected events (console, tests)
// wait in one queue; BeginFrame applies them, so "went down" and "went up" hold for exactly the
// frame that applied them. A key, pointer or button changes at most once per frame: a second
// change (a down and up within one frame, or `key a tap`) waits for the next frame, so every
// press is seen held for at least one frame.
#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineSystem.h"
#include "engine/input/GamepadState.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"
#include "engine/render/DesignSpace.h"

union SDL_Event;

namespace engine {

// The kind of device that last pressed something: a key, a finger, the mouse (or a scripted
// press), a gamepad button or a stick or trigger pushed well off centre. Moves and releases
// do not count.
enum class InputDevice : uint8_t { None, Keyboard, Touch, Mouse, Gamepad };
const char* InputDeviceName(InputDevice device);

class InputSystem : public EngineSystem {
public:
    InputSystem();
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    // The input of this process (the last one made and still alive), or null.
    static InputSystem* instance();

    // --- feeding -------------------------------------------------------------------------
    // Every SDL event of the window's pump; returns true when it was an input event.
    bool HandleSdlEvent(const SDL_Event& e);
    // Starts SDL's game controller subsystem so controllers are reported, hot-plug included.
    bool EnableGamepads();
    // Frame size the SDL positions refer to; taken from the Renderer when it exists.
    DesignSpace display() const;

    void Enqueue(const InputEvent& e) { queue_.push_back(e); }
    // False when the name is no key.
    bool InjectKey(std::string_view name, bool down);
    void InjectKey(int32_t key, bool down) { Enqueue(InputEvent::Key(key, down)); }
    // Down now, up a frame later.
    bool InjectKeyTap(std::string_view name);
    void InjectPointer(InputEventType type, int id, Vector2 designPosition) {
        Enqueue(InputEvent::Pointer(type, id, designPosition));
    }
    // Controllers without a device, for tests and scripts.
    void ConnectGamepad(int instanceId, std::string name);
    void DisconnectGamepad(int instanceId);
    void InjectGamepadButton(int instanceId, int button, bool down);
    void InjectGamepadAxis(int instanceId, int axis, float value);

    // --- this frame's state ----------------------------------------------------------------
    bool GetKey(int32_t key) const;
    bool GetKeyDown(int32_t key) const;
    bool GetKeyUp(int32_t key) const;
    std::vector<int32_t> heldKeys() const;
    bool anyKey() const { return !held_.empty(); }
    bool anyKeyDown() const;

    // Active pointers, in the order they went down; an Ended one stays for its last frame.
    const std::vector<Touch>& touches() const { return touches_; }
    const Touch* FindTouch(int id) const;
    Vector2 mousePosition() const { return mousePosition_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mouseScrollDelta() const { return wheel_; }
    // True once a real mouse (not a finger, not a script) has moved: hover looks apply.
    bool mousePresent() const { return mousePresent_; }
    InputDevice lastDevice() const { return lastDevice_; }

    const std::vector<GamepadState>& gamepads() const { return pads_; }
    const GamepadState* FindGamepad(int instanceId) const;

    // The pointer events (down, move, up, hover) applied this frame, in order: the UI routes them.
    const std::vector<InputEvent>& framePointerEvents() const { return framePointer_; }
    size_t pendingCount() const { return queue_.size(); }

    void BeginFrame() override;
    int order() const override { return -90; }  // after the script runner, before the UI

private:
    struct KeyEdge {
        bool down = false, up = false;
    };
    // Returns false when the event changes nothing (a repeat down, an up of a free key).
    bool IsTransition(const InputEvent& e) const;
    void Apply(const InputEvent& e);
    GamepadState* FindPad(int instanceId);
    void ReleaseEverything();
    Vector2 WindowToDesign(uint32_t windowId, int x, int y) const;
    int PointerForFinger(int64_t finger, bool create);

    std::vector<InputEvent> queue_;
    std::set<int32_t> held_;
    std::unordered_map<int32_t, KeyEdge> edges_;
    std::vector<Touch> touches_;
    std::vector<InputEvent> framePointer_;
    Vector2 mousePosition_;
    bool mousePresent_ = false;
    InputDevice lastDevice_ = InputDevice::None;
    std::array<bool, 3> mouseHeld_{}, mouseDown_{}, mouseUp_{};
    Vector2 wheel_;
    std::vector<GamepadState> pads_;
    std::map<int, void*> controllers_;       // instance id -> SDL_GameController*
    std::map<int64_t, int> fingers_;         // SDL finger id -> pointer id
    InputSystem* previous_ = nullptr;
};

}  // namespace engine
