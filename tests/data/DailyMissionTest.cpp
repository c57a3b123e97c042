// Daily missions: stages, claims, the daily reset and the stage-reached broadcast.
#include <gtest/gtest.h>

#include "data/DailyMissionItemData.h"
#include "data/DataFixture.h"
#include "data/GameData.h"

namespace {
using data::DAILY_MISSION;
using data::DailyMissionItemData;

class DailyMissionTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        CopyShippedAssets();
    }
    DailyMissionItemData Ladder() { return DailyMissionItemData(DAILY_MISSION::HIT_HEAD, "5:10:20", "100:200:400"); }
    // Works on a const mission because both numbers live in the save store, not in the object. Two
    // missions of one kind therefore share their state.
    void Set(const DailyMissionItemData& m, int amount, int lastStage) {
        m.SetAmount(amount);
        m.SetLastStage(lastStage);
    }
};

// The amount is kept under the kind's name, and the last claimed stage under that name plus
// "stage". With neither key stored they read as 0 and -1, where -1 means nothing claimed yet.
TEST_F(DailyMissionTest, TheStateIsStoredUnderTheKindsName) {
    DailyMissionItemData m = Ladder();
    EXPECT_EQ(m.stages, (std::vector<int>{5, 10, 20}));
    EXPECT_EQ(m.rewards, (std::vector<int>{100, 200, 400}));
    EXPECT_EQ(m.amount(), 0);
    EXPECT_EQ(m.lastStage(), -1);
    Set(m, 12, 0);
    EXPECT_EQ(store().GetInt("HIT_HEAD", -9), 12);
    EXPECT_EQ(store().GetInt("HIT_HEADstage", -9), 0);
}

// getStage is the index of the highest threshold reached, or -1, and a claim is open while it lies
// above lastStage. Target and reward follow lastStage instead: with 12 hits and nothing claimed,
// stage 1 is reached but the target is still 5, the first unclaimed threshold.
TEST_F(DailyMissionTest, StagesTargetsAndRewards) {
    struct Case {
        int amount, lastStage;
        int stage;
        bool canCollect;
        int target, reward;
        bool done;
    } cases[] = {
        {0, -1, -1, false, 5, 100, false},
        {4, -1, -1, false, 5, 100, false},
        {5, -1, 0, true, 5, 100, false},
        {12, -1, 1, true, 5, 100, false},
        {12, 1, 1, false, 20, 400, false},
        {25, 1, 2, true, 20, 400, false},
        {25, 2, 2, false, 20, 0, true},  // the end of the ladder keeps the last target
        {0, 1, -1, false, 20, 400, false},
    };
    DailyMissionItemData m = Ladder();
    for (const Case& c : cases) {
        Set(m, c.amount, c.lastStage);
        EXPECT_EQ(m.getStage(), c.stage) << c.amount << "/" << c.lastStage;
        EXPECT_EQ(m.CanCollect(), c.canCollect) << c.amount << "/" << c.lastStage;
        EXPECT_EQ(m.GetCurrentStage(), c.target) << c.amount << "/" << c.lastStage;
        EXPECT_EQ(m.GetCurrentReward(), c.reward) << c.amount << "/" << c.lastStage;
        EXPECT_EQ(m.TotallyDone(), c.done) << c.amount << "/" << c.lastStage;
    }
}

// Rewards are summed from the stage after lastStage up to the reached one: 50 hits with nothing
// claimed pay 100 + 200 + 400 = 700. The call also moves lastStage up, so a repeat pays 0.
TEST_F(DailyMissionTest, AClaimPaysEveryReachedStage) {
    struct Case {
        int amount, lastStage, prize, lastAfter;
    } cases[] = {
        {12, -1, 300, 1},  // two stages at once
        {12, 1, 0, 1},
        {20, 1, 400, 2},
        {50, -1, 700, 2},
        {3, -1, 0, -1},
        {0, 1, 0, 1},  // after the daily reset the ladder never moves back
    };
    DailyMissionItemData m = Ladder();
    for (const Case& c : cases) {
        Set(m, c.amount, c.lastStage);
        EXPECT_EQ(m.getPrize(), c.prize) << c.amount << "/" << c.lastStage;
        EXPECT_EQ(m.lastStage(), c.lastAfter) << c.amount << "/" << c.lastStage;
    }
}

// The reset clears the amount but not the claims. Stages 0 and 1 pay 300 here, and afterwards it
// takes 20 new hits, counted from 0, to open the last 400.
TEST_F(DailyMissionTest, TheDailyResetKeepsTheLadder) {
    data::GameDataScene scene;
    scene.dailymissions = {Ladder(), DailyMissionItemData(DAILY_MISSION::PLAY_ENDLESS, "1:3", "50:120")};
    data::GameData* gd = MakeGameData(scene);
    DailyMissionItemData& m = *gd->GetDailyGoalData(DAILY_MISSION::HIT_HEAD);
    Set(m, 12, -1);
    EXPECT_TRUE(gd->CheckHasGoalDone());
    EXPECT_EQ(m.getPrize(), 300);
    EXPECT_FALSE(gd->CheckHasGoalDone());
    gd->ResetDailyGoals();
    EXPECT_EQ(m.amount(), 0);
    EXPECT_EQ(m.lastStage(), 1);
    for (int i = 0; i < 19; ++i) gd->AddDailyMission(DAILY_MISSION::HIT_HEAD, 1);
    EXPECT_FALSE(m.CanCollect());
    gd->AddDailyMission(DAILY_MISSION::HIT_HEAD, 1);
    EXPECT_TRUE(m.CanCollect());
    EXPECT_EQ(m.getPrize(), 400);
    EXPECT_TRUE(m.TotallyDone());
    EXPECT_EQ(gd->GetDailyGoalData(DAILY_MISSION::USE_BOOSTER), nullptr);
}

