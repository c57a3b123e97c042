// Unlocks, the furthest point, stars, layouts met and hero ownership, on a small level table.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameData.h"

namespace {
using data::GameData;
using data::UnlockWorldData;

// Makes the progress store on a table small enough to work out each answer by hand. Tests look at
// the raw save strings as well as the getters, so they also fix the saved format.
class ProgressRulesTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Seven worlds; world 0 has levels 0 to 2.
        WriteAsset("MapData", LevelTable({3, 2, 2, 2, 2, 2, 4}));
        // Comes after the table is written, so that the small table is in place when the store is
        // created.
        gd = MakeGameData();
    }
    // Reads the saved keys directly. Both default to 0, so a save without a furthest point reads
    // as the first level of world 0.
    std::pair<int, int> Furthest() {
        return {store().GetInt("CurrentHighestWorld", 0), store().GetInt("CurrentHighestLevel", 0)};
    }
    GameData* gd = nullptr;
};

TEST_F(ProgressRulesTest, NextLevelFollowsTheTable) {
    struct Case {
        int world, level;
        UnlockWorldData next;
    } cases[] = {
        {0, 0, {0, 1}},  {0, 1, {0, 2}}, {0, 2, {1, 0}},  // end of a world: the next world's first level
        {5, 1, {6, 0}},  {6, 2, {6, 3}},
        {6, 3, {6, 3}},  // last level of the last world: unchanged
        {9, 0, {9, 0}},  // beyond the table: nowhere to go
    };
    // No progress is saved before these calls, so the answers follow from the table alone.
    for (const Case& c : cases)
        EXPECT_EQ(gd->GetNextLevelInfo(c.world, c.level), c.next) << c.world << "/" << c.level;
}

// WorldUnlocks holds world:highest level entries joined by dashes. Winning (0, 2) opens (1, 0),
// which gives 0:0-1:0, the 0:0 being the default entry. In the replay case the wins open 0:1, 0:2,
// 1:0 and 1:1 in turn; the last win of (0, 0) would give 0:1 again, but the stored 0:2 and the
// furthest point (1, 1) stay.
TEST_F(ProgressRulesTest, WinningUnlocksTheNextLevelAndMovesTheFurthestPoint) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> wins;
        std::string worldUnlocks;
        std::pair<int, int> furthest;
    } cases[] = {
        {"first level", {{0, 0}}, "0:1", {0, 1}},
        {"end of world 0", {{0, 2}}, "0:0-1:0", {1, 0}},
        {"the last level on a fresh save", {{6, 3}}, "0:0-6:3", {6, 3}},
        {"replaying an early level", {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {0, 0}}, "0:2-1:1", {1, 1}},
        {"winning out of order never lowers", {{0, 1}, {0, 0}}, "0:2", {0, 2}},
    };
    for (const Case& c : cases) {
        // The cases share one GameData, so emptying the store has to be enough to start afresh,
        // with the default 0:0 entry coming back.
        store().DeleteAll();
        for (auto [w, l] : c.wins) gd->UnlockNextLevel(w, l);
        EXPECT_EQ(store().GetString("WorldUnlocks", "absent"), c.worldUnlocks) << c.what;
        EXPECT_EQ(Furthest(), c.furthest) << c.what;
    }
}

TEST_F(ProgressRulesTest, WinningTheVeryLastLevelChangesNothing) {
    store().SetString("WorldUnlocks", "0:2-1:1-2:1-3:1-4:1-5:1-6:3");
    store().SetInt("CurrentHighestWorld", 6);
    store().SetInt("CurrentHighestLevel", 3);
    // The level after (6, 3) is (6, 3) itself, which is already unlocked here, so neither the
    // string nor the furthest point has anything to gain.
    gd->UnlockNextLevel(6, 3);
    EXPECT_EQ(store().GetString("WorldUnlocks", ""), "0:2-1:1-2:1-3:1-4:1-5:1-6:3");
    EXPECT_EQ(Furthest(), std::make_pair(6, 3));
}

TEST_F(ProgressRulesTest, OwnershipOfWorldsAndLevels) {
    // World 0 is open up to level 2 and world 2 up to level 0, with a gap at world 1. The gap
    // shows that owning a later world does not imply the earlier ones.
    store().SetString("WorldUnlocks", "0:2-2:0");
    struct Case {
        int world, level;
        bool hasWorld, hasLevel, nextUnlocked;
    } cases[] = {
        {0, 0, true, true, true},    {0, 2, true, true, false},  // next is (1, 0): world 1 not owned
        {0, 3, true, false, false},  {1, 0, false, false, false}, {2, 0, true, true, false},
        {2, 1, true, false, false},  {1, 1, false, false, true},  // next is (2, 0)
    };
    // A level counts as owned when it is not above its world's stored number, so (0, 3) fails
    // although world 0 is owned. The next-level check looks only at the following level: (1, 1) is
    // not owned, yet its successor (2, 0) is, so the answer is true.
    for (const Case& c : cases) {
        EXPECT_EQ(gd->CheckHasWorld(c.world), c.hasWorld) << c.world << "/" << c.level;
        EXPECT_EQ(gd->CheckHasLevel(c.world, c.level), c.hasLevel) << c.world << "/" << c.level;
        EXPECT_EQ(gd->CheckNextLevelUnlocked(c.world, c.level), c.nextUnlocked) << c.world << "/" << c.level;
    }
    // The save is left as it is; the flag alone turns answers that were false into true.
    gd->unlockAll = true;
    EXPECT_TRUE(gd->CheckHasWorld(1));
    EXPECT_TRUE(gd->CheckHasLevel(1, 1));
    EXPECT_TRUE(gd->CheckNextLevelUnlocked(5, 0));
}

