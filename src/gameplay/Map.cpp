/*
 * Answers mission queries and steps a level through its waves and layouts, each wrapping on its
 * own.
 */
#include "gameplay/Map.h"

#include <algorithm>

#include "gameplay/MissionType.h"

namespace gameplay {

int Map::fightUntilGetEnough() const {
    int most = 0;
    for (const data::MapMission& m : data.missions)
        if (m.missionID == static_cast<int>(MISSION_TYPE::KILL_NUM)) most = std::max(most, m.num);
    return most;
}

int Map::timerLevel() const {
    // Starts above the 1000 limit so that having no survive mission gives 0; 90 and 60 give 60,
    // 1200 alone gives 0.
    int least = 100000;
    for (const data::MapMission& m : data.missions)
        if (m.missionID == static_cast<int>(MISSION_TYPE::SURVIVE)) least = std::min(least, m.num);
    return least > 1000 ? 0 : least;
}

void Map::NextWave() {
    // A level always has a bot, but a broken record must not spin for ever.
    if (data.bots.empty()) return;
    // With maxOrder 2 and bots in waves 0 and 2, wave 0 leads to 2, then back to 0.
    do {
        ++playingwave;
        if (playingwave > data.maxOrder) playingwave = 0;
    } while (!data.HasBotWave(playingwave));
    if (!data.prefabs.empty()) {
        ++usingprefabindex;
        if (usingprefabindex >= static_cast<int>(data.prefabs.size())) usingprefabindex = 0;
    }
}

}  // namespace gameplay
