// Facing, jumping, striking, knock-back and stun rules of the movement on the real template.
#include "fighters/AimTarget.h"
#include "fighters/FighterFixture.h"
#include "fighters/PartAnimation.h"
#include "fighters/PartAnimationController.h"
#include "fighters/StickmanPart.h"
#include "engine/core/Time.h"
#include "fighters/StickmanHolder.h"
#include "fighters/Weapon.h"

namespace fightertest {
namespace {
using namespace engine;
using namespace fighters;

// Drives StickmanMovement on spawned fighters and watches its flags, joint limits and body motion
// over a counted number of frames. Commands such as Jump, Attack, Stun and stickHitPushBack take
// effect or are refused depending on timers, ground contact and the onOutControl flag, so the
// length of each wait is part of the test. Most tests let the fighter settle first, because a body
// still dropping into its stance would blur the result. The last cases look at the limb animators
// and the elbow aim that the movement holds.
class StickmanMovementTest : public FighterTest {};

TEST_F(StickmanMovementTest, FacingSetsTheLegLimitsAndMirrorsTheOutfit) {
    Stickman* s = Spawn(0);
    StickmanMovement* m = s->movement.get();
    Frames(1);
    // Only the sign of side counts: -0.3 turns left just like -1, and 0 counts as right. The leg
    // and knee ranges of one side are those of the other negated and swapped, such as -90 to 45
    // against -45 to 90.
    struct Case {
        float side;
        int look;
        float legMin, legMax, kneeMin, kneeMax;
    };
    for (const Case& c : {Case{-1, -1, -90, 45, 0, 90}, Case{1, 1, -45, 90, -90, 0}, Case{-0.3f, -1, -90, 45, 0, 90},
                          Case{0, 1, -45, 90, -90, 0}}) {
        m->LookAtTarget(c.side);
        EXPECT_EQ(m->lookSide(), c.look);
        // The turn never snaps a joint: each range still holds where the joint is...
        for (HingeJoint* j : {m->RightLeg.get(), m->Leftleg.get(), m->RightKnee.get(), m->LeftKnee.get()}) {
            // Checked before any frame runs. A limit that already excluded the current angle would
            // make the joint jump to it.
            EXPECT_LE(j->limits.min, j->angle());
            EXPECT_GE(j->limits.max, j->angle());
        }
        Run(0.5f);  // ...and has closed on its new side shortly after.
        for (HingeJoint* leg : {m->RightLeg.get(), m->Leftleg.get()}) {
            EXPECT_EQ(leg->limits.min, c.legMin);
            EXPECT_EQ(leg->limits.max, c.legMax);
        }
        for (HingeJoint* knee : {m->RightKnee.get(), m->LeftKnee.get()}) {
            EXPECT_EQ(knee->limits.min, c.kneeMin);
            EXPECT_EQ(knee->limits.max, c.kneeMax);
        }
        EXPECT_EQ(s->costumepack->localScale.x, static_cast<float>(c.look));
        EXPECT_EQ(s->costumehero->localScale.x, static_cast<float>(c.look));
    }
    // Without a leg joint the fighter cannot turn.
    m->LeftKnee = nullptr;
    // The last case left the fighter looking right, so a refused turn to the left still reads 1.
    m->LookAtTarget(-1);
    EXPECT_EQ(m->lookSide(), 1);
}

TEST_F(StickmanMovementTest, JumpRefusalWindows) {
    Ground("wall", {-4.5f, 15}, {3, 30});  // inner face at x = -3
    Stickman* s = Spawn(10);
    // Stands 1.2 units from the wall face, while the other fighter at x = 10 has no wall near.
    Stickman* w = Spawn(-1.8f);
    Run(0.5f);
    StickmanMovement* m = s->movement.get();
    m->Jump();
    ASSERT_TRUE(m->jumping);
    Frames(5);  // jumpTime 0.18: inside the 0.25 delay
    m->Jump();
    // An accepted jump sets jumpTime to 0.1 and it grows from there: 0.1 + 5/60 is about 0.18. A
    // second jump would have put it back to 0.1, below this bound.
    EXPECT_GT(m->jumpTime, 0.15f) << "a second jump within 0.15 s is refused";
    Frames(10);  // past the delay, but airborne and away from walls
    // About 0.35 by now, so the delay is over and only being airborne can refuse the jump. An
    // unchanged value means it was refused.
    float t = m->jumpTime;
    m->Jump();
    EXPECT_FLOAT_EQ(m->jumpTime, t);

    // Next to a wall the jump is taken in the air too.
    StickmanMovement* wm = w->movement.get();
    wm->Jump();
    // 0.1 + 12/60 is 0.3, past the 0.25 delay, so the wall is what this jump depends on.
    Frames(12);
    ASSERT_TRUE(wm->jumping);
    // -1 is the side of the wall, here to the left. Without this check, a fighter that had drifted
    // away would fail below for an unclear reason.
    ASSERT_EQ(w->NearWallOffset(), -1);
    wm->Jump();
    EXPECT_FLOAT_EQ(wm->jumpTime, 0.1f);
}

TEST_F(StickmanMovementTest, AtMostThreeStrikesPerStayInTheAir) {
    // Floating high above the floor, so it stays airborne however the strikes swing it.
    Stickman* s = Spawn(0, 0, 20);
    StickmanMovement* m = s->movement.get();
    for (auto& rb : m->listRigs) rb->SetUseGravity(false);
    // Together with the gravity switched off above, this leaves nothing pulling the body toward a
    // standing height.
    m->maintainHeight->SetEnabled(false);
    Frames(1);
    int accepted = 0;
    for (int i = 0; i < 5; ++i) {
        ASSERT_FALSE(s->CheckGrounded());
        bool before = m->nonWeaponAttack;
        m->Attack({1, 0, 0});
        // Attack returns nothing here, so a strike counts as accepted when nonWeaponAttack goes
        // from false to true. The loop below waits for it to end, or the next call would be
        // refused for overlapping.
        if (!before && m->nonWeaponAttack) ++accepted;
        for (int f = 0; f < 20 && m->nonWeaponAttack; ++f) Frames(1);
    }
    EXPECT_EQ(accepted, 3);
    // The two refused strikes do not raise the count.
    EXPECT_EQ(m->notGroundedCount, 3);
    // Landing lets the next strike through and resets the count.
    for (auto& rb : m->listRigs) rb->SetUseGravity(true);
    Run(3);
    ASSERT_TRUE(s->CheckGrounded());
    m->Attack({1, 0, 0});
    EXPECT_TRUE(m->nonWeaponAttack);
    EXPECT_EQ(m->notGroundedCount, 0);
}

TEST_F(StickmanMovementTest, StrikesAlternateArmsAndIgnoreRepeatsWhileRunning) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    StickmanMovement* m = s->movement.get();
    m->Attack({1, 0, 0});
    EXPECT_TRUE(m->LeftHandPart->onAttackState);
    // The index already points to the next arm: the left strike leaves 1, and the right one brings
    // it back to 0.
    EXPECT_EQ(m->attackIndex, 1);
    m->Attack({1, 0, 0});
    EXPECT_EQ(m->attackIndex, 1) << "a strike while one runs does nothing";
    // Longer than a strike lasts, so the flags must have cleared by themselves.
    Run(0.3f);
    EXPECT_FALSE(m->nonWeaponAttack);
    EXPECT_FALSE(m->LeftHandPart->onAttackState);
    m->Attack({1, 0, 0});
    EXPECT_TRUE(m->RightHandPart->onAttackState);
    EXPECT_FALSE(m->LeftHandPart->onAttackState);
    EXPECT_EQ(m->attackIndex, 0);
    // The striking limb's animator is paused while the strike runs.
    Run(0.3f);
    m->Attack({-1, 0, 0});
    EXPECT_EQ(m->lookSide(), -1) << "the strike turns the fighter toward it";
}

TEST_F(StickmanMovementTest, KnockBackDuringKnockBackStunOrFreezeAddsNoForce) {
    struct Case {
        const char* what;
        int state;  // 0 knocked back, 1 stunned, 2 frozen
    };
    float x = -40;
    for (const Case& c : {Case{"knocked back", 0}, Case{"stunned", 1}, Case{"frozen", 2}}) {
        Stickman* s = Spawn(x += 20);
        Run(0.5f);
        StickmanMovement* m = s->movement.get();
        Rigidbody* neck = m->stickmanNeck.get();
        // The first push goes toward +x and the one under test toward -x, so any movement to the
        // left would come from the second.
        if (c.state == 0) m->stickHitPushBack(neck->position(), {1, -0.5f, 0}, neck);
        if (c.state == 1) m->Stun(2);
        if (c.state == 2) m->Freeze();
        ASSERT_TRUE(m->onOutControl) << c.what;
        Frames(1);
        // Wipes out the speed gained so far, so that leftover motion is not taken for the effect
        // of the second push.
        for (auto& rb : m->listRigs) rb->SetVelocity({0, 0, 0});
        Vector3 before = neck->position();
        m->stickHitPushBack(neck->position(), {-1, 0, 0}, neck);
        // With the frame above this makes four, so in the first case the six-step knock-back is
        // still running.
        Frames(3);
        // Only the first knock-back (pushing +x) may move it; the second (-x) adds nothing.
        EXPECT_GE(neck->position().x, before.x - 0.05f) << c.what;
    }
}

TEST_F(StickmanMovementTest, KnockBackReleasesControlAfterSixSteps) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    StickmanMovement* m = s->movement.get();
    Rigidbody* neck = m->stickmanNeck.get();
    m->stickHitPushBack(neck->position(), {1, -0.5f, 0}, neck);
    EXPECT_TRUE(m->onOutControl);
    EXPECT_FALSE(neck->useGravity());
    EXPECT_FALSE(m->maintainHeight->enabled());
    // Five frames lie inside the six steps and two more pass them. Release must bring back the
    // neck's gravity and the height component as well as control.
    Frames(5);
    EXPECT_TRUE(m->onOutControl);
    Frames(2);
    EXPECT_FALSE(m->onOutControl);
    EXPECT_TRUE(neck->useGravity());
    EXPECT_TRUE(m->maintainHeight->enabled());
    Run(2);
    EXPECT_TRUE(Upright(s));
    EXPECT_GT(Hip(s).x, 0.3f) << "pushed along the blow";
}

