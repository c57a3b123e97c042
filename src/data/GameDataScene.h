#pragma once
// The values the start scene sets on the progress store, read from the table "GameDataScene":
// the unlock-all switch, the names shown for languages and control schemes, and the daily
// missions.
#include <string>
#include <vector>

#include "data/DailyMissionItemData.h"

namespace data {

struct GameDataScene {
    static constexpr const char* kResource = "GameDataScene";

    bool unlockAll = false;
    std::vector<std::string> LanguageList;
    std::vector<std::string> ControlList;
    std::vector<DailyMissionItemData> dailymissions;

    // A missing or broken table is logged and gives the empty values above; a bad member or
    // mission is logged and left out.
    static GameDataScene Load();
    static GameDataScene FromText(const std::string& text);
};

}  // namespace data
