#pragma once
// A world the player owns and the highest level unlocked in it. Saved as world:level.
#include <string>

namespace data {

struct UnlockWorldData {
    int world = 0;
    int level = 0;

    std::string ToString() const { return std::to_string(world) + ":" + std::to_string(level); }
    bool operator==(const UnlockWorldData&) const = default;
};

}  // namespace data
