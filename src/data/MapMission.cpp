/*
 * Builds a mission's text once, in the constructor, and later judges a finished run by the same
 * mission number. Both switches must cover the same numbers; an unknown one gets an empty text and
 * is never met.
 */
#include "data/MapMission.h"

#include "data/GameData.h"
#include "data/TextFormat.h"

namespace data {

MapMission::MapMission(int mission, int number) : missionID(mission), num(number) {
    switch (missionID) {
        case 0: mapString = GameData::GetText("mapkillall"); break;
        case 1: mapString = GameData::GetText("mapnobooster"); break;
        case 2: mapString = FormatText(GameData::GetText("maphealthleft"), std::to_string(num)); break;
        case 3: mapString = FormatText(GameData::GetText("mapdonein"), std::to_string(num)); break;
        case 4: mapString = FormatText(GameData::GetText("mapsurvive"), std::to_string(num)); break;
        case 5: mapString = FormatText(GameData::GetText("mapkillnum"), std::to_string(num)); break;
        default: break;
    }
}

bool MapMission::CheckAchie(const MissionPlayer& player, int timeRun, int killAllRequire) const {
    switch (missionID) {
        case 0: return player.killCount >= killAllRequire;
        case 1: return !player.boosted;
        case 2: {
            // Multiplying first keeps the integer division useful: 45 of 60 gives 75, where 45 /
            // 60 would give 0.
            int percent = player.maxHealth == 0 ? 0 : player.currentHealth * 100 / player.maxHealth;
            // Strictly more is needed: exactly 75 percent does not meet a num of 75.
            return num < percent;
        }
        // At num 60, a run of 60 seconds fails this kind but meets the next one.
        case 3: return timeRun < num;
        case 4: return timeRun >= num;
        case 5: return player.killCount >= num;
        default: return false;
    }
}

}  // namespace data
