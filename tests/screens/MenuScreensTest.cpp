// The menu scene through the game binary: panels, navigation, layout, clocks and saves.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// A save past the first tutorial, with coins, and the daily reward already taken today.
const char* kPlayer =
    "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set Coin 2600 int; kv set DailyBonus 1:1:2999:0 text";

// Null when the run printed no menu dump, which makes the caller's comparison fail rather than
// calling back() on an empty vector.
json LastMenu(const std::string& out) {
    auto dumps = MenuRun::Dumps(out, "menu");
    return dumps.empty() ? json() : dumps.back()["menu"];
}
}  // namespace

TEST(MenuScreensTest, LoadingScreenReachesTheMenuWithTheDemoFightBehind) {
    MenuRun game;
    // There is no Setup, so this is a first start on an empty save. Two frames in the loading
    // screen is still up; ten more and the menu has taken over.
    auto run = game.Run("frames 2; dump; frames 10; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    // Selects by "scene" because both dumps are wanted, the one from the loading screen too.
    auto dumps = MenuRun::Dumps(run.out, "scene");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["scene"], "loading");
    EXPECT_EQ(dumps[1]["scene"], "menu");
    json menu = dumps[1]["menu"];
    EXPECT_EQ(menu["open"], json::array({"main"}));
    EXPECT_EQ(menu["depth"], 0);
    // A quarter of the volume belongs to the main panel at depth 0. The Escape test below expects
    // 0 as soon as the depth is above that.
    EXPECT_FLOAT_EQ(menu["soundMultiplier"].get<float>(), 0.25f);
    ASSERT_EQ(dumps[1]["fighters"].size(), 2u);
    EXPECT_NE(dumps[1]["fighters"][0]["name"], dumps[1]["fighters"][1]["name"]);
    // A sum of 1 means one fighter carries the flag and the other does not, whichever of them it
    // is.
    EXPECT_EQ(dumps[1]["fighters"][0]["allyFlag"].get<int>() + dumps[1]["fighters"][1]["allyFlag"].get<int>(), 1);
}

// Every panel in every language: nothing off the screen, no label overflowing its box or running
// into other widgets, no stray text over a modal panel, no text at the screen's edge.
TEST(MenuScreensTest, EveryPanelFitsTheScreenInEveryLanguage) {
    // One long walk through the menu with a uicheck at each stop. Every panel has to be closed
    // before the next button is pressed, so a step added here must leave the menu as it found it.
    // The kv set, menu goal, menu offer and menu daily commands bring up states that this save
    // would not show by itself.
    const char* panels =
        "frames 12; uicheck; press ButtonLater; press ButtonSelectLevels; wait 0.5; uicheck; press ButtonSelectWorld; wait 0.3; uicheck; "
        "press LevelsPanel/ButtonBack; press WorldsPanel/ButtonBack; frames 2; press ButtonOptions; frames 2; uicheck; "
        "press ButtonKeys; frames 2; uicheck; press ButtonCloseKeys; press ButtonDisplay; frames 2; uicheck; "
        "press ButtonCloseDisplay; press ButtonCloseOptions; frames 2; "
        "press ButtonHeroes; frames 3; uicheck; kv set HeroUnlocks 0:0:0 text; press ButtonHero0; frames 2; uicheck; "
        "press HeroShopPanel/ButtonBack; press ButtonLuckySpin; frames 2; uicheck; press ButtonSpinCoin; wait 10; "
        "uicheck; press ButtonClosePrize; press LuckySpinPanel/ButtonBack; press ButtonBoosters; frames 2; uicheck; "
        "key escape tap; frames 2; "
        "menu goal 0 12; press ButtonDailyMissions; frames 2; uicheck; press DailyMissionPanel/ButtonBack; "
        "menu offer; frames 2; uicheck; press ButtonLater; kv set DailyBonus 1:1:2020:3 text; menu daily; frames 2; "
        "uicheck; press ButtonCollect; wait 1.2; key escape tap; frames 2; uicheck";
    // Equals the number of uicheck commands in the script above and has to change with them.
    // Without it, a run that printed fewer checks than expected would still pass.
    const int kChecks = 15;
    // The window sizes the HUD is checked on too: 16:9, 4:3 and 21:9.
    for (const char* size : {"1280x720", "1024x768", "1680x720"})
    for (int lang = 0; lang < 3; ++lang) {
        // Three sizes times three languages make nine combinations, each with a save of its own,
        // so nothing bought or claimed in one walk carries over to the next.
        SCOPED_TRACE(size);
        MenuRun game;
        game.Setup(std::string(kPlayer) + "; kv set Language " + std::to_string(lang) + " int");
        // Read by Run when it builds the arguments, so it affects the run below but not the Setup
        // before it.
        game.size = size;
        auto run = game.Run(panels);
        ASSERT_EQ(run.status, 0) << run.err;
        int checks = 0;
        for (const std::string& line : testsupport::Lines(run.out)) {
            // rfind with position 0 is a prefix test.
            if (line.rfind("uicheck: ", 0) != 0) continue;
            // A check ends in a summary line with the number of problems. Any other line with the
            // prefix describes a single problem and is reported as a failure with its own text, so
            // the log tells what is wrong and not just how much.
            if (line.find(" problems") != std::string::npos) {
                ++checks;
                EXPECT_EQ(line, "uicheck: 0 problems") << "language " << lang << ", check " << checks;
            } else {
                ADD_FAILURE() << "language " << lang << ": " << line;
            }
        }
        EXPECT_EQ(checks, kChecks) << "language " << lang;
    }
}

