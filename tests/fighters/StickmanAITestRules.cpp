// The bot's decision rules on their own: difficulty values, decision order, the weapon search,
// the fight score, ranges by score, cornering, dodging, patrol pauses and the burst rhythm.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "fighters/StickmanAIRules.h"

namespace ai = fighters::airules;

// Feeds plain numbers to the bot's decision functions and compares the answers, without building
// an engine, a fighter or a scene. Most rules are pure: flags, distances or a small input struct
// go in and a value, an index or an enum comes out, so tables of cases can probe both sides of a
// threshold. The attack cooldown and the burst keep state between calls, and their tests therefore
// depend on the order and number of steps. Random draws are passed in as arguments or callbacks,
// which keeps the results repeatable.
TEST(StickmanAIRules, DecisionRateAndUnarmedAttackRateFollowDifficulty) {
    // The lowest tier, -1, does not continue the slope: it decides faster than tier 0 but slower
    // than tier 1. From tier 2 on the rate stays at 0.1.
    EXPECT_FLOAT_EQ(ai::DecideMoveRate(-1), 0.25f);
    EXPECT_FLOAT_EQ(ai::DecideMoveRate(0), 0.3f);
    EXPECT_FLOAT_EQ(ai::DecideMoveRate(1), 0.2f);
    EXPECT_FLOAT_EQ(ai::DecideMoveRate(2), 0.1f);
    EXPECT_FLOAT_EQ(ai::DecideMoveRate(5), 0.1f);
    // 1.72 to 1.82 s at difficulty 0, 0.7 to 0.8 s at difficulty 3.
    EXPECT_NEAR(ai::UnarmedAttackRate(0, 0.1f), 1.72f, 1e-5);
    // The second argument is added to a base set by the difficulty: 1.62 + 0.2 here, 0.6 + 0.2 at
    // difficulty 3.
    EXPECT_NEAR(ai::UnarmedAttackRate(0, 0.2f), 1.82f, 1e-5);
    EXPECT_NEAR(ai::UnarmedAttackRate(3, 0.1f), 0.7f, 1e-5);
    EXPECT_NEAR(ai::UnarmedAttackRate(3, 0.2f), 0.8f, 1e-5);
    // Tiers must not overlap: even the slowest draw at 4 is quicker than the fastest at 3.
    EXPECT_LT(ai::UnarmedAttackRate(4, 0.2f), ai::UnarmedAttackRate(3, 0.1f));

    ai::DifficultyScaling k = ai::ScalingFor(3);
    EXPECT_FLOAT_EQ(k.moveForceFactor, 1.0f);
    EXPECT_FLOAT_EQ(k.jumpForceFactor, 0.95f);
    EXPECT_FLOAT_EQ(k.keepRangeAdd, 3);
    EXPECT_FLOAT_EQ(k.burstDelayAdd, 0.3f);
    EXPECT_FLOAT_EQ(k.dangerRangeAdd, 3);
}

TEST(StickmanAIRules, DecisionOrderIsSleepEnemyDangerWeaponEnemy) {
    using D = ai::Decision;
    struct Case {
        bool sleeping, enemyAlive, danger, armed, freeWeapon;
        D expected;
    };
    // Rows set several flags at once so that the stronger rule has to win. In the second, a dead
    // enemy gives IDLE although there is danger and a free weapon. The last three differ only in
    // armed and freeWeapon: a weapon is fetched only by an unarmed bot with one to fetch.
    const Case cases[] = {
        {true, true, true, false, true, D::KEEP},
        {false, false, true, false, true, D::IDLE},
        {false, true, true, false, true, D::EVADE},
        {false, true, false, false, true, D::TO_WEAPON},
        {false, true, false, true, true, D::TO_ENEMY},
        {false, true, false, false, false, D::TO_ENEMY},
    };
    // On failure the five flags are printed as digits, 11101 for the first row.
    for (const Case& c : cases)
        EXPECT_EQ(ai::Decide(c.sleeping, c.enemyAlive, c.danger, c.armed, c.freeWeapon), c.expected)
            << c.sleeping << c.enemyAlive << c.danger << c.armed << c.freeWeapon;
}

