/*
 * Maps player actions and input devices to fixed lowercase names and back. The parsers hold no
 * table of their own: they try each enum value through the matching name function, so both
 * directions share one spelling. Matching is exact and case-sensitive.
 */
#include "gameplay/PlayerAction.h"

namespace gameplay {

const char* PlayerActionName(PlayerAction action) {
    switch (action) {
        case PlayerAction::MoveRight: return "moveright";
        case PlayerAction::MoveLeft: return "moveleft";
        case PlayerAction::Jump: return "jump";
        case PlayerAction::Down: return "down";
        case PlayerAction::Attack: return "attack";
        case PlayerAction::Block: return "block";
        case PlayerAction::Drop: return "drop";
        case PlayerAction::Booster: return "booster";
    }
    // Reached only by a value outside the enum, such as a bad cast.
    return "?";
}

const char* InputDeviceName(InputDevice device) {
    switch (device) {
        case InputDevice::Touch: return "touch";
        case InputDevice::Keyboard: return "keyboard";
        case InputDevice::Gamepad: return "gamepad";
        case InputDevice::Mouse: return "mouse";
    }
    return "?";
}

bool ParsePlayerAction(const std::string& name, PlayerAction* action) {
    // The scan ends at Booster, so it has to stay the last enumerator; one added after it would
    // get a name but never parse.
    for (int i = 0; i <= static_cast<int>(PlayerAction::Booster); ++i)
        if (name == PlayerActionName(static_cast<PlayerAction>(i))) {
            *action = static_cast<PlayerAction>(i);
            return true;
        }
    // No match leaves *action as the caller set it.
    return false;
}

bool ParseInputDevice(const std::string& name, InputDevice* device) {
    // Mouse bounds this loop the same way, as the last device.
    for (int i = 0; i <= static_cast<int>(InputDevice::Mouse); ++i)
        if (name == InputDeviceName(static_cast<InputDevice>(i))) {
            *device = static_cast<InputDevice>(i);
            return true;
        }
    return false;
}

}  // namespace gameplay
