// Purchases and prizes are in the save the moment they are confirmed: the game is killed with
// SIGKILL right after and the next start still has them.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <functional>
#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// Runs the game in real time, waits for the first `data dump` line after the script's action,
// then kills it. Returns that line's save.
json RunAndKill(MenuRun& game, const std::string& script) {
    // The pipe carries the child's standard output: the game writes to out[1] and the test reads
    // from out[0].
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        // Error output is dropped, so nothing but the game's standard output reaches the pipe.
        int devnull = open("/dev/null", O_WRONLY);
        dup2(devnull, 2);
        std::string prog = RAGBRAWL_BINARY;
        // The long wait at the end keeps the game running after its dump, so it cannot reach a
        // normal exit and save there. That needs --realtime, where 600 s really pass.
        std::vector<std::string> args = {prog,     "--headless", "--realtime", "--seed", "5", "--data-dir",
                                         (game.data() / "save").string(), "--assets", game.assets(), "--run",
                                         script + "; data dump; wait 600"};
        // The pointers lead into the strings of `args`, which must stay unchanged until execv. The
        // list has to end in a null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(prog.c_str(), argv.data());
        // Reached only if execv fails. _exit skips the exit handlers and the buffered output that
        // the child inherited from the test process.
        _exit(127);
    }
    // As long as the parent held its own write end, read would never report the end of output
    // after the game had gone.
    close(out[1]);
    std::string text;
    char buf[4096];
    json seen;
    while (seen.is_null()) {
        pollfd p{out[0], POLLIN, 0};
        // After 60 s without output the loop gives up and `seen` stays null, which the caller's
        // assertion reports.
        if (poll(&p, 1, 60000) <= 0) break;
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        // A line may arrive in pieces, so the whole text is parsed again after each read. Dumps
        // skips a half line, and the next pass finds it complete.
        for (const json& d : MenuRun::Dumps(text, "GameData")) seen = d["GameData"];
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    // Had the game ended before the signal, an ordinary exit could have written the save and the
    // run would prove nothing.
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
    return seen;
}
}  // namespace

TEST(MenuDurabilityTest, ConfirmedPurchasesAndPrizesSurviveAKill) {
    const std::string start =
        "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set Coin 5000 int; kv set DailyBonus 1:1:2999:0 text";
    struct Case {
        const char* name;
        std::string setup;
        std::string action;
        std::function<void(const json&)> check;
    } cases[] = {
        {"hero bought with coins", "", "frames 12; press ButtonLater; press ButtonHeroes; frames 2; press ButtonBuyCoin; frames 2",
         [](const json& gd) {
             // 5000 - 1500 for the hero.
             EXPECT_EQ(gd["Coin"], 3500);
             // Inside the lambda a failed ASSERT leaves only the lambda, which is enough to keep
             // the index below within the array.
             ASSERT_EQ(gd["HeroUnlocks"].size(), 1u);
             EXPECT_EQ(gd["HeroUnlocks"][0]["id"], 0);
         }},
        {"health upgraded", "; kv set HeroUnlocks 0:0:0 text",
         "frames 12; press ButtonLater; press ButtonHeroes; frames 2; press ButtonUpgradeHealth; frames 2",
         [](const json& gd) {
             EXPECT_EQ(gd["Coin"], 4900);
             ASSERT_EQ(gd["HeroUnlocks"].size(), 1u);
             EXPECT_EQ(gd["HeroUnlocks"][0]["healthLevel"], 1);
         }},
        {"world unlocked", "",
         "frames 12; press ButtonLater; press ButtonSelectLevels; wait 0.5; press World1; wait 1; press World1; frames 2",
         [](const json& gd) {
             EXPECT_EQ(gd["Coin"], 4500);
             // World 0 is open from the start, so buying world 1 makes two entries.
             EXPECT_EQ(gd["WorldUnlocks"].size(), 2u);
         }},
        {"daily reward collected", "; kv set DailyBonus 1:1:2020:4 text", "frames 12; press ButtonCollect; frames 2",
         [](const json& gd) {
             EXPECT_EQ(gd["Coin"], 5500);
             // The script sets no clock, so the date part depends on the day of the run and only
             // the tail is checked: the index wraps from 4 to 0.
             EXPECT_EQ(gd["CurrentDailyBonus"].get<std::string>().substr(gd["CurrentDailyBonus"].get<std::string>().size() - 2),
                       ":0");
         }},
        {"spin paid", "", "frames 12; press ButtonLater; press ButtonLuckySpin; frames 2; press ButtonSpinCoin; wait 9",
         [](const json& gd) {
             // Any prize is allowed, since the test asks only whether it was kept.
             int boosters = gd["HealBooster"].get<int>() + gd["ShieldBooster"].get<int>() + gd["BuffBooster"].get<int>() +
                            gd["WeaponBooster"].get<int>();
             // 5000 - 150, plus a coin prize or more boosters than the four of a new save.
             EXPECT_TRUE(gd["Coin"].get<int>() > 4850 || boosters > 4) << gd.dump();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRun game;
        game.Setup(start + c.setup);
        json before = RunAndKill(game, c.action);
        ASSERT_FALSE(before.is_null());
        // A new process reads the save that the killed one left behind.
        auto after = game.Run("data dump");
        ASSERT_EQ(after.status, 0) << after.err;
        auto dumps = MenuRun::Dumps(after.out, "GameData");
        ASSERT_EQ(dumps.size(), 1u);
        json gd = dumps[0]["GameData"];
        // The check runs on the save as read back. The loop after it then compares it with the
        // last state the killed game reported, so nothing may have been lost or added in between.
        c.check(gd);
        for (const char* key : {"Coin", "HeroUnlocks", "WorldUnlocks", "CurrentDailyBonus", "HealBooster"})
            EXPECT_EQ(gd[key], before[key]) << key;
    }
}
