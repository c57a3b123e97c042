/*
 * Turns SDL events and injected events into keyboard, pointer, mouse and gamepad state that holds
 * still for one frame. HandleSdlEvent and the Inject calls append to queue_; BeginFrame clears the
 * last frame's edges, takes the queue, asks IsTransition whether a press or release would change
 * anything, and passes what survives to Apply, which writes the state the getters read. A second
 * change of the same key, pointer or button goes back into the queue for the next frame. Gamepad
 * connects and disconnects bypass the queue and act at once. Queries made before BeginFrame still
 * show the previous frame.
 */
#include "engine/input/InputSystem.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {
// The newest system; each one remembers the value it replaced, so destroying the current one
// brings its predecessor back.
InputSystem* g_current = nullptr;

// Events of one key, pointer or button share a channel; a channel changes once per frame.
enum class Channel : uint64_t { Key = 1, Pointer = 2, MouseButton = 3, PadButton = 4, Other = 5 };

// Packs a channel into 64 bits: kind in the top byte, a 32-bit id from bit 16, a second 16-bit id
// below it. Key 97 down and key 97 up both give (1 << 56) | (97 << 16), which is how the up is
// recognised as a second change. Moves share the channel of their pointer, so they keep their
// place between its down and up.
uint64_t ChannelOf(const InputEvent& e) {
    auto make = [](Channel c, uint64_t a, uint64_t b = 0) {
        return (static_cast<uint64_t>(c) << 56) | ((a & 0xffffffffu) << 16) | (b & 0xffffu);
    };
    switch (e.type) {
        case InputEventType::KeyDown:
        case InputEventType::KeyUp: return make(Channel::Key, static_cast<uint32_t>(e.key));
        case InputEventType::PointerDown:
        case InputEventType::PointerMove:
        // Pointer ids can be negative: -1 becomes 0xffffffff here, and the 32-bit mask keeps it
        // out of the kind byte.
        case InputEventType::PointerUp: return make(Channel::Pointer, static_cast<uint32_t>(e.pointerId));
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp: return make(Channel::MouseButton, static_cast<uint32_t>(e.button));
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp:
            return make(Channel::PadButton, static_cast<uint32_t>(e.device), static_cast<uint32_t>(e.button));
        // Hover, wheel and axis events land here. They are never transitions, so this channel
        // never gets blocked.
        default: return make(Channel::Other, static_cast<uint32_t>(e.type));
    }
}

// Guards indexing into the held, down and up arrays of a pad, since button numbers come from
// callers unchecked.
bool ValidButton(int b) { return b >= 0 && b < GamepadState::kButtons; }
}  // namespace

InputSystem::InputSystem() : previous_(g_current) { g_current = this; }

InputSystem::~InputSystem() {
    // The handles are stored as void* so that the header needs no SDL types; they were opened by
    // HandleSdlEvent and are owned here.
    for (auto& [id, c] : controllers_) SDL_GameControllerClose(static_cast<SDL_GameController*>(c));
    if (g_current == this) g_current = previous_;
}

InputSystem* InputSystem::instance() { return g_current; }

// Without a renderer the frame is taken to be exactly the design size, so positions can still be
// converted.
DesignSpace InputSystem::display() const {
    if (Renderer* r = Renderer::instance()) return r->design();
    return DesignSpace::Fit(static_cast<int>(DesignSpace::kWidth), static_cast<int>(DesignSpace::kHeight));
}

// An unknown name leaves the queue untouched.
bool InputSystem::InjectKey(std::string_view name, bool down) {
    int32_t key = KeyNames::FromName(name);
    if (key == SDLK_UNKNOWN) return false;
    InjectKey(key, down);
    return true;
}

bool InputSystem::InjectKeyTap(std::string_view name) {
    int32_t key = KeyNames::FromName(name);
    if (key == SDLK_UNKNOWN) return false;
    // The up waits for the next frame by the once-per-frame rule.
    InjectKey(key, true);
    // Frame 1 applies the down and defers this up, frame 2 applies it. If the key was already
    // held, the down is dropped as a repeat and the up releases the key in frame 1.
    InjectKey(key, false);
    return true;
}

void InputSystem::ConnectGamepad(int instanceId, std::string name) {
    // A second connect with the same id keeps the existing pad and its held buttons.
    if (FindPad(instanceId)) return;
    GamepadState pad;
    pad.instanceId = instanceId;
    pad.name = std::move(name);
    Log::Info("gamepad connected: ", pad.name, " (", instanceId, ")");
    pads_.push_back(std::move(pad));
}

