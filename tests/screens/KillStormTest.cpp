// The game is killed (SIGKILL) at random moments while it buys, upgrades, wins and claims. Each
// time, the next start must find a state that a whole run of the same actions passes through:
// never coins gone with nothing bought, never a level opened without the star of the one before.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
using Clock = std::chrono::steady_clock;

// Starts the game on the save with the script, kills it after `delay` (never, when negative: the
// run ends by itself), and waits for it.
void RunAndKillAfter(MenuRun& game, const std::string& script, std::chrono::microseconds delay) {
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 1);
        dup2(devnull, 2);
        std::string prog = RAGBRAWL_BINARY;
        std::vector<std::string> args = {prog, "--headless", "--seed", "11", "--data-dir", (game.data() / "save").string(),
                                         "--assets", game.assets(), "--run", script};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        _exit(127);
    }
    if (delay.count() >= 0) {
        std::this_thread::sleep_for(delay);
        kill(pid, SIGKILL);
    }
    waitpid(pid, nullptr, 0);
}

json SavedProgress(MenuRun& game) {
    auto run = game.Run("data dump; save");
    EXPECT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "GameData");
    if (dumps.empty()) return {};
    EXPECT_NE(run.out.find("\"movedAside\":\"\""), std::string::npos) << "the kill damaged the save: " << run.out;
    return dumps.back()["GameData"];
}

// Every unlocked level after the first of its world follows a level with a star.
void ExpectAStarForEveryUnlock(const json& gd) {
    std::set<std::pair<int, int>> starred;
    for (const json& s : gd["LevelStars"])
        if (s["star"].get<int>() > 0) starred.insert({s["world"].get<int>(), s["level"].get<int>()});
    for (const json& w : gd["WorldUnlocks"]) {
        int world = w["world"].get<int>(), level = w["level"].get<int>();
        if (world == 0 && level > 0) {
            EXPECT_TRUE(starred.count({world, level - 1})) << "level " << level << " open without a star: " << gd.dump();
        }
    }
}
}  // namespace

TEST(KillStormTest, EveryKillLeavesAStateAWholeRunPassesThrough) {
    const std::string start = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set Coin 100000 int; ";
    auto repeat = [](const std::string& s, int n) {
        std::string out;
        for (int i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::string menu = "frames 12; ";
    struct Case {
        const char* name;
        std::string setup;
        std::string actions;  // "data dump" after each step marks the states a whole run passes
        std::function<json(const json&)> state;
    } cases[] = {
        {"booster buys",
         "kv set HealBooster 0 int; kv set ShieldBooster 0 int; kv set BuffBooster 0 int; kv set WeaponBooster 0 int",
         "play 0 0; frames 30; shop open; data dump; " + repeat("shop buy 0; data dump; shop buy 1; data dump; shop buy 2; data dump; shop buy 3; data dump; ", 6),
         [](const json& gd) {
             return json{gd["Coin"], gd["HealBooster"], gd["ShieldBooster"], gd["BuffBooster"], gd["WeaponBooster"]};
         }},
        {"hero bought and upgraded", "",
         menu + "press ButtonHeroes; frames 2; data dump; press ButtonBuyCoin; frames 2; data dump; " +
             repeat("press ButtonUpgradeHealth; frames 1; data dump; press ButtonUpgradeDamage; frames 1; data dump; ", 4),
         [](const json& gd) { return json{gd["Coin"], gd["HeroUnlocks"]}; }},
        // Coins for the kill land a moment before the win: the level's result is what is checked.
        {"level won", "", "data dump; play 0 0; wait 4; damage 1 100000; wait 3; data dump",
         [](const json& gd) { return json{gd["WorldUnlocks"], gd["LevelStars"]}; }},
        {"daily bonus claimed", "; kv set DailyBonus 1:1:2020:4 text", "data dump; frames 12; press ButtonCollect; frames 2; data dump",
         [](const json& gd) { return json{gd["Coin"], gd["CurrentDailyBonus"]}; }},
    };
    std::mt19937 random(27);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A whole run, for the states it passes through and how long it takes.
        std::set<json> passed;
        Clock::duration whole{};
        {
            MenuRun game;
            game.Setup(start + c.setup);
            auto began = Clock::now();
            auto run = game.Run(c.actions);
            whole = Clock::now() - began;
            ASSERT_EQ(run.status, 0) << run.err;
            for (const json& d : MenuRun::Dumps(run.out, "GameData")) passed.insert(c.state(d["GameData"]));
            ASSERT_GE(passed.size(), 2u) << "the actions changed nothing";
        }
        auto span = std::chrono::duration_cast<std::chrono::microseconds>(whole).count();
        std::uniform_int_distribution<long long> when(0, span + span / 5);
        std::set<json> seen;
        const int kills = 12;
        for (int kill = 0; kill < kills; ++kill) {
            MenuRun game;
            game.Setup(start + c.setup);
            // The first is killed at once and the last not at all, so the storm spans the run.
            long long delay = kill == 0 ? 0 : kill == kills - 1 ? -1 : when(random);
            RunAndKillAfter(game, c.actions, std::chrono::microseconds(delay));
            json gd = SavedProgress(game);
            ASSERT_FALSE(gd.is_null());
            json state = c.state(gd);
            EXPECT_TRUE(passed.count(state)) << "kill " << kill << " left " << state.dump();
            ExpectAStarForEveryUnlock(gd);
            seen.insert(state);
        }
        EXPECT_GE(seen.size(), 2u);
    }
}
