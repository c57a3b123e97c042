// The timed hazards keep their clocks: the laser's beam cycle and reach, the fire totem's
// half-second checks, the roller's late start, the bomb's trigger force, the rising water and
// the dust of the ground.
#include <gtest/gtest.h>

#include "HazardArena.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "gameplay/hazards/Bomb.h"
#include "gameplay/hazards/FireTotem.h"
#include "gameplay/hazards/Ground.h"
#include "gameplay/hazards/Laser.h"
#include "gameplay/hazards/SpikeRoller.h"
#include "gameplay/hazards/WaterUpDown.h"

namespace {
using namespace engine;
using namespace gameplay::hazards;
using fighters::Stickman;

// Builds one timed hazard or a few, advances simulated time to chosen moments and compares the
// component's state with what its clock should give. The moments lie a little before or after an
// expected change, so a clock that runs early or late fails. The waits within a test add up, which
// makes the order of its RunFor calls part of the check. Fighters come in where a hazard needs
// someone to react to.
class HazardTimingTest : public hazardtest::HazardArena {};

TEST_F(HazardTimingTest, ALaserWithDefaultsShinesTenSecondsRestsFiveAndWarnsBeforeItFires) {
    Laser* laser = Hazard({{"kind", "laser"}, {"x", 0}, {"y", 12}})->GetComponent<Laser>();
    struct Probe {
        float at;
        bool on, warming;
    };
    // The beam is on from 0 to 10, off to 15, on to 25, then off again. At 14.5 it is still off
    // but warming, as the warning falls at the end of the rest.
    for (Probe p : {Probe{5, true, false}, Probe{10.5f, false, false}, Probe{14.5f, false, true}, Probe{15.5f, true, false},
                    Probe{24.5f, true, false}, Probe{25.5f, false, false}}) {
        // The probe times are absolute and only the difference is run, so rounding does not pile
        // up from step to step. This needs the probes in rising order.
        RunFor(p.at - Time::time());
        SCOPED_TRACE(p.at);
        // The state, the hit box and the visible beam must agree: a beam that shows without
        // harming, or harms without showing, fails here.
        EXPECT_EQ(laser->beamOn(), p.on);
        EXPECT_EQ(laser->hitBox->enabled(), p.on);
        EXPECT_EQ(laser->objectLaser->activeSelf(), p.on);
        EXPECT_EQ(laser->warming(), p.warming);
    }
}

TEST_F(HazardTimingTest, ALaserStopsAtAWallSevenUnitsAway) {
    Block("wall", {8, 5, 0}, {2, 10, 1});  // its face at x = 7
    // A rotation of 90 turns the emitter's down axis towards +x, where the wall stands.
    Laser* laser = Hazard({{"kind", "laser"}, {"x", 0}, {"y", 5}, {"rotation", 90}, {"delaybeam", false}})->GetComponent<Laser>();
    RunFor(0.2f);
    // The beam starts 0.5 below the emitter's origin, along its own down axis.
    EXPECT_NEAR(laser->beamLength(), 6.5f, 1e-3f);
    // The hit box is stretched to the beam's length, so the harm ends at the wall together with
    // the picture.
    EXPECT_NEAR(laser->hitBox->transform()->localScale.y, 6.5f, 1e-3f);
    EXPECT_NEAR(laser->endLaser->position().x, 7, 1e-3f);
}

TEST_F(HazardTimingTest, AFireTotemRisesAtTheCheckAfterSomeoneStepsInAndSinksAfterTheyLeave) {
    FireTotem* totem = Hazard({{"kind", "firetotem"}, {"x", 0}, {"y", 0}})->GetComponent<FireTotem>();
    // The checks fall at 0.5, 1.0, 1.5 s and so on. The fighter enters at 0.6, just after one; the
    // later looks are at 0.9 (inside, unlit), 1.5 (lit, unhurt) and 2.0 (burnt).
    RunFor(0.6f);
    EXPECT_EQ(totem->tweener->tweenFactor(), 0);
    Stickman* s = FighterAt(0, 2.2f);
    RunFor(0.3f);  // inside, but no check yet
    EXPECT_EQ(totem->tweener->tweenFactor(), 0);
    EXPECT_FALSE(totem->colliding.empty());
    RunFor(0.6f);  // the check at 1.0 s lit it
    EXPECT_TRUE(totem->lit());
    EXPECT_EQ(s->currentHealth, 100);  // lit, not yet burning
    RunFor(0.5f);
    EXPECT_LT(s->currentHealth, 100);
    Destroy(s->gameObject());
    // One second spans two checks, enough to notice that the fighter is gone and to sink back
    // fully.
    RunFor(1.0f);
    EXPECT_TRUE(totem->colliding.empty());
    EXPECT_EQ(totem->tweener->tweenFactor(), 0);
}

TEST_F(HazardTimingTest, ARollerWaitsItsStartTimeThenRollsWithinItsRange) {
    SpikeRoller* roller =
        Hazard({{"kind", "spikeroller"}, {"x", 0}, {"y", 0}, {"range", 3}, {"timeStart", 2}})->GetComponent<SpikeRoller>();
    RunFor(1.9f);
    EXPECT_FALSE(roller->rolling());
    EXPECT_EQ(roller->roll->offset(), 0);
    float low = 0, high = 0;
    // The extremes are gathered over 600 frames and must equal the range to float precision, so
    // the roller has to reach both ends without overshooting.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        low = std::min(low, roller->roll->offset());
        high = std::max(high, roller->roll->offset());
    }
    EXPECT_TRUE(roller->rolling());
    EXPECT_FLOAT_EQ(low, -3);
    EXPECT_FLOAT_EQ(high, 3);
}

