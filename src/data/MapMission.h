#pragma once
// One of a level's three missions, with the text the player reads for it. The text keeps the
// language that was current when the record was made.
#include <string>

namespace data {

class MapMission {
public:
    int missionID = 0;  // MISSION_TYPE
    int num = 0;        // kills, seconds or health percent
    std::string mapString;

    MapMission() = default;
    MapMission(int mission, int number);
};

}  // namespace data
