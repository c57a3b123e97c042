// Every hazard kind hurts a fighter put in its way and leaves alone one standing 3 units clear
// of it; spikes hurt at their rate, the kill zone kills at once, and a bot keeps off a hazard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HazardArena.h"
#include "engine/core/Time.h"
#include "fighters/StickmanAI.h"
#include "fighters/StickmanPart.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"
#include "gameplay/hazards/CauGai.h"
#include "gameplay/hazards/InstantKill.h"
#include "gameplay/hazards/Spike.h"

namespace {
using namespace engine;
using fighters::Stickman;
using nlohmann::json;

// Builds hazards from JSON, puts fighters or weapons near them, lets the simulation run and then
// reads health, positions and hit counts. The first test covers the kinds with one table, and the
// others look closer at spikes and the kill zone. Where the moment of a hit matters a test steps
// one frame at a time; where only the outcome counts it uses RunFor. Objects stay in the world
// until destroyed, so loops that reuse a place clear it before the next round.
class HazardHarmTest : public hazardtest::HazardArena {};

struct HarmCase {
    const char* name;
    json def;           // the hazard, at x = 0
    Vector2 victim;     // feet of the fighter in its way
    float clearX;       // the hazard's reach to the right; the bystander stands 3 beyond it
    float seconds;
};

TEST_F(HazardHarmTest, EveryKindHurtsAFighterInItsWayAndNotOneThreeUnitsClear) {
    // The seconds must cover the time a hazard needs to reach its victim: the bomb starts 20 units
    // up, so its 3 seconds include the fall.
    const std::vector<HarmCase> cases = {
        {"killzone", {{"kind", "killzone"}, {"x", 0}, {"y", 0.5}, {"width", 4}, {"height", 1}}, {0, 1}, 2, 2},
        {"spikes", {{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 3}}, {0, 0.7f}, 1.5f, 2},
        {"spikedball", {{"kind", "spikedball"}, {"x", 0}, {"y", 7}, {"chain", 5}, {"swingAngle", 60}}, {0, 0}, 5.5f, 4},
        {"spikeroller", {{"kind", "spikeroller"}, {"x", 0}, {"y", 0}, {"range", 3}, {"timeStart", 0}}, {2, 0}, 4.5f, 4},
        {"swing", {{"kind", "swing"}, {"x", 0}, {"y", 8}, {"length", 5}, {"startAngle", 70}}, {0, 0}, 6.3f, 4},
        {"firetotem", {{"kind", "firetotem"}, {"x", 0}, {"y", 0}}, {0, 2.2f}, 1.2f, 3},
        {"laser", {{"kind", "laser"}, {"x", 0}, {"y", 10}, {"delaybeam", false}}, {0, 0}, 0.3f, 2},
        {"water", {{"kind", "water"}, {"x", 0}, {"y", 2}, {"width", 4}, {"depth", 2}}, {0, 0}, 2, 3},
        {"bomb", {{"kind", "bomb"}, {"x", 0}, {"y", 20}}, {0, 0}, 2.5f, 3},
    };
    for (const HarmCase& c : cases) {
        SCOPED_TRACE(c.name);
        Stickman* victim = FighterAt(c.victim.x, c.victim.y);
        // For spikes of width 3 the reach is 1.5, so the feet stand at 1.5 + 3 + 0.6 = 5.1 and the
        // nearest limb is at 4.5, which is 3 clear.
        Stickman* bystander = FighterAt(c.clearX + 3 + 0.6f, 0);  // limbs reach 0.6 from the feet
        GameObject* hazard = Hazard(c.def);
        ASSERT_NE(hazard, nullptr);
        // Taken before time runs, because a raw pointer cannot tell that its object has been
        // destroyed, while a Ref then gives null.
        engine::Ref<GameObject> hazardRef(hazard), victimRef(victim->gameObject()), bystanderRef(bystander->gameObject());
        // A hazard without a CauGai gives an empty list here, so the same line serves every row.
        for (auto* prop : hazard->GetComponentsInChildren<gameplay::hazards::CauGai>()) prop->StartSwing();
        RunFor(c.seconds);
        EXPECT_LT(victim->currentHealth, 100);
        EXPECT_EQ(bystander->currentHealth, 100);
        // Some hazards (the bomb) remove themselves while they run: only what still lives is destroyed.
        engine::Ref<GameObject> left[] = {hazardRef, victimRef, bystanderRef};
        for (const engine::Ref<GameObject>& o : left)
            if (GameObject* alive = o.get()) Destroy(alive);
        // Gives the destruction time to take effect before the next row builds its hazard at the
        // same x = 0.
        Frames(2);
    }
}

TEST_F(HazardHarmTest, APlayerStandingOnSpikesLosesTenAHitAndNoFasterThanItsHitDelay) {
    Hazard({{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 4}});
    Stickman* player = FighterAt(0, 0.7f, 0);
    struct Drop {
        float time;
        int amount;
    };
    std::vector<Drop> drops;
    int last = player->currentHealth;
    // One frame per step dates each drop to its frame. Two hits landing in the same frame would
    // show as a single drop of 20 and fail the amount check.
    for (int i = 0; i < 240 && player->isAlive(); ++i) {
        Frames(1);
        if (player->currentHealth != last) drops.push_back({Time::time(), last - player->currentHealth});
        last = player->currentHealth;
    }
    // With no drops the loop below would check nothing and pass.
    ASSERT_FALSE(drops.empty());
    for (size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].amount, 10) << "drop " << i;
        if (i > 0) {
            // Measured from the drop before, so it starts with the second. Drops 0.10 s apart fail
            // and 0.12 s apart pass; the 1e-3 absorbs float rounding in the subtraction.
            EXPECT_GE(drops[i].time - drops[i - 1].time, 0.12f - 1e-3f) << "drop " << i;
        }
    }
}

