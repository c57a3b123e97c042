// The save store under the failures a player's machine can throw at it: only a damaged file is
// ever moved aside, everything else leaves the progress where it is and reports the failure.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <set>

#include "engine/store/KeyValueStore.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using testsupport::TempDir;

namespace {

// A second process's connection, holding the file however a case needs it.
class OtherConnection {
public:
    explicit OtherConnection(const fs::path& file) { sqlite3_open(file.string().c_str(), &db_); }
    ~OtherConnection() { sqlite3_close_v2(db_); }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

private:
    sqlite3* db_ = nullptr;
};

void WriteSave(const fs::path& file, int coins) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(file));
    ASSERT_TRUE(store.SetInt("Coin", coins));
    // Enough rows for several pages, so one page can be damaged without touching the header.
    for (int i = 0; i < 400; ++i) ASSERT_TRUE(store.SetString("filler" + std::to_string(i), std::string(200, 'a' + i % 26)));
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> KeptCopies(const fs::path& dir) {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir)) {
        std::string name = e.path().filename().string();
        if (name.find(".broken-") != std::string::npos && name.find("-wal") == std::string::npos &&
            name.find("-shm") == std::string::npos)
            out.push_back(e.path());
    }
    return out;
}

}  // namespace

// Each case makes the save unusable in a way that says nothing about the progress in it.
TEST(KeyValueStoreFailureTest, OnlyDamageMovesTheFileAside) {
    struct Case {
        const char* name;
        std::function<fs::path(const TempDir&)> prepare;  // returns the save path to open
    };
    std::vector<std::unique_ptr<OtherConnection>> holders;
    const Case cases[] = {
        {"locked by another process",
         [&](const TempDir& dir) {
             fs::path file = dir / "save.db";
             WriteSave(file, 77);
             auto other = std::make_unique<OtherConnection>(file);
             // Exclusive locking mode holds the file for as long as the connection lives.
             EXPECT_TRUE(other->Exec("PRAGMA locking_mode=EXCLUSIVE"));
             EXPECT_TRUE(other->Exec("BEGIN EXCLUSIVE"));
             EXPECT_TRUE(other->Exec("UPDATE kv SET ival = ival WHERE key = 'Coin'"));
             holders.push_back(std::move(other));
             return file;
         }},
        {"folder on the way is a file",
         [](const TempDir& dir) {
             std::ofstream(dir / "notafolder") << "plain file";
             return dir / "notafolder" / "save.db";
         }},
        {"save path is a FIFO",
         [](const TempDir& dir) {
             EXPECT_EQ(mkfifo((dir / "save.db").c_str(), 0644), 0);
             return dir / "save.db";
         }},
        {"save path is a folder",
         [](const TempDir& dir) {
             fs::create_directories(dir / "save.db" / "inside");
             return dir / "save.db";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path file = c.prepare(dir);
        bool existed = fs::exists(file);
        std::string before = fs::is_regular_file(file) ? ReadAll(file) : "";
        KeyValueStore store;
        store.SetBusyTimeout(100);
        EXPECT_FALSE(store.Open(file));
        EXPECT_TRUE(store.movedAside().empty());
        EXPECT_FALSE(store.unusableReason().empty());
        EXPECT_TRUE(KeptCopies(dir.path()).empty());
        EXPECT_EQ(fs::exists(file), existed);
        if (!before.empty()) {
            EXPECT_EQ(ReadAll(file), before);
        }
        // The session goes on in memory.
        EXPECT_TRUE(store.SetInt("x", 1));
        EXPECT_EQ(store.GetInt("x"), 1);
        holders.clear();
        store.Close();
        // Once the cause is gone, the old progress is there again.
        if (std::string(c.name) == "locked by another process") {
            KeyValueStore again;
            ASSERT_TRUE(again.Open(file));
            EXPECT_EQ(again.GetInt("Coin"), 77);
        }
    }
}

TEST(KeyValueStoreFailureTest, AMalformedPageFailsTheCheckAndIsKept) {
    TempDir dir;
    fs::path file = dir / "save.db";
    WriteSave(file, 5);
    ASSERT_FALSE(fs::exists(dir / "save.db-wal"));  // closing checkpointed everything
    std::string bytes = ReadAll(file);
    ASSERT_GT(bytes.size(), 4096u * 6);
    // Scribble over the third page (a b-tree page of the table), leave the header alone.
    for (size_t i = 4096 * 2; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(0xA5 ^ (i * 31));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    KeyValueStore store;
    EXPECT_TRUE(store.Open(file));
    ASSERT_FALSE(store.movedAside().empty());
    EXPECT_EQ(ReadAll(store.movedAside()), bytes);
    EXPECT_FALSE(store.HasKey("Coin"));
    EXPECT_TRUE(store.SetInt("Coin", 1));
}

TEST(KeyValueStoreFailureTest, TwoBreakagesInOneSecondKeepBothCopies) {
    TempDir dir;
    fs::path file = dir / "save.db";
    for (const char* junk : {"first broken save", "second broken save"}) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << junk << std::string(8192, '#');
        KeyValueStore store;
        EXPECT_TRUE(store.Open(file));
    }
    auto kept = KeptCopies(dir.path());
    ASSERT_EQ(kept.size(), 2u);
    std::set<std::string> starts;
    for (auto& k : kept) starts.insert(ReadAll(k).substr(0, 6));
    EXPECT_EQ(starts, (std::set<std::string>{"first ", "second"}));
}

// Writes that cannot reach the disk fail, one report each, and the file keeps what it had.
TEST(KeyValueStoreFailureTest, FailedWritesAreReportedAndNothingIsLost) {
    TempDir dir;
    fs::path file = dir / "save.db";
    WriteSave(file, 12);
    {
        // A writer elsewhere holding the write lock.
        KeyValueStore store;
        store.SetBusyTimeout(50);
        ASSERT_TRUE(store.Open(file));
        OtherConnection other(file);
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(store.SetInt("Coin", 99));
        EXPECT_FALSE(store.DeleteKey("Coin"));
        EXPECT_EQ(store.GetInt("Coin"), 12);  // readers are not blocked in WAL mode
    }
    {
        // A full disk: the file size limit makes every growing write fail as ENOSPC would.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        tight.rlim_cur = 64 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        bool big = store.SetString("Big", std::string(1 << 20, 'z'));
        bool again = store.SetString("Big2", std::string(1 << 20, 'y'));
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, SIG_DFL);
        EXPECT_FALSE(big);
        EXPECT_FALSE(again);
    }
    KeyValueStore after;
    ASSERT_TRUE(after.Open(file));
    EXPECT_TRUE(after.movedAside().empty());
    EXPECT_EQ(after.GetInt("Coin"), 12);
    EXPECT_FALSE(after.HasKey("Big"));
    EXPECT_TRUE(KeptCopies(dir.path()).empty());
}

TEST(KeyValueStoreFailureTest, KvSetFailsWhenTheSaveCannotBeUsed) {
    TempDir dir;
    fs::create_directories(dir / "save.db" / "something");  // a folder where the save should be
    auto run = testsupport::RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "kv set Coin 42 int"});
    EXPECT_EQ(run.status, 2) << run.out << run.err;
    EXPECT_NE(run.err.find("kept in memory only"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("kept it as"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(dir / "save.db" / "something"));
}
