#pragma once
// The kinds of daily mission. A kind's member name is also the store key of its count.
#include <optional>
#include <string>

namespace data {

enum class DAILY_MISSION {
    KILL_CAMPAIGN_MODE = 0,
    HIT_HEAD = 1,
    GET_ENDLESS_HIGHSCORE = 2,
    USE_BOOSTER = 3,
    PLAY_ENDLESS = 4,
    PICKUP_WEAPON = 5,
};

constexpr int kDailyMissionKinds = 6;

// "HIT_HEAD" for HIT_HEAD; empty for a value outside the enumeration.
std::string DailyMissionName(DAILY_MISSION kind);
// The language key of the kind's description ("hithead" for HIT_HEAD).
std::string DailyMissionDescKey(DAILY_MISSION kind);
std::optional<DAILY_MISSION> DailyMissionFromInt(int value);

}  // namespace data
