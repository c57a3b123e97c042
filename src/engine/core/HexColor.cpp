/*
 * Turns hexadecimal text into a Color; ParseHexColor requires and strips the leading #, then
 * leaves the length and digit checks to ParseHexDigits.
 */
#include "engine/core/HexColor.h"

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseHexDigits(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha stays at 255 when only six digits are given.
    int v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // Two digits make one byte: "80" gives 8 * 16 + 0 = 128.
        v[i / 2] = hi * 16 + lo;
    }
    return Color::FromBytes(v[0], v[1], v[2], v[3]);
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (text.empty() || text[0] != '#') return std::nullopt;
    return ParseHexDigits(text.substr(1));
}

}  // namespace engine
