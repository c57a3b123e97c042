/*
 * Checks hinge and fixed joints over many steps: pins, limits, springs, axis sign, destruction and
 * collision between joined bodies. Most hinge cases use a bar pinned at its left end with its
 * centre one unit from the pin, so gravity turns it toward negative angles until a limit, spring
 * or torque holds it. Tests set properties on the component, call Step to let the simulation act
 * on them, and then read the angle, the anchors or the underlying joint. The tolerances leave room
 * for a little give in the solver.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <cmath>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "PhysicsFixture.h"

using namespace engine;
using physicstest::kStep;

namespace {

class PhysicsJointTest : public physicstest::PhysicsTest {
protected:
    // A 2x0.2 bar pinned at its left end, to the world or to `to`.
    HingeJoint* Bar(Vector3 pivot, Rigidbody* to = nullptr) {
        // The centre goes one unit right of the pivot and the anchor one unit left of the centre,
        // so the two meet: pivot (0, 5) gives a bar from x = 0 to 2, pinned at x = 0.
        GameObject* bar = Box("bar", pivot + Vector3{1, 0, 0}, {2, 0.2f, 1});
        auto* hinge = bar->AddComponent<HingeJoint>();
        hinge->anchor = {-1, 0, 0};
        // Null pins the bar to the world instead of to another body.
        hinge->connectedBody = to;
        bar->GetComponent<Rigidbody>()->SetMaxAngularVelocity(50);
        return hinge;
    }
    Rigidbody* BodyOf(Component* c) { return c->gameObject()->GetComponent<Rigidbody>(); }
};

TEST_F(PhysicsJointTest, AHingeKeepsTheAnchorsTogether) {
    HingeJoint* hinge = Bar({0, 5, 0});
    Step(100);
    // Swinging about the pin: the anchor stays at the pivot.
    Vector3 end = hinge->transform()->TransformPoint(hinge->anchor);
    // The anchor is carried through the bar's current pose, so any drift of the pin during the
    // swing shows up here.
    EXPECT_NEAR(end.x, 0, 0.02f);
    EXPECT_NEAR(end.y, 5, 0.02f);
    EXPECT_NEAR(hinge->connectedAnchor.x, 0, 1e-5f) << "auto-configured in world space";
    EXPECT_NEAR(hinge->connectedAnchor.y, 5, 1e-5f);
    // Angles count from the starting pose and grow counter-clockwise, so a right end that drops
    // reads negative.
    EXPECT_LT(hinge->angle(), -10) << "it swung down";
}

struct LimitCase {
    const char* name;
    float min, max;
    float torque;  // pushes against one end, gravity helps or fights
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of raw bytes.
void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class PhysicsHingeLimitTest : public PhysicsJointTest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(PhysicsHingeLimitTest, LimitsHoldUnderLoad) {
    const LimitCase& c = GetParam();
    HingeJoint* hinge = Bar({0, 5, 0});
    hinge->useLimits = true;
    hinge->limits = {c.min, c.max};
    Rigidbody* rb = BodyOf(hinge);
    // Five kilograms one unit from the pin make a gravity torque of about 49, well below the 300
    // to 400 used in the cases, so the applied torque decides which limit is reached.
    rb->SetMass(5);
    // Starting far outside any real angle lets the first reading replace both. Keeping the
    // extremes of the whole run also catches a brief overshoot that the final angle would hide.
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 200; ++i) {
        // Applied again before each step, so that the load is kept up for the whole run.
        rb->AddTorque(c.torque);
        Step();
        lo = std::min(lo, hinge->angle());
        hi = std::max(hi, hinge->angle());
    }
    EXPECT_GE(lo, c.min - 2.0f);
    EXPECT_LE(hi, c.max + 2.0f);
    // Zero torque takes the lower limit as well, because gravity alone pulls the bar down:
    // GravityOnTheLowerLimit has to end at -30.
    float end = c.torque > 0 ? c.max : c.min;
    EXPECT_NEAR(hinge->angle(), end, 2.0f) << "pressed against the limit it was pushed to";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsHingeLimitTest,
                         ::testing::Values(LimitCase{"GravityOnTheLowerLimit", -30, 45, 0},
                                           LimitCase{"TorqueUp", -30, 45, 400},
                                           LimitCase{"TorqueDown", -45, 90, -400},
                                           LimitCase{"KneeFacingRight", -90, 0, 300},
                                           LimitCase{"KneeFacingLeft", 0, 90, -300}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsJointTest, NewLimitsApplyToARunningJointFromItsFirstPose) {
    HingeJoint* hinge = Bar({0, 5, 0});
    hinge->useLimits = true;
    hinge->limits = {-10, 10};
    Step(60);
    EXPECT_NEAR(hinge->angle(), -10, 1.5f);
    // The bar rests at -10, outside the new range, so the joint itself has to turn it, and gravity
    // then settles it on -60. The angle must still count from the first pose; counted from the
    // pose at this change, the limits would lead somewhere else.
    hinge->limits = {-60, -50};
    Step(60);
    EXPECT_NEAR(hinge->angle(), -60, 1.5f);
}

struct SpringCase {
    const char* name;
    float spring, damper, target, mass;
};
void PrintTo(const SpringCase& c, std::ostream* os) { *os << c.name; }

class PhysicsHingeSpringTest : public PhysicsJointTest, public ::testing::WithParamInterface<SpringCase> {};

TEST_P(PhysicsHingeSpringTest, ASpringReturnsToItsTargetAndStaysStable) {
    const SpringCase& c = GetParam();
    // Without gravity the spring's target is also the resting angle, with no sag to allow for.
    world().SetGravity({0, 0, 0});
    HingeJoint* hinge = Bar({0, 0, 0});
    hinge->useSpring = true;
    hinge->spring = {c.spring, c.damper, c.target};
    Rigidbody* rb = BodyOf(hinge);
    rb->SetMass(c.mass);
    // Lets the joint take its zero angle from the level pose before the kick turns the bar.
    Step();
    // The kick grows with the stiffness, so the stiffest spring, 2500, also gets the hardest
    // knock.
    rb->AddTorque(-c.spring, ForceMode::Impulse);  // knock it away first
    float worst = 0;
    for (int i = 0; i < 300; ++i) {
        Step();
        worst = std::max(worst, std::fabs(hinge->angle()));
        // std::max(worst, NaN) keeps worst, so a NaN would slip past the swing check below if it
        // were not caught here.
        ASSERT_TRUE(std::isfinite(hinge->angle()));
    }
    // 300 steps are six simulated seconds, and even the case with damper 0 must have settled by
    // then.
    EXPECT_NEAR(hinge->angle(), c.target, 1.0f);
    EXPECT_NEAR(hinge->velocity(), 0, 5.0f);
    EXPECT_LT(worst, 180.0f) << "no wild swings";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsHingeSpringTest,
                         ::testing::Values(SpringCase{"Grabber", 700, 10, 0, 1},
                                           SpringCase{"StiffWeaponSpringNoDamper", 2500, 0, 0, 0.5f},
                                           SpringCase{"Soft", 30, 3, 20, 1},
                                           SpringCase{"TowardsANegativeTarget", 200, 5, -45, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsJointTest, ASpringHoldsAgainstGravityNearItsTarget) {
    HingeJoint* hinge = Bar({0, 5, 0});
    hinge->useSpring = true;
    // The target 0 is the level starting pose. The expected sag is 9.81 / 2000, about 0.0049
    // radians or 0.28 degrees, small enough for the lever arm to stay practically 1.
    hinge->spring = {2000, 20, 0};
    Step(200);
    // A 1 kg bar with its centre 1 from the pin sags by m g l / k radians.
    EXPECT_NEAR(hinge->angle(), -9.81f / 2000 * kRad2Deg, 0.2f);
}

TEST_F(PhysicsJointTest, TheAxisSignFlipsTheAngle) {
    HingeJoint* hinge = Bar({0, 5, 0});
    // About -z a clockwise turn counts as positive, so the falling bar runs from 0 up to the limit
    // 20, while its transform, which counts the other way, reads -20.
    hinge->axis = {0, 0, -1};
    hinge->useLimits = true;
    hinge->limits = {0, 20};  // the bar may only fall, seen from behind
    Step(60);
    EXPECT_NEAR(hinge->angle(), 20, 1.5f);
    EXPECT_NEAR(hinge->transform()->rotation(), -20, 1.5f);
}

TEST_F(PhysicsJointTest, AJointDestroyedAtRunTimeReleasesTheBodies) {
    world().SetGravity({0, 0, 0});
    GameObject* a = Box("a", {0, 0, 0});
    GameObject* b = Box("b", {1, 0, 0});
    auto* hinge = b->AddComponent<HingeJoint>();
    // Puts the pin at x = 0.5, where the facing sides of the two boxes touch.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->connectedBody = a->GetComponent<Rigidbody>();
    Step();
    // The component only gets its underlying joint once a step has run.
    ASSERT_NE(hinge->joint(), nullptr);
    b->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    Step(5);
    EXPECT_GT(a->GetComponent<Rigidbody>()->velocity().x, 1) << "pulled along while joined";

    Destroy(hinge);
    // Gives the removal a step to reach the world before the bodies are sent apart.
    Step();
    b->GetComponent<Rigidbody>()->SetVelocity({3, 0, 0});
    a->GetComponent<Rigidbody>()->SetVelocity({-3, 0, 0});
    // Parting at 6 units per second for 0.4 seconds adds about 2.4 to a gap of roughly 1. A joint
    // that was still active would keep the gap near 1.
    Step(20);
    EXPECT_GT(b->transform()->position().x - a->transform()->position().x, 3);
    EXPECT_EQ(world().jointCount(), 0u);
}

TEST_F(PhysicsJointTest, JointsAddedAtRunTimeJoinFromThePoseTheyFind) {
    world().SetGravity({0, 0, 0});
    GameObject* hand = Box("hand", {0, 0, 0});
    GameObject* gun = Box("gun", {2, 0, 0});
    // Turned before joining, so an angle measured from the unrotated pose would read 30 instead of
    // the expected 0.
    gun->transform()->localRotation = 30;
    Step();
    auto* grip = gun->AddComponent<HingeJoint>();
    grip->connectedBody = hand->GetComponent<Rigidbody>();
    grip->useSpring = true;
    grip->spring = {2500, 0, 0};
    Step();
    EXPECT_NEAR(grip->angle(), 0, 0.5f) << "the angle counts from the pose when joined";
    // The anchor is left at its default, the gun's centre, and the hand sits unrotated at the
    // origin, so the gun's x of 2 carries over directly.
    EXPECT_NEAR(grip->connectedAnchor.x, 2, 1e-4f) << "in the hand's local space";
    hand->GetComponent<Rigidbody>()->SetVelocity({0, 4, 0});
    Step(30);
    // Recomputed from the hand's new pose, because the pin travels with the hand.
    Vector3 pin = hand->transform()->TransformPoint(grip->connectedAnchor);
    EXPECT_NEAR(gun->transform()->position().x, pin.x, 0.02f) << "carried along by its pin";
    EXPECT_NEAR(gun->transform()->position().y, pin.y, 0.02f);
    EXPECT_NEAR(grip->angle(), 0, 3.0f) << "the stiff spring keeps its pose";
}

TEST_F(PhysicsJointTest, DestroyingTheConnectedBodyLeavesTheJointBroken) {
    HingeJoint* hinge = Bar({0, 5, 0});
    GameObject* post = Box("post", {0, 5, 0}, {0.2f, 0.2f, 1});
    post->GetComponent<Rigidbody>()->SetKinematic(true);
    hinge->connectedBody = post->GetComponent<Rigidbody>();
    Step(10);
    ASSERT_NE(hinge->joint(), nullptr);
    Destroy(post);
    Step(30);
    EXPECT_EQ(hinge->joint(), nullptr);
    // While pinned at height 5, a centre one unit from the pin cannot get below 4. Being lower
    // proves that losing the connected body did not turn the joint into one with the world, as a
    // null body does in Bar.
    EXPECT_LT(hinge->transform()->position().y, 4) << "falls instead of hanging from the world";
}

TEST_F(PhysicsJointTest, AFixedJointHoldsTheRelativePose) {
    GameObject* ice = Box("ice", {0, 3, 0}, {2, 2, 1});
    // A kinematic body ignores gravity, so the limb hangs from something fixed.
    ice->GetComponent<Rigidbody>()->SetKinematic(true);
    GameObject* limb = Box("limb", {1.5f, 3, 0}, {1, 0.3f, 1});
    limb->transform()->localRotation = 15;
    auto* weld = limb->AddComponent<FixedJoint>();
    weld->connectedBody = ice->GetComponent<Rigidbody>();
    Step(60);
    EXPECT_NEAR(limb->transform()->position().x, 1.5f, 0.05f);
    EXPECT_NEAR(limb->transform()->position().y, 3, 0.05f);
    EXPECT_NEAR(limb->transform()->rotation(), 15, 1.0f);
    Destroy(weld);
    // Free fall for 0.6 seconds covers about 1.8 units, far past the 0.5 that the check asks for.
    Step(30);
    EXPECT_LT(limb->transform()->position().y, 2.5f);
}

TEST_F(PhysicsJointTest, JointedBodiesDoNotCollideUnlessAsked) {
    world().SetGravity({0, 0, 0});
    // Both settings run in one world, so each pass has to clear away its own boxes.
    for (bool collide : {false, true}) {
        GameObject* a = Box("a", {0, 0, 0});
        GameObject* b = Box("b", {0.5f, 0, 0});  // overlapping halves
        auto* hinge = b->AddComponent<HingeJoint>();
        // The default anchor pins b at its own centre, which keeps the boxes half overlapped
        // instead of letting them slide apart.
        hinge->connectedBody = a->GetComponent<Rigidbody>();
        hinge->enableCollision = collide;
        auto* log = b->AddComponent<physicstest::ContactLog>();
        Step(3);
        EXPECT_EQ(log->enter, collide ? 1 : 0) << "enableCollision " << collide;
        Destroy(a);
        Destroy(b);
        // Completes the destruction; boxes left at the same spot would touch those of the next
        // pass and spoil its count.
        Step();
    }
}

}  // namespace
