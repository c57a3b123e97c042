/*
 * Checks the collision and trigger calls that components receive: who gets them, how often, what
 * they carry and what ends them. The scenes bring balls and boxes together, step the world and
 * compare the counts kept by ContactLog components on one side or both. Later tests change a scene
 * while things touch, by destroying, disabling, ignoring a pair or switching a layer, and look at
 * which calls still arrive. The fixture turns sleeping off, since the exact stay counts depend on
 * it, and defines the layer names that the layer tests look up.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::ContactLog;

namespace {

class PhysicsContactTest : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        world().allowSleeping = false;  // resting pairs would stop their stays
        // Layers of this test's own; the engine names only its generic ones.
        Layers::Define(9, "Body");
        Layers::Define(10, "Blade");
        Layers::Define(11, "Shot");
    }
    // Steps until `done` or the limit; returns the steps taken.
    template <typename F> int StepUntil(F done, int limit = 500) {
        // The condition is tested after each step, not before the first, so a condition that
        // already holds still costs one step.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) return i;
        }
        // Negative, so that a caller's ASSERT_GT(..., 0) fails when the limit runs out.
        return -1;
    }
};

TEST_F(PhysicsContactTest, CollisionEntersOnceStaysEveryStepAndExitsOnce) {
    GameObject* floor = Floor();
    GameObject* ball = Ball("ball", {0, 1, 0});
    auto* floorLog = floor->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    // Stops in the very step of the first contact, so the 20 steps that follow must bring exactly
    // 20 stays.
    ASSERT_GT(StepUntil([&] { return ballLog->enter > 0; }), 0);
    EXPECT_EQ(ballLog->stay, 0) << "the first step is an enter, not a stay";
    Step(20);
    EXPECT_EQ(ballLog->enter, 1);
    EXPECT_EQ(ballLog->stay, 20);
    EXPECT_EQ(ballLog->exit, 0);
    EXPECT_EQ(floorLog->enter, 1) << "both sides hear about it";
    EXPECT_EQ(floorLog->stay, 20);

    // Lifting the ball out of reach ends the contact. The step that reports the exit adds no stay,
    // so the count remains 20.
    ball->transform()->localPosition = {0, 10, 0};
    Step(2);
    EXPECT_EQ(ballLog->exit, 1);
    EXPECT_EQ(floorLog->exit, 1);
    EXPECT_EQ(ballLog->stay, 20);
}

TEST_F(PhysicsContactTest, CollisionTellsTheOtherSideAndTheFirstPoint) {
    GameObject* floor = Floor();
    GameObject* ball = Ball("ball", {0.25f, 1, 0});
    auto* floorLog = floor->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    StepUntil([&] { return ballLog->enter > 0; });
    // ASSERT, because the reference taken next needs an element to refer to. It also catches a
    // StepUntil that ran into its limit, as the result of that call is not looked at.
    ASSERT_EQ(ballLog->enters.size(), 1u);
    const Collision& onBall = ballLog->enters[0];
    EXPECT_EQ(onBall.collider, floor->GetComponent<Collider>());
    EXPECT_EQ(onBall.gameObject, floor);
    // The floor has no Rigidbody, so this is null while the collider, object and transform still
    // name the other side.
    EXPECT_EQ(onBall.rigidbody, nullptr);
    EXPECT_EQ(onBall.transform, floor->transform());
    ASSERT_GE(onBall.contactCount, 1);
    EXPECT_NEAR(onBall.contacts[0].point.x, 0.25f, 1e-3f);
    EXPECT_NEAR(onBall.contacts[0].point.y, 0, 0.02f);
    EXPECT_NEAR(onBall.contacts[0].normal.y, 1, 1e-4f) << "from the floor towards the ball";
    // The value is the other side's velocity less one's own: 0 minus a negative fall speed is
    // positive.
    EXPECT_GT(onBall.relativeVelocity.y, 0) << "the floor comes up at the falling ball";
    EXPECT_EQ(onBall.contacts[0].thisCollider, ball->GetComponent<Collider>());

    // The floor's record of the same contact is mirrored: the other side is now the ball, and
    // normal and relative velocity change sign. at(0) throws if nothing was recorded, where [0]
    // would read past the end.
    const Collision& onFloor = floorLog->enters.at(0);
    EXPECT_EQ(onFloor.rigidbody, ball->GetComponent<Rigidbody>());
    EXPECT_NEAR(onFloor.contacts[0].normal.y, -1, 1e-4f);
    EXPECT_LT(onFloor.relativeVelocity.y, 0);
}

// A trigger on either side is enough to make the pair a trigger pair; the table goes through one,
// the other and both.
struct TriggerCase {
    const char* name;
    bool gateIsTrigger;
    bool ballIsTrigger;
};
void PrintTo(const TriggerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsTriggerTest : public PhysicsContactTest, public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(PhysicsTriggerTest, EnterAndExitOncePerPairStayEveryStepBetween) {
    const TriggerCase& c = GetParam();
    GameObject* gate = Box("gate", {0, 0, 0}, {2, 2, 1}, false);
    gate->GetComponent<Collider>()->isTrigger = c.gateIsTrigger;
    GameObject* ball = Ball("ball", {-3, 0, 0}, 0.25f);
    ball->GetComponent<Collider>()->isTrigger = c.ballIsTrigger;
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    // At speed 5 from x = -3, the ball's front has 1.75 to go to the gate's near side at -1, about
    // 0.35 s. Its back clears the far side at 1 after 4.25, about 0.85 s.
    rb->SetVelocity({5, 0, 0});
    auto* gateLog = gate->AddComponent<ContactLog>();
    auto* ballLog = ball->AddComponent<ContactLog>();

    int enteredAt = -1, exitedAt = -1;
    for (int i = 0; i < 100; ++i) {
        Step();
        // Notes the first step at which the count reads 1. The check for exactly 1 after the loop
        // catches any second enter.
        if (gateLog->triggerEnter == 1 && enteredAt < 0) enteredAt = i;
        if (gateLog->triggerExit == 1 && exitedAt < 0) exitedAt = i;
    }
    ASSERT_GE(enteredAt, 0);
    ASSERT_GT(exitedAt, enteredAt);
    EXPECT_EQ(gateLog->triggerEnter, 1);
    EXPECT_EQ(gateLog->triggerExit, 1);
    // The steps of the enter and the exit are not stays: entering at step 20 and leaving at step
    // 45 would give 24.
    EXPECT_EQ(gateLog->triggerStay, exitedAt - enteredAt - 1);
    EXPECT_GT(gateLog->triggerStay, 5);
    EXPECT_EQ(ballLog->triggerEnter, 1);
    // Compared with the gate's count instead of a fixed number, since what matters is that both
    // sides hear the same.
    EXPECT_EQ(ballLog->triggerStay, gateLog->triggerStay);
    EXPECT_EQ(ballLog->triggerExit, 1);
    EXPECT_EQ(gateLog->lastTrigger, ball->GetComponent<Collider>());
    EXPECT_EQ(ballLog->lastTrigger, gate->GetComponent<Collider>());
    EXPECT_EQ(gateLog->enter + ballLog->enter, 0) << "a trigger never makes a collision";
    EXPECT_GT(rb->position().x, 3) << "and never pushes";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggerTest,
                         ::testing::Values(TriggerCase{"StaticTrigger", true, false},
                                           TriggerCase{"MovingTrigger", false, true},
                                           TriggerCase{"BothTriggers", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
// Components that each have just one contact hook: the others are the empty ones, which the
// recorder learns to skip, so a mix-up of the hooks would starve these.
struct OnlyEnter : Component { int n = 0; void OnCollisionEnter(const Collision&) override { ++n; } };
struct OnlyStay : Component { int n = 0; void OnCollisionStay(const Collision&) override { ++n; } };
struct OnlyExit : Component { int n = 0; void OnCollisionExit(const Collision&) override { ++n; } };
struct OnlyTriggerEnter : Component { int n = 0; void OnTriggerEnter(Collider*) override { ++n; } };
struct OnlyTriggerStay : Component { int n = 0; void OnTriggerStay(Collider*) override { ++n; } };
struct OnlyTriggerExit : Component { int n = 0; void OnTriggerExit(Collider*) override { ++n; } };
}  // namespace

TEST_F(PhysicsContactTest, EachHookReachesTheComponentsThatHaveIt) {
    Floor();
    GameObject* ball = Ball("ball", {0, 1, 0}, 0.25f);
    ball->AddComponent<Component>();  // no hooks at all
    // This one has the whole set of hooks and serves as the yardstick for the one-hook components
    // beside it.
    auto* log = ball->AddComponent<ContactLog>();
    auto* enter = ball->AddComponent<OnlyEnter>();
    auto* stay = ball->AddComponent<OnlyStay>();
    auto* exit = ball->AddComponent<OnlyExit>();
    ASSERT_GT(StepUntil([&] { return log->enter > 0; }), 0);
    Step(20);
    // Taken off the floor to bring about the exit. Without gravity and with a speed to the right,
    // the ball stays in the air and is ready for the gate added below.
    ball->transform()->localPosition = {-3, 3, 0};
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({5, 0, 0});
    Step(2);
    EXPECT_EQ(enter->n, 1);
    EXPECT_EQ(stay->n, log->stay);
    EXPECT_EQ(stay->n, 20);
    EXPECT_EQ(exit->n, 1);

    // Through a trigger gate on the way.
    GameObject* gate = Box("gate", {0, 3, 0}, {2, 2, 1}, false);
    gate->GetComponent<Collider>()->isTrigger = true;
    auto* gateLog = gate->AddComponent<ContactLog>();
    auto* tEnter = gate->AddComponent<OnlyTriggerEnter>();
    auto* tStay = gate->AddComponent<OnlyTriggerStay>();
    auto* tExit = gate->AddComponent<OnlyTriggerExit>();
    // Put back to its start, since the last two steps moved it on. It still has the speed set
    // above, which carries it through the gate.
    ball->transform()->localPosition = {-3, 3, 0};
    Step(100);
    ASSERT_EQ(gateLog->triggerExit, 1);
    EXPECT_EQ(tEnter->n, 1);
    // The log on the same object gives the number to expect, so the test need not know how many
    // steps the crossing takes.
    EXPECT_EQ(tStay->n, gateLog->triggerStay);
    EXPECT_GT(tStay->n, 5);
    EXPECT_EQ(tExit->n, 1);
}

// The collider sits on the child and the body on the root. One contact must call both objects
// once, and thisCollider names the child's collider for either reader.
TEST_F(PhysicsContactTest, CallsReachTheColliderObjectAndTheBodyObjectOnceEach) {
    Floor();
    GameObject* root = GameObject::Create("fighter");
    root->transform()->localPosition = {0, 2, 0};
    root->AddComponent<Rigidbody>();
    auto* rootLog = root->AddComponent<ContactLog>();
    GameObject* foot = GameObject::Create("foot", root->transform());
    foot->transform()->localPosition = {0, -1, 0};
    foot->AddComponent<BoxCollider>();
    auto* footLog = foot->AddComponent<ContactLog>();
    StepUntil([&] { return footLog->enter > 0; });
    Step(3);
    EXPECT_EQ(footLog->enter, 1);
    EXPECT_EQ(rootLog->enter, 1);
    EXPECT_EQ(rootLog->stay, footLog->stay);
    EXPECT_EQ(footLog->enters[0].contacts[0].thisCollider, foot->GetComponent<Collider>());
}

// Destroys its own object and drops a new ball when it lands.
class Shatter : public Component {
public:
    void OnCollisionEnter(const Collision&) override {
        // Destroy leaves the object in place for now, so another enter could still arrive; the
        // flag keeps that from dropping a second shard.
        if (done) return;
        done = true;
        Destroy(gameObject());
        GameObject* shard = GameObject::Create("shard");
        // The vase still exists at this point, so its position can be read after the Destroy call.
        shard->transform()->localPosition = transform()->position() + Vector3{0, 2, 0};
        shard->AddComponent<Rigidbody>();
        shard->AddComponent<CircleCollider>()->radius = 0.2f;
    }
    bool done = false;
};

// Switches the other object off at once, taking its body out during delivery.
class SwitchOff : public Component {
public:
    void OnTriggerEnter(Collider* other) override { other->gameObject()->SetActive(false); }
};

TEST_F(PhysicsContactTest, HandlersMayCreateDestroyAndSwitchOffObjects) {
    Floor();
    GameObject* vase = Ball("vase", {0, 1, 0});
    vase->AddComponent<Shatter>();
    // Stands on the floor at x = 5, away from the vase, so the two handlers do not disturb each
    // other's objects.
    GameObject* trap = Box("trap", {5, 0.5f, 0}, {1, 1, 1}, false);
    trap->GetComponent<Collider>()->isTrigger = true;
    trap->AddComponent<SwitchOff>();
    auto* trapLog = trap->AddComponent<ContactLog>();
    GameObject* victim = Ball("victim", {5, 3, 0});
    Step(100);
    EXPECT_EQ(GameObject::Find("vase"), nullptr);
    // ASSERT, as the next line goes through the pointer. The shard rests at its radius, 0.2.
    ASSERT_NE(GameObject::Find("shard"), nullptr);
    EXPECT_NEAR(GameObject::Find("shard")->transform()->position().y, 0.2f, 0.05f);
    EXPECT_FALSE(victim->activeSelf());
    EXPECT_EQ(trapLog->triggerEnter, 1);
    EXPECT_EQ(trapLog->triggerExit, 1) << "switching an object off ends its contacts";
    // The vase is destroyed, the victim is switched off, and the floor and trap have no Rigidbody.
    EXPECT_EQ(world().bodyCount(), 1u);  // the shard
}

TEST_F(PhysicsContactTest, DisabledCollidersLeaveAndRejoin) {
    GameObject* zone = Box("zone", {0, 0, 0}, {4, 4, 1}, false);
    zone->GetComponent<Collider>()->isTrigger = true;
    auto* log = zone->AddComponent<ContactLog>();
    // Starts inside the zone and without gravity stays there, so the collider's enabled state
    // alone begins and ends the overlap.
    GameObject* ball = Ball("ball", {0, 0, 0});
    ball->GetComponent<Rigidbody>()->SetUseGravity(false);
    Step(3);
    EXPECT_EQ(log->triggerEnter, 1);
    ball->GetComponent<Collider>()->SetEnabled(false);
    Step(3);
    EXPECT_EQ(log->triggerExit, 1);
    // Read after the exit; the next three steps must add nothing to it.
    int stays = log->triggerStay;
    Step(3);
    EXPECT_EQ(log->triggerStay, stays);
    ball->GetComponent<Collider>()->SetEnabled(true);
    Step(3);
    // Coming back counts as a new overlap with its own enter, not as more of the old one.
    EXPECT_EQ(log->triggerEnter, 2);
}

TEST_F(PhysicsContactTest, DestroyedCollidersEndTheirContactsSilently) {
    GameObject* floor = Floor();
    auto* log = floor->AddComponent<ContactLog>();
    // Both balls are placed just touching the floor, with the centre one radius, 0.5, above it, so
    // the contacts begin without a fall.
    GameObject* a = Ball("a", {-2, 0.5f, 0});
    GameObject* b = Ball("b", {2, 0.5f, 0});
    Step(5);
    ASSERT_EQ(log->enter, 2);
    a->SetActive(false);           // its end waits for the next step...
    engine_->DestroyImmediate(a);  // ...and the collider is gone before that
    Destroy(b);                    // ends at the end of the frame, gone by the next step
    Step(3);
    // An exit would have to hand over a collider that no longer exists, so the floor is expected
    // to hear nothing about either ball.
    EXPECT_EQ(log->exit, 0);
    EXPECT_EQ(world().bodyCount(), 0u);
}

TEST_F(PhysicsContactTest, IgnoredPairsPassThroughAndTouchAgainWhenCleared) {
    Floor(0);
    GameObject* shelf = Box("shelf", {0, 2, 0}, {4, 0.5f, 1}, false);
    GameObject* ball = Ball("ball", {0, 3, 0});
    auto* log = ball->AddComponent<ContactLog>();
    Collider* shelfCol = shelf->GetComponent<Collider>();
    Collider* ballCol = ball->GetComponent<Collider>();
    Rigidbody* rb = ball->GetComponent<Rigidbody>();
    Step(50);
    // The shelf's top is at 2 + 0.25, and the ball's radius adds 0.5. The ball has to be at rest
    // here, since the next part is about ending a contact that already exists.
    ASSERT_NEAR(rb->position().y, 2.75f, 0.05f) << "resting on the shelf";
    ASSERT_EQ(log->enter, 1);

    // Switched off while touching: the contact ends and the ball drops to the floor.
    Physics::IgnoreCollision(ballCol, shelfCol);
    // Asked with the two colliders swapped, as the pair has no order.
    EXPECT_TRUE(Physics::GetIgnoreCollision(shelfCol, ballCol));
    Step(80);
    EXPECT_EQ(log->exit, 1);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
    EXPECT_EQ(log->enter, 2) << "the floor";

    // Dropped through the shelf again while ignored...
    ball->transform()->localPosition = {0, 3, 0};
    Step(80);
    EXPECT_NEAR(rb->position().y, 0.5f, 0.05f);
    // ...and stopped by it once the pair is on again.
    Physics::IgnoreCollision(ballCol, shelfCol, false);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ballCol, shelfCol));
    ball->transform()->localPosition = {0, 3, 0};
    Step(80);
    EXPECT_NEAR(rb->position().y, 2.75f, 0.05f);
}

TEST_F(PhysicsContactTest, AnIgnoredPairThatOverlapsWhenClearedIsPushedApart) {
    GameObject* a = Box("a", {0, 0, 0});
    // Two unit boxes with centres 0.2 apart overlap by 0.8. With gravity off, a push from the
    // contact is what can separate them.
    GameObject* b = Box("b", {0.2f, 0, 0});
    for (GameObject* g : {a, b}) g->GetComponent<Rigidbody>()->SetUseGravity(false);
    Physics::IgnoreCollision(a->GetComponent<Collider>(), b->GetComponent<Collider>());
    auto* log = a->AddComponent<ContactLog>();
    Step(10);
    // The overlap alone must not count as a contact while the pair is ignored.
    EXPECT_EQ(log->enter, 0);
    Physics::IgnoreCollision(a->GetComponent<Collider>(), b->GetComponent<Collider>(), false);
    Step(60);
    EXPECT_EQ(log->enter, 1);
    // Just touching would be 1.0 apart; 0.9 leaves room for the small overlap the solver allows.
    EXPECT_GT(b->transform()->position().x - a->transform()->position().x, 0.9f);
}

// ignoreStickmanWeapon turns off the Body and Blade pair in the matrix, whichever layers the ball
// and floor of the case have; lands says whether the floor should hold the ball.
struct LayerCase {
    const char* name;
    const char* ballLayer;
    const char* floorLayer;
    bool ignoreStickmanWeapon;
    bool lands;
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

class PhysicsLayerTest : public PhysicsContactTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PhysicsLayerTest, TheMatrixDecidesWhichLayersMeet) {
    const LayerCase& c = GetParam();
    if (c.ignoreStickmanWeapon)
        Physics::IgnoreLayerCollision(Layers::NameToLayer("Body"), Layers::NameToLayer("Blade"));
    // Asked in the opposite order from the one it was set in, so the answer must not depend on
    // order. With the flag off it shows that the pair meets unless told otherwise.
    EXPECT_EQ(Physics::GetIgnoreLayerCollision(Layers::NameToLayer("Blade"), Layers::NameToLayer("Body")),
              c.ignoreStickmanWeapon);
    GameObject* floor = Floor();
    // The layers are set after the objects are made but before the first step, so they must be in
    // force when the ball arrives.
    floor->layer = Layers::NameToLayer(c.floorLayer);
    GameObject* ball = Ball("ball", {0, 1, 0});
    ball->layer = Layers::NameToLayer(c.ballLayer);
    Step(60);
    // A ball that is held rests with its centre near 0.5; one let through has dropped below 0 by
    // now.
    EXPECT_EQ(ball->transform()->position().y > 0, c.lands);
}

// The rows with Ground ignore the Body and Blade pair as well, which shows that turning off one
// pair leaves the others alone.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayerTest,
                         ::testing::Values(LayerCase{"DefaultMeetsGround", "Default", "Ground", true, true},
                                           LayerCase{"IgnoredPairPasses", "Body", "Blade", true, false},
                                           LayerCase{"EitherOrder", "Blade", "Body", true, false},
                                           LayerCase{"OtherPairsStillMeet", "Body", "Ground", true, true},
                                           LayerCase{"OnByDefault", "Body", "Blade", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsContactTest, ChangingAnObjectsLayerRefiltersItsContacts) {
    Physics::IgnoreLayerCollision(Layers::NameToLayer("Shot"), Layers::NameToLayer("Ground"));
    GameObject* floor = Floor();
    floor->layer = Layers::NameToLayer("Ground");
    GameObject* ball = Ball("ball", {0, 1, 0});
    Step(50);
    // The ignored pair is Shot and Ground, and the ball is not on Shot yet, so the floor holds it.
    ASSERT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);
    // Changed while the ball lies on the floor. The contact already exists, so it has to be
    // filtered again, or the ball would stay up.
    ball->layer = Layers::NameToLayer("Shot");
    Step(30);
    EXPECT_LT(ball->transform()->position().y, 0);
}

}  // namespace
