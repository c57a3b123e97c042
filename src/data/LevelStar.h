#pragma once
// The stars (0 to 3) earned in one level. Saved as world:level:star.
#include <string>

namespace data {

struct LevelStar {
    int world = 0;
    int level = 0;
    int star = 0;

    std::string ToString() const {
        return std::to_string(world) + ":" + std::to_string(level) + ":" + std::to_string(star);
    }
    bool operator==(const LevelStar&) const = default;
};

}  // namespace data
