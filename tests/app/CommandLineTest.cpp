/*
 * Runs the game with real command lines and judges it from outside, by exit status, standard
 * output, error output and the files left behind. Each test has its own temporary data folder, and
 * runs that must see each other's writes share it. Script failures and unusable files are expected
 * to end with status 2, a missing display with 1. Most tests go through RunGame, but the kill test
 * starts the binary itself because it has to stop it halfway.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "support/RunGame.h"
#include "support/TempDir.h"

using testsupport::Lines;
using testsupport::RunGame;

// The value can only reach the second run through the data folder, as the two runs share nothing
// else.
TEST(CommandLineTest, StoreRoundTripAcrossRuns) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    auto set = RunGame({"--headless", "--data-dir", d, "--run", "kv set Coin 42 int"});
    EXPECT_EQ(set.status, 0) << set.err;
    auto get = RunGame({"--headless", "--data-dir", d, "--run", "kv get Coin; kv get Missing"});
    EXPECT_EQ(get.status, 0) << get.err;
    // Asking for a key that was never stored prints "absent" and is no failure, hence the status 0
    // above.
    EXPECT_EQ(Lines(get.out), (std::vector<std::string>{"42", "absent"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "ragbrawl.log"));
}

// Each script must end with status 2 and name its cause. Waits are measured in game time, so the
// limit depends on the time scale: at 0.0001, "wait 100" would take 100 / 0.0001 = 1,000,000
// seconds, far beyond the 86,400 of a day. At scale 0 it would never end.
TEST(CommandLineTest, FailingCommandsStopTheScriptWithStatusTwo) {
    testsupport::TempDir dir;
    struct Case {
        const char* script;
        const char* mentions;
    } cases[] = {
        {"kv get A; nonsense 1 2; kv get B", "nonsense"},
        {"wait soon", "SECONDS"},
        {"frames", "frames N"},
        {"kv set A 1.5 int", "VALUE"},
        {"kv set A 1 bool", "bool"},
        {"scene nowhere", "nowhere"},
        {"timescale -1", "negative"},
        {"wait 1e9", "a day"},
        {"frames 2147483647", "a day"},
        {"timescale 0; wait 1", "never end"},
        {"timescale 0.0001; wait 100", "more than a day"},
        {"wait nan", "SECONDS"},
        // The pause menu stops game time under a wait already begun.
        {"play 0 0; frames 30; key Escape tap; wait 0.5", "stood still"},
    };
    for (const Case& c : cases) {
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", c.script});
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.script << ": " << run.err;
    }
}

// The whole text must match: an upper-case X passes, while a space, a sign, an exponent or a
// trailing x does not. 63 and 8193 are refused for their value, and 99999999999 does not even fit
// a 32-bit integer.
TEST(CommandLineTest, AFrameSizeIsExactlyWidthXHeight) {
    testsupport::TempDir dir;
    struct Case {
        const char* size;
        int status;
    } cases[] = {
        {"320x180", 0}, {"640X480", 0},  {"100x100x", 2}, {"100x", 2},      {"x100", 2},    {"100 x100", 2},
        {"100x 100", 2}, {"100x100 ", 2}, {" 100x100", 2}, {"+100x100", 2}, {"1e3x100", 2}, {"1280*720", 2},
        {"63x100", 2},  {"100x8193", 2}, {"99999999999x100", 2},
    };
    for (const Case& c : cases) {
        auto run = RunGame({"--headless", "--size", c.size, "--data-dir", dir.path().string(), "--run", "kv get A"});
        EXPECT_EQ(run.status, c.status) << c.size << ": " << run.err;
        if (c.status == 2) {
            EXPECT_NE(run.err.find("--size must look like 1280x720"), std::string::npos) << c.size << ": " << run.err;
        }
    }
}

TEST(CommandLineTest, DumpReportsTheFrameLoop) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "timescale 0.5; wait 1; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The dump is the last command, so its JSON is the last line of output.
    auto line = Lines(run.out).back();
    // The frame and both times are checked for presence only, as their values depend on the loop.
    // The scale must be exactly the one set.
    for (const char* key : {"\"scene\":\"menu\"", "\"frame\":", "\"time\":", "\"unscaledTime\":", "\"timeScale\":0.5"})
        EXPECT_NE(line.find(key), std::string::npos) << key << " in " << line;
}

TEST(CommandLineTest, QuitEndsARealtimeRun) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--realtime", "--data-dir", dir.path().string(), "--run", "frames 3; quit"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(CommandLineTest, WindowWithoutDisplaySaysSoAndFails) {
    testsupport::TempDir dir;
    // With no display SDL would fall back to an invisible driver; the game must not.
    for (const char* driver : {"SDL_VIDEODRIVER=x11", "SDL_VIDEODRIVER"}) {
        auto run = RunGame({"--data-dir", dir.path().string(), "--run", "quit"},
                           {"DISPLAY=", "WAYLAND_DISPLAY=", driver});
        // A missing display gives 1, which sets it apart from the 2 of a failing script.
        EXPECT_EQ(run.status, 1) << driver;
        EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    }
}

// Starts the game by hand, waits until it has printed the stored value, kills it with no chance to
// clean up, and then reads the value back in a new run. The "wait 60" keeps the game alive until
// the signal comes.
TEST(CommandLineTest, WriteSurvivesSigkill) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    int outPipe[2];
    ASSERT_EQ(pipe(outPipe), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The child's standard output becomes the pipe, so the parent can read along while the
        // game runs.
        dup2(outPipe[1], 1);
        close(outPipe[0]);
        execl(RAGBRAWL_BINARY, RAGBRAWL_BINARY, "--headless", "--realtime", "--data-dir", d.c_str(), "--run",
              "kv set Coin 77 int; kv get Coin; wait 60", static_cast<char*>(nullptr));
        // Reached only if execl fails. _exit leaves without running the exit handlers or flushing
        // the buffers copied from the test process.
        _exit(127);
    }
    // While the parent kept its own write end open, read would never report the end of the output,
    // and a game that died early would hang the test.
    close(outPipe[1]);
    // Kill it the moment the write is confirmed.
    std::string out;
    char buf[256];
    // Output can arrive in pieces, so the search covers everything gathered so far. End of output
    // or an error ends the loop as well.
    while (out.find("77") == std::string::npos) {
        ssize_t n = read(outPipe[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    kill(pid, SIGKILL);
    int status = 0;
    // Waits until the process is really gone, so the next run does not share the data folder with
    // it.
    waitpid(pid, &status, 0);
    close(outPipe[0]);
    // Shows that a signal ended the game. Had it exited by itself, the test would say nothing
    // about sudden death.
    ASSERT_TRUE(WIFSIGNALED(status));
    auto get = RunGame({"--headless", "--data-dir", d, "--run", "kv get Coin"});
    EXPECT_EQ(Lines(get.out), (std::vector<std::string>{"77"}));
}

TEST(CommandLineTest, UnusableFilesFailWithStatusTwo) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    std::filesystem::create_directories(dir / "folder");
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--script", (dir / "missing.txt").string()}, "missing.txt"},
        {{"--script", (dir / "folder").string()}, "folder"},
        {{"--run", "screenshot " + (dir / "no-such-folder" / "shot.png").string()}, "shot.png"},
        {{"--run", "screenshot " + (dir / "folder").string()}, "folder"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args{"--headless", "--data-dir", d};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto run = RunGame(args);
        EXPECT_EQ(run.status, 2) << c.mentions << ": " << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        // A failed screenshot must not leave a line on standard output that reads like success.
        EXPECT_EQ(run.out.find("screenshot "), std::string::npos) << run.out;
    }
    // The failed commands must neither replace the existing folder with a file nor create the
    // missing parent folder.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "folder"));
    EXPECT_FALSE(std::filesystem::exists(dir / "no-such-folder"));
}

TEST(CommandLineTest, ScriptFileRunsBeforeRunAndCommentsEndAtTheLine) {
    testsupport::TempDir dir;
    {
        // The inner scope closes the stream, so the text is on disk before the game reads it.
        std::ofstream f(dir / "s.txt");
        // A "#" hides the rest of its line, semicolons included, so Hidden is never read and B is
        // never set. The script prints 1 for A and "absent" for B, then --run prints A once more.
        f << "# a comment line; kv get Hidden\nkv set A 1 int # trailing; kv set B 2 int\nkv get A\nkv get B";
    }
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--script", (dir / "s.txt").string(), "--run",
                        "kv get A"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"1", "absent", "1"}));
}

// No quit is given: running out of commands has to end the run.
TEST(CommandLineTest, RealtimeRunEndsWithItsScript) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--realtime", "--data-dir", dir.path().string(), "--run", "wait 0.2; kv get A"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"absent"}));
}

TEST(CommandLineTest, HelpShowsEveryCommandWithItsArgumentsAndErrorsShowOnce) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--scene", "sandbox", "--data-dir", dir.path().string(), "--run", "help"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string all = run.out;
    for (const char* usage : {"spawn dummy X | spawn bot X DIFFICULTY [WEAPON]", "wait SECONDS", "frames N",
                              "kv set KEY VALUE int|float|text", "screenshot FILE", "weapon ID X"})
        EXPECT_NE(all.find(usage), std::string::npos) << usage;
    // Every line of the help needs the separator between usage and description, so a command
    // without one shows up here.
    for (const std::string& line : Lines(run.out)) EXPECT_NE(line.find("  -  "), std::string::npos) << line;

    auto bad = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "scene nope"});
    EXPECT_EQ(bad.status, 2);
    size_t first = bad.err.find("unknown scene \"nope\"");
    ASSERT_NE(first, std::string::npos) << bad.err;
    // Searching on from one character past the first hit finds any second copy of the message.
    EXPECT_EQ(bad.err.find("unknown scene \"nope\"", first + 1), std::string::npos) << bad.err;
}