// Removes the pad with its state at once, so no up edges are reported for buttons that were held.
// Events still queued for it find no pad in BeginFrame and have no effect.
void InputSystem::DisconnectGamepad(int instanceId) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](const GamepadState& p) { return p.instanceId == instanceId; });
    if (it == pads_.end()) return;
    Log::Info("gamepad disconnected: ", it->name, " (", instanceId, ")");
    pads_.erase(it);
}

void InputSystem::InjectGamepadButton(int instanceId, int button, bool down) {
    InputEvent e;
    e.type = down ? InputEventType::GamepadButtonDown : InputEventType::GamepadButtonUp;
    e.device = instanceId;
    e.button = button;
    Enqueue(e);
}

void InputSystem::InjectGamepadAxis(int instanceId, int axis, float value) {
    InputEvent e;
    e.type = InputEventType::GamepadAxis;
    e.device = instanceId;
    // The axis index travels in the button field; Apply reads it back from there.
    e.button = axis;
    // SDL's lowest axis value, -32768, divided by 32767 falls slightly below -1, hence the clamp.
    e.value = std::clamp(value, -1.0f, 1.0f);
    Enqueue(e);
}

bool InputSystem::GetKey(int32_t key) const { return held_.count(key) > 0; }

bool InputSystem::GetKeyDown(int32_t key) const {
    auto it = edges_.find(key);
    return it != edges_.end() && it->second.down;
}

bool InputSystem::GetKeyUp(int32_t key) const {
    auto it = edges_.find(key);
    return it != edges_.end() && it->second.up;
}

// In ascending keycode order, because held_ is a sorted set, not in the order of pressing.
std::vector<int32_t> InputSystem::heldKeys() const { return {held_.begin(), held_.end()}; }

bool InputSystem::anyKeyDown() const {
    return std::any_of(edges_.begin(), edges_.end(), [](const auto& kv) { return kv.second.down; });
}

// An Ended touch is still found during its last frame. Ids stay unique in touches_ because a new
// down with the same id has to wait for the next frame, when the Ended one is erased first. The
// pointer refers into the vector, so don't keep it across BeginFrame.
const Touch* InputSystem::FindTouch(int id) const {
    for (const Touch& t : touches_)
        if (t.fingerId == id) return &t;
    return nullptr;
}

bool InputSystem::GetMouseButton(int b) const { return b >= 0 && b < 3 && mouseHeld_[b]; }
bool InputSystem::GetMouseButtonDown(int b) const { return b >= 0 && b < 3 && mouseDown_[b]; }
bool InputSystem::GetMouseButtonUp(int b) const { return b >= 0 && b < 3 && mouseUp_[b]; }

const GamepadState* InputSystem::FindGamepad(int instanceId) const {
    for (const GamepadState& p : pads_)
        if (p.instanceId == instanceId) return &p;
    return nullptr;
}

// Reuses the const lookup; casting const away is valid because this object is not const here. The
// result points into pads_ and goes stale when a pad is added or removed.
GamepadState* InputSystem::FindPad(int instanceId) {
    return const_cast<GamepadState*>(static_cast<const InputSystem*>(this)->FindGamepad(instanceId));
}

// Judges the event against the state left by the events already applied in this frame, so
// BeginFrame has to ask just before it applies each one.
bool InputSystem::IsTransition(const InputEvent& e) const {
    auto live = [&](int id) {
        const Touch* t = FindTouch(id);
        return t && t->phase != TouchPhase::Ended;
    };
    switch (e.type) {
        case InputEventType::KeyDown: return !GetKey(e.key);
        case InputEventType::KeyUp: return GetKey(e.key);
        case InputEventType::PointerDown: return !live(e.pointerId);
        case InputEventType::PointerUp: return live(e.pointerId);
        // Button 0 is refused because the left button travels as pointer -1. HandleSdlEvent
        // numbers extra buttons 3, so those are dropped here as well.
        case InputEventType::MouseButtonDown: return e.button > 0 && e.button < 3 && !mouseHeld_[e.button];
        case InputEventType::MouseButtonUp: return e.button > 0 && e.button < 3 && mouseHeld_[e.button];
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp: {
            const GamepadState* p = FindGamepad(e.device);
            if (!p || !ValidButton(e.button)) return false;
            // A down counts when the button is free, an up when it is held: held false against
            // down true differs, so it is a change.
            return p->held[e.button] != (e.type == InputEventType::GamepadButtonDown);
        }
        // Moves, hover, wheel and axes are no transitions, but BeginFrame still applies them.
        default: return false;
    }
}

