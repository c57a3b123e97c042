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

}  // namespace data