TEST(StickmanAIRules, NearestFreeWeaponWithinReachNotOneJustThrown) {
    using W = ai::WeaponCandidate;
    // -1 stands for no weapon; any other result is an index into the list.
    EXPECT_EQ(ai::NearestWeapon({}), -1);
    EXPECT_EQ(ai::NearestWeapon({W{10, false, false}, W{5, false, false}}), 1);
    EXPECT_EQ(ai::NearestWeapon({W{10, false, false}, W{5, true, false}}), 0);   // held by someone
    EXPECT_EQ(ai::NearestWeapon({W{10, false, false}, W{5, false, true}}), 0);   // thrown by this bot
    EXPECT_EQ(ai::NearestWeapon({W{7, false, false}, W{7, false, false}}), 0);   // a tie keeps the first
    // The reach ends between this distance and the next one, so 50.01 is still accepted.
    EXPECT_EQ(ai::NearestWeapon({W{50.01f, false, false}}), 0);
    EXPECT_EQ(ai::NearestWeapon({W{50.01052f, false, false}}), -1);
}

TEST(StickmanAIRules, FightScoreAddsEachTerm) {
    ai::ScoreInput even;  // equal fighters, nobody striking, own attack ready
    // Equal health and equal damage cancel out, which leaves only the terms listed below.
    even.myHealth = even.enemyHealth = 50;
    even.myDamage = even.enemyDamage = 10;
    // +2.5 not pointed at, -0.5 enemy not striking, +0.5 own attack ready.
    EXPECT_FLOAT_EQ(ai::CalculateScore(even), 2.5f);

    struct Case {
        const char* what;
        // The lambdas capture nothing, so they convert to a plain function pointer.
        void (*change)(ai::ScoreInput&);
        float delta;
    };
    // Deltas are measured from the even score of 2.5. Being pointed at turns +2.5 into -2.5, hence
    // -5; a cooling attack turns +0.5 into -5, hence -5.5. Being exactly 3.5 above counts for
    // nothing, as the height has to exceed it.
    const Case cases[] = {
        {"pointed at", [](ai::ScoreInput& i) { i.enemyPointsAtMe = true; }, -5},
        {"enemy above", [](ai::ScoreInput& i) { i.enemyTorsoY = 3.6f; }, -2},
        {"enemy above by half the offset", [](ai::ScoreInput& i) { i.enemyTorsoY = 3.5f; }, 0},
        {"bot above", [](ai::ScoreInput& i) { i.myTorsoY = 4; }, 2},
        {"enemy hits harder", [](ai::ScoreInput& i) { i.enemyDamage = 20; }, -1},
        {"bot hits harder", [](ai::ScoreInput& i) { i.myDamage = 20; }, 1},
        {"enemy healthier", [](ai::ScoreInput& i) { i.enemyHealth = 80; }, -0.5f},
        {"bot healthier", [](ai::ScoreInput& i) { i.myHealth = 80; }, 0.5f},
        {"enemy mid-strike", [](ai::ScoreInput& i) { i.enemyStriking = true; }, 1},
        {"own attack cooling", [](ai::ScoreInput& i) { i.myAttackCooling = true; }, -5.5f},
    };
    for (const Case& c : cases) {
        // A fresh copy for each row keeps one change from leaking into the next.
        ai::ScoreInput in = even;
        c.change(in);
        EXPECT_FLOAT_EQ(ai::CalculateScore(in) - 2.5f, c.delta) << c.what;
    }
}

TEST(StickmanAIRules, PointingMeansWithinSixtyDegreesOfTheHandsDownAxis) {
    // A hand whose up axis is +y points down (-y).
    EXPECT_TRUE(ai::PointsAt({0, 1, 0}, {0, -5, 0}));
    // About 22 degrees off the downward axis, so inside the cone; the next direction is about 68
    // degrees off and outside it.
    EXPECT_TRUE(ai::PointsAt({0, 1, 0}, {2, -5, 0}));
    EXPECT_FALSE(ai::PointsAt({0, 1, 0}, {5, -2, 0}));
    EXPECT_FALSE(ai::PointsAt({0, 1, 0}, {0, 5, 0}));
}

