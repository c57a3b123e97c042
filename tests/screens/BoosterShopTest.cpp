// The booster shop and the coin counter: the strict coin gate, purchases that reach the store at
// once (and survive the process being killed right after), freezing and resuming a level, and
// the counter's running number.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "data/GameData.h"
#include "fighters/StickmanMovement.h"
#include "screens/CoinShowUI.h"
#include "screens/HudFixture.h"
#include "screens/ShopBoosterUI.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using namespace engine;
using screens::ShopAllUI;

// Drives the shop inside a running level and compares its results with the store, the HUD and the
// coin counter. The first three tests share the fixture's level: they set a balance through the
// game data or the store, act on the shop, then read back what each part shows. The last test uses
// no fixture. It starts the real game binary as a child process, kills it after a purchase and
// reads the same data directory with a second run.
class BoosterShopTest : public hudtest::HudTest {};

TEST_F(BoosterShopTest, TheCoinGateIsStrictAndAPurchaseIsStoredAtOnce) {
    StartLevel();
    Frames(2);
    ShopAllUI* shop = ShopAllUI::instance();
    ASSERT_TRUE(shop && shop->boosterUI);
    int price = gd_->GetBoosterPrice(0);
    int owned = gd_->HealBooster();
    screens::CoinShowUI* counter = shop->coinUI->coinShow.get();
    struct Case {
        int coins;
        bool bought;
    };
    // The buying case comes last because owned is read once before the loop: both refusals must
    // leave it as it was. Coins equal to the price are refused too, so price + 1 is the smallest
    // balance that buys, and it leaves exactly 1 coin.
    for (Case c : {Case{price - 1, false}, Case{price, false}, Case{price + 1, true}}) {
        gd_->SetCoin(c.coins);
        // The counter's refusals add up over the cases, so each case compares with the number just
        // before its own attempt.
        int refusals = counter->refusals;
        EXPECT_EQ(shop->boosterUI->BuyBooster(0, price), c.bought) << c.coins << " coins";
        if (c.bought) {
            EXPECT_EQ(store().GetInt("Coin"), 1);
            EXPECT_EQ(store().GetInt("HealBooster"), owned + 1) << "in the store at once";
            EXPECT_EQ(shop->boosterUI->healItem->lbX->text, "x" + std::to_string(owned + 1));
            EXPECT_EQ(hud()->boosterCount(0), owned + 1) << "the HUD's booster panel follows";
        } else {
            EXPECT_EQ(store().GetInt("Coin"), c.coins) << "a refusal changes nothing";
            EXPECT_EQ(store().GetInt("HealBooster", 1), owned);
            EXPECT_EQ(counter->refusals, refusals + 1) << "and the counter says so";
            EXPECT_NE(shop->boosterUI->lastResult.find("refused"), std::string::npos);
        }
    }
    // The entries show the table prices exactly.
    EXPECT_EQ(shop->boosterUI->shieldItem->lbPrice->text, "[b]" + std::to_string(gd_->GetBoosterPrice(1)));
}

// The level must be running first, or a clock that stands still would prove nothing. Opening the
// shop has to freeze the players and stop gameTimeRun; closing it starts a countdown, and only
// after that must the players be free again.
TEST_F(BoosterShopTest, TheShopHoldsTheLevelAndResumesThroughTheCountdown) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    RunFor(1.2f);
    ASSERT_GT(gc->gameTimeRun, 0);
    Press("GroupItem/BoosterEdge/ButtonBoosters");
    RunFor(0.4f);
    Press("BoosterSlide/ButtonShop");
    ShopAllUI* shop = ShopAllUI::instance();
    ASSERT_TRUE(shop->isOpen());
    EXPECT_STREQ(shop->page(), "booster") << "the first opening lands on the booster page";
    EXPECT_FALSE(shop->HeroesTabShown()) << "in a level nothing fills the hero page: no tab leads to it";
    shop->DirectShowShopHero();
    EXPECT_STREQ(shop->page(), "booster");
    for (auto& p : gc->players) EXPECT_TRUE(p->movement->freeze);
    // Taken with the shop already open, so the two seconds that follow must add nothing to it.
    int clock = gc->gameTimeRun;
    RunFor(2.0f);
    EXPECT_EQ(gc->gameTimeRun, clock) << "the play clock stands while the shop is open";
    Press("ShopAll/PanelAll/Frame/ButtonBack");
    EXPECT_FALSE(shop->isOpen());
    EXPECT_TRUE(gc->lbTimeCount->gameObject()->activeSelf()) << "a countdown before play resumes";
    RunFor(3.1f);
    for (auto& p : gc->players) EXPECT_FALSE(p->movement->freeze);
}

