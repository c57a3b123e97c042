#pragma once
// One of a level's three missions, with the text the player reads for it. The text keeps the
// language that was current when the record was made.
#include <string>

namespace data {

// What a mission is checked against: the player's fighter at the end of a run.
struct MissionPlayer {
    int killCount = 0;
    bool boosted = false;
    int currentHealth = 0;
    int maxHealth = 0;
};

class MapMission {
public:
    int missionID = 0;  // MISSION_TYPE
    int num = 0;        // kills, seconds or health percent
    std::string mapString;

    MapMission() = default;
    MapMission(int mission, int number);

    // Met by this player after `timeRun` whole seconds of play, on a level of `killAllRequire`
    // bots. An unknown kind is never met.
    bool CheckAchie(const MissionPlayer& player, int timeRun, int killAllRequire) const;
};

}  // namespace data
