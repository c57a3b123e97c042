#pragma once

namespace app {
// What the start scene shows until the loading screen and the menu exist: the title and a way
// into the developer scenes.
void BuildStartScreen();
}  // namespace app