const char* InputDeviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Keyboard: return "keyboard";
        case InputDevice::Touch: return "touch";
        case InputDevice::Mouse: return "mouse";
        case InputDevice::Gamepad: return "gamepad";
        case InputDevice::None: break;
    }
    return "none";
}

namespace {
// A resting stick drifts a little; only a deliberate push says a pad is in use.
constexpr float kDeliberateAxis = 0.5f;
}  // namespace

// Writes one event into the frame state. BeginFrame has already filtered out repeats and stray
// releases, so the cases here set edges without checking for them again.
void InputSystem::Apply(const InputEvent& e) {
    // Skips Ended touches, so a move that follows the up in the same frame cannot alter a finished
    // touch.
    auto touch = [&](int id) -> Touch* {
        for (Touch& t : touches_)
            if (t.fingerId == id && t.phase != TouchPhase::Ended) return &t;
        return nullptr;
    };
    switch (e.type) {
        case InputEventType::KeyDown:
            lastDevice_ = InputDevice::Keyboard;
            held_.insert(e.key);
            edges_[e.key].down = true;
            break;
        case InputEventType::KeyUp:
            held_.erase(e.key);
            edges_[e.key].up = true;
            break;
        case InputEventType::PointerDown: {
            Touch t;
            t.fingerId = e.pointerId;
            t.position = t.pressPosition = e.position;
            t.phase = TouchPhase::Began;
            touches_.push_back(t);
            framePointer_.push_back(e);
            // Fingers have ids from 0 up; the negative ids, mouse and scripted press, both count
            // as the mouse.
            lastDevice_ = e.pointerId >= 0 ? InputDevice::Touch : InputDevice::Mouse;
            if (e.pointerId == kMousePointerId) {
                mousePosition_ = e.position;
                mouseHeld_[0] = mouseDown_[0] = true;
            }
            break;
        }
        case InputEventType::PointerMove:
        case InputEventType::PointerUp: {
            // The cursor follows even when no touch exists for it; in that case the event is not
            // added to framePointer_.
            if (e.pointerId == kMousePointerId) mousePosition_ = e.position;
            Touch* t = touch(e.pointerId);
            if (!t) break;  // a drag that began outside the window
            // Adds up over the frame: moves from x 10 to 13 and then to 18 give 3 + 5 = 8.
            // BeginFrame resets it to zero. An up adds its last stretch too.
            t->deltaPosition += e.position - t->position;
            t->position = e.position;
            if (e.type == InputEventType::PointerUp) {
                t->phase = TouchPhase::Ended;
                if (e.pointerId == kMousePointerId) {
                    mouseHeld_[0] = false;
                    mouseUp_[0] = true;
                }
            } else if (t->phase != TouchPhase::Began && t->deltaPosition != Vector2{}) {
                // A touch that began this frame keeps Began even if it moves, otherwise readers of
                // the phase would miss the press.
                t->phase = TouchPhase::Moved;
            }
            framePointer_.push_back(e);
            break;
        }
        case InputEventType::MouseHover:
            mousePosition_ = e.position;
            framePointer_.push_back(e);
            break;
        case InputEventType::MouseButtonDown:
        case InputEventType::MouseButtonUp:
            // Keeps the index inside the three-element arrays and leaves slot 0 to the pointer
            // cases above.
            if (e.button <= 0 || e.button >= 3) break;
            mouseHeld_[e.button] = e.type == InputEventType::MouseButtonDown;
            (e.type == InputEventType::MouseButtonDown ? mouseDown_ : mouseUp_)[e.button] = true;
            break;
        // Several notches within one frame add up.
        case InputEventType::MouseWheel: wheel_ += e.wheel; break;
        case InputEventType::GamepadButtonDown:
        case InputEventType::GamepadButtonUp: {
            GamepadState* p = FindPad(e.device);
            if (!p || !ValidButton(e.button)) break;
            bool down = e.type == InputEventType::GamepadButtonDown;
            p->held[e.button] = down;
            (down ? p->down : p->up)[e.button] = true;
            if (down) lastDevice_ = InputDevice::Gamepad;
            break;
        }
        case InputEventType::GamepadAxis: {
            GamepadState* p = FindPad(e.device);
            // Axes have no edges and are not deferred: when several values arrive in one frame,
            // the last one stays.
            if (p && e.button >= 0 && e.button < GamepadState::kAxes) p->axes[e.button] = e.value;
            // A value of 0.3 updates the axis above but leaves lastDevice_ alone; 0.6 or -0.6
            // switches it to the gamepad.
            if (p && std::abs(e.value) > kDeliberateAxis) lastDevice_ = InputDevice::Gamepad;
            break;
        }
    }
}