TEST_F(StickmanMovementTest, OverlappingStunsRestoreTheNormalHeight) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    StickmanMovement* m = s->movement.get();
    // Read before the first stun, because a stun sets this field to 0.
    float height = m->maintainHeight->desiredHeight;
    m->Stun(1);
    EXPECT_EQ(m->maintainHeight->desiredHeight, 0);
    Run(0.5f);
    EXPECT_LT(Hip(s).y, 2.0f) << "sinks while stunned";
    // The first stun would end at 1.0 s, while this one, given at 0.5 s, lasts until 1.5 s. The
    // checks fall at 1.2 s and 1.7 s. Taking the current height of 0 as the normal one here would
    // leave the fighter on the floor for good.
    m->Stun(1);
    Run(0.7f);
    EXPECT_TRUE(m->onOutControl) << "the later stun still holds";
    Run(0.5f);
    EXPECT_FALSE(m->onOutControl);
    EXPECT_FLOAT_EQ(m->maintainHeight->desiredHeight, height);
    Run(1.5f);
    EXPECT_TRUE(Upright(s));
}

TEST_F(StickmanMovementTest, HipKeepsNoSidewaysSpeedWithoutAPush) {
    Stickman* s = Spawn(0);
    Run(0.5f);
    StickmanMovement* m = s->movement.get();
    // No move command follows, so the hip has to lose nearly all of this speed within two frames.
    m->stickmanHip->SetVelocity({5, 0, 0});
    Frames(2);
    EXPECT_NEAR(m->stickmanHip->velocity().x, 0, 0.5f);
}

