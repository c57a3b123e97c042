#pragma once
// Console commands and the `dump` section of the menu screens: `menu` (state and actions),
// `uicheck` (widgets off the screen, labels overflowing their boxes), `fpsoverlay`.
namespace screens {
void RegisterMenuCommands();
}
