// The weapon rules on their own and the content of the weapon templates.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Resources.h"
#include "fighters/WeaponLibrary.h"
#include "fighters/WeaponRules.h"

using namespace fighters;
namespace rules = fighters::weaponrules;

// Checks the weapon rules as plain function calls, then the content of the weapon templates as a
// loaded library sees it. The rule tests set inputs against expected numbers. The template tests
// share a fixture that points the resources at an asset folder and reloads the library before the
// test body runs, then follow names from a weapon to its bullet and on to an explosion or freeze
// effect. The last test feeds the library its own JSON, which replaces the loaded content.
TEST(WeaponRules, PictureMirrorsOnlyClearOfTheVertical) {
    struct Case {
        float rotation, x, expected;
    };
    // The margin passed below is 20 and its limit is exclusive: 21 and 159 still turn the sign of
    // x, while 20 and 160 leave it. The unchanged rows start with the sign that their side would
    // otherwise flip, so a lost margin shows up. For the wrapped angles, 450 - 360 = 90 turns -2
    // into 2, and 270 - 360 = -90 turns 2 into -2, with the size of x kept.
    const Case cases[] = {
        {90, -1, 1}, {21, -1, 1}, {159, -1, 1},       // aiming right: upright
        {-90, 1, -1}, {-21, 1, -1}, {-159, 1, -1},    // aiming left: mirrored
        {20, -1, -1}, {160, -1, -1}, {0, -1, -1},     // near the vertical: unchanged
        {180, 1, 1}, {-20, 1, 1}, {-160, 1, 1},
        {450, -2, 2}, {270, 2, -2},                   // any turn is brought into (-180, 180]
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(rules::ScaleSideX(c.rotation, c.x, 20), c.expected) << c.rotation << " " << c.x;
}

TEST(WeaponRules, ShotPatterns) {
    auto normal = rules::ShotPattern(GUN_TYPE::NORMAL);
    ASSERT_EQ(normal.size(), 1u);
    EXPECT_FLOAT_EQ(normal[0].offset, 0);

    auto shotgun = rules::ShotPattern(GUN_TYPE::SHOTGUN);
    ASSERT_EQ(shotgun.size(), 4u);
    // The spread is lopsided: pellet i has offset (i - 2) * 0.5 and angle (i - 2) * 10, so i = 0
    // gives -1 and -20 degrees, while i = 3 gives only 0.5 and 10.
    const float offsets[] = {-1, -0.5f, 0, 0.5f}, angles[] = {-20, -10, 0, 10};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(shotgun[i].offset, offsets[i]);
        EXPECT_FLOAT_EQ(shotgun[i].angle, angles[i]);
    }
    // A flame call returns one shot, and the second argument picks its place in the fan: k = -2
    // gives offset -1 and angle -30, k = 1 gives 0.5 and 15.
    for (int k = -2; k <= 1; ++k) {
        auto flame = rules::ShotPattern(GUN_TYPE::FLAME, k);
        ASSERT_EQ(flame.size(), 1u);
        EXPECT_FLOAT_EQ(flame[0].offset, k * 0.5f);
        EXPECT_FLOAT_EQ(flame[0].angle, k * 15.0f);
    }
    // A laser has no separate shots to place; its ammunition is used through LaserUpkeep, tested
    // below.
    EXPECT_TRUE(rules::ShotPattern(GUN_TYPE::LASER).empty());
}

TEST(WeaponRules, BuffedDamageTruncates) {
    EXPECT_EQ(rules::BuffedDamage(1, 7), 7);
    EXPECT_EQ(rules::BuffedDamage(2, 7), 14);
    EXPECT_EQ(rules::BuffedDamage(1.5f, 7), 10);
    EXPECT_EQ(rules::BuffedDamage(0.99f, 1), 0);
}

TEST(WeaponRules, BeamUsesOneShotPerAttackDelayAndStopsWhenEmpty) {
    // The timer starts at a full attack delay, so at 60 frames a second each round lasts about 15
    // frames and the two rounds about half a second.
    float timeDelayZ = 0.25f;
    int rounds = 2;
    int stops = 0, frames = 0;
    // The frame limit ends the loop with a failed check instead of a hang if the rounds are not
    // used up.
    while (rounds > 0 && frames < 1000) {
        // The loop itself does not touch the rounds, so the call has to count them down in place.
        // Its results are summed to show that the stop is reported on one frame only.
        stops += rules::LaserUpkeep(timeDelayZ, rounds, 1.0f / 60, 0.25f);
        ++frames;
    }
    EXPECT_EQ(rounds, 0);
    EXPECT_EQ(stops, 1);
    EXPECT_NEAR(frames / 60.0f, 0.5f, 3.0f / 60);  // a frame of float rounding per shot
}

class WeaponTemplates : public ::testing::Test {
protected:
    void SetUp() override {
        // The root is shared by the whole process, so one that is already set is kept. It has to
        // be in place before the library reloads.
        if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
        lib.Reload();
    }
    WeaponLibrary lib;
};

