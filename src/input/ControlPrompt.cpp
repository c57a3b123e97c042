/*
 * Builds the text that tells the player what to press, from the bindings in force. The tutorial's
 * overload turns its action into a ControlAction and calls the other, which picks keys or pad
 * buttons by device, captions each and joins them. Nothing is cached.
 */
#include "input/ControlPrompt.h"

#include <cctype>
#include <vector>

#include "data/GameData.h"

namespace input {
using gameplay::InputDevice;
using gameplay::PlayerAction;

namespace {
// Only the last gap gets the translated word: three captions read "W, Space or ↑", two "W or ↑",
// and one stands alone.
std::string Join(const std::vector<std::string>& caps) {
    std::string out;
    for (size_t i = 0; i < caps.size(); ++i) {
        if (i > 0) out += i + 1 == caps.size() ? " " + data::GameData::GetText("keyor") + " " : ", ";
        out += caps[i];
    }
    return out;
}
}  // namespace

std::string ControlPrompt(ControlAction action, InputDevice device) {
    const ControlBinding& b = ControlBindings::Of(action);
    std::vector<std::string> caps;
    // Touch and mouse have no captions of their own and get the keys.
    if (device == InputDevice::Gamepad)
        for (const std::string& p : b.pad) caps.push_back(ControlBindings::PadCaption(p));
    else
        for (const std::string& k : b.keys) caps.push_back(ControlBindings::KeyCaption(k));
    return Join(caps);
}

std::string ControlPrompt(PlayerAction action, int slot, InputDevice device) {
    static const ControlAction boosters[4] = {ControlAction::Heal, ControlAction::Shield, ControlAction::Buff,
                                              ControlAction::Weapon};
    switch (action) {
        case PlayerAction::MoveRight: return ControlPrompt(ControlAction::MoveRight, device);
        case PlayerAction::MoveLeft: return ControlPrompt(ControlAction::MoveLeft, device);
        case PlayerAction::Jump: return ControlPrompt(ControlAction::Jump, device);
        case PlayerAction::Down: return ControlPrompt(ControlAction::Down, device);
        case PlayerAction::Attack: return ControlPrompt(ControlAction::Attack, device);
        case PlayerAction::Block: return ControlPrompt(ControlAction::Block, device);
        case PlayerAction::Drop: return ControlPrompt(ControlAction::DropWeapon, device);
        // A slot outside 0..3 falls back to Heal, which keeps the index inside the array.
        case PlayerAction::Booster: return ControlPrompt(boosters[slot < 0 || slot > 3 ? 0 : slot], device);
    }
    return "";
}

}  // namespace input
