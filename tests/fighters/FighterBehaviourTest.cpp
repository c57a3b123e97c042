// The template fighter in the real physics: standing, walking, jumping, striking, dying.
#include <cmath>

#include <ostream>
#include <string>

#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "fighters/DontGoThroughThings.h"
#include "fighters/StickmanPart.h"
#include "fighters/FighterFixture.h"

namespace fightertest {
namespace {
using namespace engine;
using namespace fighters;

// Spawns fighters in the stepped physics world, gives them movement, attack or damage calls
// between frames, and judges the outcome from body positions and state flags. Most tests let the
// body settle for half a second first, so that later heights are compared with a resting stance.
// Commands such as walking or striking are given again before every frame of a loop. The
// parameterised suite further down leaves the fighter out and hurls a bare box at a thin ledge, to
// separate what a limb's guard does from what the physics sweep does.
class FighterBehaviourTest : public FighterTest {};

TEST_F(FighterBehaviourTest, StandsUprightUnattendedForAMinute) {
    Stickman* s = Spawn(0);
    // Both start beyond any height a standing hip can have, so the first sample replaces them.
    // Samples are taken once a second, after the upright check.
    float lowest = 100, highest = -100;
    for (int second = 0; second < 60; ++second) {
        Run(1);
        ASSERT_TRUE(Upright(s)) << "fell after " << second + 1 << " s";
        lowest = std::min(lowest, Hip(s).y);
        highest = std::max(highest, Hip(s).y);
    }
    // No bobbing: the hip keeps its height within a few hundredths of a unit.
    EXPECT_LT(highest - lowest, 0.3f);
    // The fighter spawned at x = 0, so this is its total drift over the minute.
    EXPECT_LT(std::fabs(Hip(s).x), 3.0f);
}

TEST_F(FighterBehaviourTest, WalkingTwoSecondsCarriesItMoreThanItsHeight) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    // The floor's top is at y = 0, so a height above the origin is also the standing height.
    float height = Head(s).y + 0.6f;  // the head's top
    float start = Hip(s).x;
    // 120 frames of 1/60 s make the two seconds.
    for (int i = 0; i < 120; ++i) {
        s->movement->MoveRight();
        Frames(1);
    }
    EXPECT_GT(Hip(s).x - start, height);
    EXPECT_TRUE(Upright(s));
    for (int i = 0; i < 120; ++i) {
        s->movement->MoveLeft();
        Frames(1);
    }
    EXPECT_EQ(s->movement->lookSide(), -1);
    // Back most of the way: turning round costs a little of it.
    EXPECT_LT(Hip(s).x, start + 2.0f);
    EXPECT_TRUE(Upright(s));
}

TEST_F(FighterBehaviourTest, JumpLiftsClearlyAndLandsOnItsFeet) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    // Taken after settling, so that peak minus rest measures the jump alone and not the drop from
    // the spawn pose.
    float rest = Hip(s).y;
    s->movement->Jump();
    EXPECT_TRUE(s->movement->jumping);
    float peak = rest;
    // Three seconds have to cover rise, fall and landing, because the jumping flag must be clear
    // again when the loop ends.
    for (int i = 0; i < 180; ++i) {
        Frames(1);
        peak = std::max(peak, Hip(s).y);
    }
    EXPECT_GT(peak - rest, 2.5f);
    EXPECT_FALSE(s->movement->jumping);
    Run(0.5f);
    EXPECT_TRUE(Upright(s));
    EXPECT_NEAR(Hip(s).y, rest, 0.4f);
}

