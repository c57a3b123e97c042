// Prices, hero rows and colours from the shop table, and what a missing or broken table does.
#include <gtest/gtest.h>

#include "data/DataFixture.h"
#include "data/GameData.h"

namespace {
using data::GameData;

// Adds no set-up of its own: each test puts its shop table in place first and only then makes the
// GameData that uses it.
class ShopTableTest : public testsupport::DataTest {};

TEST_F(ShopTableTest, ShippedPricesAreFoundById) {
    CopyShippedAssets();
    GameData* gd = MakeGameData();
    // The prices are looked up while the array is built. 1052021 is the answer for an id without a
    // price, below the range as well as above it, so an unknown world is never free.
    struct Case {
        const char* what;
        int price, expected;
    } cases[] = {
        {"world 0", gd->GetWorldPrice(0), 0},          {"world 1", gd->GetWorldPrice(1), 500},
        {"world 6", gd->GetWorldPrice(6), 1750},       {"world 7", gd->GetWorldPrice(7), 1052021},
        {"world -1", gd->GetWorldPrice(-1), 1052021},  {"heal", gd->GetBoosterPrice(0), 120},
        {"weapon", gd->GetBoosterPrice(3), 70},        {"booster 4", gd->GetBoosterPrice(4), 1052021},
    };
    for (const Case& c : cases) EXPECT_EQ(c.price, c.expected) << c.what;
}

TEST_F(ShopTableTest, HeroRowsBecomeHeroRecords) {
    // Id 4 appears twice to show which row wins, and id 6 has no other key to show the defaults.
    WriteAsset("ShopData", R"({"worlds": [], "boosters": [],
        "heroes": [{"id": 4, "coin": 3000, "video": 5, "healthupgrade": 200, "healthupgradeinc": 60,
                    "damageupgrade": 300, "damageupgradeinc": 80, "health": 85, "maxhealth": 169,
                    "damage": 5, "maxdamage": 10},
                   {"id": 4, "coin": 1},
                   {"id": 6}]})");
    GameData* gd = MakeGameData();
    auto h = gd->GetHeroData(4);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->id, 4);
    EXPECT_EQ(h->coinPrice, 3000);  // the first entry with the id
    EXPECT_EQ(h->videoPrice, 5);
    EXPECT_EQ(h->healthUpgrade, 200);
    EXPECT_EQ(h->healthUpgradeInc, 60);
    EXPECT_EQ(h->damageUpgrade, 300);
    EXPECT_EQ(h->damageUpgradeInc, 80);
    // Health is divided by ten as an integer, so 85 gives 8 and 169 gives 16. Damage is taken as
    // it stands.
    EXPECT_EQ(h->baseHealth, 8);  // tens, fraction dropped
    EXPECT_EQ(h->maxHealth, 16);
    EXPECT_EQ(h->baseDamage, 5);
    EXPECT_EQ(h->maxDamage, 10);
    // The rows carry no level keys, and this save owns no hero, so both levels are 0.
    EXPECT_EQ(h->healthLevel, 0);
    EXPECT_EQ(h->damageLevel, 0);

    auto bare = gd->GetHeroData(6);  // absent keys read as 0
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->coinPrice, 0);
    EXPECT_EQ(bare->maxHealth, 0);
    // An id without a row gives no record, unlike hero 6, whose bare row gives one full of zeros.
    // Callers must test the result before using it.
    EXPECT_FALSE(gd->GetHeroData(2));
}

TEST_F(ShopTableTest, HexToColorReadsSixHexDigits) {
    // Two digits make one channel, divided by 255: in FF8000 the middle pair 80 is 128, so green
    // is 128 / 255. Upper and lower case read alike, and alpha is 1 even when two more digits
    // follow.
    struct Case {
        const char* hex;
        engine::Color color;
        bool valid;
    } cases[] = {
        {"FF8000", {1, 128 / 255.0f, 0, 1}, true},
        {"ff8000", {1, 128 / 255.0f, 0, 1}, true},
        {"000000", {0, 0, 0, 1}, true},
        {"FFFFFF7F", {1, 1, 1, 1}, true},  // only the first six characters count
        {"12ZZ56", {0, 0, 0, 1}, false},  // not a colour: black, and refused by the strict reader
        {"FF80", {0, 0, 0, 1}, false},
        {"", {0, 0, 0, 1}, false},
    };
    for (const Case& c : cases) {
        engine::Color got = GameData::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(got.r, c.color.r) << c.hex;
        EXPECT_FLOAT_EQ(got.g, c.color.g) << c.hex;
        EXPECT_FLOAT_EQ(got.b, c.color.b) << c.hex;
        EXPECT_FLOAT_EQ(got.a, 1) << c.hex;
        // HexToColor gives black both for 000000 and for text it cannot read. Only TryHexToColor
        // tells them apart, by returning no value for the latter.
        EXPECT_EQ(GameData::TryHexToColor(c.hex).has_value(), c.valid) << c.hex;
    }
}

TEST_F(ShopTableTest, AMissingOrBrokenTableIsLoggedAndPricesEverythingOutOfReach) {
    struct Case {
        const char* what;
        const char* text;  // nullptr: no resource at all
        const char* logged;
    } cases[] = {
        {"missing", nullptr, "missing"},
        {"not JSON", R"({"worlds": [)", "not valid JSON"},
        {"not an object", "[1, 2]", "not an object"},
        {"worlds not an array", R"({"worlds": 5, "boosters": [], "heroes": []})", "\"worlds\""},
    };
    for (const Case& c : cases) {
        // Each pass replaces the table left by the one before, and a null text takes it away
        // altogether.
        if (c.text) WriteAsset("ShopData", c.text);
        else RemoveAsset("ShopData");
        // A world and some coins are saved before the table is loaded, so the checks below can
        // show that a failed load leaves them alone.
        store().SetString("WorldUnlocks", "0:0-1:0");
        store().SetInt("Coin", 40);
        GameData* gd = nullptr;
        // Only the creation is captured, so the error has to be logged while the table is loaded,
        // not at the first price lookup.
        auto lines = LogLinesOf([&] { gd = MakeGameData(); });
        bool named = false;
        // One single line must hold the word error, the table's name and the case's own reason;
        // the three spread over several lines do not count.
        for (const std::string& l : lines)
            named |= l.find("error") != std::string::npos && l.find("ShopData") != std::string::npos &&
                     l.find(c.logged) != std::string::npos;
        EXPECT_TRUE(named) << c.what;
        // The fallback is the same price an unknown id gets.
        EXPECT_EQ(gd->GetWorldPrice(1), 1052021) << c.what;
        EXPECT_FALSE(gd->GetHeroData(0)) << c.what;
        // Nothing saved is touched because of it.
        EXPECT_EQ(store().GetString("WorldUnlocks", ""), "0:0-1:0") << c.what;
        EXPECT_EQ(gd->Coin(), 40) << c.what;
        // The old store is destroyed and a frame run so that the next case does not create its own
        // beside it.
        engine::Destroy(gd->gameObject());
        eng().Frame(1.0f / 60);
    }
}

}  // namespace