TEST(MenuScreensTest, EscapeBacksOutPanelByPanelThenAsksToQuit) {
    MenuRun game;
    game.Setup(kPlayer);
    // The first five dumps follow Escape from the key page down to the main panel, into the quit
    // question and out of it again. The last three do the same from the level grid through the
    // world list. The frames after each tap let the menu act on it before it is dumped.
    auto run = game.Run(
        "frames 12; press ButtonLater; press ButtonOptions; frames 2; press ButtonKeys; frames 2; dump; key escape tap; "
        "frames 2; dump; "
        "key escape tap; frames 2; dump; key escape tap; frames 2; dump; key escape tap; frames 2; dump; "
        "press ButtonSelectLevels; wait 0.3; press ButtonSelectWorld; wait 0.3; dump; key escape tap; frames 2; dump; "
        "key escape tap; frames 2; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "menu");
    // Also keeps the loop below inside steps, which has eight entries.
    ASSERT_EQ(dumps.size(), 8u);
    // Options and keys stack on top of the main panel, so each adds an entry and a level of depth.
    // The level grid and the world list take the place of the main panel and both count as depth
    // 1.
    struct Step {
        json open;
        int depth;
    } steps[] = {{{"main", "options", "keys"}, 2}, {{"main", "options"}, 1}, {{"main"}, 0}, {{"main", "quit"}, 1},
                 {{"main"}, 0},                  {{"levels"}, 1},           {{"worlds"}, 1}, {{"main"}, 0}};
    for (size_t i = 0; i < dumps.size(); ++i) {
        EXPECT_EQ(dumps[i]["menu"]["open"], steps[i].open) << "step " << i;
        EXPECT_EQ(dumps[i]["menu"]["depth"], steps[i].depth) << "step " << i;
        EXPECT_FLOAT_EQ(dumps[i]["menu"]["soundMultiplier"].get<float>(), steps[i].depth == 0 ? 0.25f : 0.0f);
    }
}

TEST(MenuScreensTest, ExitButtonQuitsTheGame) {
    MenuRun game;
    auto run = game.Run("frames 12; press ButtonExit; frames 5; wait 600");
    EXPECT_EQ(run.status, 0) << run.err;
    // Quitting ends the run long before the wait is over.
    auto dumps = MenuRun::Dumps(run.out, "scene");
    EXPECT_TRUE(dumps.empty());
}

TEST(MenuScreensTest, WorldsUnlockOnlyWithMoreCoinsThanThePrice) {
    // The two balances sit on either side of the limit. World 1 costs 500, as 501 leaves 1, yet
    // exactly 500 coins are refused and stay untouched.
    struct Case {
        int coins;
        bool unlocked;
        int coinsAfter;
    } cases[] = {{500, false, 500}, {501, true, 1}};
    for (const Case& c : cases) {
        MenuRun game;
        // Written out instead of using kPlayer, which brings 2600 coins of its own.
        game.Setup("kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text; "
                   "kv set Coin " + std::to_string(c.coins) + " int");
        // The first tap on a world that is not centred only centres it; the second tries the unlock.
        auto run = game.Run("frames 12; press ButtonSelectLevels; wait 0.5; press World1; wait 1; dump; press World1; "
                            "frames 3; data dump; dump");
        ASSERT_EQ(run.status, 0) << run.err;
        auto menus = MenuRun::Dumps(run.out, "menu");
        // The script prints two menu dumps and one data dump into the same output; the key given
        // to Dumps tells them apart.
        ASSERT_EQ(menus.size(), 2u);
        // Proves that the first tap did its centring, so the second one really tries the unlock.
        EXPECT_EQ(menus[0]["menu"]["centredWorld"], 1);
        auto data = MenuRun::Dumps(run.out, "GameData");
        ASSERT_EQ(data.size(), 1u);
        const json& gd = data[0]["GameData"];
        // The unlocks are a list of entries with a world number, so the world has to be searched
        // for. A refused unlock leaves no entry for world 1.
        bool unlocked = false;
        for (const auto& w : gd["WorldUnlocks"]) unlocked = unlocked || w["world"] == 1;
        EXPECT_EQ(unlocked, c.unlocked) << gd["WorldUnlocks"];
        EXPECT_EQ(gd["Coin"], c.coinsAfter);
    }
}

TEST(MenuScreensTest, LevelGridShowsStarsAndLocks) {
    MenuRun game;
    // The star entries read world:level:stars and are joined by a dash, all counted from 0, while
    // the widgets count levels from 1. So 0:0:3 gives Level1 three stars, 0:1:1 gives Level2 one,
    // and the unlock 0:2 reaches as far as Level3.
    game.Setup(std::string(kPlayer) + "; kv set WorldUnlocks 0:2 text; kv set LevelStars 0:0:3-0:1:1 text");
    auto run = game.Run("frames 12; press ButtonSelectLevels; wait 0.5; press ButtonSelectWorld; wait 0.3; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json last = MenuRun::Dumps(run.out, "ui").back();
    // Matches the end of the path, so the checks do not depend on the panels above the grid. A
    // widget missing from the dump counts as not shown.
    auto shown = [&](const std::string& end) {
        for (const auto& w : last["ui"]["widgets"])
            if (w["path"].get<std::string>().ends_with(end)) return true;
        return false;
    };
    // Stars are numbered from 0, so Star2 is the third one and stands for a full score.
    EXPECT_TRUE(shown("Level1/Star2"));
    EXPECT_TRUE(shown("Level2/Star0"));
    EXPECT_FALSE(shown("Level2/Star1"));
    EXPECT_FALSE(shown("Level3/Star0"));
    EXPECT_FALSE(shown("Level3/Locker/Lock"));  // level 3 is the highest unlocked
    EXPECT_TRUE(shown("Level4/Locker/Lock"));
    EXPECT_FALSE(shown("Level1/Locker/Lock"));
    EXPECT_EQ(last["menu"]["selectedWorld"], 0);
}

TEST(MenuScreensTest, ComingBackFromARunOpensWhereThePlayerLeft) {
    // A selectedWorld of -1 goes with every case that does not land in a level grid.
    struct Case {
        const char* mode;
        json open;
        int selectedWorld;
    } cases[] = {
        {"normal 2", {"levels"}, 2},
        {"endless", {"main"}, -1},  // the hero offer showed at the first start, not again within 300 s
        {"tryworld 3", {"worlds"}, -1},
        {"tryhero 5", {"main", "heroShop"}, -1},
    };
    for (const Case& c : cases) {
        MenuRun game;
        game.Setup(kPlayer);
        // Simulates the return from a run without playing one: the mode and its number are handed
        // to the menu as if that run had just ended.
        auto run = game.Run(std::string("frames 12; menu return ") + c.mode + "; wait 0.5; dump");
        ASSERT_EQ(run.status, 0) << run.err;
        json menu = LastMenu(run.out);
        EXPECT_EQ(menu["open"], c.open) << c.mode;
        EXPECT_EQ(menu["selectedWorld"], c.selectedWorld) << c.mode;
        if (std::string(c.mode) == "tryhero 5") {
            EXPECT_EQ(menu["heroShop"]["hero"], 0) << "no hero in use";
        }
    }
}

TEST(MenuScreensTest, WorldsListCentresTheFurthestWorldOrTheFirstDuringTheTutorial) {
    // Both cases store 3 as the furthest world, so the tutorial alone decides whether the list
    // centres on 3 or on 0.
    struct Case {
        int tutorial;
        int centred;
    } cases[] = {{-1, 3}, {0, 0}};
    for (const Case& c : cases) {
        MenuRun game;
        // A player who has not done the first tutorial is in it (the menu clears the step once it is done).
        game.Setup(std::string(kPlayer) + "; kv set CurrentHighestWorld 3 int; kv set GameTutorial " +
                   std::to_string(c.tutorial) + " int; kv set TutorialFirstTime " + (c.tutorial < 0 ? "1" : "0") + " int");
        // The sale-off offer waits until the first tutorial is done.
        std::string later = c.tutorial < 0 ? "press ButtonLater; " : "";
        auto run = game.Run("frames 12; " + later + "press ButtonSelectLevels; wait 1; dump");
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(LastMenu(run.out)["centredWorld"], c.centred) << "tutorial step " << c.tutorial;
    }
}

TEST(MenuScreensTest, DailyMissionClaimsPayEveryReachedStage) {
    // Goal 0 (campaign kills): stages 10 25 50 100, rewards 50 100 200 350.
    MenuRun game;
    // No coins are stored, so the balances below consist of claimed rewards alone.
    game.Setup("kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text");
    // With 30 kills the stages at 10 and 25 are reached, and a single claim pays 50 + 100. Another
    // 70 make 100 kills, which reaches 50 and 100, and the next claim pays 200 + 350.
    auto run = game.Run(
        "frames 12; press ButtonLater; menu goal 0 30; frames 2; dump; press ButtonDailyMissions; frames 2; dump; "
        "press Mission1/ButtonClaim; frames 3; dump; menu goal 0 70; frames 2; press Mission1/ButtonClaim; frames 5; dump; "
        "data dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "menu");
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_TRUE(dumps[0]["menu"]["missions"]["badge"].get<bool>());
    // Returns the first widget whose path ends as given, or null when there is none; the last
    // check of this test relies on that null.
    auto widget = [](const json& d, const std::string& end) {
        for (const auto& w : d["ui"]["widgets"])
            if (w["path"].get<std::string>().ends_with(end)) return w;
        return json();
    };
    // A claimable entry comes first; the bar is full at most.
    EXPECT_EQ(widget(dumps[1], "Grid/Mission1/Prog")["text"], "[b][FFFD00FF]30[-]/10");
    EXPECT_FLOAT_EQ(widget(dumps[1], "Mission1/Progress/Fill")["w"].get<float>(), 74 * 3);
    EXPECT_EQ(dumps[2]["menu"]["coins"], 150);
    // After the claim 30 kills fall short of the next stage at 50, so nothing is left to collect
    // and the badge goes out.
    EXPECT_FALSE(dumps[2]["menu"]["missions"]["badge"].get<bool>());
    // The text shows the full count against the next unclaimed stage, so the claim moves it from
    // 10 past 25 to 50.
    EXPECT_EQ(widget(dumps[2], "Grid/Mission1/Prog")["text"], "[b][FFFD00FF]30[-]/50");
    // Stages count from 0, so 1 is the second stage, the one at 25.
    EXPECT_EQ(dumps[2]["menu"]["missions"]["goals"][0]["lastStage"], 1);
    // The last two stages at once: the goal is done and leaves the list.
    EXPECT_EQ(dumps[3]["menu"]["coins"], 150 + 200 + 350);
    EXPECT_TRUE(dumps[3]["menu"]["missions"]["goals"][0]["done"].get<bool>());
    EXPECT_TRUE(widget(dumps[3], "Grid/Mission1/Prog").is_null());
}

TEST(MenuScreensTest, DemoFightersDifferInColourAndShareThreeDifficultyPoints) {
    // The pairing depends on the seed, so several are tried to meet different colours and splits.
    for (int seed : {1, 2, 3, 4, 5, 6}) {
        MenuRun game;
        // Calls RunGame itself because MenuRun::Run has a fixed seed. The second dump comes after
        // heavy damage to fighter 0 and a wait, so the rules are checked again later in the demo.
        auto run = testsupport::RunGame({"--headless", "--seed", std::to_string(seed), "--data-dir",
                                         (game.data() / "save").string(), "--run", "frames 12; dump; damage 0 999; wait 4; dump"});
        ASSERT_EQ(run.status, 0) << run.err;
        for (const json& d : MenuRun::Dumps(run.out, "menu")) {
            const json& demo = d["menu"]["demo"];
            ASSERT_EQ(demo.size(), 2u) << "seed " << seed;
            EXPECT_NE(demo[0]["color"], demo[1]["color"]) << "seed " << seed;
            // The points are shared out, for instance 1 and 2, so one value can't be changed
            // without the other.
            EXPECT_EQ(demo[0]["difficulty"].get<int>() + demo[1]["difficulty"].get<int>(), 3) << "seed " << seed;
            EXPECT_EQ(demo[0]["name"], "Bot1");
            EXPECT_EQ(demo[1]["allyFlag"], 1);
        }
    }
}

namespace menutest {
namespace {

// The first-time menu: only the ways into the first level and out of the game take presses.
TEST(MenuScreensTest, AFirstTimePlayerSeesTheWayInAndTheRestDimmed) {
    // The same buttons are checked on a save before the tutorial and on one past it, which shows
    // that the dimming comes from the tutorial and not from the menu itself.
    struct Case {
        const char* setup;
        bool dimmed;
    } cases[] = {{"kv set TutorialFirstTime 0 int", true}, {kPlayer, false}};
    for (const Case& c : cases) {
        MenuRun game;
        game.Setup(c.setup);
        auto run = game.Run("frames 12; widgets");
        ASSERT_EQ(run.status, 0) << run.err;
        // Looking up a path that was not listed adds it as false, so the EXPECT_TRUE checks below
        // also demand that the button exists.
        std::map<std::string, bool> enabled;
        for (const std::string& line : testsupport::Lines(run.out))
            if (!line.empty() && line[0] == '{') {
                // The widget list is printed as one object per line; objects without an "enabled"
                // field are passed over.
                json w = json::parse(line);
                if (w.contains("enabled")) enabled[w["path"]] = w["enabled"];
            }
        EXPECT_TRUE(enabled["MenuUI/MenuPanel/ButtonContinue"]) << c.setup;
        EXPECT_TRUE(enabled["MenuUI/MenuPanel/ButtonExit"]) << c.setup;
        EXPECT_EQ(enabled["MenuUI/MenuPanel/ButtonEndless"], !c.dimmed) << c.setup;
        EXPECT_EQ(enabled["MenuUI/MenuPanel/ButtonLuckySpin"], !c.dimmed) << c.setup;
        // Language, sound and keys may be what a new player needs before the first fight.
        EXPECT_TRUE(enabled["MenuUI/MenuPanel/ButtonOptions"]) << c.setup;
    }
}

TEST(MenuScreensTest, OptionsWorkBeforeTheTutorialIsDone) {
    MenuRun game;
    game.Setup("kv set TutorialFirstTime 0 int");
    // The language is changed before the key page is opened, so the test also shows that the
    // options panel goes on working after the switch.
    auto run = game.Run("frames 12; press ButtonOptions; frames 2; press ButtonNextLanguage; frames 2; "
                        "press ButtonKeys; frames 2; dump; data dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json menu = LastMenu(run.out);
    EXPECT_EQ(menu["open"], json::array({"main", "options", "keys"}));
    auto data = MenuRun::Dumps(run.out, "GameData");
    // Needed before back(), which must not be called on an empty vector.
    ASSERT_FALSE(data.empty());
    EXPECT_NE(data.back()["GameData"]["Language"], 0);  // the stepper moved off English
}

}  // namespace
}  // namespace menutest
