// Setting off and stopping on a flat floor: the body goes where the player pushes, at the pace
// the game has always had.
#include <algorithm>

#include "fighters/FighterFixture.h"

namespace fightertest {
namespace {
using namespace fighters;

// Hip speed of a fighter walking on the flat floor, measured on the template before the turning
// and stopping fixes; they must not change it by more than a tenth.
constexpr float kWalkingPace = 5.2f;

class StickmanWalkingTest : public FighterTest {
protected:
    // A fighter at rest facing `facing`: as spawned (facing right), or after a short walk that
    // way, like a player who stopped.
    StickmanMovement* StandFacing(int facing, bool walkedThere) {
        Stickman* s = Spawn(0);
        Run(1);
        StickmanMovement* m = s->movement.get();
        if (walkedThere) {
            Walk(m, facing, 30);
            m->Standing();
            Run(1.5f);
        }
        return m;
    }
    // Holds the move key for n frames, the way the controls call it once a frame.
    void Walk(StickmanMovement* m, int side, int n) {
        for (int i = 0; i < n; ++i) {
            if (side < 0) m->MoveLeft();
            else m->MoveRight();
            Frames(1);
        }
    }
    static float HipX(StickmanMovement* m) { return m->stickmanHip->position().x; }
};

struct Start {
    const char* what;
    int facing, side;
    bool walkedThere;
};
const Start kStarts[] = {
    {"left, facing right as spawned", 1, -1, false},
    {"right as spawned", 1, 1, false},
    {"left, facing right after walking", 1, -1, true},
    {"right, facing left after walking", -1, 1, true},
    {"right, facing right after walking", 1, 1, true},
    {"left, facing left after walking", -1, -1, true},
};

TEST_F(StickmanWalkingTest, SettingOffNeverDriftsTheWrongWay) {
    for (const Start& c : kStarts) {
        TearDown();
        SetUp();
        StickmanMovement* m = StandFacing(c.facing, c.walkedThere);
        ASSERT_EQ(m->lookSide(), c.facing) << c.what;
        float x0 = HipX(m), worst = 0;
        for (int i = 0; i < 30; ++i) {
            Walk(m, c.side, 1);
            worst = std::min(worst, (HipX(m) - x0) * c.side);
        }
        EXPECT_GT(worst, -0.02f) << c.what;
        EXPECT_GT((HipX(m) - x0) * c.side, 1.2f) << c.what << ": under way within half a second";
    }
}

TEST_F(StickmanWalkingTest, WalksAtTheUsualPace) {
    for (const Start& c : kStarts) {
        TearDown();
        SetUp();
        StickmanMovement* m = StandFacing(c.facing, c.walkedThere);
        Walk(m, c.side, 30);
        float x0 = HipX(m);
        Walk(m, c.side, 60);
        float pace = (HipX(m) - x0) * c.side / (60 * kFrame);
        EXPECT_NEAR(pace, kWalkingPace, kWalkingPace * 0.1f) << c.what;
    }
}

}  // namespace
}  // namespace fightertest
