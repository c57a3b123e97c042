#pragma once
// What the player did, whichever device did it: the input layer turns keys, pad buttons, sticks,
// the mouse and fingers into these, and whoever teaches or counts actions (the tutorial) listens
// to them instead of to a widget.
#include <string>

namespace gameplay {

enum class PlayerAction { MoveRight, MoveLeft, Jump, Down, Attack, Block, Drop, Booster };

enum class InputDevice { Touch, Keyboard, Gamepad, Mouse };

const char* PlayerActionName(PlayerAction action);
const char* InputDeviceName(InputDevice device);
// The names above back to values; false for an unknown name.
bool ParsePlayerAction(const std::string& name, PlayerAction* action);
bool ParseInputDevice(const std::string& name, InputDevice* device);

}  // namespace gameplay