TEST_F(HazardTimingTest, ABombGoesOffOnlyAboveItsTriggerForceAndThrowsWhatIsNear) {
    Ref<Bomb> resting = Hazard({{"kind", "bomb"}, {"x", -10}, {"y", 0.6}})->GetComponent<Bomb>();
    Ref<Bomb> dropped = Hazard({{"kind", "bomb"}, {"x", 10}, {"y", 20}})->GetComponent<Bomb>();
    // Stands 4 units from where the bomb lands. Unchanged health together with a hip pushed past
    // 14.2 shows that the throw reaches further than the harm.
    Stickman* near = FighterAt(14, 0);  // out of the blast, within its throw
    RunFor(3);
    EXPECT_TRUE(resting);
    EXPECT_FALSE(resting->exploded());
    EXPECT_FALSE(dropped);  // landed at about 22 units per second and blew up
    EXPECT_EQ(near->currentHealth, 100);
    EXPECT_GT(near->hip->position().x, 14.2f);
}

TEST_F(HazardTimingTest, WaterRisesAndFallsOverItsPeriod) {
    WaterUpDown* water = Hazard({{"kind", "water"}, {"x", 0}, {"y", 0}, {"width", 6}, {"depth", 2}, {"rise", 2},
                                 {"period", 4}})->GetComponent<WaterUpDown>();
    // Half of the period of 4 brings the full rise of 2, and the other half returns to 0. The base
    // is at y = 0, so the object's height equals the level.
    RunFor(2);
    EXPECT_NEAR(water->level(), 2, 0.05f);
    EXPECT_NEAR(water->transform()->position().y, 2, 0.05f);
    RunFor(2);
    EXPECT_NEAR(water->level(), 0, 0.05f);
}

TEST_F(HazardTimingTest, AFighterLandingOnTheGroundRaisesDustAtMostTenTimesASecond) {
    GameObject* floor = Block("ground high", {60, -1, 0}, {20, 2, 1});
    auto* ground = floor->AddComponent<Ground>();
    FighterAt(60, 6);
    RunFor(2);
    EXPECT_GT(ground->dustShown(), 0);
    // Ten a second over the 2 seconds run gives at most 20.
    EXPECT_LE(ground->dustShown(), 20);
}

}  // namespace
