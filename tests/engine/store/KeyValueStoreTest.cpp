/*
 * Runs the store on a real file in a temporary folder, and once with no file at all. Values are
 * written and read back by type, carried over to a second store on the same path, and started
 * afresh when the file is no database. A stored value keeps its kind, and reading it as another
 * kind gives the caller's default.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/store/KeyValueStore.h"
#include "support/TempDir.h"

using engine::KeyValueStore;
using engine::StoreKind;

TEST(KeyValueStoreTest, TypedReadsDefaultsAndKinds) {
    testsupport::TempDir dir;
    KeyValueStore store;
    ASSERT_TRUE(store.Open(dir / "save.db"));
    // Reading an absent key gives the default without creating the key, as the next check
    // confirms.
    EXPECT_EQ(store.GetInt("Coin", 7), 7);
    EXPECT_FALSE(store.HasKey("Coin"));
    store.SetInt("Coin", 42);
    store.SetFloat("Volume", 0.25f);
    store.SetString("Heroes", "0:1:2-3:0:0");
    store.SetString("Name", "Бой Tiếng");
    EXPECT_EQ(store.GetInt("Coin"), 42);
    EXPECT_FLOAT_EQ(store.GetFloat("Volume"), 0.25f);
    EXPECT_EQ(store.GetString("Heroes"), "0:1:2-3:0:0");
    EXPECT_EQ(store.GetString("Name"), "Бой Tiếng");
    // A key of another kind reads as the default, never as a converted value.
    EXPECT_EQ(store.GetInt("Volume", -1), -1);
    EXPECT_EQ(store.GetString("Coin", "none"), "none");
    EXPECT_EQ(store.KindOf("Volume"), StoreKind::Float);
    // Overwriting with another kind replaces the value.
    store.SetString("Coin", "lots");
    EXPECT_EQ(store.GetInt("Coin", -1), -1);
    store.DeleteKey("Coin");
    EXPECT_FALSE(store.HasKey("Coin"));
    store.DeleteKey("never there");
}

TEST(KeyValueStoreTest, ValuesSurviveReopen) {
    testsupport::TempDir dir;
    {
        KeyValueStore store;
        ASSERT_TRUE(store.Open(dir / "save.db"));
        store.SetInt("Level", 3);
        store.SetInt("Big", 2147483647);
        store.SetFloat("F", -1.5f);
    }
    // The first store was destroyed at the end of its block, so these values can only come from
    // the file.
    KeyValueStore again;
    ASSERT_TRUE(again.Open(dir / "save.db"));
    EXPECT_EQ(again.GetInt("Level"), 3);
    // This is the largest 32-bit signed integer; a detour through float would round it to
    // 2147483648.
    EXPECT_EQ(again.GetInt("Big"), 2147483647);
    EXPECT_FLOAT_EQ(again.GetFloat("F"), -1.5f);
    // The keys are expected in sorted order, not in the order they were written.
    EXPECT_EQ(again.Keys(), (std::vector<std::string>{"Big", "F", "Level"}));
}

TEST(KeyValueStoreTest, UnreadableFileIsKeptAsideAndAFreshStoreOpens) {
    testsupport::TempDir dir;
    {
        std::ofstream junk(dir / "save.db", std::ios::binary);
        junk << "this is not a database, just some bytes that used to be progress";
        junk << std::string(8192, 'x');
    }
    KeyValueStore store;
    EXPECT_TRUE(store.Open(dir / "save.db"));
    ASSERT_FALSE(store.movedAside().empty());
    std::ifstream kept(store.movedAside(), std::ios::binary);
    std::string first;
    std::getline(kept, first);
    // The junk holds no newline, so getline reads the whole file, and rfind from position 0
    // matches only at its start.
    EXPECT_EQ(first.rfind("this is not a database", 0), 0u);
    EXPECT_EQ(store.GetInt("Coin", 5), 5);
    store.SetInt("Coin", 9);
    EXPECT_EQ(store.GetInt("Coin"), 9);
}

TEST(KeyValueStoreTest, WithoutAFileItStillWorksInMemory) {
    KeyValueStore store;
    store.SetInt("x", 1);
    EXPECT_EQ(store.GetInt("x"), 1);
}
