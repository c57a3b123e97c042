#include "engine/core/JsonValues.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseHexColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    int channel[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < (text.size() - 1) / 2; ++i) {
        int hi = HexDigit(text[1 + 2 * i]), lo = HexDigit(text[2 + 2 * i]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channel[i] = hi * 16 + lo;
    }
    return Color::FromBytes(channel[0], channel[1], channel[2], channel[3]);
}

Color ColorFromJson(const nlohmann::json& j, Color fallback) {
    if (j.is_string()) return ParseHexColor(j.get<std::string>()).value_or(fallback);
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        for (const auto& v : j)
            if (!v.is_number()) return fallback;
        return Color(j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0f);
    }
    return fallback;
}

Vector2 Vector2FromJson(const nlohmann::json& j, Vector2 fallback) {
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number()) return fallback;
    return {j[0].get<float>(), j[1].get<float>()};
}

}  // namespace engine