TEST_F(WeaponTemplates, PoolHoldsIdsZeroToTwelveWithEveryKind) {
    ASSERT_EQ(lib.pool().size(), 13u);
    std::set<GUN_TYPE> guns;
    int melee = 0;
    for (int id = 0; id < 13; ++id) {
        // The null check must abort the test, because the lines after it read through the pointer.
        const WeaponDef* w = lib.Weapon(id);
        ASSERT_TRUE(w) << id;
        EXPECT_FALSE(w->signature);
        EXPECT_GT(w->attackDelay, 0) << w->name;
        EXPECT_GT(w->maxRounds, 0) << w->name;
        EXPECT_GT(w->preferedRange, 0) << w->name;
        EXPECT_FALSE(w->sound.empty()) << w->name;
        EXPECT_FALSE(w->look.empty()) << w->name;
        // The gun type is collected for ranged weapons only, so a melee template cannot add to the
        // four kinds expected below.
        if (w->type == WEAPON_TYPE::MEELE) ++melee;
        else guns.insert(w->gType);
    }
    EXPECT_GE(melee, 5);
    EXPECT_EQ(guns.size(), 4u);
    // The rocket leaves an explosion; the freezing gun's shot stuns inside an ice block.
    const BulletDef* rocket = lib.Bullet(lib.WeaponNamed("rocketlauncher")->bullet);
    ASSERT_TRUE(rocket);
    EXPECT_EQ(rocket->type, BULLET_TYPE::ROCKET);
    // The rocket names its explosion as another bullet, so that name has to resolve in the same
    // library before its type can be read.
    ASSERT_TRUE(lib.Bullet(rocket->explode));
    EXPECT_EQ(lib.Bullet(rocket->explode)->type, BULLET_TYPE::TRIGGER);
    const BulletDef* ice = lib.Bullet(lib.WeaponNamed("freezegun")->bullet);
    ASSERT_TRUE(ice);
    EXPECT_TRUE(ice->freezeEffect);
    ASSERT_TRUE(lib.Effect(ice->freezeObject));
    EXPECT_TRUE(lib.Effect(ice->freezeObject)->hasBody);
}

TEST_F(WeaponTemplates, HeroesHaveTheirWeaponsAndSpecialShots) {
    for (const char* name : {"tuiqua", "cotdien", "thanhgo", "khien", "cung"}) {
        const WeaponDef* w = lib.WeaponNamed(name);
        ASSERT_TRUE(w) << name;
        EXPECT_TRUE(w->signature) << name;
        EXPECT_GE(w->id, 13) << name;  // never drawn by the random pool
    }
    for (const char* name : {"web", "repulsor"}) {
        ASSERT_TRUE(lib.Bullet(name)) << name;
        EXPECT_GT(lib.Bullet(name)->damage, 0) << name;  // special shots keep their own damage
    }
    for (const char* name : {"explosion", "flame", "laserbeam"}) ASSERT_TRUE(lib.Bullet(name)) << name;
}

TEST_F(WeaponTemplates, BrokenEntriesAreReportedAndSkipped) {
    auto problems = lib.LoadFromJson(
        R"({"weapons": [
            {"id": 0, "name": "ok", "type": "MEELE", "damage": 1, "attackDelay": 0.2, "preferedRange": 4,
             "colliders": [{"shape": "box"}], "look": [{"shape": "rect"}]},
            {"id": 1, "name": "nogun", "type": "RANGED", "gType": "NORMAL", "bullet": "missing", "damage": 1,
             "attackDelay": 0.2, "preferedRange": 4, "colliders": [{"shape": "box"}], "look": [{"shape": "rect"}]},
            {"id": 2, "name": "badtype", "type": "MAGIC", "damage": 1, "attackDelay": 0.2, "preferedRange": 4},
            {"id": 0, "name": "twice", "type": "MEELE", "damage": 1, "attackDelay": 0.2, "preferedRange": 4,
             "colliders": [{"shape": "box"}], "look": [{"shape": "rect"}]}
        ]})",
        R"({"bullets": [{"name": "r", "type": "ROCKET", "collider": {"shape": "circle"}, "explode": "nothing"}]})");
    // One problem for each fault: the unknown bullet of "nogun", the unknown type of "badtype",
    // the second use of id 0, and the rocket whose explosion does not exist. The first entry with
    // id 0 keeps its place.
    EXPECT_EQ(problems.size(), 4u);
    ASSERT_EQ(lib.pool().size(), 1u);
    EXPECT_EQ(lib.pool()[0].name, "ok");
    // Text that does not parse counts as a single problem and still clears the pool, so "ok" from
    // the load before is gone.
    EXPECT_TRUE(lib.LoadFromJson("not json", "{}").size() == 1u);
    EXPECT_TRUE(lib.pool().empty());
}
