#pragma once
// The larger-text option for the in-play HUD: its captions (the fighters' names, clock, kill
// count, hints and notices) grow by one factor, each box with its text, so nothing shrinks the
// text back; the clock and kill groups grow whole and the kill group moves down to stay clear.
namespace engine { class GameObject; }

namespace screens {

inline constexpr float kLargeHudText = 1.25f;

// Call once on the freshly built "Playing" group.
void EnlargeHudCaptions(engine::GameObject* playing, float factor = kLargeHudText);

}  // namespace screens