TEST_F(FighterBehaviourTest, WallJumpClimbsHigherThanAJump) {
    Ground("wall", {-4.5f, 15}, {3, 30});  // inner face at x = -3
    Stickman* s = Spawn(-1.2f);
    Run(0.5f);
    float rest = Hip(s).y;
    // A precondition: -1 says the wall is felt on the left. Without it the climb below would test
    // nothing but ordinary jumps.
    ASSERT_EQ(s->NearWallOffset(), -1);
    float peak = rest;
    s->movement->Jump();
    for (int i = 0; i < 240; ++i) {
        // Jumping again whenever the wall allows it.
        if (i % 20 == 19) s->movement->Jump();
        s->movement->MoveLeft();
        Frames(1);
        peak = std::max(peak, Hip(s).y);
    }
    EXPECT_GT(peak - rest, 8.0f);
}

TEST_F(FighterBehaviourTest, StrikesOnADummyTakeHealthWithAlternatingArms) {
    Stickman* p = Spawn(0, 0);
    Stickman* d = Spawn(3.5f, 1);
    d->movement->LookAtTarget(-1);
    Run(0.5f);
    std::vector<std::string> limbs;
    int hits = 0;
    d->OnStickmanDie.Add([](Stickman*, Stickman*) {});
    for (int i = 0; i < 90; ++i) {
        // Read before the command, so that a limb is recorded only on the frame a strike begins
        // and not again while the same strike goes on.
        bool was = p->movement->nonWeaponAttack;
        p->movement->TouchAttack(d->torso->position());
        if (!was && p->movement->nonWeaponAttack) {
            for (auto* part : {p->movement->LeftHandPart.get(), p->movement->RightHandPart.get()})
                if (part->onAttackState) limbs.push_back(part->gameObject()->name);
        }
        // Health is compared across a single frame, because the blow lands by contact while the
        // physics steps.
        int before = d->currentHealth;
        Frames(1);
        if (d->currentHealth < before) ++hits;
    }
    ASSERT_GE(limbs.size(), 3u);
    // Neighbours must differ, as in left, right, left; a repeated name means the arms did not
    // alternate.
    for (size_t i = 1; i < limbs.size(); ++i) EXPECT_NE(limbs[i], limbs[i - 1]);
    EXPECT_GE(hits, 2);
    // Holds only if every counted drop cost exactly one unarmed blow: after three hits the loss is
    // three times unarmedAttackDamage.
    EXPECT_EQ(d->currentHealth, 100 - hits * p->unarmedAttackDamage);
    // The dummy was knocked back and got up again.
    Run(1.5f);
    EXPECT_TRUE(Upright(d));
    EXPECT_FALSE(d->movement->onOutControl);
}

TEST_F(FighterBehaviourTest, AirStrikesUseTheKnees) {
    Stickman* p = Spawn(0);
    Run(0.5f);
    p->movement->Jump();
    Run(0.35f);
    // The knees are expected only in the air, so the test stops here if the fighter is still
    // grounded.
    ASSERT_TRUE(p->movement->maintainHeight->liftOffGround());
    p->movement->Attack({1, 0, 0});
    bool knee = p->movement->LeftKneePart->onAttackState || p->movement->RightKneePart->onAttackState;
    EXPECT_TRUE(knee);
}

TEST_F(FighterBehaviourTest, DeathRaisesTheCallbackOnceAndBreaksTheBodyApart) {
    Stickman* s = Spawn(0, 1);
    Run(0.5f);
    int deaths = 0;
    Stickman* victim = nullptr;
    s->OnStickmanDie.Add([&](Stickman* v, Stickman*) {
        ++deaths;
        victim = v;
    });
    // Where every limb's root sits in its parent's frame while the joints hold.
    struct Pair {
        Transform* child;
        Transform* parent;
        // Stays constant while the joint holds, however the whole body moves or turns.
        Vector3 local;
    };
    std::vector<Pair> pairs;
    for (auto& part : s->listStickmanPart)
        for (Joint* j : part->gameObject()->GetComponents<Joint>()) {
            Transform* parent = j->connectedBody->transform();
            pairs.push_back({part->transform(), parent, parent->InverseTransformPoint(part->transform()->position())});
        }
    // Eleven parts connected as a tree take ten joints, one for each part except the root.
    ASSERT_EQ(pairs.size(), 10u);
    s->TakeDamage(nullptr, 250, nullptr);
    // Lands on a body that is already dead and must not raise the callback again.
    s->TakeDamage(nullptr, 10, nullptr);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(victim, s);
    EXPECT_EQ(s->currentHealth, 0);
    Run(1);
    size_t joints = 0;
    for (auto& part : s->listStickmanPart) joints += part->gameObject()->GetComponents<Joint>().size();
    EXPECT_EQ(joints, 0u);
    // On the floor, with limbs come loose from where their joints held them.
    EXPECT_LT(Hip(s).y, 1.5f);
    int loose = 0;
    // Puts the saved local point back into the world through the parent's present pose; a child
    // more than 0.5 away from it has come loose.
    for (const Pair& p : pairs)
        if (Vector3::Distance(p.parent->TransformPoint(p.local), p.child->position()) > 0.5f) ++loose;
    EXPECT_GE(loose, 3);
}

