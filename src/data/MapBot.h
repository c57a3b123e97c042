#pragma once
// One bot of a level and the wave it joins.
#include "engine/core/Math.h"

namespace data {

struct MapBot {
    bool status = false;  // ready to fight from the start; else it starts sleeping
    int order = 0;        // wave: 0 at the build, 1 when the first countdown ends, then later waves
    engine::Color color;
    int costume = 0;
    int weapon = -1;
    int position = -1;
    int health = 0;
    int difficult = 0;
    int moneykill = 0;
};

}  // namespace data
