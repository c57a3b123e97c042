#pragma once
// A weapon lying in the arena when a level starts.

namespace data {

struct MapWeapon {
    int weaponID = 0;
    int position = -1;  // weapon spawn point index, -1 for a random one
};

}  // namespace data