TEST_F(HazardHarmTest, AFighterFallingIntoTheKillZoneDiesOnTouchShieldOrNot) {
    // One zone serves both rounds, so the 2 kills expected at the end mean one per fighter, not
    // one per body part that touched it.
    GameObject* zone = Hazard({{"kind", "killzone"}, {"x", 60}, {"y", -10}, {"width", 20}});
    for (bool shielded : {false, true}) {
        SCOPED_TRACE(shielded ? "shielded" : "bare");
        Stickman* s = FighterAt(60, 0);
        if (shielded) s->Shield();
        bool touched = false;
        int framesAlive = 0;
        for (int i = 0; i < 300 && s->isAlive(); ++i) {
            Frames(1);
            // A part counts as touching once its position is below -10 + 2 + 0.8 = -7.2. The null
            // check skips empty entries in the list.
            for (auto& part : s->listStickmanPart)
                if (part && part->transform()->position().y < -10 + 2 + 0.8f) touched = true;
            // Counts frames that end with the fighter touched but alive; up to two are allowed
            // between touch and death.
            if (touched && s->isAlive()) ++framesAlive;
        }
        EXPECT_FALSE(s->isAlive());
        EXPECT_EQ(s->currentHealth, 0);
        EXPECT_LE(framesAlive, 2);
        Destroy(s->gameObject());
        Frames(1);
    }
    EXPECT_EQ(zone->GetComponent<gameplay::hazards::InstantKill>()->kills(), 2);
}

TEST_F(HazardHarmTest, AWeaponFallingIntoTheKillZoneIsGoneButOneOnSpikesStays) {
    Hazard({{"kind", "killzone"}, {"x", 60}, {"y", -10}, {"width", 20}});
    Hazard({{"kind", "spikes"}, {"x", 10}, {"y", 0}, {"width", 4}});
    // A Ref tests false once its weapon is destroyed, which is how the checks below tell a lost
    // axe from a kept one.
    Ref<fighters::Weapon> lost = fighters::WeaponBuilder::BuildNamed("axe", {60, 0, 0});
    Ref<fighters::Weapon> kept = fighters::WeaponBuilder::BuildNamed("axe", {10, 3, 0});
    RunFor(3);
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
}

TEST_F(HazardHarmTest, AReadyBotLeapsSpikesBetweenItAndThePlayerInsteadOfWaiting) {
    // The spikes cover x from -2 to 2 and the two fighters start at -14 and 14, so the bot has to
    // cross them. Ending left of -2 means it passed the far edge, and the limit on hits rules out
    // wading through.
    GameObject* spikes = Hazard({{"kind", "spikes"}, {"x", 0}, {"y", 0}, {"width", 4}});
    Stickman* player = FighterAt(-14, 0, 0);
    Stickman* bot = FighterAt(14, 0);
    fighters::StickmanAI::AddTo(bot, player, 2, true);
    RunFor(20);
    EXPECT_LT(bot->hip->position().x, -2) << "the bot crossed over to the player";
    EXPECT_LE(spikes->GetComponent<gameplay::hazards::Spike>()->hits(), 2) << "at most a nick on landing";
    EXPECT_LT(player->currentHealth, player->maxHealth) << "and fought";
}

}  // namespace
