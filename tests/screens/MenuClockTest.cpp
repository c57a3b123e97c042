// The daily reward, the daily missions and the free spin against the calendar and the play
// clock, driven by the console's `clock` and the save.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// Puts the save past the first tutorial. It ends in "; " so that a test can append its own
// commands directly.
const char* kDone = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; ";
}

// Each case gets its own MenuRun and so its own save. The stored days are written in one start,
// and a second start sets the clock and dumps the menu before and after Escape.
TEST(MenuClockTest, DailyRewardAndMissionsFollowTheCalendar) {
    struct Case {
        const char* name;
        // Day, month, year of the last collection, then the index of the reward due next.
        // Collecting writes today's date and the next index: 1:12:2026:2 on the 23rd pays reward
        // 2, 200 coins, and becomes 23:12:2026:3. After index 4 comes 0.
        const char* record;    // DailyBonus before
        const char* goalDay;   // DailyGoalDay before
        const char* now;       // the clock at the start
        // Extra environment for the game process. The last case uses it to send the time request
        // to a local port, and the reward must still be offered.
        std::vector<std::string> env;
        bool offered;
        int today;
        int coins;             // after pressing collect
        const char* recordAfter;
        // The count falls to 0 only when the clock is on a later day than the stored one. With the
        // clock moved back to the 20th it stays 7, just as on the same day.
        int killsAfter;        // the campaign-kill goal, 7 before
    } cases[] = {
        {"new day", "1:12:2026:2", "22:12:2026", "23/12/2026 10:00:00", {}, true, 2, 200, "23:12:2026:3", 0},
        {"same day", "23:12:2026:3", "23:12:2026", "23/12/2026 22:30:00", {}, false, 0, 0, "23:12:2026:3", 7},
        {"clock moved back", "23:12:2026:3", "23:12:2026", "20/12/2026 09:00:00", {}, false, 0, 0, "23:12:2026:3", 7},
        {"last day wraps", "22:12:2026:4", "22:12:2026", "23/12/2026 00:00:01", {}, true, 4, 500, "23:12:2026:0", 0},
        {"skipped days keep the cycle", "1:1:2026:1", "1:1:2026", "23/12/2026 12:00:00", {}, true, 1, 150, "23:12:2026:2", 0},
        {"unreadable record starts the cycle", "garbage", "22:12:2026", "23/12/2026 12:00:00", {}, true, 0, 100,
         "23:12:2026:1", 0},
        {"no web date", "1:12:2026:0", "1:12:2026", "23/12/2026 12:00:00", {"RAGBRAWL_TIME_SERVER=http://127.0.0.1:9/"},
         true, 0, 100, "23:12:2026:1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun game;
        game.Setup(std::string(kDone) + "kv set DailyBonus " + c.record + " text; kv set DailyGoalDay " + c.goalDay +
                   " text; kv set KILL_CAMPAIGN_MODE 7 int");
        std::string now = c.now;
        // Escape collects an offered reward (and closes the hero offer otherwise).
        auto run = game.Run("clock set " + now + "; frames 12; dump; key escape tap; wait 1.5; dump; data dump",
                            c.env);
        ASSERT_EQ(run.status, 0) << run.err;
        auto menus = MenuRun::Dumps(run.out, "menu");
        // Two `dump` commands give two entries. The `data dump` line has no "menu" key, so Dumps
        // leaves it out.
        ASSERT_EQ(menus.size(), 2u);
        const json& before = menus[0]["menu"];
        EXPECT_EQ(before["daily"]["offered"], c.offered);
        // `today` is compared only when a reward is offered; in the other cases its 0 is a filler.
        if (c.offered) {
            EXPECT_EQ(before["daily"]["today"], c.today);
            EXPECT_EQ(before["depth"], 1);
            EXPECT_EQ(menus[1]["menu"]["daily"]["offered"], false);
            EXPECT_EQ(menus[1]["menu"]["depth"], 1);  // the hero offer follows the reward
            EXPECT_EQ(menus[1]["menu"]["open"], json::array({"main", "saleOff"}));
        }
        // This holds for the cases without an offer too: Escape then closes only the hero offer,
        // so the record and the coins must be unchanged.
        EXPECT_EQ(menus[1]["menu"]["daily"]["record"], c.recordAfter);
        EXPECT_EQ(menus[1]["menu"]["missions"]["goals"][0]["amount"], c.killsAfter);
        auto data = MenuRun::Dumps(run.out, "GameData");
        ASSERT_EQ(data.size(), 1u);
        EXPECT_EQ(data[0]["GameData"]["Coin"], c.coins);
    }
}

TEST(MenuClockTest, DailyRewardIsOfferedOncePerDay) {
    MenuRun game;
    game.Setup(std::string(kDone) + "kv set DailyBonus 1:12:2026:0 text");
    auto first = game.Run("clock set 23/12/2026 10:00:00; frames 12; press ButtonCollect; wait 1.5; dump");
    ASSERT_EQ(first.status, 0) << first.err;
    // This is a new process on the same save, so the first dump shows that the record outlived the
    // run that collected it. The clock then moves to the next day and `scene menu` opens the menu
    // again, which makes the offer come back.
    auto again = game.Run("clock set 23/12/2026 18:00:00; frames 12; dump; clock set 24/12/2026 08:00:00; scene menu; "
                          "frames 3; dump");
    ASSERT_EQ(again.status, 0) << again.err;
    auto menus = MenuRun::Dumps(again.out, "menu");
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_FALSE(menus[0]["menu"]["daily"]["offered"].get<bool>());
    EXPECT_TRUE(menus[1]["menu"]["daily"]["offered"].get<bool>());
    // The first run took reward 0, so the next one due is index 1.
    EXPECT_EQ(menus[1]["menu"]["daily"]["today"], 1);
}

namespace {
// Reads the table from the source assets, so the expected prizes and price follow the data and
// need no change here when it is rebalanced.
json SpinTable() {
    std::ifstream in(std::string(RAGBRAWL_SOURCE_ASSETS) + "/tables/LuckySpin.json");
    return json::parse(in);
}

// The change a slot's prize makes to coins and to each booster count.
void ExpectPaid(const json& before, const json& after, const json& slot, int coinsSpent) {
    std::string type = slot["type"];
    int n = slot["num"];
    // The price and the prize meet in one coin difference: a COIN slot of 200 on a spin costing
    // 150 must show +50, and any other prize must show -150.
    auto delta = [&](const char* key) { return after[key].get<int>() - before[key].get<int>(); };
    EXPECT_EQ(delta("Coin"), (type == "COIN" ? n : 0) - coinsSpent) << type;
    bool all = type == "ALLBOOSTER";
    // The conditional binds weaker than ||, so this reads as (HEALTH or ALLBOOSTER) ? n : 0.
    // ALLBOOSTER pays n of each of the four boosters.
    EXPECT_EQ(delta("HealBooster"), type == "HEALTH" || all ? n : 0) << type;
    EXPECT_EQ(delta("ShieldBooster"), type == "SHIELD" || all ? n : 0) << type;
    EXPECT_EQ(delta("BuffBooster"), type == "BUFF" || all ? n : 0) << type;
    EXPECT_EQ(delta("WeaponBooster"), type == "WEAPON" || all ? n : 0) << type;
}

// The wheel stops with the drawn slot under the pointer, within the jitter and the last creep.
void ExpectStoppedOn(const json& spin) {
    int slots = spin["slots"];
    int prize = spin["lastPrize"];
    // Slot p rests under the pointer at p * 360 / slots degrees. With 8 slots, prize 2 belongs at
    // 90; a wheel at 448 leaves 358, which the remainder turns into -2, within the limit of 9.
    // Plain subtraction would see a large error there and would also count whole turns.
    double angle = spin["wheelAngle"].get<double>() - prize * 360.0 / slots;
    double off = std::remainder(angle, 360.0);
    EXPECT_LT(std::fabs(off), 9.0) << "prize " << prize << " at " << spin["wheelAngle"];
}
}  // namespace

TEST(MenuClockTest, FreeSpinComesWithThePlayClockAndRestartsIt) {
    json table = SpinTable();
    MenuRun game;
    // A reward date in 2999 is ahead of any clock the run will have, so no daily reward opens over
    // the menu and ButtonLater meets the hero offer.
    game.Setup(std::string(kDone) + "kv set DailyBonus 1:1:2999:0 text");
    // The stored time is reset at every start: a free turn then needs the whole period; the save
    // is set 6 s short of it once the menu runs.
    auto run = game.Run(
        "frames 12; press ButtonLater; dump; kv set LastTimeFreeSpin -1194 float; wait 2; dump; wait 6; dump; data dump; "
        "press ButtonSpinNow; frames 2; press ButtonSpinFree; frames 2; dump; wait 12; dump; data dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto menus = MenuRun::Dumps(run.out, "menu");
    // The five dumps are: the fresh start, 2 s after the stored time was changed, 8 s after it,
    // the wheel turning, and the wheel at rest.
    ASSERT_EQ(menus.size(), 5u);
    EXPECT_EQ(menus[0]["menu"]["spin"]["freeTurns"], 0);
    EXPECT_GT(menus[0]["menu"]["spin"]["secondsLeft"].get<int>(), 1190);
    EXPECT_EQ(menus[1]["menu"]["spin"]["freeTurns"], 0);
    EXPECT_GT(menus[1]["menu"]["spin"]["secondsLeft"].get<int>(), 0);
    const json& ready = menus[2]["menu"];
    EXPECT_EQ(ready["spin"]["freeTurns"], 1);
    EXPECT_LE(ready["spin"]["secondsLeft"].get<int>(), 0);
    // The script has pressed nothing since ButtonLater, so the popup has opened by itself when the
    // turn became free.
    EXPECT_EQ(ready["open"], json::array({"main", "spinPopup"}));
    EXPECT_TRUE(menus[3]["menu"]["spin"]["spinning"].get<bool>());
    EXPECT_EQ(menus[3]["menu"]["spin"]["freeTurns"], 0);
    const json& done = menus[4]["menu"]["spin"];
    EXPECT_FALSE(done["spinning"].get<bool>());
    // -1 means that no spin has paid yet. The value indexes the slot table below, so the test has
    // to stop here if it is negative.
    ASSERT_GE(done["lastPrize"].get<int>(), 0);
    ExpectStoppedOn(done);
    auto data = MenuRun::Dumps(run.out, "GameData");
    ASSERT_EQ(data.size(), 2u);
    ExpectPaid(data[0]["GameData"], data[1]["GameData"], table["slots"][done["lastPrize"].get<int>()], 0);
    // The countdown starts again from the end of the free spin.
    float last = data[1]["GameData"]["LastTimeFreeSpin"];
    // The stored time is later than the dump taken while the wheel was turning, so it is written
    // at the stop and not at the press.
    EXPECT_GT(last, menus[3]["time"].get<float>());
    EXPECT_GT(done["secondsLeft"].get<int>(), 1180);
}

TEST(MenuClockTest, PaidSpinsCostTheirPriceAndLeaveTheFreeTurnClockAlone) {
    json table = SpinTable();
    int price = table["spinPrice"];
    struct Case {
        int coins;
        // The purse must hold more than the price: with exactly the price the wheel stays still
        // and the coins are kept.
        bool spins;
    } cases[] = {{price, false}, {price + 1, true}};
    for (const Case& c : cases) {
        MenuRun game;
        game.Setup(std::string(kDone) + "kv set DailyBonus 1:1:2999:0 text; kv set Coin " + std::to_string(c.coins) +
                   " int");
        // The first `data dump` comes before ButtonSpinCoin, so the difference between the two
        // saves contains both the price and the prize.
        auto run = game.Run("frames 12; press ButtonLater; press ButtonLuckySpin; frames 2; data dump; "
                            "press ButtonSpinCoin; wait 12; dump; data dump");
        ASSERT_EQ(run.status, 0) << run.err;
        auto data = MenuRun::Dumps(run.out, "GameData");
        ASSERT_EQ(data.size(), 2u);
        json spin = MenuRun::Dumps(run.out, "menu").back()["menu"]["spin"];
        if (!c.spins) {
            EXPECT_EQ(spin["lastPrize"], -1);
            EXPECT_EQ(data[1]["GameData"]["Coin"], c.coins);
            continue;
        }
        ASSERT_GE(spin["lastPrize"].get<int>(), 0);
        ExpectStoppedOn(spin);
        ExpectPaid(data[0]["GameData"], data[1]["GameData"], table["slots"][spin["lastPrize"].get<int>()], price);
        // The start of the run reset this to 0, and a paid spin must not write it.
        EXPECT_EQ(data[1]["GameData"]["LastTimeFreeSpin"], 0.0);
    }
}