// Has to run once per frame before anything reads input. Edges, deltas and wheel are reset first
// and then rebuilt from the queue; held keys and buttons carry over.
void InputSystem::BeginFrame() {
    // Last frame's edges end here.
    edges_.clear();
    // An Ended touch was kept through the frame that ended it, so it goes now, before a new down
    // can reuse its id.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
    for (Touch& t : touches_) {
        // The default for a touch that gets no movement; Apply raises it to Moved.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    framePointer_.clear();
    mouseDown_ = {};
    mouseUp_ = {};
    wheel_ = {};
    for (GamepadState& p : pads_) {
        p.down = {};
        p.up = {};
    }

    std::vector<InputEvent> pending;
    // Taking the queue away first lets the loop push deferred events into queue_ without touching
    // the vector it walks. They also end up ahead of whatever arrives later, so order is kept.
    pending.swap(queue_);
    std::set<uint64_t> changed, blocked;
    for (InputEvent& e : pending) {
        uint64_t ch = ChannelOf(e);
        // Must come before IsTransition. For down, up, down on a free key the first down applies
        // and the up is deferred; the last down would look like a repeat of a held key and be
        // lost. Blocked, it waits, and the three spread over three frames.
        if (blocked.count(ch)) {
            queue_.push_back(std::move(e));
            continue;
        }
        if (IsTransition(e)) {
            if (!changed.insert(ch).second) {
                // Second change of this channel: it and everything after it on the channel wait.
                blocked.insert(ch);
                queue_.push_back(std::move(e));
                continue;
            }
        } else if (e.type == InputEventType::KeyDown || e.type == InputEventType::KeyUp ||
                   e.type == InputEventType::PointerDown || e.type == InputEventType::PointerUp ||
                   e.type == InputEventType::GamepadButtonDown || e.type == InputEventType::GamepadButtonUp ||
                   e.type == InputEventType::MouseButtonDown || e.type == InputEventType::MouseButtonUp) {
            continue;  // a repeat or a release of something not held
        }
        // Reached by first changes and by moves, hover, wheel and axes, which may apply many times
        // a frame.
        Apply(e);
    }
}

// Queues releases rather than clearing state, so game code sees ordinary up edges once BeginFrame
// applies them. Queueing leaves held_ and touches_ unchanged, so both can be walked meanwhile. The
// left button is released through its touch, which is why the button loop starts at 1.
void InputSystem::ReleaseEverything() {
    for (int32_t k : held_) InjectKey(k, false);
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended) InjectPointer(InputEventType::PointerUp, t.fingerId, t.position);
    for (int b = 1; b < 3; ++b)
        if (mouseHeld_[b]) {
            InputEvent e;
            e.type = InputEventType::MouseButtonUp;
            e.button = b;
            Enqueue(e);
        }
    // Later motion or up events of these fingers no longer match an id and are ignored until they
    // touch again.
    fingers_.clear();
}

Vector2 InputSystem::WindowToDesign(uint32_t windowId, int x, int y) const {
    DesignSpace d = display();
    float px = static_cast<float>(x), py = static_cast<float>(y);
    // Window coordinates may differ from drawable pixels (high-DPI): go through the window size.
    if (SDL_Window* w = SDL_GetWindowFromID(windowId)) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(w, &ww, &wh);
        if (ww > 0 && wh > 0) {
            // In a window 640 units wide with 1280 pixels, x 320 becomes pixel 640. If the window
            // is not found or has no size, the coordinates are used as pixels unchanged.
            px = px * d.pixelWidth / ww;
            py = py * d.pixelHeight / wh;
        }
    }
    return d.FromPixels({px, py});
}

