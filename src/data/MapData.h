#pragma once
// One campaign level as the gameplay scene builds it, read from the level table.
#include <vector>

#include "data/MapBot.h"
#include "data/MapMission.h"
#include "data/MapPlayer.h"
#include "data/MapWeapon.h"

namespace data {

class MapData {
public:
    int worldID = 0;
    int mapID = 0;  // the level index actually served
    int mapTime = 0;
    MapPlayer player;
    std::vector<MapMission> missions;
    std::vector<MapBot> bots;
    std::vector<MapWeapon> weapons;
    std::vector<int> prefabs;  // layout ids: the opening one, then one per wave change
    int maxOrder = 0;          // the last wave, 0 when every bot is there from the start

    MapData() = default;
    MapData(int world, int map, int time, std::vector<MapMission> levelMissions, std::vector<MapBot> levelBots,
            std::vector<MapWeapon> levelWeapons, std::vector<int> layoutIds, MapPlayer levelPlayer);

    // Some bot of the level joins in this wave.
    bool HasBotWave(int wave) const;
};

}  // namespace data
