// The game program meets FIFOs, device links, huge files and a byte order mark where it expects
// its own files: a data file it cannot use is named and left out, a script it cannot use stops the
// start with status 2, and nothing blocks or reads without end.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;
using testsupport::Lines;
using testsupport::RunGame;

void MakeFifo(const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); }
void LinkToZero(const fs::path& p) { fs::create_symlink("/dev/zero", p); }

TEST(UnusualFilesTest, UnusableDataFilesAreNamedAndTheGameStillRuns) {
    struct Case {
        const char* file;
        std::function<void(const fs::path&)> make;
        const char* mentions;
    } cases[] = {
        {"ragbrawl.log", MakeFifo, "ragbrawl.log is a FIFO"},
        {"analytics.jsonl", MakeFifo, "analytics.jsonl is a FIFO"},
        {"analytics.jsonl", LinkToZero, "analytics.jsonl is a character device"},
        {"analytics.sent", LinkToZero, "analytics.sent is a character device"},
        {"analytics.sent", MakeFifo, "analytics.sent is a FIFO"},
        {"remoteconfig.json", LinkToZero, "remoteconfig.json is a character device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mentions);
        testsupport::TempDir dir;
        c.make(dir / c.file);
        // A collector on a closed port: the uploader starts (and reads its place) but sends nothing.
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "frames 3; kv get A"},
                           {"RAGBRAWL_ANALYTICS_ENDPOINT=http://127.0.0.1:9/"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"absent"}));
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
    }
}

TEST(UnusualFilesTest, ScriptsMustBeRegularFilesOfAtMostAMegabyte) {
    testsupport::TempDir dir;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* mentions;
    } cases[] = {
        {"fifo", MakeFifo, "is a FIFO"},
        {"zero", LinkToZero, "is a character device"},
        {"huge",
         [](const fs::path& p) { std::ofstream(p) << "kv get A\n" << std::string(1 << 20, '#'); },
         "is larger than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make(dir / c.name);
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--script", (dir / c.name).string()});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find(std::string(c.name) + ": " + c.mentions), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty()) << run.out;
    }
}

TEST(UnusualFilesTest, AByteOrderMarkBeforeTheFirstCommandIsSkipped) {
    testsupport::TempDir dir;
    std::ofstream(dir / "bom.txt") << "\xEF\xBB\xBFkv get A\nkv get B";
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--script", (dir / "bom.txt").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"absent", "absent"}));
}

}  // namespace
