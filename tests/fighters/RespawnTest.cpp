#include "fighters/FighterFixture.h"

#include "engine/core/Component.h"

namespace fightertest {

// A level destroys dead fighters and spawns new ones in the same place; the contacts of the
// old bodies must end without reaching anything that is gone.
TEST_F(FighterTest, RespawningWhereAFighterWasDestroyedIsSafe) {
    for (int round = 0; round < 3; ++round) {
        fighters::Stickman* s = Spawn(0);
        Run(0.5f);
        s->TakeDamage(nullptr, 9999, nullptr);
        Frames(3);
        engine::Destroy(s->gameObject());
        Frames(1);
    }
    fighters::Stickman* last = Spawn(0);
    Run(1.0f);
    EXPECT_TRUE(last->isAlive());
}

}  // namespace fightertest