// Maps SDL's finger id to a small pointer id. With 0 and 1 in use, lifting the first finger frees
// 0 and the next finger gets it.
int InputSystem::PointerForFinger(int64_t finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    // Marks a finger without a recorded down; it cannot clash with the mouse (-1) or the scripted
    // press (-2).
    if (!create) return -100;
    // Fingers get the smallest free id, like phones number their touches.
    int id = 0;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& kv) { return kv.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

bool InputSystem::EnableGamepads() {
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("gamepads unavailable: ", SDL_GetError());
        return false;
    }
    return true;
}

// Only queues, apart from controller hot-plug and the mousePresent_ flag. Input events that are
// ignored, such as key repeats, still return true.
bool InputSystem::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (!e.key.repeat) InjectKey(e.key.keysym.sym, e.type == SDL_KEYDOWN);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (e.button.which == SDL_TOUCH_MOUSEID) return true;  // fingers come as finger events
            mousePresent_ = true;
            Vector2 p = WindowToDesign(e.button.windowID, e.button.x, e.button.y);
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            if (e.button.button == SDL_BUTTON_LEFT) {
                InjectPointer(down ? InputEventType::PointerDown : InputEventType::PointerUp, kMousePointerId, p);
            } else {
                InputEvent m;
                m.type = down ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
                m.button = e.button.button == SDL_BUTTON_RIGHT ? 1 : e.button.button == SDL_BUTTON_MIDDLE ? 2 : 3;
                m.position = p;
                Enqueue(m);
            }
            return true;
        }
        case SDL_MOUSEMOTION: {
            if (e.motion.which == SDL_TOUCH_MOUSEID) return true;
            mousePresent_ = true;
            Vector2 p = WindowToDesign(e.motion.windowID, e.motion.x, e.motion.y);
            // Motion with the left button down is a drag of pointer -1; otherwise it is a hover,
            // which needs no touch.
            InjectPointer((e.motion.state & SDL_BUTTON_LMASK) ? InputEventType::PointerMove : InputEventType::MouseHover,
                          kMousePointerId, p);
            return true;
        }
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) return true;
            InputEvent w;
            w.type = InputEventType::MouseWheel;
            // SDL reports flipped scrolling with the opposite sign; multiplying by -1 turns a
            // flipped y of -1 back into 1.
            float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            w.wheel = {e.wheel.x * sign, e.wheel.y * sign};
            w.position = mousePosition_;
            Enqueue(w);
            return true;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            DesignSpace d = display();
            // SDL gives finger positions as fractions of the window, so 0.5 on a frame 1280 pixels
            // wide is pixel 640.
            Vector2 p = d.FromPixels({e.tfinger.x * d.pixelWidth, e.tfinger.y * d.pixelHeight});
            // Only a down may create an id; motion or an up of an unknown finger yields -100 and
            // is dropped.
            int id = PointerForFinger(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == -100) return true;
            InputEventType t = e.type == SDL_FINGERDOWN   ? InputEventType::PointerDown
                               : e.type == SDL_FINGERUP ? InputEventType::PointerUp
                                                        : InputEventType::PointerMove;
            InjectPointer(t, id, p);
            // Freed after the up is queued, since the id was needed for it. Another finger may
            // take the id at once: its down then shares the channel and waits a frame behind the
            // up.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which);
            if (!c) {
                Log::Warning("gamepad ", e.cdevice.which, " could not be opened: ", SDL_GetError());
                return true;
            }
            // In the added event, which is a device index; the removed, button and axis events
            // carry the instance id, so that is the key used everywhere else.
            int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
            if (controllers_.count(instance)) {
                SDL_GameControllerClose(c);  // already open: drop the extra reference
                return true;
            }
            controllers_[instance] = c;
            const char* name = SDL_GameControllerName(c);
            // SDL may have no name for a controller and return null.
            ConnectGamepad(instance, name ? name : "gamepad");
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            int instance = e.cdevice.which;
            if (auto it = controllers_.find(instance); it != controllers_.end()) {
                SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
                controllers_.erase(it);
            }
            // Called even when no handle was open; an unknown id does nothing.
            DisconnectGamepad(instance);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            InjectGamepadButton(e.cbutton.which, e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            InjectGamepadAxis(e.caxis.which, e.caxis.axis, e.caxis.value / 32767.0f);
            return true;
        case SDL_WINDOWEVENT:
            // Keys released while another window has focus never reach us: let go of everything.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseEverything();
            // Reports false even after releasing everything, because a window event is not input.
            return false;
        default: return false;
    }
}

}  // namespace engine