// A step of 1 must show within a frame, while a step of 1000 must be seen on its way: strictly
// between 101 and 1101 after 0.1 s, and arrived after 0.2 s more.
TEST_F(BoosterShopTest, TheCounterRunsToANewBalance) {
    store().SetInt("Coin", 100);
    StartLevel();
    ShopAllUI::instance()->ShowShopAll();
    Frames(2);
    screens::CoinShowUI* counter = ShopAllUI::instance()->coinUI->coinShow.get();
    EXPECT_EQ(counter->coinShow, 100);
    gd_->SetCoin(101);
    Frames(1);
    EXPECT_EQ(counter->coinShow, 101) << "one coin shows in the next frame";
    gd_->SetCoin(1101);
    RunFor(0.1f);
    EXPECT_GT(counter->coinShow, 101);
    EXPECT_LT(counter->coinShow, 1101);
    RunFor(0.2f);
    EXPECT_EQ(counter->coinShow, 1101);
    EXPECT_EQ(counter->lbCoin->text, "[b]1101");
}

// The game bought a booster and was killed before it could exit: the purchase is kept.
TEST(BoosterShopProcessTest, APurchaseSurvivesKillNine) {
    // The game runs on its own copy of the assets, so the level table written below never lands in
    // the source tree.
    testsupport::TempDir dir;
    std::filesystem::path assets = dir / "assets";
    std::filesystem::copy(RAGBRAWL_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    if (!std::filesystem::exists(assets / "tables/MapData.json")) {
        nlohmann::json level = {{"prefab", "0"}, {"time", 60}, {"star", {{{"sid", 0}, {"number", 0}}, {{"sid", 1}, {"number", 0}}, {{"sid", 2}, {"number", 50}}}},
                                {"players", {{{"color", "00aaff"}, {"costume", 5}, {"weapon", -1}, {"positionid", 0}, {"hp", 100}}}},
                                {"boss", {{{"status", 1}, {"order", 0}, {"color", "aa2222"}, {"costume", 0}, {"weapon", -1}, {"positionid", -1}, {"hp", 30}, {"difficult", 0}, {"money", 10}}}},
                                {"weapons", nlohmann::json::array()}};
        // Worlds hold levels, so the one level is wrapped in two arrays and "play 0 0" finds it.
        // The temporary stream closes at the end of this statement, which puts the file on disk
        // before the child starts.
        std::ofstream(assets / "tables/MapData.json") << nlohmann::json::array({nlohmann::json::array({level})}).dump();
    }
    std::string data = (dir / "data").string();
    // Both runs share these arguments: the second one can only see the purchase through the same
    // data directory.
    std::vector<std::string> base = {"--headless", "--assets", assets.string(), "--data-dir", data};

    int out[2];
    ASSERT_EQ(pipe(out), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe, which is how the parent learns that the
        // purchase has happened.
        dup2(out[1], 1);
        close(out[0]);
        std::vector<std::string> args = base;
        // The long wait at the end keeps the game alive after buying, so the kill meets a running
        // process and not one that has already exited.
        args.insert(args.end(), {"--realtime", "--run",
                                 "kv set Coin 500 int; kv set HealBooster 0 int; play 0 0; shop open; shop buy 0; wait 600"});
        // execv takes a null-terminated array of mutable pointers. They point into prog and args,
        // which must stay unchanged until the call.
        std::vector<char*> argv;
        std::string prog = RAGBRAWL_BINARY;
        argv.push_back(prog.data());
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        // Reached only when execv fails. _exit ends the child at once, so it does not go on
        // running the parent's tests.
        _exit(127);
    }
    // The parent gives up its write end; otherwise read would never report the end of the pipe
    // once the child is gone, and the loop below would hang.
    close(out[1]);
    std::string seen;
    char buf[4096];
    ssize_t n;
    // The message may arrive split over several reads, so the search runs over everything
    // collected so far. The loop also ends when the child closes the pipe or read fails.
    while (seen.find("shop: bought") == std::string::npos && (n = read(out[0], buf, sizeof buf)) > 0)
        seen.append(buf, static_cast<size_t>(n));
    // SIGKILL cannot be caught, so no exit handler gets a chance to save. waitpid then makes sure
    // the process is gone before the next run opens its data.
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    close(out[0]);
    ASSERT_NE(seen.find("shop: bought"), std::string::npos) << seen;

    std::vector<std::string> args = base;
    args.insert(args.end(), {"--run", "data dump"});
    auto run = testsupport::RunGame(args);
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json saved;
    for (const std::string& line : testsupport::Lines(run.out))
        if (!line.empty() && line[0] == '{') saved = nlohmann::json::parse(line);
    // Started with 500 coins and no heal boosters: one purchase at 120 leaves 380 coins and 1
    // booster.
    EXPECT_EQ(saved["GameData"]["HealBooster"], 1);
    EXPECT_EQ(saved["GameData"]["Coin"], 500 - 120);
}

}  // namespace