TEST_F(StickmanMovementTest, BlockIsRefusedWithAWeapon) {
    Stickman* s = Spawn(0);
    Frames(1);
    StickmanMovement* m = s->movement.get();
    m->Block();
    EXPECT_TRUE(m->blocking);
    // Clears the flag, so that a false value after the next Block can only mean a refusal.
    m->EndBlock();
    GameObject* w = GameObject::Create("stick");
    w->AddComponent<Rigidbody>();
    s->Holder->PickUpWeapon(w->AddComponent<Weapon>(), true);
    m->Block();
    EXPECT_FALSE(m->blocking);
}

TEST_F(StickmanMovementTest, RunCycleStartsOnceAndIdleStopsIt) {
    Stickman* s = Spawn(0);
    Frames(1);
    PartAnimationController* a = s->movement->anima.get();
    EXPECT_TRUE(a->standing);
    a->RUN();
    // Four frames, about 0.07 s, stay within this stride, and 0.12 s more lead into the next. RUN
    // is called every frame while walking, so one that restarted the cycle would hold the legs
    // here.
    Vector3 first = a->rightleg->alignVector;
    Frames(2);
    a->RUN();  // every frame while walking: the cycle goes on, it does not restart
    Frames(2);
    EXPECT_TRUE(a->running);
    EXPECT_FALSE(a->standing);
    EXPECT_EQ(a->rightleg->alignVector, first) << "still in the first stride";
    Run(0.12f);
    EXPECT_NE(a->rightleg->alignVector, first);
    a->IDLE();
    EXPECT_TRUE(a->standing);
    EXPECT_FALSE(a->running);
    EXPECT_NEAR(a->hip->alignVector.y, 1, 1e-5f);
    EXPECT_FLOAT_EQ(a->hip->forceMultiplier, 32);
}