// A broadcast goes out when an added amount raises the stage, so the sixth hit is silent. A call
// that crosses two stages still sends one: going from 6 to 26 passes both 10 and 20.
TEST_F(DailyMissionTest, ReachingANewStageIsBroadcastOnce) {
    data::GameDataScene scene;
    scene.dailymissions = {Ladder(), DailyMissionItemData(DAILY_MISSION::PICKUP_WEAPON, "2", "40")};
    data::GameData* gd = MakeGameData(scene);
    std::vector<DAILY_MISSION> done;
    gd->OnDailyGoalDone.Add([&](const DailyMissionItemData& m) { done.push_back(m.id); });
    for (int i = 0; i < 6; ++i) gd->AddDailyMission(DAILY_MISSION::HIT_HEAD, 1);   // stage 0 at 5
    gd->AddDailyMission(DAILY_MISSION::PICKUP_WEAPON, 3);                           // stage 0 at once
    gd->AddDailyMission(DAILY_MISSION::HIT_HEAD, 20);                               // 26: stage 2
    gd->AddDailyMission(DAILY_MISSION::USE_BOOSTER, 1);                             // no such mission
    EXPECT_EQ(done, (std::vector<DAILY_MISSION>{DAILY_MISSION::HIT_HEAD, DAILY_MISSION::PICKUP_WEAPON,
                                                DAILY_MISSION::HIT_HEAD}));
    EXPECT_EQ(store().GetInt("HIT_HEAD", 0), 26);
    // A kind without a mission is not even counted in the save.
    EXPECT_EQ(store().GetInt("USE_BOOSTER", -9), -9);
}

// The number shown follows the amount, not the claims: at 12 with nothing claimed the text says
// 10, while GetCurrentStage would still give 5. Past the last threshold it stays at 20.
TEST_F(DailyMissionTest, TheDescriptionShowsTheReachedStagesThreshold) {
    MakeGameData();
    struct Case {
        int amount;
        const char* text;
    } cases[] = {
        {0, "Disarm 5 enemies with a hit to the head"},  // none reached: the first threshold
        {12, "Disarm 10 enemies with a hit to the head"},
        {99, "Disarm 20 enemies with a hit to the head"},
    };
    DailyMissionItemData m = Ladder();
    for (const Case& c : cases) {
        m.SetAmount(c.amount);
        EXPECT_EQ(m.GoalDesc(), c.text) << c.amount;
    }
    DailyMissionItemData kills(DAILY_MISSION::KILL_CAMPAIGN_MODE, "10", "50");
    EXPECT_EQ(kills.GoalDesc(), "Defeat 10 enemies in campaign levels");
}

// Each list is read on its own, so a skipped number shortens just that list. An empty ladder has
// nothing left to claim and counts as done, with 0 for target and reward.
TEST_F(DailyMissionTest, TextFormsSkipNumbersThatDoNotParse) {
    DailyMissionItemData m(DAILY_MISSION::USE_BOOSTER, "2:x:10", "40:80:160");
    EXPECT_EQ(m.stages, (std::vector<int>{2, 10}));
    EXPECT_EQ(m.rewards, (std::vector<int>{40, 80, 160}));
    DailyMissionItemData empty(DAILY_MISSION::USE_BOOSTER, "", "");
    EXPECT_TRUE(empty.stages.empty());
    EXPECT_EQ(empty.getStage(), -1);
    EXPECT_EQ(empty.GetCurrentStage(), 0);
    EXPECT_EQ(empty.GetCurrentReward(), 0);
    EXPECT_TRUE(empty.TotallyDone());
}

// A mission's index must equal its enum value. Thresholds have to rise strictly, so that a higher
// stage asks for a larger amount, and each stage needs its own reward.
TEST_F(DailyMissionTest, TheShippedMissionsAreReadInKindOrder) {
    auto scene = data::GameDataScene::Load();
    ASSERT_EQ(scene.dailymissions.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const auto& m = scene.dailymissions[i];
        EXPECT_EQ(static_cast<int>(m.id), i);
        EXPECT_EQ(m.stages.size(), m.rewards.size());
        for (size_t s = 1; s < m.stages.size(); ++s) EXPECT_LT(m.stages[s - 1], m.stages[s]);
    }
    EXPECT_EQ(scene.LanguageList.size(), 3u);
    EXPECT_EQ(scene.ControlList.size(), 2u);
    EXPECT_FALSE(scene.unlockAll);
}

// Id 9 names no kind and the second entry has two stages for one reward, so just the last stays.
// The 3 in LanguageList is dropped for not being text, and broken JSON gives an empty list instead
// of an exception.
TEST_F(DailyMissionTest, BadMissionsInTheSceneTableAreLeftOut) {
    auto scene = data::GameDataScene::FromText(R"({"unlockAll": true, "LanguageList": ["A", 3], "ControlList": [],
        "dailymissions": [{"id": 9, "stages": [1], "rewards": [1]},
                          {"id": 1, "stages": [1, 2], "rewards": [5]},
                          {"id": 2, "stages": [1, 2], "rewards": [5, 6]}]})");
    EXPECT_TRUE(scene.unlockAll);
    EXPECT_EQ(scene.LanguageList, (std::vector<std::string>{"A"}));
    ASSERT_EQ(scene.dailymissions.size(), 1u);
    EXPECT_EQ(scene.dailymissions[0].id, DAILY_MISSION::GET_ENDLESS_HIGHSCORE);
    EXPECT_TRUE(data::GameDataScene::FromText("{").dailymissions.empty());
}

}  // namespace
