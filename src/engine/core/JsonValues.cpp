/*
 * Turns JSON values into colours and vectors without reporting bad shapes: whatever does not fit
 * yields the caller's fallback whole, never a partly filled value.
 */
#include "engine/core/JsonValues.h"

#include <nlohmann/json.hpp>

#include "engine/core/HexColor.h"

namespace engine {

Color ColorFromJson(const nlohmann::json& j, Color fallback) {
    if (j.is_string()) return ParseHexColor(j.get<std::string>()).value_or(fallback);
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Checked before converting, since get<float> throws on a text entry.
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
