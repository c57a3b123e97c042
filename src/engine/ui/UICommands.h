#pragma once

namespace engine {
class UISystem;
// press PATH, widgets [PATH], and the "ui" part of `dump`.
void RegisterUiCommands(UISystem& ui);
}  // namespace engine