// What keeps a thin fast body out of thin ground: a fighter's limb carries its own guard and is
// not swept by the physics; any other body is swept when it is fast.
struct HurlCase {
    const char* name;
    bool guard;
    CollisionDetectionMode mode;
    bool staysAbove;
    // Whether the world's swept step count is expected to grow during the throw.
    bool sweeps;
};
// GoogleTest finds this by argument lookup and prints the case's name; otherwise it would print
// the struct's raw bytes.
void PrintTo(const HurlCase& c, std::ostream* os) { *os << c.name; }

class HurledAtThinGroundTest : public FighterTest, public ::testing::WithParamInterface<HurlCase> {};

TEST_P(HurledAtThinGroundTest, StopsOnItOrNot) {
    const HurlCase& c = GetParam();
    Ground("ledge", {0, 20}, {30, 0.4f});  // from 19.8 to 20.2, high above the floor
    GameObject* limb = GameObject::Create("limb");
    limb->transform()->localPosition = {0, 24, 0};
    auto* rb = limb->AddComponent<Rigidbody>();
    limb->AddComponent<BoxCollider>()->size = {1.2f, 0.3f, 1};
    rb->SetCollisionDetectionMode(c.mode);
    if (c.guard) limb->AddComponent<DontGoThroughThings>()->layerMask = Layers::GetMask("Ground");
    Frames(1);
    // Counted after the first frame, so only sweeps made during the throw matter.
    int64_t sweptBefore = world_->sweptStepCount();
    rb->SetVelocity({0, -120, 0});  // 2 units a step, ten times the limb's half-thickness
    Frames(30);
    // 19.8 is the ledge's underside, so anything lower has passed through.
    EXPECT_EQ(rb->position().y > 19.8f, c.staysAbove) << "y = " << rb->position().y;
    EXPECT_EQ(world_->sweptStepCount() > sweptBefore, c.sweeps);
}

// The guarded limb asks for continuous detection and still expects no sweeps, so the guard has to
// turn them off.
INSTANTIATE_TEST_SUITE_P(Bodies, HurledAtThinGroundTest,
                         ::testing::Values(HurlCase{"guarded_limb", true, CollisionDetectionMode::Continuous, true, false},
                                           HurlCase{"unguarded_discrete", false, CollisionDetectionMode::Discrete, false, false},
                                           HurlCase{"unguarded_continuous", false, CollisionDetectionMode::Continuous, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FighterBehaviourTest, EveryLimbGuardsItselfInsteadOfBeingSwept) {
    Stickman* s = Spawn(0);
    Frames(2);
    ASSERT_EQ(s->listStickmanPart.size(), 11u);
    for (auto& part : s->listStickmanPart) {
        EXPECT_NE(part->gameObject()->GetComponent<DontGoThroughThings>(), nullptr) << part->gameObject()->name;
        EXPECT_EQ(part->RBody()->collisionDetectionMode(), CollisionDetectionMode::Discrete) << part->gameObject()->name;
    }
}

}  // namespace
}  // namespace fightertest