TEST_F(ProgressRulesTest, BuyingAWorldAddsItOnceAndNeverLowersIt) {
    gd->SaveNewWorldUnlock(3, 0);
    gd->SaveNewWorldUnlock(3, 0);
    EXPECT_EQ(store().GetString("WorldUnlocks", ""), "0:0-3:0");
    gd->SaveNewWorldUnlock(0, 2);
    // Level 1 is below the stored 2, so the entry stays at 0:2.
    gd->SaveNewWorldUnlock(0, 1);
    EXPECT_EQ(store().GetString("WorldUnlocks", ""), "0:2-3:0");
}

TEST_F(ProgressRulesTest, StarsOnlyRise) {
    struct Case {
        int world, level, star;
        std::string stored;
    } steps[] = {
        {0, 0, 2, "0:0:2"},           // the default entry rises
        {0, 0, 1, "0:0:2"},           // fewer stars keep the stored count
        {0, 1, 3, "0:0:2-0:1:3"},     // a new level is appended
        {0, 0, 3, "0:0:3-0:1:3"},
        {1, 0, 0, "0:0:3-0:1:3-1:0:0"},
    };
    // The steps build on each other's save, so their order matters. Each entry reads
    // world:level:stars.
    for (const Case& c : steps) {
        gd->SaveStar(c.world, c.level, c.star);
        EXPECT_EQ(store().GetString("LevelStars", ""), c.stored);
    }
    EXPECT_EQ(gd->GetLevelStar(0, 1), 3);
    // A level without an entry reads as 0 stars, the same as one saved with 0.
    EXPECT_EQ(gd->GetLevelStar(0, 2), 0);
    EXPECT_EQ(gd->GetLevelStar(4, 0), 0);
    // Levels 0, 1 and 2 give 3 + 3 + 0.
    EXPECT_EQ(gd->GetWorldStar(0), 6);
    EXPECT_EQ(gd->GetWorldStar(1), 0);
    // Only levels inside the world's count are summed.
    store().SetString("LevelStars", "0:0:1-0:2:3-0:7:3");
    // World 0 has three levels, so the sum is 1 + 0 + 3; the entry for level 7 is left out.
    EXPECT_EQ(gd->GetWorldStar(0), 4);
}

TEST_F(ProgressRulesTest, DuplicateStarEntriesAllRise) {
    store().SetString("LevelStars", "0:0:1-0:0:3");
    // Each matching entry is raised to at least 2: the 1 becomes 2 and the 3 stays.
    gd->SaveStar(0, 0, 2);
    EXPECT_EQ(store().GetString("LevelStars", ""), "0:0:2-0:0:3");
    EXPECT_EQ(gd->GetLevelStar(0, 0), 2);  // the first entry answers
}

TEST_F(ProgressRulesTest, LayoutsAreRememberedOnce) {
    gd->AddPrefabUnlock(4);
    gd->AddPrefabUnlock(0);
    gd->AddPrefabUnlock(4);
    gd->AddPrefabUnlock(12);
    // Added as 4, 0, 4, 12, the list holds each layout once, with 0 ahead of 4.
    EXPECT_EQ(gd->PrefabUnlocks(), (std::vector<int>{0, 4, 12}));
}

TEST_F(ProgressRulesTest, HeroesAreOwnedOnceAndUpgradedOnlyWhenOwned) {
    gd->UpgradedHero(2, true);
    // The key is still missing, so upgrading a hero that is not owned writes no entry at all.
    EXPECT_EQ(store().GetString("HeroUnlocks", "absent"), "absent");
    gd->UnlockHero(2);
    gd->UpgradedHero(2, true);
    gd->UpgradedHero(2, true);
    gd->UpgradedHero(2, false);
    gd->UnlockHero(2);
    gd->UnlockHero(7);
    // An entry is id:level:level, where true raises the first number and false the second. Two
    // upgrades with true and one with false give 2:2:1. Unlocking hero 2 again does not reset its
    // levels, and hero 7 starts at 0:0.
    EXPECT_EQ(store().GetString("HeroUnlocks", ""), "2:2:1-7:0:0");
    EXPECT_EQ(gd->GetHeroLevel(2, true), 2);
    EXPECT_EQ(gd->GetHeroLevel(2, false), 1);
}

}  // namespace
