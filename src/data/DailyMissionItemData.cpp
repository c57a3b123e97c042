/*
 * Turns a mission's count and last claimed stage, both read from the shared key-value store, into
 * its current target, reward and payout. The object holds only the definition, which is why const
 * methods can still change saved progress. getPrize compares the reached stage with the claimed
 * one, pays the difference and then records the claim.
 */
#include "data/DailyMissionItemData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/SavedList.h"
#include "data/TextFormat.h"
#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"

namespace data {
namespace {
// Empty text gives an empty list. A skipped part leaves no gap, so "5:x:20" becomes 5, 20 and the
// 20 takes index 1.
std::vector<int> ParseNumbers(DAILY_MISSION kind, const std::string& text, const char* what) {
    std::vector<int> out;
    size_t start = 0;
    std::string skipped;
    while (start <= text.size() && !text.empty()) {
        size_t end = text.find(':', start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        int v = 0;
        if (SavedList::ParseInt(part, v)) out.push_back(v);
        else skipped += " \"" + part + "\"";
        if (end == std::string::npos) break;
        start = end + 1;
    }
    if (!skipped.empty())
        engine::Log::Warning("daily mission ", DailyMissionName(kind), ": skipped ", what, " that do not parse:", skipped);
    return out;
}

// Gives 0 outside the list, so a stage without a reward pays nothing.
int At(const std::vector<int>& v, int i) { return i >= 0 && i < static_cast<int>(v.size()) ? v[i] : 0; }
}  // namespace

DailyMissionItemData::DailyMissionItemData(DAILY_MISSION kind, const std::string& stagesText,
                                           const std::string& rewardsText)
    : id(kind), stages(ParseNumbers(kind, stagesText, "thresholds")), rewards(ParseNumbers(kind, rewardsText, "rewards")) {}

int DailyMissionItemData::amount() const { return engine::KeyValueStore::Shared().GetInt(amountKey(), 0); }

void DailyMissionItemData::SetAmount(int value) const { engine::KeyValueStore::Shared().SetInt(amountKey(), value); }

// The default of -1 means nothing is claimed yet, which makes stage 0 the next one.
int DailyMissionItemData::lastStage() const { return engine::KeyValueStore::Shared().GetInt(stageKey(), -1); }

void DailyMissionItemData::SetLastStage(int value) const {
    engine::KeyValueStore::Shared().SetInt(stageKey(), value);
}

int DailyMissionItemData::getStage() const {
    int count = amount();
    // Searches from the top, so the first match is the highest: thresholds 5, 10, 20 with a count
    // of 12 give stage 1.
    for (int i = static_cast<int>(stages.size()) - 1; i >= 0; --i)
        if (stages[i] <= count) return i;
    return -1;
}

int DailyMissionItemData::GetCurrentStage() const {
    int next = lastStage() + 1;
    if (next >= 0 && next < static_cast<int>(stages.size())) return stages[next];
    return At(stages, next - 1);
}

int DailyMissionItemData::GetCurrentReward() const { return At(rewards, lastStage() + 1); }

int DailyMissionItemData::getPrize() const {
    int reached = getStage();
    int last = lastStage();
    // A claim never moves the ladder back: after a daily reset the reached stage can be below
    // the claimed one, and lowering it would let the same stages be paid again.
    if (reached <= last) return 0;
    int prize = 0;
    // With stage 0 claimed, stage 2 reached and rewards 100, 200, 400, this pays 600. Storing the
    // stage afterwards makes a repeated call return 0.
    for (int i = last + 1; i <= reached; ++i) prize += At(rewards, i);
    SetLastStage(reached);
    return prize;
}

std::string DailyMissionItemData::GoalDesc() const {
    // Lifts the -1 of an unreached ladder to stage 0.
    int k = std::clamp(getStage(), 0, 100);
    return FormatText(GameData::GetText(DailyMissionDescKey(id)), std::to_string(At(stages, k)));
}

}  // namespace data
