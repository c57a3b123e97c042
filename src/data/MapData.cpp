/*
 * Takes over the lists read for a level and works out its last wave from the bots.
 */
#include "data/MapData.h"

#include <algorithm>

namespace data {

MapData::MapData(int world, int map, int time, std::vector<MapMission> levelMissions, std::vector<MapBot> levelBots,
                 std::vector<MapWeapon> levelWeapons, std::vector<int> layoutIds, MapPlayer levelPlayer)
    : worldID(world),
      mapID(map),
      mapTime(time),
      player(levelPlayer),
      missions(std::move(levelMissions)),
      bots(std::move(levelBots)),
      weapons(std::move(levelWeapons)),
      prefabs(std::move(layoutIds)) {
    // Reads the member, since levelBots has been moved from. Orders 0, 2, 1 give 2; without bots
    // it stays 0.
    for (const MapBot& b : bots) maxOrder = std::max(maxOrder, b.order);
}

// Waves may have gaps, so this can be false below maxOrder.
bool MapData::HasBotWave(int wave) const {
    return std::any_of(bots.begin(), bots.end(), [wave](const MapBot& b) { return b.order == wave; });
}

}  // namespace data
