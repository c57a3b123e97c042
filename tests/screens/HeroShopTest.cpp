// The hero page through the game: buying with coins and videos, upgrades to their ceiling,
// the use button and the try-out.
#include <gtest/gtest.h>

#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// Each case's setup is appended straight onto this string, so a setup that isn't empty has to
// begin with its own "; ", as "; kv set Coin 1500 int" does.
const std::string kPlayer = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text";
// Ends in "; " so that the actions of a case can follow directly. ButtonLater comes before
// ButtonHeroes, to leave the menu's first offer before the hero page is opened.
const std::string kOpen = "frames 12; press ButtonLater; press ButtonHeroes; frames 2; ";

// What one run leaves behind: the menu state and widget list of the last scene dump, and the
// stored data of the last data dump. All three are null if either dump is absent.
struct Result {
    json menu, data, ui;
};

// Plays one script in a MenuRun of its own, so the cases don't build on each other's purchases.
// The dumps come after all the actions, so a test sees only the end state, not the steps between.
Result RunShop(const std::string& setup, const std::string& actions) {
    MenuRun game;
    game.Setup(kPlayer + setup);
    auto run = game.Run(kOpen + actions + "; frames 2; dump; data dump");
    EXPECT_EQ(run.status, 0) << run.err;
    Result r;
    auto dumps = MenuRun::Dumps(run.out, "menu");
    auto data = MenuRun::Dumps(run.out, "GameData");
    // Calling back() on an empty vector is undefined, so a run without dumps returns the null
    // members instead.
    if (dumps.empty() || data.empty()) return r;
    r.menu = dumps.back()["menu"];
    r.ui = dumps.back()["ui"]["widgets"];
    r.data = data.back();
    return r;
}

// Matches on the end of the path, so "ButtonUpgradeHealth" finds the button but not its child
// "ButtonUpgradeHealth/Price". The null for no match lets the tests use is_null() as "not shown".
json Widget(const json& widgets, const std::string& end) {
    for (const auto& w : widgets)
        if (w["path"].get<std::string>().ends_with(end)) return w;
    return nullptr;
}
}  // namespace

TEST(HeroShopTest, CoinPurchaseNeedsMoreThanThePriceAndEquipsTheHero) {
    // Hero 0 costs 1500.
    struct Case {
        // A balance equal to the price buys nothing and stays 1500; one coin more buys the hero
        // and leaves 1501 - 1500 = 1.
        int coins;
        bool owned;
        int coinsAfter;
    } cases[] = {{1500, false, 1500}, {1501, true, 1}};
    for (const Case& c : cases) {
        Result r = RunShop("; kv set Coin " + std::to_string(c.coins) + " int", "press ButtonBuyCoin");
        EXPECT_EQ(r.menu["heroShop"]["hero"], 0);  // no hero in use: the page opens on hero 0
        EXPECT_EQ(r.data["GameData"]["Coin"], c.coinsAfter);
        EXPECT_EQ(r.data["GameData"]["HeroUnlocks"].size(), c.owned ? 1u : 0u);
        EXPECT_EQ(r.data["GameConfig"]["UsingHero"], c.owned ? 0 : -1);
        // Bought, the page shows the upgrades and a use button that is already pressed.
        EXPECT_EQ(Widget(r.ui, "GroupUpgrade/ButtonUse").is_null(), !c.owned);
        if (c.owned) {
            // Looked up only when owned: without the button Widget gives null, and reading a bool
            // from that would throw.
            EXPECT_FALSE(Widget(r.ui, "GroupUpgrade/ButtonUse")["enabled"].get<bool>());
        }
    }
}

