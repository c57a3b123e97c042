/*
 * Drives an Engine frame by frame with a PhysicsWorld attached and checks what the world
 * registers, how often it steps and what the console reports about it. Most tests share the scene
 * from BuildScene, whose two bodies, three colliders and one joint are the counts expected
 * throughout. Engine, world and scene objects are created and destroyed in different orders on
 * purpose, since components have to join and leave a world whichever comes first. The console
 * tests need a live world, because it supplies the "physics" section of the dump.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

// A pendulum hanging from a crate standing on a floor.
void BuildScene() {
    // The floor's centre lies half its height below zero, so its top is at y = 0 and the unit
    // crate at 0.5 starts exactly in contact instead of dropping.
    GameObject* floor = GameObject::Create("floor");
    floor->transform()->localPosition = {0, -0.5f, 0};
    floor->AddComponent<BoxCollider>()->size = {20, 1, 1};
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->localPosition = {0, 0.5f, 0};
    crate->AddComponent<Rigidbody>();
    crate->AddComponent<BoxCollider>();
    GameObject* bob = GameObject::Create("bob");
    bob->transform()->localPosition = {1.5f, 0.5f, 0};
    bob->AddComponent<Rigidbody>();
    bob->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 1};
    // The hinge refers to the crate's Rigidbody, so the crate has to be complete before the bob is
    // connected.
    bob->AddComponent<HingeJoint>()->connectedBody = crate->GetComponent<Rigidbody>();
}

TEST(PhysicsWorldTest, EitherCanGoFirstAtTearDown) {
    for (bool worldFirst : {true, false}) {
        auto engine = std::make_unique<Engine>();
        auto world = std::make_unique<PhysicsWorld>(*engine);
        BuildScene();
        for (int i = 0; i < 10; ++i) engine->Frame(0.02f);
        // Makes sure there is a live joint to take down; without one both orders would pass
        // without testing much.
        ASSERT_EQ(world->jointCount(), 1u);
        if (worldFirst) {
            world.reset();
            engine->Frame(0.02f);  // components without a world do nothing
            // The bob's hinge still refers to this crate, so its removal has to work out with
            // neither body nor joint left in a world.
            Destroy(GameObject::Find("crate"));
            engine->Frame(0.02f);
            engine.reset();
        } else {
            engine.reset();
            // The world outlives the engine here, and the components must have signed off from it
            // while they were destroyed. Its own destructor then runs with the engine already
            // gone.
            EXPECT_EQ(world->bodyCount(), 0u);
            EXPECT_EQ(world->colliderCount(), 0u);
            EXPECT_EQ(world->jointCount(), 0u);
            world.reset();
        }
        // The pointer to the current world has to be cleared in both orders, as the next pass
        // creates a world of its own.
        EXPECT_EQ(PhysicsWorld::current(), nullptr);
    }
}

TEST(PhysicsWorldTest, ObjectsMadeBeforeTheWorldJoinIt) {
    Engine engine;
    engine.time.fixedDeltaTime = 0.02f;
    BuildScene();
    PhysicsWorld world(engine);
    // Counted before any frame has run, so the constructor itself must take in the existing
    // objects. The floor has a collider but no Rigidbody, hence three colliders for two bodies.
    EXPECT_EQ(world.bodyCount(), 2u);
    EXPECT_EQ(world.colliderCount(), 3u);
    EXPECT_EQ(world.jointCount(), 1u);
    for (int i = 0; i < 50; ++i) engine.Frame(0.02f);
    EXPECT_NE(GameObject::Find("bob")->GetComponent<HingeJoint>()->joint(), nullptr);
    EXPECT_LT(GameObject::Find("crate")->transform()->position().y, 1) << "on the floor, not falling through";
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}));
}

TEST(PhysicsWorldTest, StepsFollowTheFixedStepAndStandStillAtTimeScaleZero) {
    Engine engine;
    PhysicsWorld world(engine);
    engine.time.fixedDeltaTime = 0.01f;
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    // Each frame of 0.02 s holds two fixed steps of 0.01 s, so ten frames make 20. With a time
    // scale of 0 no game time passes and the count must stay there.
    EXPECT_EQ(world.stepCount(), 20);
    engine.time.timeScale = 0;
    for (int i = 0; i < 10; ++i) engine.Frame(0.02f);
    EXPECT_EQ(world.stepCount(), 20);
}

TEST(PhysicsWorldTest, DumpDescribesTheWorld) {
    Engine engine;
    {
        // The inner block ends the world's life before the engine's, so that the last check can
        // see the dump without its "physics" section.
        PhysicsWorld world(engine);
        BuildScene();
        auto dump = Console::instance().Dump();
        ASSERT_TRUE(dump.contains("physics"));
        EXPECT_EQ(dump["physics"]["bodies"], 2);
        EXPECT_EQ(dump["physics"]["joints"], 1);
        engine.Frame(0.02f);
        auto broadphase = Console::instance().Dump()["physics"]["broadphase"];
        EXPECT_EQ(broadphase["proxies"], 3);  // the floor, the crate and the bob
        EXPECT_GE(broadphase["treeHeight"].get<int>(), 1);
    }
    EXPECT_FALSE(Console::instance().Dump().contains("physics"));
}

TEST(PhysicsWorldTest, SolverCommandSetsTheIterations) {
    Engine engine;
    PhysicsWorld world(engine);
    struct Case {
        const char* line;
        bool ok;
        int velocity, position;  // the world's iterations afterwards
    };
    // The rows run in order on one world, so a refused line must leave behind the values of the
    // row before it. The bare command succeeds and changes nothing, which shows the starting 8 and
    // 3. Both numbers are required; velocity may not be 0, while position may, as the last row
    // shows.
    const Case cases[] = {
        {"solver", true, 8, 3},       {"solver 6 3", true, 6, 3},  {"solver 6", false, 6, 3},
        {"solver 0 3", false, 6, 3},  {"solver 4 -1", false, 6, 3}, {"solver x 2", false, 6, 3},
        {"solver 10 0", true, 10, 0},
    };
    for (const Case& c : cases) {
        CommandResult r = Console::instance().ExecuteLine(c.line);
        EXPECT_EQ(r.ok, c.ok) << c.line << ": " << r.error;
        EXPECT_EQ(world.velocityIterations, c.velocity) << c.line;
        EXPECT_EQ(world.positionIterations, c.position) << c.line;
    }
    EXPECT_EQ(Console::instance().Dump()["physics"]["solver"]["velocity"], 10);
}

TEST(PhysicsWorldTest, JointGapShowsHowFarAJointWasPulledApart) {
    Engine engine;
    engine.time.fixedDeltaTime = 0.02f;
    PhysicsWorld world(engine);
    BuildScene();
    for (int i = 0; i < 5; ++i) engine.Frame(0.02f);
    auto gap = Console::instance().Dump()["physics"]["jointGap"];
    EXPECT_LT(gap["max"].get<float>(), 0.01f) << "a resting pendulum holds together";
    // Code moves the bob away from its hinge: the joint is now torn by that much.
    GameObject::Find("bob")->transform()->localPosition.x += 1.0f;
    // Hands the moved transform to the body without stepping. A full frame would let the solver
    // pull the joint together again and shrink the gap before it is measured.
    world.SyncTransforms();
    gap = Console::instance().Dump()["physics"]["jointGap"];
    EXPECT_NEAR(gap["max"].get<float>(), 1.0f, 0.05f);
    // The gap is reported under the object that carries the joint, not the one it is connected to.
    EXPECT_EQ(gap["worst"], "bob");
}

}  // namespace