TEST(StickmanAIRules, RangesByScoreStopWithinTenPercent) {
    float weapon = 4, keep = 12;  // unarmed, difficulty 0
    // A score of exactly zero still picks the weapon's range; only a negative one falls back to
    // the keep distance.
    EXPECT_FLOAT_EQ(ai::RangeFor(0, weapon, keep), 4);
    EXPECT_FLOAT_EQ(ai::RangeFor(-0.5f, weapon, keep), 12);
    using R = ai::RangeMove;
    struct Case {
        float distance, range;
        bool cornered, striking;
        R expected;
    };
    // Ten percent of 4 gives a band from 3.6 to 4.4, and of 12 one from 10.8 to 13.2. Both ends
    // belong to HOLD, so the rows test each end and a step of 0.01 beyond it.
    const Case cases[] = {
        {4.41f, 4, false, false, R::APPROACH}, {4.4f, 4, false, false, R::HOLD},
        {3.6f, 4, false, false, R::HOLD},      {3.59f, 4, false, false, R::BACK_OFF},
        {3.0f, 4, false, true, R::BACK_OFF_JUMP},
        {13.21f, 12, false, false, R::APPROACH}, {13.2f, 12, false, false, R::HOLD},
        {10.8f, 12, false, false, R::HOLD},    {10.79f, 12, false, false, R::BACK_OFF},
        // Cornered: stands when the enemy is farther than 7.5, else jumps past.
        {10.0f, 12, true, false, R::CORNERED_HOLD}, {7.5f, 12, true, false, R::CORNERED_JUMP},
        {3.0f, 4, true, true, R::CORNERED_JUMP},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ai::ChooseRangeMove(c.distance, c.range, c.cornered, c.striking), c.expected)
            << c.distance << " of " << c.range;
}

TEST(StickmanAIRules, JumpsUpToTargetsAboveAndOverDeepHoles) {
    // The first value exceeds the second by 7.1, just over the limit of 7, and that is enough
    // without either flag. The reverse difference prevents the jump even with both flags set, and
    // at equal values both flags are needed.
    EXPECT_TRUE(ai::HoleJumpOrNot(8.1f, 1, 7, false, false));
    EXPECT_FALSE(ai::HoleJumpOrNot(1, 8.1f, 7, true, true));
    EXPECT_TRUE(ai::HoleJumpOrNot(1, 1, 7, true, true));
    EXPECT_FALSE(ai::HoleJumpOrNot(1, 1, 7, true, false));
}

TEST(StickmanAIRules, DodgesOnlyShotsTowardItsSide) {
    using D = ai::Dodge;
    // A negative first argument means no dodge; with 1, a distance of 3 gives a jump and 6 a step
    // away.
    EXPECT_EQ(ai::ChooseDodge(-1, 5, 5, false), D::NONE);        // fired the other way
    EXPECT_EQ(ai::ChooseDodge(1, 3, 3, false), D::JUMP);         // close: jump
    EXPECT_EQ(ai::ChooseDodge(1, 6, 6, false), D::STEP_AWAY);
    EXPECT_EQ(ai::ChooseDodge(1, 6, 6, true), D::FORCED_TOWARD);  // nowhere to go: rush in
    EXPECT_EQ(ai::ChooseDodge(0, 6, 6, false), D::STEP_AWAY);    // straight up counts
}

TEST(StickmanAIRules, PatrolPausesAtEdgesAndTurnsAboutOnceIn333Frames) {
    // Without the first flag even the highest roll keeps the bot walking.
    EXPECT_EQ(ai::ChoosePatrolMove(false, 999), ai::PatrolMove::WALK);
    EXPECT_EQ(ai::ChoosePatrolMove(true, 996), ai::PatrolMove::PAUSE);
    EXPECT_EQ(ai::ChoosePatrolMove(true, 997), ai::PatrolMove::TURN);
    int turns = 0;
    // Goes through every roll from 0 to 999; only 997, 998 and 999 turn, which is 3 in 1000.
    for (int roll = 0; roll < 1000; ++roll) turns += ai::ChoosePatrolMove(true, roll) == ai::PatrolMove::TURN;
    EXPECT_EQ(turns, 3);
}

