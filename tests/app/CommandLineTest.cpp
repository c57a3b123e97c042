#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "support/RunGame.h"
#include "support/TempDir.h"

using testsupport::Lines;
using testsupport::RunGame;

TEST(CommandLineTest, StoreRoundTripAcrossRuns) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    auto set = RunGame({"--headless", "--data-dir", d, "--run", "kv set Coin 42 int"});
    EXPECT_EQ(set.status, 0) << set.err;
    auto get = RunGame({"--headless", "--data-dir", d, "--run", "kv get Coin; kv get Missing"});
    EXPECT_EQ(get.status, 0) << get.err;
    EXPECT_EQ(Lines(get.out), (std::vector<std::string>{"42", "absent"}));
    EXPECT_TRUE(std::filesystem::exists(dir / "ragbrawl.log"));
}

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
    };
    for (const Case& c : cases) {
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", c.script});
        EXPECT_EQ(run.status, 2) << c.script;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << c.script << ": " << run.err;
    }
}

TEST(CommandLineTest, DumpReportsTheFrameLoop) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "timescale 0.5; wait 1; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    auto line = Lines(run.out).back();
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
        EXPECT_EQ(run.status, 1) << driver;
        EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
    }
}

TEST(CommandLineTest, WriteSurvivesSigkill) {
    testsupport::TempDir dir;
    std::string d = dir.path().string();
    int outPipe[2];
    ASSERT_EQ(pipe(outPipe), 0);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(outPipe[1], 1);
        close(outPipe[0]);
        execl(RAGBRAWL_BINARY, RAGBRAWL_BINARY, "--headless", "--realtime", "--data-dir", d.c_str(), "--run",
              "kv set Coin 77 int; kv get Coin; wait 60", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(outPipe[1]);
    // Kill it the moment the write is confirmed.
    std::string out;
    char buf[256];
    while (out.find("77") == std::string::npos) {
        ssize_t n = read(outPipe[0], buf, sizeof buf);
        if (n <= 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    close(outPipe[0]);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto get = RunGame({"--headless", "--data-dir", d, "--run", "kv get Coin"});
    EXPECT_EQ(Lines(get.out), (std::vector<std::string>{"77"}));
}
