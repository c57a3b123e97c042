#pragma once
// Reading the level table "MapData": one array per world, each an array of level objects.
// The table ships with the game; a fault in it is logged and the level is read as far as it goes.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/MapData.h"

namespace data {

class LevelTable {
public:
    static constexpr const char* kResource = "MapData";

    // The root array of the table text; null when the text is missing, broken or not an array
    // (each logged).
    static nlohmann::json Parse(const std::string& text);
    // Levels per world, in world order.
    static std::vector<int> CountLevels(const nlohmann::json& table);
    // Level `map` of `world`: none beyond the table, more than one past the world's end, or for a
    // missing level object; exactly one past the end serves the world's last level.
    static std::optional<MapData> GetMap(const nlohmann::json& table, int world, int map);
};

}  // namespace data
