/*
 * Forwards each query to the current InputSystem and supplies a neutral answer when there is none:
 * false, zero, an empty list or null. Key names are first turned into key codes through a cache,
 * and gamepad queries go through GetGamepad, so a missing pad is handled in one place.
 */
#include "engine/input/Input.h"

#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"

namespace engine {

namespace {
// Names are looked up every frame by game code: keep the answers.
int32_t KeyOf(std::string_view name) {
    // The transparent comparator lets find take the string_view as it is; a string is built only
    // when a new name is stored.
    static std::map<std::string, int32_t, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    int32_t key = KeyNames::FromName(name);
    if (key == 0) Log::Warning("input: \"", name, "\" is no key name");
    // Unknown names are stored too, as 0, so the warning appears once per name and not once per
    // frame.
    cache.emplace(std::string(name), key);
    return key;
}

const std::vector<Touch>& NoTouches() {
    // Static, because touches() hands out a reference that must outlive the call.
    static const std::vector<Touch> none;
    return none;
}
}  // namespace

bool Input::GetKey(std::string_view name) { return GetKey(KeyOf(name)); }
bool Input::GetKeyDown(std::string_view name) { return GetKeyDown(KeyOf(name)); }
bool Input::GetKeyUp(std::string_view name) { return GetKeyUp(KeyOf(name)); }

bool Input::GetKey(int32_t key) {
    auto* s = InputSystem::instance();
    // 0 is what KeyOf gives for an unknown name, so it reads as released without asking the
    // system.
    return s && key != 0 && s->GetKey(key);
}
bool Input::GetKeyDown(int32_t key) {
    auto* s = InputSystem::instance();
    return s && key != 0 && s->GetKeyDown(key);
}
bool Input::GetKeyUp(int32_t key) {
    auto* s = InputSystem::instance();
    return s && key != 0 && s->GetKeyUp(key);
}
bool Input::anyKey() {
    auto* s = InputSystem::instance();
    return s && s->anyKey();
}
bool Input::anyKeyDown() {
    auto* s = InputSystem::instance();
    return s && s->anyKeyDown();
}

int Input::touchCount() { return static_cast<int>(touches().size()); }

Touch Input::GetTouch(int index) {
    const auto& t = touches();
    // The index is a place in the list, not a finger id. Out of range gives a default Touch, so
    // check touchCount() where the difference matters.
    return index >= 0 && index < static_cast<int>(t.size()) ? t[index] : Touch{};
}

const std::vector<Touch>& Input::touches() {
    auto* s = InputSystem::instance();
    return s ? s->touches() : NoTouches();
}

Vector2 Input::mousePosition() {
    auto* s = InputSystem::instance();
    return s ? s->mousePosition() : Vector2{};
}
bool Input::GetMouseButton(int b) {
    auto* s = InputSystem::instance();
    return s && s->GetMouseButton(b);
}
bool Input::GetMouseButtonDown(int b) {
    auto* s = InputSystem::instance();
    return s && s->GetMouseButtonDown(b);
}
bool Input::GetMouseButtonUp(int b) {
    auto* s = InputSystem::instance();
    return s && s->GetMouseButtonUp(b);
}
Vector2 Input::mouseScrollDelta() {
    auto* s = InputSystem::instance();
    return s ? s->mouseScrollDelta() : Vector2{};
}

int Input::gamepadCount() {
    auto* s = InputSystem::instance();
    return s ? static_cast<int>(s->gamepads().size()) : 0;
}
// The index is the place in the list, not the SDL instance id, and it shifts down when an earlier
// pad is unplugged. Ask again each frame instead of keeping the pointer, as the list changes when
// pads come and go.
const GamepadState* Input::GetGamepad(int index) {
    auto* s = InputSystem::instance();
    if (!s || index < 0 || index >= static_cast<int>(s->gamepads().size())) return nullptr;
    return &s->gamepads()[index];
}
bool Input::GetGamepadButton(int index, std::string_view button) {
    const GamepadState* p = GetGamepad(index);
    // A missing pad and an unknown button name both read as not pressed.
    return p && p->GetButton(button);
}
bool Input::GetGamepadButtonDown(int index, std::string_view button) {
    const GamepadState* p = GetGamepad(index);
    return p && p->GetButtonDown(button);
}
float Input::GetGamepadAxis(int index, std::string_view axis) {
    const GamepadState* p = GetGamepad(index);
    return p ? p->GetAxis(axis) : 0.0f;
}

}  // namespace engine
