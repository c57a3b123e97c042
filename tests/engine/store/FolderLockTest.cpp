// One game per data folder: a second one would save over the first one's progress.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/store/FolderLock.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using engine::FolderLock;
using testsupport::TempDir;

TEST(FolderLockTest, ASecondGameOnTheSameFolderSaysSoAndStops) {
    TempDir dir;
    {
        // The inner block limits the lock's life: its end releases the folder, which the last run
        // below depends on.
        FolderLock held;
        std::string error;
        ASSERT_TRUE(held.Acquire(dir.path(), error)) << error;
        FolderLock second;
        // The refusal holds even between two locks of one process, not just between two programs.
        EXPECT_FALSE(second.Acquire(dir.path(), error));
        EXPECT_NE(error.find("already running"), std::string::npos) << error;

        auto run = testsupport::RunGame(
            {"--headless", "--data-dir", dir.path().string(), "--run", "kv set Coin 600 int"});
        EXPECT_EQ(run.status, 2) << run.err;
        EXPECT_NE(run.err.find("already running"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(std::to_string(getpid())), std::string::npos) << run.err;  // names the holder
        // The refused game must stop before it creates the save, so its command left nothing
        // behind.
        EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
    }
    // Released: the next start takes the folder.
    auto run = testsupport::RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "kv set Coin 600 int"});
    EXPECT_EQ(run.status, 0) << run.err;
}

TEST(FolderLockTest, ALockFileThatIsNoFileIsRefusedWithoutWaiting) {
    TempDir dir;
    // Opening a named pipe can block until something opens the other end. Acquire has to refuse it
    // without such a wait, or this test would hang instead of failing.
    ASSERT_EQ(mkfifo((dir / FolderLock::kFileName).c_str(), 0644), 0);
    FolderLock lock;
    std::string error;
    EXPECT_FALSE(lock.Acquire(dir.path(), error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}
