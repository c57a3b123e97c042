/*
 * Converts daily mission kinds from numbers and to names or description keys, using the enum value
 * as the index into one table.
 */
#include "data/DailyMission.h"

namespace data {
namespace {
struct KindNames {
    const char* name;
    const char* descKey;
};
// Row order must match the enumerators' values, since nothing else ties a row to its kind.
const KindNames kNames[kDailyMissionKinds] = {
    {"KILL_CAMPAIGN_MODE", "killcampaign"}, {"HIT_HEAD", "hithead"},       {"GET_ENDLESS_HIGHSCORE", "endlesshighscore"},
    {"USE_BOOSTER", "usebooster"},          {"PLAY_ENDLESS", "playendless"}, {"PICKUP_WEAPON", "pickupweapon"},
};
}  // namespace

std::optional<DAILY_MISSION> DailyMissionFromInt(int value) {
    if (value < 0 || value >= kDailyMissionKinds) return std::nullopt;
    return static_cast<DAILY_MISSION>(value);
}

std::string DailyMissionName(DAILY_MISSION kind) {
    int i = static_cast<int>(kind);
    // A cast can produce a value outside the table, so the index is checked first.
    return i >= 0 && i < kDailyMissionKinds ? kNames[i].name : "";
}

std::string DailyMissionDescKey(DAILY_MISSION kind) {
    int i = static_cast<int>(kind);
    return i >= 0 && i < kDailyMissionKinds ? kNames[i].descKey : "";
}

}  // namespace data
