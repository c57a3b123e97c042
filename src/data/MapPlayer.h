#pragma once
// The player's start in a level: look, weapon, spawn point and health.
#include "engine/core/Math.h"

namespace data {

struct MapPlayer {
    engine::Color color;
    int costume = 0;
    int weapon = -1;    // weapon id, -1 for none
    int position = -1;  // player spawn point index, -1 for a random one
    int health = 0;
};

}  // namespace data
