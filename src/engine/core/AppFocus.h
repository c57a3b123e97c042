#pragma once
// Whether the game's window has the keyboard focus. The window reports its focus events here;
// without a window (headless) the game counts as focused unless a script says otherwise.
namespace engine::AppFocus {

bool focused();
void Set(bool focused);

}  // namespace engine::AppFocus