TEST(StickmanAIRules, AttackCooldownCountsDownThenFiresInRange) {
    // Passed by reference and carried from call to call. Three steps of 0.02 use up the 0.05, yet
    // the third call still reports COOLING; the fourth is the first that can fire.
    float cooldown = 0.05f;
    EXPECT_EQ(ai::CheckToAttack(cooldown, 0.02f, 1, 4), ai::AttackStep::COOLING);
    EXPECT_EQ(ai::CheckToAttack(cooldown, 0.02f, 1, 4), ai::AttackStep::COOLING);
    EXPECT_EQ(ai::CheckToAttack(cooldown, 0.02f, 1, 4), ai::AttackStep::COOLING);
    // With a range of 4 the attack reaches up to 5.6, that value excluded.
    EXPECT_EQ(ai::CheckToAttack(cooldown, 0.02f, 5.59f, 4), ai::AttackStep::FIRE);
    EXPECT_EQ(ai::CheckToAttack(cooldown, 0.02f, 5.6f, 4), ai::AttackStep::OUT_OF_RANGE);
}

TEST(StickmanAIRules, BurstsFireTheDrawnCountThenPause) {
    struct Case {
        int count;
        float delay;
    };
    for (Case c : {Case{2, 0.5f}, Case{3, 0.6f}, Case{4, 0.8f}}) {
        ai::Burst burst;
        const float dt = 0.02f;
        int draws = 0;
        std::vector<int> shotSteps;
        // 200 steps are 4 s, room for two full bursts even with four shots and a pause of 0.8 s.
        for (int step = 0; step < 200; ++step)
            burst.Step(dt, c.delay, [&] { ++draws; return c.count; }, [&] {
                shotSteps.push_back(step);
                return true;
            });
        // Must stop the test on failure, because shotSteps is indexed up to c.count below.
        ASSERT_GE(shotSteps.size(), static_cast<size_t>(2 * c.count));
        // The first burst fires on consecutive steps, then waits out the pause.
        for (int i = 1; i < c.count; ++i) EXPECT_EQ(shotSteps[i], shotSteps[i - 1] + 1);
        // From the last shot of the first burst to the first of the second. With a delay of 0.5 s
        // that is about 26 steps, or 0.52 s, give or take one step.
        int gap = shotSteps[c.count] - shotSteps[c.count - 1];
        EXPECT_NEAR(gap * dt, c.delay + dt, dt * 1.01f) << c.count;
        // The count is drawn afresh for each burst, not once for all.
        EXPECT_GE(draws, 2);
    }
    // A refused shot (out of range, cooling) does not use up the burst.
    ai::Burst burst;
    for (int i = 0; i < 10; ++i) burst.Step(0.02f, 0.5f, [] { return 3; }, [] { return false; });
    EXPECT_FLOAT_EQ(burst.burstCount, 3);
    EXPECT_FLOAT_EQ(burst.burstCooldown, 0);
}

TEST(StickmanAIRules, DifficultyOutsideTheTiersIsClamped) {
    struct Case {
        // The pairs -2 and -1, and 4 and 5, pin down both ends of the valid tiers.
        int in, out;
    } cases[] = {{INT_MIN, -1}, {-2, -1}, {-1, -1}, {0, 0}, {4, 4}, {5, 4}, {INT_MAX, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(ai::ClampDifficulty(c.in), c.out) << c.in;
        // No overflow however far outside: the rates are those of the nearest tier.
        EXPECT_FLOAT_EQ(ai::UnarmedAttackRate(c.in, 0.15f), ai::UnarmedAttackRate(c.out, 0.15f)) << c.in;
        EXPECT_FLOAT_EQ(ai::ScalingFor(c.in).moveForceFactor, ai::ScalingFor(c.out).moveForceFactor) << c.in;
    }
}
