#pragma once
// How keys and pads move through the menus, from the table "MenuNavigation": the repeat of a
// held direction, the stick's dead zone, a slider's step and how long a panel that just opened
// ignores Enter, Space and pad A.
namespace engine {
class UIFocus;
}

namespace screens::MenuNavigationTable {
inline constexpr const char* kResource = "MenuNavigation";
// Sets the focus's tuning; a missing or broken value is logged and keeps the built-in one.
void Apply(engine::UIFocus& focus);
}  // namespace screens::MenuNavigationTable
