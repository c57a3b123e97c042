#pragma once
// What to press for an action, as the player reads it: the live keys or pad buttons of
// ControlBindings joined in the current language ("W, Space or ↑", "A"), so a rebinding shows.
#include <string>

#include "gameplay/PlayerAction.h"
#include "input/ControlBindings.h"

namespace input {

std::string ControlPrompt(ControlAction action, gameplay::InputDevice device);
// The tutorial's actions; `slot` picks the booster (0..3) for PlayerAction::Booster.
std::string ControlPrompt(gameplay::PlayerAction action, int slot, gameplay::InputDevice device);

}  // namespace input
