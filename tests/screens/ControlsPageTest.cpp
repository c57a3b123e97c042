// The options' controls page through the game binary: an entry listens for the next key or pad
// button, Escape only stops the listening, the change survives a restart and reset undoes it.
#include <gtest/gtest.h>

#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
const char* kPlayer = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text";
const char* kOpenPage = "frames 12; press ButtonOptions; frames 2; press ButtonKeys; frames 2; ";

json Last(const std::string& out) {
    auto dumps = MenuRun::Dumps(out, "bindings");
    return dumps.empty() ? json() : dumps.back();
}
}  // namespace

TEST(ControlsPageTest, AnEntryTakesTheNextKeyOrButtonAndKeepsIt) {
    MenuRun game;
    game.Setup(kPlayer);
    auto run = game.Run(std::string(kOpenPage) +
                        "press Bindjump; frames 2; key x tap; frames 3; "        // x was nobody's
                        "press Bindheal; frames 2; key 2 tap; frames 3; "        // 2 was the shield's
                        "press Bindstrike; frames 2; pad 0 button a tap; frames 3; "
                        "press Bindblock; frames 2; key escape tap; frames 3; key l tap; frames 3; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json d = Last(run.out);
    ASSERT_FALSE(d.is_null());
    EXPECT_EQ(d["bindings"]["jump"]["keys"], json::array({"x", "space", "up"}));
    EXPECT_EQ(d["bindings"]["heal"]["keys"], json::array({"2"}));
    EXPECT_EQ(d["bindings"]["shield"]["keys"], json::array({"1"}));
    EXPECT_EQ(d["bindings"]["strike"]["pad"], json::array({"a"}));
    EXPECT_EQ(d["bindings"]["jump"]["pad"], json::array({"x"}));
    // Escape stopped the listening without closing the page; the l after it bound nothing.
    EXPECT_EQ(d["menu"]["open"], json::array({"main", "options", "keys"}));
    EXPECT_EQ(d["bindings"]["block"]["keys"], json::array({"l"}));

    // A new start on the same save plays with the same keys; reset brings the defaults back.
    auto again = game.Run(std::string(kOpenPage) + "dump; press ButtonResetKeys; frames 2; dump");
    ASSERT_EQ(again.status, 0) << again.err;
    auto dumps = MenuRun::Dumps(again.out, "bindings");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["bindings"]["jump"]["keys"], json::array({"x", "space", "up"}));
    EXPECT_EQ(dumps[1]["bindings"]["jump"]["keys"], json::array({"w", "space", "up"}));
    EXPECT_EQ(dumps[1]["bindings"]["strike"]["pad"], json::array({"x"}));
}

TEST(ControlsPageTest, TheConsoleBindsLikeThePage) {
    struct Case {
        const char* command;
        bool ok;
        const char* action;
        const char* list;
        json expected;
    } cases[] = {
        {"bind drop f", true, "drop", "keys", {"f"}},
        {"bind left j", true, "strike", "keys", {"a", "k"}},
        {"bind pause pad:back", true, "pause", "pad", {"back"}},
        {"bind jump left shift", true, "jump", "keys", {"left shift", "space", "up"}},
        {"bind jump nosuchkey", false, "jump", "keys", {"w", "space", "up"}},
        {"bind fly w", false, "jump", "keys", {"w", "space", "up"}},
    };
    for (const Case& c : cases) {
        MenuRun game;
        auto run = game.Run(std::string("frames 3; ") + c.command + "; dump");
        EXPECT_EQ(run.status == 0, c.ok) << c.command << ": " << run.err;
        auto dumps = MenuRun::Dumps(run.out, "bindings");
        if (!c.ok) continue;  // a failed command stops the script
        ASSERT_FALSE(dumps.empty()) << c.command;
        EXPECT_EQ(dumps.back()["bindings"][c.action][c.list], c.expected) << c.command;
    }
}
