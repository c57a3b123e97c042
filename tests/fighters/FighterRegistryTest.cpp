// Every live fighter and weapon is listed from the moment it wakes until it is destroyed, so
// the game never has to search the scene for them.
#include <algorithm>
#include <vector>

#include "fighters/FighterFixture.h"
#include "fighters/Weapon.h"
#include "fighters/WeaponBuilder.h"

namespace fightertest {
namespace {
using namespace engine;
using namespace fighters;

class FighterRegistryTest : public FighterTest {};

template <typename T> std::vector<T*> Listed() {
    auto all = T::All();
    return {all.begin(), all.end()};
}

TEST_F(FighterRegistryTest, FightersAndWeaponsAreListedInWakeOrderUntilDestroyed) {
    Stickman* a = Spawn(-4);
    Stickman* b = Spawn(4, 1);
    Weapon* w = WeaponBuilder::BuildNamed("sword", {0, 4, 0});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Listed<Stickman>(), (std::vector<Stickman*>{a, b}));
    EXPECT_EQ(Listed<Weapon>(), (std::vector<Weapon*>{w}));

    Destroy(a->gameObject());
    EXPECT_EQ(Listed<Stickman>().size(), 2u);  // still there until the end of the frame
    Destroy(w->gameObject());
    Frames(1);
    EXPECT_EQ(Listed<Stickman>(), (std::vector<Stickman*>{b}));
    EXPECT_TRUE(Listed<Weapon>().empty());
}

TEST_F(FighterRegistryTest, TearingTheEngineDownEmptiesTheLists) {
    Spawn(-4);
    Spawn(4, 1);
    WeaponBuilder::BuildNamed("sword", {0, 4, 0});
    Frames(1);
    world_.reset();
    engine_.reset();
    EXPECT_TRUE(Stickman::All().empty());
    EXPECT_TRUE(Weapon::All().empty());
}

}  // namespace
}  // namespace fightertest
