// The rules read off a level's record: mission checks, the wave queries, wave order and the
// endless stage ladder.
#include <gtest/gtest.h>

#include "data/MapData.h"
#include "gameplay/EndlessData.h"
#include "gameplay/Map.h"

namespace {
using data::MapMission;
using data::MissionPlayer;

MapMission M(int kind, int number) {
    MapMission m;
    m.missionID = kind;
    m.num = number;
    return m;
}

// The cases sit on each limit. Kind 2 compares a percentage strictly: 37 of 50 is 74, which fails
// 74 but meets 73, and a maximum of 0 is never met. Kind 3 needs fewer seconds than its number, so
// 60 fails, while kind 4 accepts exactly 60. Kind 5 is met at 12 of 12. An unknown kind such as 9
// is not met, whatever the player did.
TEST(MissionRules, EachKindIsMetByItsOwnMeasure) {
    struct Case {
        int kind, number;
        MissionPlayer player;
        int seconds, bots;
        bool met;
    };
    const Case cases[] = {
        {0, 0, {3, false, 10, 50}, 10, 3, true},   {0, 0, {2, false, 10, 50}, 10, 3, false},
        {1, 0, {0, false, 1, 50}, 10, 3, true},    {1, 0, {0, true, 1, 50}, 10, 3, false},
        {2, 74, {0, false, 37, 50}, 10, 3, false}, {2, 73, {0, false, 37, 50}, 10, 3, true},
        {2, 0, {0, false, 10, 0}, 10, 3, false},   {3, 60, {}, 59, 3, true},
        {3, 60, {}, 60, 3, false},                 {4, 60, {}, 60, 3, true},
        {4, 60, {}, 59, 3, false},                 {5, 12, {12, false, 1, 1}, 1, 3, true},
        {5, 12, {11, false, 1, 1}, 1, 3, false},   {9, 0, {99, false, 1, 1}, 999, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(M(c.kind, c.number).CheckAchie(c.player, c.seconds, c.bots), c.met)
            << "kind " << c.kind << " number " << c.number;
}

data::MapBot BotOfWave(int order) {
    data::MapBot b;
    b.order = order;
    return b;
}

// Several missions of one kind may be present: of kills 5 and 12 the larger rules, of times 90 and
// 45 the smaller. Both queries give 0 when no mission fits.
TEST(MissionRules, WaveQueriesTakeTheLargestKillNumberAndTheSmallestSurviveTime) {
    gameplay::Map map;
    map.data.missions = {M(5, 5), M(5, 12), M(4, 1500)};
    EXPECT_EQ(map.fightUntilGetEnough(), 12);
    EXPECT_EQ(map.timerLevel(), 0) << "a survive time above 1000 s counts as none";
    map.data.missions = {M(4, 90), M(4, 45), M(0, 0)};
    EXPECT_EQ(map.timerLevel(), 45);
    EXPECT_EQ(map.fightUntilGetEnough(), 0);
}

// The layout index moves on with each played wave, not with the wave number. Wave 1 has no bots,
// so the first step goes from 0 to 2 and from layout 3 to 7; the next wraps both.
TEST(MissionRules, NextWaveSkipsEmptyWavesWrapsToZeroAndCyclesTheLayouts) {
    gameplay::Map map;
    map.data = data::MapData(0, 0, 60, {}, {BotOfWave(0), BotOfWave(0), BotOfWave(2)}, {}, {3, 7}, {});
    EXPECT_EQ(map.data.maxOrder, 2);
    EXPECT_TRUE(map.data.HasBotWave(2));
    EXPECT_FALSE(map.data.HasBotWave(1));
    std::vector<std::pair<int, int>> seen;
    for (int i = 0; i < 3; ++i) {
        map.NextWave();
        seen.push_back({map.playingwave, map.data.prefabs[static_cast<size_t>(map.usingprefabindex)]});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{2, 7}, {0, 3}, {2, 7}}));
}

// The bot stage climbs to 3, then the map stage rises and the bot stage restarts at 1, except that
// {3, 3} leads to {4, 3}, which repeats. The layout index wraps separately: 14 steps over three
// ids end at 14 % 3 = 2.
TEST(MissionRules, EndlessStagesClimbToTheTopTierAndStay) {
    gameplay::EndlessData e(0, 1, {4, 5, 6}, false, false, false, {});
    std::vector<std::pair<int, int>> stages;
    for (int i = 0; i < 14; ++i) {
        e.NextEndless();
        stages.push_back({e.mapStage, e.botStage});
    }
    std::vector<std::pair<int, int>> expected = {{0, 2}, {0, 3}, {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2},
                                                 {2, 3}, {3, 1}, {3, 2}, {3, 3}, {4, 3}, {4, 3}, {4, 3}};
    EXPECT_EQ(stages, expected);
    EXPECT_TRUE(e.weaponDrop && e.weaponEquip);
    EXPECT_EQ(e.killCoins(), 25);
    EXPECT_EQ(e.currentID, 14 % 3);
    gameplay::EndlessData all(0, 1, {4}, false, false, true, {1, 2, 3});
    EXPECT_EQ(all.PrefabsIDs, (std::vector<int>{1, 2, 3})) << "unlockAll rotates through every layout";
}

}  // namespace