TEST_F(StickmanMovementTest, StoppedAnimatorsNeverDriveAgain) {
    Stickman* s = Spawn(0);
    Run(0.3f);
    PartAnimationController* a = s->movement->anima.get();
    a->StopAllAnims();
    PartAnimation* leg = a->rightleg.get();
    leg->rigid->SetAngularVelocity({0, 0, 0});
    // With no spin and no damping left, nothing of the animator's own would hide a drive that
    // still worked.
    leg->dampenAngularForce = 0;
    // Drive the leg sideways hard: a stopped animator leaves it alone.
    leg->toVector({1, 0, 0}, ANIMATION_TYPE::ACCELERATION, 1);
    leg->force = 1000;
    EXPECT_FALSE(leg->playing);
    Frames(1);
    float w = leg->rigid->angularVelocity().z;
    // The bound is not 0, because gravity and the joints may still turn the leg a little in that
    // frame.
    EXPECT_LT(std::fabs(w), 3.0f);
}

TEST_F(StickmanMovementTest, ClearedAimOnlyDamps) {
    Stickman* s = Spawn(0);
    Frames(1);
    AimTarget* aim = s->movement->rightElbowAim.get();
    aim->reset();
    aim->dampenAngularForce = 6;
    Rigidbody* rb = aim->rigid.get();
    // Compare one step with and without the aim's damping on the same spin.
    rb->SetAngularVelocity({0, 0, 4});
    float dt = Time::fixedDeltaTime();
    // Called directly, so no physics step adds gravity or joint forces. The spin shrinks by the
    // factor 1 - dt * 6; with a step of 1/60 s, 4 would become 3.6.
    aim->FixedUpdate();
    EXPECT_NEAR(rb->angularVelocity().z, 4 * (1 - dt * 6), 1e-4f);
}

}  // namespace
}  // namespace fightertest
