// The main menu's shop and link buttons, and the pop-ups that open by themselves: one at a
// time, each after the one before is closed.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// Ends with a separator, so a test can append its own DailyBonus command straight after it. The
// two tutorial values put the save past the first tutorial, where the offers and shop buttons are
// live.
const char* kDone = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set Coin 2600 int; ";

// Gives the "menu" part of the i-th dump that has one. When the run printed fewer dumps the result
// is a null value, so the comparison in the test fails instead of reading past the end of the
// vector.
json Menu(const std::string& out, size_t i) {
    auto dumps = MenuRun::Dumps(out, "menu");
    return i < dumps.size() ? dumps[i]["menu"] : json();
}
}  // namespace

TEST(MenuPopupsTest, BoostersButtonOpensTheBoosterPageAndEscapeClosesIt) {
    MenuRun game;
    // With 2999 in the third field the daily reward stays closed. The queue test below stores 2020
    // there to make it due.
    game.Setup(std::string(kDone) + "kv set DailyBonus 1:1:2999:0 text");
    // ButtonLater closes the sale offer that opens by itself on this save; until then it sits over
    // the menu. The booster page is opened twice, because the heroes tab leaves it for another
    // panel and Escape needs it open again.
    auto run = game.Run("frames 12; press ButtonLater; press ButtonBoosters; frames 2; dump; press TabHeroes; frames 2; "
                        "dump; press HeroShopPanel/ButtonBack; press ButtonBoosters; frames 2; key escape tap; frames 2; "
                        "dump");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Menu(run.out, 0)["open"], json::array({"main", "shop:booster"}));
    // In the menu the heroes tab leads to the menu's own hero shop.
    EXPECT_EQ(Menu(run.out, 1)["open"], json::array({"main", "heroShop"}));
    EXPECT_EQ(Menu(run.out, 2)["open"], json::array({"main"}));
}

TEST(MenuPopupsTest, LinkButtonsShowOnlyWithAPageToOpen) {
    struct Case {
        const char* name;
        const char* rate;
        const char* moreGames;
    } cases[] = {{"no pages", "", ""}, {"rate page only", "https://example.com/rate", ""},
                 {"both pages", "https://example.com/rate", "https://example.com/games"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun game;
        testsupport::TempDir assets;
        // The edit below must go into a private copy, since game.assets() can be the source tree
        // itself.
        std::filesystem::copy(game.assets(), assets.path(), std::filesystem::copy_options::recursive);
        std::filesystem::path table = assets.path() / "tables" / "ServiceSettings.json";
        // The temporary stream closes at the end of this statement, before the same path is opened
        // for writing and truncated.
        json settings = json::parse(std::ifstream(table));
        settings["urlRate"] = c.rate;
        settings["urlMoregames"] = c.moreGames;
        // This temporary stream is flushed and closed at the semicolon, so the game started next
        // reads the whole table.
        std::ofstream(table) << settings.dump();
        // Starts the binary directly because MenuRun::Run passes its own assets folder and would
        // not see the edited table.
        auto run = testsupport::RunGame({"--headless", "--seed", "3", "--data-dir", (game.data() / "save").string(),
                                         "--assets", assets.path().string(), "--run", "frames 12; widgets; dump"});
        ASSERT_EQ(run.status, 0) << run.err;
        // An empty string begins with its terminator, so "no pages" gives false for both flags.
        bool rate = *c.rate != 0, more = *c.moreGames != 0;
        EXPECT_EQ(run.out.find("MenuPanel/ButtonRate") != std::string::npos, rate);
        EXPECT_EQ(run.out.find("MenuPanel/ButtonMoreGames") != std::string::npos, more);
        json menu = Menu(run.out, 0);
        EXPECT_EQ(menu["links"]["rate"], rate);
        EXPECT_EQ(menu["links"]["moreGames"], more);
    }
}

TEST(MenuPopupsTest, PopupsOpenOneAtATimeEachAfterThePreviousCloses) {
    MenuRun game;
    // The daily reward is due; the free spin becomes ready while it is open; the sale offer is
    // asked for on top; and the run comes back from trying hero 2.
    game.Setup(std::string(kDone) + "kv set DailyBonus 1:1:2020:0 text");
    // Each press closes what is in front, and the wait or frames after it let the next pop-up open
    // before the dump. The dumps therefore line up one to one with the steps below.
    auto run = game.Run(
        "frames 12; menu return tryhero 2; frames 5; kv set LastTimeFreeSpin -1199 float; menu offer; wait 2; dump; "
        "press ButtonCollect; wait 1.5; dump; press HeroShopPanel/ButtonBack; frames 2; dump; press ButtonLater; "
        "wait 1.2; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    struct Step {
        json open;
        const char* current;
        json waiting;
    } steps[] = {
        {{"main", "dailyReward"}, "dailyReward", {"heroShop", "saleOff"}},
        {{"main", "heroShop"}, "heroShop", {"saleOff", "saleOff"}},
        {{"main", "saleOff"}, "saleOff", {"saleOff"}},
        // The second, unforced sale offer declines within its interval; the free spin comes last.
        {{"main", "spinPopup"}, "", json::array()},
    };
    // A missing dump gives a null menu, which fails at the step that lacks it.
    for (size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        json menu = Menu(run.out, i);
        EXPECT_EQ(menu["open"], steps[i].open);
        // In the last step spinPopup is among the open panels while the queue's own current entry
        // is empty, so the two values are checked separately.
        EXPECT_EQ(menu["popups"]["open"], steps[i].current);
        EXPECT_EQ(menu["popups"]["waiting"], steps[i].waiting);
    }
}

TEST(MenuPopupsTest, LuckySpinShowsWhatItPaidOnceTheWheelStops) {
    // This is the table the game loads as well: MenuRun uses the shipped assets or a copy that
    // differs only in the added level table.
    std::ifstream in(std::string(RAGBRAWL_SOURCE_ASSETS) + "/tables/LuckySpin.json");
    json table = json::parse(in);
    MenuRun game;
    game.Setup(std::string(kDone) + "kv set DailyBonus 1:1:2999:0 text");
    // The first dump is taken 20 frames after the press, while the wheel still turns, and the
    // second after a wait long enough for it to stop.
    auto run = game.Run("frames 12; press ButtonLater; press ButtonLuckySpin; frames 2; press ButtonSpinCoin; "
                        "frames 20; dump; wait 12; dump; press ButtonClosePrize; frames 2; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json turning = Menu(run.out, 0), stopped = Menu(run.out, 1), closed = Menu(run.out, 2);
    EXPECT_TRUE(turning["spin"]["spinning"].get<bool>());
    EXPECT_FALSE(turning["spin"]["prizeShown"].get<bool>());
    // Must stop the test here, because the value is used as an array index on the next line.
    ASSERT_GE(stopped["spin"]["lastPrize"].get<int>(), 0);
    const json& slot = table["slots"][stopped["spin"]["lastPrize"].get<int>()];
    // A COIN slot with num 100 would read "[b]+100", and a slot of another type with num 2 would
    // read "[b]x2".
    std::string shown = (slot["type"] == "COIN" ? "[b]+" : "[b]x") + std::to_string(slot["num"].get<int>());
    EXPECT_TRUE(stopped["spin"]["prizeShown"].get<bool>());
    EXPECT_EQ(stopped["spin"]["prizeText"], shown);
    EXPECT_EQ(stopped["open"], json::array({"main", "luckySpin", "spinPrize"}));
    EXPECT_EQ(closed["open"], json::array({"main", "luckySpin"}));
}
