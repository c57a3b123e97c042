// Difficulty matters: a difficulty-3 bot beats a difficulty-0 bot more often than not. The full
// 40-duel measure is bench/fighters/DuelBench.cpp; this is a smaller, seeded version of it.
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "fighters/StickmanAIDuel.h"

TEST(DuelTest, TheHarderBotWinsClearlyMore) {
    if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    fighters::DuelSetup setup;
    setup.difficultyA = 3;
    setup.difficultyB = 0;
    fighters::DuelTally t = fighters::RunDuels(setup, 12, 1000);
    EXPECT_EQ(t.winsA + t.winsB + t.draws, 12);
    EXPECT_GE(t.winsA, 2 * t.winsB) << t.winsA << " to " << t.winsB << ", " << t.draws << " draws";
    EXPECT_LE(t.draws, 3);
}

// A fighter that only holds the attack key beats the easiest bots, and the hardest beat it: they
// read its strikes (guard up), strike back after them and do not stand off for long.
TEST(DuelTest, AButtonMasherBeatsEasyBotsAndLosesToHardOnes) {
    if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    fighters::DuelSetup setup;
    setup.opponent = fighters::DuelOpponent::HoldAttack;
    setup.difficultyA = 0;
    fighters::DuelTally easy = fighters::RunDuels(setup, 6, 1);
    EXPECT_GE(easy.winsB, 5) << "the masher wins " << easy.winsB << " of 6 against difficulty 0";
    setup.difficultyA = 3;
    fighters::DuelTally hard = fighters::RunDuels(setup, 6, 1);
    EXPECT_GE(hard.winsA, 5) << "difficulty 3 wins " << hard.winsA << " of 6 against the masher";
    EXPECT_LT(hard.longestStandOff, 8);
}

// Weapons that kill within a second or spray everything near (the laser, the flamethrower) still
// leave the fight to skill: the easy bot reacts late and the hard one turns its gun round first.
TEST(DuelTest, TheHarderBotWinsWithQuickKillingWeaponsToo) {
    if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    struct Case {
        const char* name;
        int weapon;
    };
    for (const Case& c : {Case{"flamethrower", 8}, Case{"lasergun", 9}}) {
        fighters::DuelSetup setup;
        setup.difficultyA = 3;
        setup.difficultyB = 0;
        setup.weaponA = setup.weaponB = c.weapon;
        fighters::DuelTally t = fighters::RunDuels(setup, 10, 1);
        EXPECT_GE(t.winsA, 8) << c.name << ": difficulty 3 wins " << t.winsA << " of 10";
    }
}
