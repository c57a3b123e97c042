#pragma once
// Colours written as hexadecimal bytes.
#include <optional>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// "RRGGBB" or "RRGGBBAA" (no prefix); nothing for any other text.
std::optional<Color> ParseHexDigits(std::string_view hex);
// "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace engine
