#include "input/ControlBindings.h"

#include <cmath>
#include <cstdint>

#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"

namespace input {
using engine::Input;

namespace {
constexpr float kTriggerHeld = 0.5f;

bool PadHeld(const engine::GamepadState& pad, const std::string& name) {
    if (name == "lefttrigger" || name == "righttrigger") return pad.GetAxis(name) > kTriggerHeld;
    return pad.GetButton(name);
}

// The stick of the first pad pushed past the dead zone.
const engine::GamepadState* PushedPad() {
    for (int i = 0; i < Input::gamepadCount(); ++i) {
        const engine::GamepadState* pad = Input::GetGamepad(i);
        if (!pad) continue;
        float x = pad->GetAxis("leftx"), y = pad->GetAxis("lefty");
        if (std::sqrt(x * x + y * y) > ControlBindings::kStickDeadZone) return pad;
    }
    return nullptr;
}
}  // namespace

const std::vector<ControlBinding>& ControlBindings::Table() {
    static const std::vector<ControlBinding> table = {
        {ControlAction::MoveLeft, "move left", {"a", "left"}, {"dpleft"}},
        {ControlAction::MoveRight, "move right", {"d", "right"}, {"dpright"}},
        {ControlAction::Jump, "jump", {"w", "space", "up"}, {"a"}},
        {ControlAction::Down, "down", {"s", "down"}, {"dpdown"}},
        {ControlAction::Attack, "attack", {"j", "k"}, {"x"}},
        {ControlAction::Block, "block", {"l"}, {"b"}},
        {ControlAction::DropWeapon, "drop weapon", {"q"}, {"y"}},
        {ControlAction::Heal, "heal booster", {"1"}, {"leftshoulder"}},
        {ControlAction::Shield, "shield booster", {"2"}, {"rightshoulder"}},
        {ControlAction::Buff, "damage booster", {"3"}, {"lefttrigger"}},
        {ControlAction::Weapon, "weapon booster", {"4"}, {"righttrigger"}},
        {ControlAction::BoosterPanel, "booster panel", {"tab"}, {"dpup"}},
        {ControlAction::Confirm, "confirm", {"return", "keypad enter"}, {"a"}},
        {ControlAction::Pause, "pause", {"escape", "AC Back"}, {"start"}},
    };
    return table;
}

const ControlBinding& ControlBindings::Of(ControlAction action) { return Table()[static_cast<size_t>(action)]; }

bool ControlBindings::Held(ControlAction action) { return HeldOnKeys(action) || HeldOnPad(action); }

bool ControlBindings::HeldOnKeys(ControlAction action) {
    // Asked for every action every frame: the names are looked up once, and not at all while no
    // key is down.
    static const std::vector<std::vector<int32_t>> keyCodes = [] {
        std::vector<std::vector<int32_t>> codes;
        for (const ControlBinding& binding : Table()) {
            codes.emplace_back();
            for (const std::string& key : binding.keys) codes.back().push_back(engine::KeyNames::FromName(key));
        }
        return codes;
    }();
    if (Input::anyKey())
        for (int32_t key : keyCodes[static_cast<size_t>(action)])
            if (Input::GetKey(key)) return true;
    return false;
}

bool ControlBindings::HeldOnPad(ControlAction action) {
    const ControlBinding& b = Of(action);
    for (int i = 0; i < Input::gamepadCount(); ++i)
        if (const engine::GamepadState* pad = Input::GetGamepad(i))
            for (const std::string& name : b.pad)
                if (PadHeld(*pad, name)) return true;
    return false;
}

float ControlBindings::StickX() {
    const engine::GamepadState* pad = PushedPad();
    return pad ? pad->GetAxis("leftx") : 0;
}

float ControlBindings::StickY() {
    const engine::GamepadState* pad = PushedPad();
    return pad ? -pad->GetAxis("lefty") : 0;  // SDL's y points down
}

}  // namespace input
