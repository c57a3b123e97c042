#pragma once
// Console access to the player's controls: "bind ACTION KEY|pad:BUTTON", "bind reset",
// "controls" (the table) and the "bindings" dump section.
namespace input {

void RegisterControlCommands();

}  // namespace input
