// Bots in the arena: they arm themselves, hunt an idle player, fire in bursts, leave the weapon
// they just threw, patrol asleep and wake when a fellow bot is hurt, and pass through team mates.
#include <gtest/gtest.h>

#include <vector>

#include "WeaponTestArena.h"
#include "engine/physics/Physics.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanAIRules.h"
#include "fighters/StickmanHolder.h"
#include "fighters/StickmanMovement.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"

namespace {
using namespace fighters;
using namespace engine;

class StickmanAITest : public weapontest::Arena {};

TEST_F(StickmanAITest, AnUnarmedBotFetchesTheNearestFreeWeaponFirst) {
    Stickman* player = Fighter(-20, 0);
    Stickman* bot = Fighter(10, 1);
    Weapon* near = WeaponBuilder::BuildNamed("axe", {16, 1, 0});
    WeaponBuilder::BuildNamed("spear", {-2, 1, 0});
    StickmanAI* ai = StickmanAI::AddTo(bot, player, 2, true);
    RunFor(1);
    EXPECT_EQ(ai->targetMovement.get(), near->transform());
    EXPECT_EQ(ai->moveState, AI_MOVEMENT_STATE::TO_TARGET);
    ASSERT_TRUE(RunUntil(10, [&] { return bot->HasWeapon(); }));
    EXPECT_EQ(bot->Holder->CurrentWeapon.get(), near);
    EXPECT_FLOAT_EQ(ai->weaponAttackRange, near->preferedRange);
    EXPECT_FLOAT_EQ(ai->attackRate, near->attackDelay);
    RunFor(0.5f);
    EXPECT_EQ(ai->targetMovement.get(), player->torso.get());  // armed: off to the fight
}

// Spikes in range turn a hunting bot to evade them: only once they are tagged "Damage", as a
// log let go is, and never while the arena holds nothing tagged so.
TEST_F(StickmanAITest, SpikesInRangeAreEvadedOnceTaggedAsDamage) {
    Stickman* player = Fighter(-14, 0, 1000);
    Stickman* bot = Fighter(6, 1);
    GameObject* spikes = Block("spikes", {0, 0.2f, 0}, {2, 0.4f, 1}, "Untagged");
    StickmanAI* ai = StickmanAI::AddTo(bot, player, 3, true);
    EXPECT_FALSE(RunUntil(3, [&] { return ai->moveState == AI_MOVEMENT_STATE::EVADE; }));
    spikes->tag = "Damage";
    ASSERT_TRUE(RunUntil(3, [&] { return ai->moveState == AI_MOVEMENT_STATE::EVADE; }));
    EXPECT_EQ(ai->targetMovement.get(), spikes->transform());
}

TEST_F(StickmanAITest, AReadyBotWalksToAnIdlePlayerAndHurtsItWithinAMinute) {
    for (int difficulty : {0, 3}) {
        Stickman* player = Fighter(-15, 0);
        Stickman* bot = Fighter(15, 1);
        StickmanAI::AddTo(bot, player, difficulty, true);
        EXPECT_TRUE(RunUntil(60, [&] { return player->currentHealth < 100; })) << "difficulty " << difficulty;
        Destroy(player->gameObject());
        Destroy(bot->gameObject());
        Frames(1);
    }
}

// A bot whose enemy dies stops striking the body and turns to the nearest fighter of another
// team left; against an idle enemy it never holds off for long (patience ends a stand-off).
TEST_F(StickmanAITest, NoBlowsOnACorpseTheNextEnemyIsTakenAndStandOffsEnd) {
    Stickman* victim = Fighter(4, 0);
    Stickman* bot = Fighter(0, 1);
    Stickman* other = Fighter(-14, 2);
    StickmanAI* ai = StickmanAI::AddTo(bot, victim, 3, true);
    RunFor(0.6f);
    victim->TakeDamage(nullptr, 9999, nullptr);
    int strikes = 0;
    bool wasStriking = false;
    for (int i = 0; i < static_cast<int>(0.5f / weapontest::kFrame); ++i) {
        Frames(1);
        if (ai->TargetStickman() != victim) break;
        bool striking = bot->movement->nonWeaponAttack;
        if (striking && !wasStriking) ++strikes;
        wasStriking = striking;
    }
    EXPECT_EQ(strikes, 0) << "strikes on the dead fighter";
    ASSERT_TRUE(RunUntil(2, [&] { return ai->TargetStickman() == other; })) << "the fighter of team 2 is the next enemy";
    // Idle enemy: the bot is hurting it within its patience and a commitment, not holding off for good.
    EXPECT_TRUE(RunUntil(8, [&] { return other->currentHealth < other->maxHealth; }));
}

TEST_F(StickmanAITest, RangedBotsFireInBurstsAndHit) {
    for (const char* name : {"pistol", "rifle", "shotgun", "flamethrower", "lasergun", "rocketlauncher", "sniper"}) {
        Stickman* player = Fighter(-12, 0, 1000);
        Stickman* bot = Fighter(8, 1);
        Weapon* w = WeaponBuilder::BuildNamed(name, bot->hip->position());
        bot->Holder->PickUpWeapon(w, true);
        StickmanAI* ai = StickmanAI::AddTo(bot, player, 3, true);
        std::vector<float> shots;
        bot->OnStickmaAttack.Add([&](Stickman*, Vector3) { shots.push_back(Time::time()); });
        RunUntil(20, [&] { return !bot->HasWeapon() || shots.size() >= 12; });
        EXPECT_LT(player->currentHealth, 1000) << name << " never hit";
        ASSERT_GE(shots.size(), 2u) << name;
        // Shots come in runs of at most 4, split by pauses of at least burstDelay. The last run
        // counts too: a gun with four shots may fire them all in one run and be empty.
        int run = 1;
        std::vector<int> runs;
        for (size_t i = 1; i < shots.size(); ++i) {
            if (shots[i] - shots[i - 1] >= ai->burstDelay) {
                runs.push_back(run);
                run = 1;
            } else {
                ++run;
            }
        }
        runs.push_back(run);
        for (int r : runs) EXPECT_LE(r, 4) << name << " fired " << r << " shots without a pause";
        Destroy(player->gameObject());
        Destroy(bot->gameObject());
        if (bot->HasWeapon()) Destroy(w->gameObject());
        Frames(1);
    }
}

TEST_F(StickmanAITest, ABotLeavesTheWeaponItJustThrew) {
    Stickman* player = Fighter(-25, 0);
    Stickman* bot = Fighter(10, 1);
    Weapon* w = WeaponBuilder::BuildNamed("sword", bot->hip->position());
    bot->Holder->PickUpWeapon(w, true);
    StickmanAI* ai = StickmanAI::AddTo(bot, player, 3, true);
    RunFor(0.6f);
    bot->Holder->ThrowWeapon();
    EXPECT_FLOAT_EQ(ai->weaponAttackRange, airules::kUnarmedRange);
    ai->DecideNextMove();
    EXPECT_EQ(ai->targetMovement.get(), player->torso.get());
    RunFor(2.1f);
    ai->DecideNextMove();
    EXPECT_EQ(ai->targetMovement.get(), w->transform());
}

TEST_F(StickmanAITest, ASleepingBotPatrolsAndWakesWhenAFellowBotIsHurt) {
    Stickman* player = Fighter(-35, 0);
    Stickman* sleeper = Fighter(5, 1);
    Stickman* fellow = Fighter(14, 1);
    StickmanAI* ai = StickmanAI::AddTo(sleeper, player, 1, false);
    StickmanAI::AddTo(fellow, player, 1, false)->delayStartMove = 1000;  // stays put
    Frames(1);
    // A sleeper patrols or idles by a coin toss when it first runs; this one patrols.
    ai->moveState = AI_MOVEMENT_STATE::PATROL;
    RunFor(1);
    ASSERT_EQ(ai->moveState, AI_MOVEMENT_STATE::PATROL);
    float x0 = sleeper->torso->position().x;
    RunFor(3);
    EXPECT_GT(std::fabs(sleeper->torso->position().x - x0), 2) << "it should walk its patrol";
    EXPECT_FALSE(ai->readyAttack);
    fellow->TakeDamage(nullptr, 5, nullptr);
    ASSERT_TRUE(RunUntil(1, [&] { return ai->readyAttack; }));
    ASSERT_TRUE(RunUntil(2, [&] { return ai->moveState == AI_MOVEMENT_STATE::TO_TARGET; }));
    EXPECT_EQ(ai->targetMovement.get(), player->torso.get());
}

TEST_F(StickmanAITest, TeamMatesPassThroughEachOther) {
    Stickman* player = Fighter(-30, 0);
    Stickman* a = Fighter(0, 1);
    Stickman* b = Fighter(3, 1);
    StickmanAI::AddTo(a, player, 0, true);
    StickmanAI::AddTo(b, player, 0, true);
    Frames(2);
    Collider* ca = a->listStickmanPart[0]->PartCollider();
    EXPECT_TRUE(Physics::GetIgnoreCollision(ca, b->listStickmanPart[0]->PartCollider()));
    EXPECT_FALSE(Physics::GetIgnoreCollision(ca, player->listStickmanPart[0]->PartCollider()));
}

}  // namespace
