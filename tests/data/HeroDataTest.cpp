// Hero costs, upgrade limits, videos toward a hero, and a hero's stats in a fight.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/HeroData.h"
#include "data/HeroPlayStats.h"

namespace {
using data::HeroData;

// Checks the arithmetic and the saved forms of a hero record, and the stats built from it for
// play. The cost and upgrade tests fill in the record's fields by hand. The video count goes
// through the store, so a record built later for the same id continues it. The stats come either
// from a hero id, which needs the shipped shop table and a GameData object, or directly from a
// record.
class HeroDataTest : public testsupport::DataTest {};

TEST_F(HeroDataTest, UpgradeCostsGrowByTheIncrementPerUpgradeBought) {
    // The cost is the first price plus the increment times the level already reached: 100 + 50 * 3
    // = 250, and 330 + 100 * 4 = 730. At level 0 it is the first price alone.
    struct Case {
        int first, inc, level, cost;
    } cases[] = {{100, 50, 3, 250}, {100, 50, 0, 100}, {330, 100, 4, 730}, {0, 0, 9, 0}};
    for (const Case& c : cases) {
        HeroData h(1);
        h.healthUpgrade = c.first;
        h.healthUpgradeInc = c.inc;
        h.healthLevel = c.level;
        h.damageUpgrade = c.first;
        h.damageUpgradeInc = c.inc;
        h.damageLevel = c.level;
        EXPECT_EQ(h.HealthUpgradeCost(), c.cost);
        EXPECT_EQ(h.DamageUpgradeCost(), c.cost);
    }
}

TEST_F(HeroDataTest, UpgradesAreOfferedUntilTheCeiling) {
    // The number of offers is the maximum minus the base: 6 to 10 gives 4. A base at or above the
    // maximum gives none, as with 7 and 6.
    struct Case {
        int base, max, offers;
    } cases[] = {{6, 10, 4}, {5, 5, 0}, {8, 12, 4}, {7, 6, 0}};
    for (const Case& c : cases) {
        HeroData h(0);
        h.baseHealth = c.base;
        h.maxHealth = c.max;
        h.baseDamage = c.base;
        h.maxDamage = c.max;
        // The loops below buy until the record refuses. Their limit of 100 ends the test with a
        // failure instead of a hang if it never does.
        int healthOffers = 0, damageOffers = 0;
        while (h.CanUpgradeHealth() && healthOffers < 100) ++h.healthLevel, ++healthOffers;
        while (h.CanUpgradeDamage() && damageOffers < 100) ++h.damageLevel, ++damageOffers;
        EXPECT_EQ(healthOffers, c.offers) << c.base << " to " << c.max;
        EXPECT_EQ(damageOffers, c.offers) << c.base << " to " << c.max;
    }
}

TEST_F(HeroDataTest, SavedTextForm) {
    // Missing or unreadable fields become 0 and the later ones are still read, so 5:x:4 keeps its
    // damage level 4. The progress store is stricter and drops such an item as a whole.
    struct Case {
        const char* text;
        int id, health, damage;
    } cases[] = {{"3:2:1", 3, 2, 1}, {"", 0, 0, 0}, {"7", 7, 0, 0}, {"5:x:4", 5, 0, 4}};
    for (const Case& c : cases) {
        HeroData h = HeroData::FromText(c.text);
        EXPECT_EQ(h.id, c.id) << c.text;
        EXPECT_EQ(h.healthLevel, c.health) << c.text;
        EXPECT_EQ(h.damageLevel, c.damage) << c.text;
    }
    EXPECT_EQ(HeroData(3, 2, 1).ToString(), "3:2:1");
    EXPECT_EQ(HeroData(3).key(), "VideoBuyHero3");
}

TEST_F(HeroDataTest, VideosCountAcrossVisitsUntilThePriceIsReached) {
    HeroData h(3);
    h.videoPrice = 3;
    EXPECT_EQ(h.VideosLeft(), 3);
    h.SetVideoWatched(h.videoWatched() + 1);
    h.SetVideoWatched(h.videoWatched() + 1);
    HeroData later(3);  // a later visit builds the record again
    // The price is not carried over by the store and has to be set on each new record. Only the
    // count is found again under the hero's key.
    later.videoPrice = 3;
    EXPECT_EQ(later.videoWatched(), 2);
    EXPECT_EQ(later.VideosLeft(), 1);
    later.SetVideoWatched(later.videoWatched() + 1);
    EXPECT_EQ(later.videoWatched(), later.videoPrice);
    EXPECT_EQ(store().GetInt("VideoBuyHero3", -1), 3);
    later.SetVideoWatched(9);
    EXPECT_EQ(later.VideosLeft(), 0);  // never below zero
}

TEST_F(HeroDataTest, StatsInPlayFollowTheUpgradeLevels) {
    CopyShippedAssets();  // the bases come from the shop table
    MakeGameData();
    struct Case {
        int hero, hl, dl, health, damage;
        const char* weapon;
    } cases[] = {
        {0, 0, 0, 60, 3, "tuiqua"}, {1, 1, 2, 90, 6, ""},     {2, 2, 0, 140, 8, "cotdien"}, {3, 0, 1, 110, 7, ""},
        {4, 3, 3, 130, 8, "thanhgo"}, {5, 0, 0, 70, 4, "khien"}, {6, 1, 0, 90, 10, ""},     {7, 6, 6, 140, 8, "cung"},
    };
    for (const Case& c : cases) {
        auto s = data::HeroPlayStats::For(c.hero, c.hl, c.dl);
        // The lines below dereference the result, so an empty one has to end the test here.
        ASSERT_TRUE(s) << c.hero;
        EXPECT_EQ(s->health, c.health) << c.hero;
        EXPECT_EQ(s->unarmedAttackDamage, c.damage) << c.hero;
        EXPECT_EQ(s->startWeapon, c.weapon) << c.hero;
        EXPECT_EQ(s->showSkillButton, c.hero == 1 || c.hero == 3) << c.hero;
    }
    auto wolverine = data::HeroPlayStats::For(6, 0, 0);
    EXPECT_FALSE(wolverine->headCanGetHit);
    EXPECT_TRUE(wolverine->showClaws);
    EXPECT_FLOAT_EQ(wolverine->attackForceFactor, 1.25f);
    EXPECT_FLOAT_EQ(data::HeroPlayStats::For(4, 0, 0)->jumpForceFactor, 1.05f);
    EXPECT_FLOAT_EQ(data::HeroPlayStats::For(1, 0, 0)->specialAttackTime, 3);
    EXPECT_FLOAT_EQ(data::HeroPlayStats::For(3, 0, 0)->delayShoot, 2);
    // Heroes run from 0 to 7. An id on either side of that range gives an empty result.
    EXPECT_FALSE(data::HeroPlayStats::For(-1, 0, 0));
    EXPECT_FALSE(data::HeroPlayStats::For(8, 0, 0));
    // A record can be passed in place of an id. Levels are added to the base, and health is then
    // multiplied by ten: (15 + 1) * 10 = 160 health and 9 + 1 = 10 damage.
    data::HeroData row(2);
    row.baseHealth = 15;
    row.baseDamage = 9;
    EXPECT_EQ(data::HeroPlayStats::For(row, 1, 1)->health, 160) << "a retuned shop row is what plays";
    EXPECT_EQ(data::HeroPlayStats::For(row, 1, 1)->unarmedAttackDamage, 10);
}

TEST_F(HeroDataTest, NameKeys) {
    const char* keys[] = {"defaultchar", "santa", "spiderman", "hulk", "ironman",
                          "zombie", "captainamerica", "wolverine", "hawkeye"};
    // The list starts with the key for id -1, so an id is found at index id + 1: -1 at 0 and 7 at
    // 8.
    for (int id = -1; id <= 7; ++id) EXPECT_EQ(HeroData::NameKey(id), keys[id + 1]);
    EXPECT_EQ(HeroData::NameKey(8), "");
}

}  // namespace
