#pragma once
// One daily mission: a ladder of stages with a coin reward each. The definition (kind,
// thresholds, rewards) is content; today's count and the last claimed stage live in the store
// under the kind's name (HIT_HEAD, HIT_HEADstage), so every read sees the saved state.
#include <string>
#include <vector>

#include "data/DailyMission.h"

namespace data {

class DailyMissionItemData {
public:
    DAILY_MISSION id = DAILY_MISSION::KILL_CAMPAIGN_MODE;
    std::vector<int> stages;   // thresholds, ascending
    std::vector<int> rewards;  // coins per stage

    DailyMissionItemData() = default;
    DailyMissionItemData(DAILY_MISSION kind, std::vector<int> stageThresholds, std::vector<int> stageRewards)
        : id(kind), stages(std::move(stageThresholds)), rewards(std::move(stageRewards)) {}
    // From two texts of whole numbers separated by ":" ("5:10:20", "100:200:400"); numbers that
    // do not parse are skipped with a log line.
    DailyMissionItemData(DAILY_MISSION kind, const std::string& stagesText, const std::string& rewardsText);

    std::string amountKey() const { return DailyMissionName(id); }
    std::string stageKey() const { return DailyMissionName(id) + "stage"; }
    int amount() const;
    void SetAmount(int value) const;
    int lastStage() const;
    void SetLastStage(int value) const;

    // The highest stage whose threshold the count has reached; -1 when none.
    int getStage() const;
    bool CanCollect() const { return lastStage() < getStage(); }
    // The threshold shown as the target: the next stage's, or the last claimed one's at the end.
    int GetCurrentStage() const;
    // The next stage's reward; 0 when no stage is left.
    int GetCurrentReward() const;
    // Pays every reached stage after the last claimed one and marks them claimed.
    int getPrize() const;
    bool TotallyDone() const { return lastStage() >= static_cast<int>(stages.size()) - 1; }
    // Starts a new day's count; the claimed stage stays.
    void ResetData() const { SetAmount(0); }
    // The kind's text of the current language pack with the reached stage's threshold (the
    // first one while none is reached).
    std::string GoalDesc() const;
};

}  // namespace data
