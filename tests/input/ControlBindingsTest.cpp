// The player's key table: a rebind swaps with the action that had the key, the table is read
// back from the store, and reset gives the defaults again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "input/ControlBindings.h"

namespace {
using engine::KeyValueStore;
using input::ControlAction;
using input::ControlBindings;
using Names = std::vector<std::string>;

// Checks the static ControlBindings table together with the key-value store that keeps it, using
// an in-memory store opened and closed around each test. Binding changes the table and writes its
// text under kStoreKey. Reading goes the other way: when the store is reopened or its text is
// replaced, the next lookup follows it without a reload call. The tests therefore steer the table
// either through the bind calls or by writing the stored text directly.
class ControlBindingsTest : public ::testing::Test {
protected:
    void SetUp() override { KeyValueStore::Shared().OpenInMemory(); }
    void TearDown() override { KeyValueStore::Shared().Close(); }
    // Returns a reference into the binding, not a copy, so the checks ask again after each change
    // instead of holding on to an earlier result.
    static const Names& Keys(ControlAction a) { return ControlBindings::Of(a).keys; }
    static const Names& Pad(ControlAction a) { return ControlBindings::Of(a).pad; }
};

// The new name takes the first slot of the action, and the name it pushes out goes to the slot the
// new one came from. Jump starts as w, space, up; when it takes a from MoveLeft, Jump has a,
// space, up and MoveLeft has w, left. If the new name was free, the old one is simply dropped.
TEST_F(ControlBindingsTest, ARebindSwapsWithWhoeverHadTheKey) {
    struct Case {
        const char* what;
        ControlAction action;
        const char* name;
        bool pad;
        // In the rows with a free key this is a bystander, whose list must stay as it was.
        ControlAction other;  // the action whose list the swap touches
        Names mine, theirs;
    } cases[] = {
        {"a free key", ControlAction::Jump, "x", false, ControlAction::Attack, {"x", "space", "up"}, {"j", "k"}},
        {"another's first key", ControlAction::Jump, "a", false, ControlAction::MoveLeft, {"a", "space", "up"},
         {"w", "left"}},
        {"another's second key", ControlAction::MoveLeft, "up", false, ControlAction::Jump, {"up", "left"},
         {"w", "space", "a"}},
        {"its own second key", ControlAction::Jump, "space", false, ControlAction::Jump, {"space", "w", "up"},
         {"space", "w", "up"}},
        {"a booster's key", ControlAction::Heal, "2", false, ControlAction::Shield, {"2"}, {"1"}},
        {"a name in capitals", ControlAction::Jump, "X", false, ControlAction::Attack, {"x", "space", "up"},
         {"j", "k"}},
        {"another's pad button", ControlAction::Jump, "x", true, ControlAction::Attack, {"x"}, {"a"}},
        {"a trigger", ControlAction::Block, "lefttrigger", true, ControlAction::Buff, {"lefttrigger"}, {"b"}},
    };
    for (const Case& c : cases) {
        // The rows expect the default lists as their start, so a swap from the row before must not
        // carry over.
        ASSERT_TRUE(ControlBindings::Reset());
        bool ok = c.pad ? ControlBindings::BindPad(c.action, c.name) : ControlBindings::BindKey(c.action, c.name);
        EXPECT_TRUE(ok) << c.what;
        EXPECT_EQ(c.pad ? Pad(c.action) : Keys(c.action), c.mine) << c.what;
        EXPECT_EQ(c.pad ? Pad(c.other) : Keys(c.other), c.theirs) << c.what;
    }
}

TEST_F(ControlBindingsTest, NoKeyEverDoesTwoThings) {
    const char* keys[] = {"a", "d", "space", "j", "1", "tab", "escape", "left shift", "d", "w"};
    ControlAction actions[] = {ControlAction::Jump, ControlAction::MoveLeft, ControlAction::Block,
                               ControlAction::Pause, ControlAction::Weapon};
    int n = 0;
    // Fifty binds in a row: each key is handed through the five actions and ends with Weapon. The
    // second "d" repeats this with a key that has already been moved.
    for (const char* key : keys)
        for (ControlAction a : actions) ASSERT_TRUE(ControlBindings::BindKey(a, key)) << key << " " << n++;
    Names seen;
    for (const auto& b : ControlBindings::Table()) {
        if (!ControlBindings::Rebindable(b)) continue;  // Confirm shares keys on purpose
        // A swap gives a key back for the one it takes, so even an action with a single key is not
        // left without one.
        EXPECT_FALSE(b.keys.empty()) << b.id;
        for (const std::string& k : b.keys) {
            // The count has to come before the push, or a key would be found as its own duplicate.
            EXPECT_EQ(std::count(seen.begin(), seen.end(), k), 0) << k;
            seen.push_back(k);
        }
    }
}

TEST_F(ControlBindingsTest, ConfirmKeepsItsKeysWhateverTheFightingActionsTake) {
    // Confirm answers the menus with Enter and pad A, and A is the pad's jump too.
    ASSERT_TRUE(ControlBindings::BindPad(ControlAction::Attack, "a"));
    ASSERT_TRUE(ControlBindings::BindKey(ControlAction::Block, "return"));
    // Attack had x and Jump had a, so these two trade while Confirm keeps its own a.
    EXPECT_EQ(Pad(ControlAction::Jump), (Names{"x"})) << "the swap still happens among the fighting actions";
    EXPECT_EQ(Pad(ControlAction::Confirm), (Names{"a"}));
    EXPECT_EQ(Keys(ControlAction::Confirm), (Names{"return", "keypad enter"}));
    // The name is valid and free, so the refusal comes from the action, not from the key.
    EXPECT_FALSE(ControlBindings::BindKey(ControlAction::Confirm, "x"));
}

TEST_F(ControlBindingsTest, NamesThatAreNoKeyChangeNothing) {
    EXPECT_FALSE(ControlBindings::BindKey(ControlAction::Jump, "nosuchkey"));
    EXPECT_FALSE(ControlBindings::BindPad(ControlAction::Jump, "nosuchbutton"));
    EXPECT_EQ(Keys(ControlAction::Jump), (Names{"w", "space", "up"}));
    // Nothing may be stored either, so a refused bind must not write even an unchanged table.
    EXPECT_FALSE(KeyValueStore::Shared().HasKey(ControlBindings::kStoreKey));
}

TEST_F(ControlBindingsTest, TheStoredTableIsReadBackAndResetRestoresTheDefaults) {
    ASSERT_TRUE(ControlBindings::BindKey(ControlAction::Attack, "f"));
    std::string saved = KeyValueStore::Shared().GetString(ControlBindings::kStoreKey);
    // A new start on the same save: only the stored text carries the change.
    KeyValueStore::Shared().Close();
    KeyValueStore::Shared().OpenInMemory();
    // The reopened store is empty, and the defaults here prove that the earlier bind does not live
    // on in memory.
    EXPECT_EQ(Keys(ControlAction::Attack), (Names{"j", "k"}));
    KeyValueStore::Shared().SetString(ControlBindings::kStoreKey, saved);
    EXPECT_EQ(Keys(ControlAction::Attack), (Names{"f", "k"}));

    ASSERT_TRUE(ControlBindings::Reset());
    // Table and Defaults list the actions in the same order, which lets one index compare both.
    for (size_t i = 0; i < ControlBindings::Defaults().size(); ++i) {
        EXPECT_EQ(ControlBindings::Table()[i].keys, ControlBindings::Defaults()[i].keys);
        EXPECT_EQ(ControlBindings::Table()[i].pad, ControlBindings::Defaults()[i].pad);
    }
}

// The fallback works in small steps: a bad name is dropped from its list, a missing list or an
// entry of the wrong type takes its defaults, and sound parts beside them still count. Jump thus
// keeps g from its stored keys and gets its default pad button.
TEST_F(ControlBindingsTest, ABrokenStoredTableReadsAsTheDefaultsWhereItIsBroken) {
    KeyValueStore::Shared().SetString(ControlBindings::kStoreKey,
                                      R"({"jump": {"keys": ["nosuchkey", "g"]}, "block": 7, "heal": {"pad": ["b"]}})");
    EXPECT_EQ(Keys(ControlAction::Jump), (Names{"g"}));
    EXPECT_EQ(Pad(ControlAction::Jump), (Names{"a"}));
    EXPECT_EQ(Keys(ControlAction::Block), (Names{"l"}));
    EXPECT_EQ(Pad(ControlAction::Heal), (Names{"b"}));
    // Text that does not parse at all gives the defaults, and g from the previous text must be
    // gone too.
    KeyValueStore::Shared().SetString(ControlBindings::kStoreKey, "not json");
    EXPECT_EQ(Keys(ControlAction::Jump), (Names{"w", "space", "up"}));
}

}  // namespace
