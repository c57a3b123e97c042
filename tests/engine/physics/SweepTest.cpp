#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsFixture.h"

using namespace engine;

namespace {

// A body flies at a thin static wall standing at x = 5, without gravity.
struct SweepCase {
    const char* name;
    CollisionDetectionMode mode;
    Vector3 size;
    float speed;         // along +x
    float spin;          // radians per second
    bool stopsAtWall;    // still in front of the wall at the end
    bool sweepsAStep;    // some step swept
};
void PrintTo(const SweepCase& c, std::ostream* os) { *os << c.name; }

class PhysicsSweepTest : public physicstest::PhysicsTest, public ::testing::WithParamInterface<SweepCase> {};

TEST_P(PhysicsSweepTest, OnlyFastBodiesThatAskForItAreSwept) {
    const SweepCase& c = GetParam();
    Box("wall", {5, 0, 0}, {0.1f, 6, 1}, false);
    Rigidbody* rb = Box("mover", {0, 0, 0}, c.size)->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetCollisionDetectionMode(c.mode);
    rb->SetVelocity({c.speed, 0, 0});
    rb->SetAngularVelocity({0, 0, c.spin});
    Step(40);
    EXPECT_EQ(rb->position().x < 5, c.stopsAtWall) << "x = " << rb->position().x;
    EXPECT_EQ(world().sweptStepCount() > 0, c.sweepsAStep);
}

// At 100 units per second the 0.2 box moves 2 units a step: far past the wall between two steps.
INSTANTIATE_TEST_SUITE_P(Modes, PhysicsSweepTest,
                         ::testing::Values(
                             SweepCase{"continuous_fast", CollisionDetectionMode::Continuous, {0.2f, 0.2f, 1}, 100, 0, true, true},
                             SweepCase{"bullet_fast", CollisionDetectionMode::ContinuousDynamic, {0.2f, 0.2f, 1}, 100, 0, true, true},
                             SweepCase{"discrete_fast_passes", CollisionDetectionMode::Discrete, {0.2f, 0.2f, 1}, 100, 0, false, false},
                             // 0.04 a step against a half-thickness of 0.1: plain contacts hold it.
                             SweepCase{"continuous_slow", CollisionDetectionMode::Continuous, {0.2f, 0.2f, 1}, 2, 0, true, false},
                             // Slow, but the ends of a long thin stick spinning at 6 rad/s move 0.24 a step.
                             SweepCase{"continuous_spinning_stick", CollisionDetectionMode::Continuous, {4, 0.1f, 1}, 1, 6, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class PhysicsSweptBodiesTest : public physicstest::PhysicsTest {};

TEST_F(PhysicsSweptBodiesTest, FollowTheirModeAndLeaveWithTheirBody) {
    Rigidbody* a = Box("a", {0, 0, 0})->GetComponent<Rigidbody>();
    Rigidbody* b = Box("b", {3, 0, 0})->GetComponent<Rigidbody>();
    Step();
    EXPECT_EQ(world().sweptBodyCount(), 2u);  // continuous is the default
    a->SetCollisionDetectionMode(CollisionDetectionMode::Discrete);
    EXPECT_EQ(world().sweptBodyCount(), 1u);
    a->SetCollisionDetectionMode(CollisionDetectionMode::ContinuousDynamic);
    a->SetCollisionDetectionMode(CollisionDetectionMode::Continuous);
    EXPECT_EQ(world().sweptBodyCount(), 2u);
    b->SetEnabled(false);
    Step();
    EXPECT_EQ(world().sweptBodyCount(), 1u);
    Destroy(a->gameObject());
    Step();
    EXPECT_EQ(world().sweptBodyCount(), 0u);
}

TEST_F(PhysicsSweptBodiesTest, AFastBodyOfTriggersAloneNeverSweeps) {
    GameObject* go = Box("sensor", {0, 0, 0}, {0.2f, 0.2f, 1});
    go->GetComponent<BoxCollider>()->isTrigger = true;
    auto* rb = go->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({100, 0, 0});
    Step(5);
    EXPECT_GT(rb->position().x, 5);
    EXPECT_EQ(world().sweptStepCount(), 0);
}

}  // namespace
