#pragma once
// Whether a campaign level can be built: it is in the level table, every layout it names
// exists, and every spawn point it asks for is in its layouts.
#include <string>

namespace gameplay {

class LevelCheck {
public:
    // Empty when the level is sound; otherwise what is wrong, naming the level.
    static std::string Problem(int world, int level);
};

}  // namespace gameplay
