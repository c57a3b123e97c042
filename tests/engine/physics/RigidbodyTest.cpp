/*
 * Steps rigidbodies through the physics world and compares the resulting velocity, spin and pose
 * with values worked out by hand. Tests build boxes through the fixture, queue forces or set
 * velocities, then call Step, since a queued force shows in the velocity only after the next step.
 * FloatingBox strips away gravity and angular drag so that simple formulas hold, and one table of
 * force modes serves both the linear and the torque test. The remaining tests cover how transform
 * and body write to each other, how colliders shape the mass data, and when a body exists.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::kStep;

namespace {

class PhysicsRigidbodyTest : public physicstest::PhysicsTest {
protected:
    // A 1x1 box floating without gravity: inertia about its centre is mass / 6.
    Rigidbody* FloatingBox(float mass) {
        Rigidbody* rb = Box("box", {0, 0, 0})->GetComponent<Rigidbody>();
        rb->SetMass(mass);
        rb->SetUseGravity(false);
        // Drag would eat part of the spin within the step and shift the expected values.
        rb->SetAngularDrag(0);
        // The cap has to stay above the largest spin the torque table expects: an impulse of 10 on
        // mass 1 gives 10 / (1/6) = 60 rad/s.
        rb->SetMaxAngularVelocity(1000);
        return rb;
    }
};

struct ModeCase {
    const char* name;
    ForceMode mode;
    float mass;
    float expectedDeltaV;  // for an input of 10
};
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

class PhysicsForceModeTest : public PhysicsRigidbodyTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PhysicsForceModeTest, LinearChangeAfterOneStep) {
    const ModeCase& c = GetParam();
    Rigidbody* rb = FloatingBox(c.mass);
    rb->AddForce({10, 0, 0}, c.mode);
    EXPECT_EQ(rb->velocity().x, 0) << "applied by the next step, not at once";
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedDeltaV, 1e-4f);
    Step();
    EXPECT_NEAR(rb->velocity().x, c.expectedDeltaV, 1e-4f) << "added once, not every step";
}

TEST_P(PhysicsForceModeTest, AngularChangeAfterOneStep) {
    const ModeCase& c = GetParam();
    Rigidbody* rb = FloatingBox(c.mass);
    float inertia = c.mass / 6.0f;
    // The same table read as torque: mass-scaled modes divide by the inertia instead.
    float expected = c.expectedDeltaV * c.mass;
    // Multiplying by the mass first undoes the division in the table. Impulse on mass 4: 2.5 * 4 =
    // 10, over an inertia of 4/6, gives 15 rad/s. For the modes that ignore mass the two factors
    // cancel, so VelocityChange stays at 10.
    if (c.mode == ForceMode::Force || c.mode == ForceMode::Impulse) expected /= inertia;
    else expected /= c.mass;
    rb->AddTorque({0, 0, 10}, c.mode);
    Step();
    // The tolerance grows with the value: 0.06 at 60 rad/s, but not below 0.001 for small spins.
    EXPECT_NEAR(rb->angularVelocity().z, expected, 1e-3f * std::max(1.0f, expected));
}

// Force and Acceleration act over the length of one step, hence the factor kStep; Impulse and
// VelocityChange land whole. The names become test name suffixes, so they must be unique and free
// of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsForceModeTest,
    ::testing::Values(ModeCase{"ForceMass1", ForceMode::Force, 1, 10 * kStep},
                      ModeCase{"ForceMass4", ForceMode::Force, 4, 10 * kStep / 4},
                      ModeCase{"AccelerationIgnoresMass", ForceMode::Acceleration, 4, 10 * kStep},
                      ModeCase{"ImpulseMass1", ForceMode::Impulse, 1, 10},
                      ModeCase{"ImpulseIsJOverM", ForceMode::Impulse, 4, 2.5f},
                      ModeCase{"VelocityChangeIgnoresMass", ForceMode::VelocityChange, 4, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsRigidbodyTest, ImpulsesAddUpAndFollowTheMassAtTheStep) {
    Rigidbody* rb = FloatingBox(2);
    rb->AddForce({3, 0, 0}, ForceMode::Impulse);
    rb->AddForce({0, 4, 0}, ForceMode::Impulse);
    // The mass changes after both impulses are queued. The step divides by the new one, 3 / 4 =
    // 0.75 and 4 / 4 = 1; dividing at the call would have given 1.5 and 2.
    rb->SetMass(4);
    Step();
    EXPECT_NEAR(rb->velocity().x, 0.75f, 1e-5f);
    EXPECT_NEAR(rb->velocity().y, 1.0f, 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, ForceAtAPointAlsoTurns) {
    Rigidbody* rb = FloatingBox(1);
    // An upward impulse at the right edge: spin = r x J / I = 0.5 * 1 / (1/6) = 3.
    rb->AddForceAtPosition({0, 1, 0}, {0.5f, 0, 0}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(rb->velocity().y, 1, 1e-4f);
    EXPECT_NEAR(rb->angularVelocity().z, 3, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, MaximumAngularVelocityHoldsUnderAnyTorque) {
    for (float cap : {7.0f, 20.0f, 40.0f}) {
        Rigidbody* rb = FloatingBox(1);
        rb->SetMaxAngularVelocity(cap);
        float last = rb->rotation();
        for (int i = 0; i < 30; ++i) {
            rb->AddTorque(1e6f, ForceMode::Force);
            Step();
            EXPECT_LE(std::fabs(rb->angularVelocity().z), cap + 1e-4f) << "cap " << cap;
            // The turn of the pose is bounded as well as the reported spin: at cap 40 a step may
            // turn 40 * kStep radians. DeltaAngle keeps the jump where the angle wraps from
            // counting as a large turn.
            EXPECT_LE(std::fabs(Mathf::DeltaAngle(last, rb->rotation())), cap * kStep * kRad2Deg + 1e-2f) << "cap " << cap;
            last = rb->rotation();
        }
        rb->SetAngularVelocity({0, 0, -1000});
        // The setter clamps right away, with no step in between, and keeps the sign.
        EXPECT_FLOAT_EQ(rb->angularVelocity().z, -cap);
        // The next cap starts with a fresh box in the same place, so this one has to be gone
        // before it, or the two would overlap.
        Destroy(rb->gameObject());
        Step();
    }
}

TEST_F(PhysicsRigidbodyTest, KinematicBodyIgnoresForcesAndKeepsItsPlace) {
    Floor();
    Rigidbody* rb = Box("platform", {0, 3, 0}, {4, 0.5f, 1})->GetComponent<Rigidbody>();
    rb->SetKinematic(true);
    Rigidbody* crate = Box("crate", {0, 4, 0})->GetComponent<Rigidbody>();
    for (int i = 0; i < 60; ++i) {
        rb->AddForce({0, -1000, 0});
        rb->AddForce({50, 0, 0}, ForceMode::Impulse);
        rb->AddTorque(500, ForceMode::Acceleration);
        rb->SetVelocity({5, 5, 0});
        Step();
    }
    // Exact comparison on purpose: pushes, torque and the velocity set in each round must leave no
    // trace, not even a rounding error.
    EXPECT_EQ(rb->transform()->position(), Vector3(0, 3, 0));
    EXPECT_EQ(rb->transform()->rotation(), 0);
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    // The platform's top is at 3 + 0.25, and half the crate's height of 1 comes on top: 3.75.
    EXPECT_NEAR(crate->position().y, 3.75f, 0.05f) << "the crate rests on the platform";

    // Code moves a kinematic body through its transform.
    rb->transform()->localPosition = {0, 6, 0};
    Step();
    EXPECT_EQ(rb->position(), Vector3(0, 6, 0));

    // Made dynamic again it falls like any body.
    rb->SetKinematic(false);
    Step(20);
    EXPECT_LT(rb->position().y, 6);
}

TEST_F(PhysicsRigidbodyTest, GravitySwitch) {
    Rigidbody* rb = Box("box", {0, 10, 0})->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Step(25);
    EXPECT_EQ(rb->position().y, 10);
    rb->SetUseGravity(true);
    Step(25);
    // The box was at rest until the switch, so only these 25 steps of gravity count.
    EXPECT_NEAR(rb->velocity().y, -9.81f * 25 * kStep, 1e-3f);
    EXPECT_LT(rb->position().y, 10 - 1);
}

TEST_F(PhysicsRigidbodyTest, TransformMirrorsTheBodyAfterEveryStep) {
    Rigidbody* rb = FloatingBox(1);
    rb->SetVelocity({1, 2, 0});
    rb->SetAngularVelocity({0, 0, 1});
    // Physics works in the x-y plane, so writing the pose back must leave the depth as code set
    // it.
    rb->transform()->localPosition.z = 5;
    Step(10);
    Vector3 p = rb->transform()->position();
    EXPECT_FLOAT_EQ(p.x, rb->position().x);
    EXPECT_FLOAT_EQ(p.y, rb->position().y);
    EXPECT_EQ(p.z, 5) << "z is carried along";
    EXPECT_NEAR(p.x, 10 * kStep, 1e-4f);
    EXPECT_NEAR(rb->transform()->rotation(), 10 * kStep * kRad2Deg, 1e-2f);
}

TEST_F(PhysicsRigidbodyTest, RotationReadsInHalfTurnsEitherWay) {
    Rigidbody* rb = FloatingBox(1);
    rb->SetMaxAngularVelocity(100);
    // 50 rad/s over 40 steps adds up to several full turns, so an angle that merely accumulates
    // would soon leave the range.
    rb->SetAngularVelocity({0, 0, 50});
    for (int i = 0; i < 40; ++i) {
        Step();
        EXPECT_LE(std::fabs(rb->transform()->rotation()), 180.0f);
        EXPECT_LE(std::fabs(rb->rotation()), 180.0f);
    }
}

TEST_F(PhysicsRigidbodyTest, CodeThatMovesTheTransformMovesTheBody) {
    Rigidbody* rb = FloatingBox(1);
    rb->SetVelocity({1, 0, 0});
    Step();
    rb->transform()->localPosition = {-5, 3, 0};
    rb->transform()->localRotation = 90;
    Step();
    // The step takes over the new pose first and then moves the body by its velocity; the other
    // order would lose the kStep of travel.
    EXPECT_NEAR(rb->position().x, -5 + kStep, 1e-5f) << "teleported, velocity kept";
    EXPECT_NEAR(rb->position().y, 3, 1e-5f);
    EXPECT_NEAR(rb->rotation(), 90, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, SettingTheBodysPoseMovesBodyAndTransformAtOnce) {
    GameObject* root = GameObject::Create("fighter");
    root->transform()->localPosition = {1, 1, 0};
    GameObject* limb = Box("limb", {0, 0, 0});
    limb->transform()->SetParent(root->transform(), false);
    Rigidbody* rb = limb->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    rb->SetVelocity({1, 0, 0});
    Step();
    rb->SetPosition({4, 5, 0});
    rb->SetRotation(30);
    // Poses are set in world space although the limb has a parent at (1, 1), so its local position
    // must come out as (3, 4). No step runs before these checks.
    EXPECT_NEAR(limb->transform()->position().x, 4, 1e-5f);
    EXPECT_NEAR(limb->transform()->position().y, 5, 1e-5f);
    EXPECT_NEAR(limb->transform()->rotation(), 30, 1e-4f);
    EXPECT_NEAR(rb->position().x, 4, 1e-5f);
    EXPECT_NEAR(rb->rotation(), 30, 1e-4f);
    Step();
    EXPECT_NEAR(rb->position().x, 4 + physicstest::kStep, 1e-5f) << "velocity kept";
}

TEST_F(PhysicsRigidbodyTest, BodiesFollowAMovedParentObject) {
    GameObject* root = GameObject::Create("fighter");
    GameObject* limb = Box("limb", {1, 0, 0});
    limb->transform()->SetParent(root->transform());
    Rigidbody* rb = limb->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    Step();
    root->transform()->localPosition = {10, 0, 0};
    Step();
    EXPECT_NEAR(rb->position().x, 11, 1e-5f);
    // The parent's move must not leak into the local position when the pose is written back: 11 -
    // 10 = 1.
    EXPECT_NEAR(limb->transform()->localPosition.x, 1, 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, ABodyUnderAnotherBodyMovesOnItsOwn) {
    Rigidbody* parent = Box("parent", {0, 10, 0})->GetComponent<Rigidbody>();
    GameObject* child = Box("child", {3, 10, 0});
    child->transform()->SetParent(parent->transform());
    Rigidbody* rb = child->GetComponent<Rigidbody>();
    rb->SetUseGravity(false);
    parent->SetAngularVelocity({0, 0, 2});
    // Unlike a parent moved by code, a parent moved by physics must not drag the child along. The
    // parent falls and turns here, so the child's local pose has to be worked out anew to hold its
    // world pose.
    Step(30);
    EXPECT_LT(parent->position().y, 9);
    EXPECT_NEAR(child->transform()->position().x, 3, 1e-4f);
    EXPECT_NEAR(child->transform()->position().y, 10, 1e-4f);
    EXPECT_NEAR(child->transform()->rotation(), 0, 1e-3f);
}

TEST_F(PhysicsRigidbodyTest, MassComesFromTheBodyAndTheCentreFromTheColliders) {
    GameObject* go = GameObject::Create("lopsided");
    Rigidbody* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(3);
    rb->SetUseGravity(false);
    go->AddComponent<BoxCollider>()->center = {2, 0, 0};
    Step();
    EXPECT_NEAR(rb->worldCenterOfMass().x, 2, 1e-5f);
    rb->AddForce({3, 0, 0}, ForceMode::Impulse);
    Step();
    // 3 / 3 = 1: adding the collider after SetMass moved the centre but left the mass alone.
    EXPECT_NEAR(rb->velocity().x, 1, 1e-5f);
}

TEST_F(PhysicsRigidbodyTest, ASmallShapeFarFromItsBodysOriginStillTurns) {
    // Box2D is given the inertia about the body's origin and takes m|c|^2 off again: far out, a
    // small shape's own inertia is lost to rounding, and Box2D asserts on what is left.
    for (float offset : {100.0f, 900.0f}) {
        SCOPED_TRACE(offset);
        GameObject* go = GameObject::Create("far");
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(7);
        rb->SetUseGravity(false);
        auto* box = go->AddComponent<BoxCollider>();
        box->center = {0, offset, 0};
        // At offset 900 the m|c|^2 part is 7 * 810000 = 5.67 million, where neighbouring floats
        // lie 0.5 apart, while the box's own inertia is only about 0.0005.
        box->size = {0.02f, 0.02f, 1};
        Step();
        rb->AddTorque({0, 0, 1e-4f}, ForceMode::Impulse);
        Step();
        EXPECT_GT(rb->angularVelocity().z, 0);
        EXPECT_TRUE(std::isfinite(rb->angularVelocity().z));
    }
}

TEST_F(PhysicsRigidbodyTest, ACapsuleTurnsLikeTheSolidItLooksLike) {
    // Box2D leaves a rounded shape's rounding out of its inertia, which would spin a capsule like a
    // thin rod. Its turning must match the eight-sided outline it stands for.
    float x = 0;
    // Returns the spin after a unit angular impulse from rest, which is 1 / inertia. Comparing two
    // results therefore compares the inertias, the larger spin meaning the smaller inertia.
    auto spinAfterAKick = [&](auto addShape) {
        GameObject* go = GameObject::Create("limb");
        go->transform()->localPosition = {x += 10, 0, 0};  // apart, so they never touch
        Rigidbody* rb = go->AddComponent<Rigidbody>();
        rb->SetMass(2);
        rb->SetUseGravity(false);
        rb->SetAngularDrag(0);
        rb->SetMaxAngularVelocity(1000);
        addShape(go);
        Step();
        rb->AddTorque({0, 0, 1}, ForceMode::Impulse);
        Step();
        return rb->angularVelocity().z;
    };
    const float r = 0.3f, a = 0.7f, k = 0.57735027f;
    float capsule = spinAfterAKick([&](GameObject* g) {
        auto* c = g->AddComponent<CapsuleCollider>();
        c->radius = r;
        // The height includes both round ends: 2 * (0.7 + 0.3) = 2, the same as the outline from
        // -a - r to a + r.
        c->height = 2 * (a + r);
    });
    float outline = spinAfterAKick([&](GameObject* g) {
        g->AddComponent<PolygonCollider>()->points = {{r, a}, {k * r, a + r}, {-k * r, a + r}, {-r, a},
                                                      {-r, -a}, {-k * r, -a - r}, {k * r, -a - r}, {r, -a}};
    });
    // The rod covers only the straight part, 1.4 long. With mass 2 its inertia is about 0.33, so
    // it spins at about 3 rad/s, clearly faster than the full shape.
    float rod = spinAfterAKick([&](GameObject* g) { g->AddComponent<BoxCollider>()->size = {0.01f, 2 * a, 1}; });
    EXPECT_NEAR(capsule, outline, 1e-3f * outline);
    EXPECT_LT(capsule, 0.9f * rod);
}

TEST_F(PhysicsRigidbodyTest, SettingsMadeBeforeTheBodyExistApply) {
    GameObject* go = GameObject::CreateInactive("prepared");
    Rigidbody* rb = go->AddComponent<Rigidbody>();
    go->AddComponent<BoxCollider>();
    rb->SetVelocity({2, 0, 0});
    rb->SetUseGravity(false);
    rb->SetMass(5);
    // While the object is inactive there is no body, so the component itself has to hold the
    // settings until activation creates one.
    EXPECT_EQ(rb->body(), nullptr);
    go->SetActive(true);
    ASSERT_NE(rb->body(), nullptr);
    Step();
    EXPECT_NEAR(rb->position().x, 2 * kStep, 1e-5f);
    // Exactly zero: gravity was already off in the very first step.
    EXPECT_EQ(rb->position().y, 0);
    go->SetActive(false);
    // Deactivating removes the body from the world at once, without waiting for a step.
    EXPECT_EQ(rb->body(), nullptr);
    EXPECT_EQ(world().bodyCount(), 0u);
}

}  // namespace