TEST(HeroShopTest, VideosUnlockTheHeroOnceEnoughAreWatched) {
    // Hero 0 takes three videos.
    Result two = RunShop("", "press ButtonBuyVideo; press ButtonBuyVideo");
    EXPECT_EQ(two.data["GameData"]["HeroUnlocks"].size(), 0u);
    // The label counts the videos still to watch: 3 - 2 = 1.
    EXPECT_EQ(Widget(two.ui, "ButtonBuyVideo/Left")["text"], "[b]1");
    // A new run from no videos, not a third press added to the run above.
    Result three = RunShop("", "press ButtonBuyVideo; press ButtonBuyVideo; press ButtonBuyVideo");
    EXPECT_EQ(three.data["GameData"]["HeroUnlocks"].size(), 1u);
    EXPECT_EQ(three.data["GameConfig"]["UsingHero"], 0);
}

TEST(HeroShopTest, UpgradesCostMoreEachLevelAndStopAtTheCeiling) {
    // Hero 0: health 6 of 12 (tens), upgrade 100 + 30 per level; damage 3 of 8, 150 + 40.
    struct Case {
        // The stored hero entry before the presses. Its second number is the health level: "0:5:0"
        // and one health press end at level 6.
        const char* levels;
        const char* presses;
        // The price depends on the level already reached: two health presses cost 100 and 130,
        // leaving 770, and the next would cost 100 + 2 * 30 = 160. From level 5 one press costs
        // 100 + 5 * 30 = 250.
        int coinsAfter;
        int health, damage;
        // Null where the ceiling is reached, as there is no price left to read.
        const char* healthLabel;
        bool healthButton;
    } cases[] = {
        {"0:0:0", "press ButtonUpgradeHealth; press ButtonUpgradeHealth", 1000 - 100 - 130, 2, 0, "[b]160", true},
        {"0:0:0", "press ButtonUpgradeDamage", 1000 - 150, 0, 1, "[b]100", true},
        {"0:5:0", "press ButtonUpgradeHealth", 1000 - 250, 6, 0, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levels + std::string(" ") + c.presses);
        Result r = RunShop(std::string("; kv set Coin 1000 int; kv set HeroUnlocks ") + c.levels + " text", c.presses);
        const json& gd = r.data["GameData"];
        EXPECT_EQ(gd["Coin"], c.coinsAfter);
        ASSERT_EQ(gd["HeroUnlocks"].size(), 1u);
        EXPECT_EQ(gd["HeroUnlocks"][0]["healthLevel"], c.health);
        EXPECT_EQ(gd["HeroUnlocks"][0]["damageLevel"], c.damage);
        // Button and Max label exclude each other. In the last case 6 + 6 = 12 reaches the
        // ceiling, so the button goes and the label appears.
        json button = Widget(r.ui, "ButtonUpgradeHealth");
        EXPECT_EQ(!button.is_null(), c.healthButton);
        EXPECT_EQ(Widget(r.ui, "healthlabelMax").is_null(), c.healthButton);
        if (c.healthLabel) {
            EXPECT_EQ(Widget(r.ui, "ButtonUpgradeHealth/Price")["text"], c.healthLabel);
        }
        // The bar grows 24 units a level up to the ceiling's width.
        EXPECT_FLOAT_EQ(Widget(r.ui, "healthlabelBar")["w"].get<float>(), (6 + c.health) * 24.0f);
        EXPECT_FLOAT_EQ(Widget(r.ui, "healthlabelBlack")["w"].get<float>(), 12 * 24.0f);
    }
}

// The page opens on hero 0, so ButtonHero3 has to change the shown hero first. The loan lives in
// GameConfig only; the list of unlocked heroes stays empty.
TEST(HeroShopTest, TryOutLendsTheShownHeroForOneLevel) {
    Result r = RunShop("", "press ButtonHero3; frames 2; press ButtonTryHero");
    const json& cfg = r.data["GameConfig"];
    EXPECT_EQ(cfg["TryFreeHero"], 3);
    EXPECT_EQ(cfg["TryFreeMap"], 0);
    EXPECT_EQ(cfg["SelectingMode"], "TRYFREE");
    EXPECT_EQ(cfg["SelectingWorld"], 0);
    EXPECT_EQ(cfg["SelectingLevel"], 0);
    EXPECT_EQ(r.data["GameData"]["HeroUnlocks"].size(), 0u);
}
