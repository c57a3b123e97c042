// Signals that end the game let the frame in hand finish and shut down as after `quit`: the save
// is closed normally (SQLite then removes its write-ahead log) and the status says which signal it
// was. A file size limit makes a write fail instead of killing the game.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <fstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testsupport::Interrupt;
using testsupport::Lines;
using testsupport::RunGame;

// Paced, so the minute after the marker lasts far longer than any signal takes to arrive.
const char* kScript = "kv set Coin 5 int; kv get Coin; frames 3600";

TEST(ShutdownSignalsTest, AHeadlessRunStopsCleanlyWithTheSignalInItsStatus) {
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        testsupport::TempDir dir;
        std::string d = dir.path().string();
        auto run = RunGame({"--headless", "--realtime", "--data-dir", d, "--run", kScript}, {}, Interrupt{"5\n", signal});
        EXPECT_EQ(run.killedBy, 0) << run.err;
        EXPECT_EQ(run.status, 128 + signal) << run.err;
        EXPECT_NE(run.err.find("stopping on signal"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("before the script ended"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "save.db-wal")) << "the save was not closed";
        auto get = RunGame({"--headless", "--data-dir", d, "--run", "kv get Coin"});
        EXPECT_EQ(Lines(get.out), (std::vector<std::string>{"5"}));
    }
}

TEST(ShutdownSignalsTest, AWindowRunCutShortBySignalFails) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        testsupport::TempDir dir;
        auto run = RunGame({"--offline", "--data-dir", dir.path().string(), "--run", kScript},
                           {"SDL_VIDEODRIVER=offscreen"}, Interrupt{"5\n", signal});
        if (run.status == 1 && Lines(run.out).empty()) GTEST_SKIP() << "no window here: " << run.err;
        EXPECT_EQ(run.killedBy, 0) << run.err;
        EXPECT_EQ(run.status, 128 + signal) << run.err;
        EXPECT_NE(run.err.find("before the script ended"), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "save.db-wal")) << "the save was not closed";
    }
}

TEST(ShutdownSignalsTest, AWriteBeyondTheFileSizeLimitFailsWithoutKillingTheGame) {
    testsupport::TempDir dir;
    {
        // Three values of 100 KB: the save cannot hold them under a 64 KB limit.
        std::ofstream script(dir / "big.txt");
        for (int i = 0; i < 3; ++i) script << "kv set Big" << i << ' ' << std::string(100000, 'a') << " text\n";
    }
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    auto run = RunGame({"--headless", "--data-dir", (dir / "data").string(), "--script", (dir / "big.txt").string()});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &saved), 0);
    EXPECT_EQ(run.killedBy, 0) << run.err.substr(0, 2000);
    EXPECT_EQ(run.status, 2) << run.err.substr(0, 2000);
    EXPECT_NE(run.err.find("Big0"), std::string::npos) << run.err.substr(0, 2000);
}

}  // namespace
