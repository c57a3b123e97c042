// Writes that belong together land together: a transaction keeps all of its writes or none,
// whatever stops it, and a refused one says so at once instead of waiting on the frame.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <stdexcept>

#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::KeyValueStore;
using testsupport::TempDir;

namespace {

// Another process's connection holding the write lock while it lives.
class Writer {
public:
    explicit Writer(const fs::path& file) {
        sqlite3_open(file.string().c_str(), &db_);
        ok_ = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~Writer() { sqlite3_close_v2(db_); }
    bool holding() const { return ok_; }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = false;
};

// The file size limit makes a growing write fail as a full disk would.
class TightFileLimit {
public:
    explicit TightFileLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit tight = old_;
        tight.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    ~TightFileLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit old_{};
};

}  // namespace

TEST(KeyValueStoreTransactionTest, AllOrNothing) {
    struct Case {
        const char* name;
        std::function<bool(KeyValueStore&, const fs::path&)> transact;
        bool kept;
        bool storeRefused = false;  // the store, not the body, said no: lastError names why
    } cases[] = {
        {"body says yes", [](KeyValueStore& s, const fs::path&) {
             return s.Transact([&] { return s.SetInt("Coin", 5) && s.SetInt("Stock", 2); });
         }, true},
        {"body says no", [](KeyValueStore& s, const fs::path&) {
             return s.Transact([&] {
                 s.SetInt("Coin", 5);
                 s.SetInt("Stock", 2);
                 return false;
             });
         }, false},
        {"body throws", [](KeyValueStore& s, const fs::path&) {
             try {
                 s.Transact([&]() -> bool {
                     s.SetInt("Coin", 5);
                     throw std::runtime_error("boom");
                 });
             } catch (const std::runtime_error&) {
             }
             return false;
         }, false},
        {"an inner transaction fails", [](KeyValueStore& s, const fs::path&) {
             return s.Transact([&] {
                 s.SetInt("Coin", 5);
                 s.Transact([&] {
                     s.SetInt("Stock", 2);
                     return false;
                 });
                 return true;  // the outer body ignores it: the whole is still refused
             });
         }, false},
        {"the disk fills on the way", [](KeyValueStore& s, const fs::path&) {
             // Too big for what the disk takes: the journal cannot hold it, at the write that
             // spills or at the commit.
             TightFileLimit limit(256 * 1024);
             return s.Transact([&] {
                 s.SetInt("Coin", 5);
                 s.SetInt("Stock", 2);
                 s.SetString("Big", std::string(4 << 20, 'z'));
                 return true;
             });
         }, false, true},
        {"another process holds the lock", [](KeyValueStore& s, const fs::path& file) {
             Writer other(file);
             EXPECT_TRUE(other.holding());
             bool ran = false;
             bool saved = s.Transact([&] {
                 ran = true;
                 return s.SetInt("Coin", 5) && s.SetInt("Stock", 2);
             });
             EXPECT_FALSE(ran);  // refused before anything was written
             return saved;
         }, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        fs::path file = dir / "save.db";
        {
            KeyValueStore store;
            ASSERT_TRUE(store.Open(file));
            ASSERT_TRUE(store.SetInt("Coin", 100));
            EXPECT_EQ(c.transact(store, file), c.kept);
            EXPECT_FALSE(store.inTransaction());
            EXPECT_EQ(store.lastError().empty(), !c.storeRefused);
            // The same connection sees what was kept, and can save again afterwards.
            EXPECT_EQ(store.GetInt("Coin"), c.kept ? 5 : 100);
            EXPECT_TRUE(store.SetInt("After", 1));
        }
        KeyValueStore reopened;
        ASSERT_TRUE(reopened.Open(file));
        EXPECT_EQ(reopened.GetInt("Coin"), c.kept ? 5 : 100);
        EXPECT_EQ(reopened.HasKey("Stock"), c.kept);
        EXPECT_FALSE(reopened.HasKey("Big"));
        EXPECT_EQ(reopened.GetInt("After"), 1);
    }
}

TEST(KeyValueStoreTransactionTest, IntegersKeepSixtyFourBitsAndSaturateAsInt) {
    TempDir dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir / "save.db"));
    ASSERT_TRUE(store.SetInt64("Coin", 99999999999999LL));
    EXPECT_EQ(store.GetInt64("Coin"), 99999999999999LL);
    EXPECT_EQ(store.GetInt("Coin"), std::numeric_limits<int>::max());
    ASSERT_TRUE(store.SetInt64("Coin", -99999999999999LL));
    EXPECT_EQ(store.GetInt("Coin"), std::numeric_limits<int>::min());
}

// A save that cannot take writes still shows its progress, and says that nothing will be kept.
TEST(KeyValueStoreTransactionTest, AFileThatCannotBeWrittenOpensReadOnly) {
    TempDir dir;
    fs::path file = dir / "save.db";
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(file));
        ASSERT_TRUE(store.SetInt("Coin", 4321));
        for (int i = 0; i < 50; ++i) ASSERT_TRUE(store.SetString("filler" + std::to_string(i), std::string(100, 'x')));
    }
    ASSERT_FALSE(fs::exists(dir / "save.db-shm"));
    KeyValueStore store;
    {
        // No room to make the journal's index beside the file: as a full disk at start.
        TightFileLimit limit(1024);
        EXPECT_TRUE(store.Open(file));
    }
    EXPECT_FALSE(store.readOnlyReason().empty());
    EXPECT_TRUE(store.unusableReason().empty());
    EXPECT_TRUE(store.movedAside().empty());
    EXPECT_EQ(store.GetInt("Coin"), 4321);
    EXPECT_FALSE(store.SetInt("Coin", 1));
    EXPECT_FALSE(store.Transact([&] { return store.SetInt("Coin", 2); }));
    EXPECT_EQ(store.GetInt("Coin"), 4321);
    store.Close();
    KeyValueStore again;
    ASSERT_TRUE(again.Open(file));
    EXPECT_TRUE(again.readOnlyReason().empty());
    EXPECT_EQ(again.GetInt("Coin"), 4321);
}
