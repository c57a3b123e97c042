#pragma once
// Key names as SDL spells them ("a", "space", "left", "escape", "return", "left shift"),
// case-insensitive, plus a few short aliases ("esc", "enter", "lshift").
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::KeyNames {

// The SDL keycode of a name, or 0 (SDLK_UNKNOWN) for a name that is no key.
int32_t FromName(std::string_view name);
// SDL's name of a keycode ("A", "Space").
std::string NameOf(int32_t key);

}  // namespace engine::KeyNames
