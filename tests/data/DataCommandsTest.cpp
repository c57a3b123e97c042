// The data console commands in the real game program.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;
using testsupport::Lines;
using testsupport::RunGame;

// The first three rank above LANG, so they are emptied to let LANG alone decide, whatever the
// machine running the tests has set.
const std::vector<std::string> kEnglishDesktop = {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=en_US.UTF-8"};

// Each call is a new process. The data folder is what links two runs, which lets the tests below
// check what was really saved.
testsupport::GameRun RunScript(const testsupport::TempDir& dir, const std::string& script,
                         const std::vector<std::string>& env = kEnglishDesktop) {
    return RunGame({"--headless", "--data-dir", dir.path().string(), "--run", script}, env);
}

TEST(DataCommandsTest, AFreshSaveShowsANewPlayer) {
    testsupport::TempDir dir;
    auto run = RunScript(dir, "data dump");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(Lines(run.out).size(), 1u) << run.out;
    json dump = json::parse(Lines(run.out)[0]);
    // An object inside one more pair of braces makes a list with one entry. The empty list needs
    // json::array(), since bare braces would give null.
    json expected = {
        {"Coin", 0},
        {"HealBooster", 1},
        {"ShieldBooster", 1},
        {"BuffBooster", 1},
        {"WeaponBooster", 1},
        {"HeroUnlocks", json::array()},
        {"WorldUnlocks", {{{"world", 0}, {"level", 0}}}},
        {"PrefabUnlocks", {0}},
        {"LevelStars", {{{"world", 0}, {"level", 0}, {"star", 0}}}},
        {"EndlessBest", 0},
        {"Tutorial", 0},
        {"LastTimeFreeSpin", 0.0},
        {"DoneTutorialFirstTime", false},
        {"CurrentDailyBonus", "05:10:2021:0"},
        {"DailyMissionDay", "5:10:2021"},
        {"Language", 0},
    };
    // Just the listed keys are compared, so the dump may hold more. A key missing from it reads as
    // null and fails.
    for (auto& [key, value] : expected.items()) EXPECT_EQ(dump["GameData"][key], value) << key;
    EXPECT_EQ(dump["GameData"]["LanguageList"].size(), 3u);
    EXPECT_EQ(dump["GameData"]["dailymissions"].size(), 6u);
    EXPECT_EQ(dump["GameData"]["dailymissions"][1]["id"], "HIT_HEAD");
    EXPECT_EQ(dump["GameData"]["dailymissions"][1]["amount"], 0);
    EXPECT_EQ(dump["GameData"]["dailymissions"][1]["lastStage"], -1);
    json config = {
        {"UsingHero", -1}, {"Sound", 1.0}, {"Music", 1.0}, {"Particles", true}, {"Control", 1},
        {"CurrentHighestWorld", 0}, {"CurrentHighestLevel", 0}, {"SelectingMode", "NORMAL"},
    };
    for (auto& [key, value] : config.items()) EXPECT_EQ(dump["GameConfig"][key], value) << key;
}

// The first run writes raw save texts and the second shows them as lists: a dash parts the entries
// and colons the fields, so 3:2:1 is id 3 with health level 2 and damage level 1.
TEST(DataCommandsTest, TheDumpFollowsTheSave) {
    testsupport::TempDir dir;
    auto set = RunScript(dir, "kv set HeroUnlocks 3:2:1-5:0:0 text; kv set Coin 250 int; kv set LevelStars 0:0:3-0:1:2 text");
    ASSERT_EQ(set.status, 0) << set.err;
    auto run = RunScript(dir, "data dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json dump = json::parse(Lines(run.out).at(0))["GameData"];
    EXPECT_EQ(dump["Coin"], 250);
    EXPECT_EQ(dump["HeroUnlocks"], json::parse(R"([{"id":3,"healthLevel":2,"damageLevel":1},
                                                   {"id":5,"healthLevel":0,"damageLevel":0}])"));
    EXPECT_EQ(dump["LevelStars"][1], json::parse(R"({"world":0,"level":1,"star":2})"));
}

// Both runs have an English desktop, so Russian in the second shows that the saved index 1
// outranks it. The {0} is printed as it stands, with no number filled in.
TEST(DataCommandsTest, AChosenLanguageHoldsInTheNextRun) {
    testsupport::TempDir dir;
    auto first = RunScript(dir, "text win; kv set Language 1 int");
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(Lines(first.out), (std::vector<std::string>{"Victory!"}));
    auto second = RunScript(dir, "text win; text mapdonein");
    ASSERT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(Lines(second.out), (std::vector<std::string>{"Победа!", "Победи быстрее, чем за {0} сек."}));
}

// With nothing saved the desktop decides, and the choice is stored: the script reads back index 2
// without having set it.
TEST(DataCommandsTest, TheDesktopLanguageIsTheFirstChoice) {
    testsupport::TempDir dir;
    auto run = RunScript(dir, "text win; kv get Language", {"LANGUAGE=", "LC_ALL=", "LC_MESSAGES=", "LANG=vi_VN.UTF-8"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"Chiến thắng!", "2"}));
}

// A bad command ends the run with status 2 and names the trouble on the error stream; a bare
// "text" gets its usage.
TEST(DataCommandsTest, BadArgumentsFailTheScript) {
    testsupport::TempDir dir;
    struct Case {
        const char* script;
        const char* mentions;
    } cases[] = {
        {"text nosuchkey", "nosuchkey"},
        {"text", "text KEY"},
        {"data load", "load"},
        {"clock set 31/02/2026 10:00:00", "31/02/2026"},
    };
    for (const Case& c : cases) {
        auto run = RunScript(dir, c.script);
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.script << ": " << run.err;
    }
}

TEST(DataCommandsTest, TheClockCanBeHeld) {
    testsupport::TempDir dir;
    auto run = RunScript(dir, "clock set 31/12/2026 23:59:30; clock device");
    ASSERT_EQ(run.status, 0) << run.err;
    auto lines = Lines(run.out);
    // The second line depends on the device's own time, so just its presence is checked.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "31/12/2026 23:59:30");
}

}  // namespace
