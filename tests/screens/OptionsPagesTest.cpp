// The display and comfort options through the game binary: the page's buttons and the console
// step the same stored settings, and a level follows them.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
// Has no separator at the end, so anything appended to it has to begin with one.
const char* kPlayer = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text";
// Ends with the display page open and a separator, ready for more commands.
const char* kOpenDisplay = "frames 12; press ButtonLater; press ButtonOptions; frames 2; press ButtonDisplay; frames 2; ";
// Brings a level into the fight itself. Stopping before the start command leaves it in PREGAME, as
// the last test here does.
const char* kLevel = "prepare 0 0; wait 2; start; wait 4; ";

// Returns the whole dump and not just the part under the key, so a test can read its other
// sections as well.
json Last(const std::string& out, const char* key) {
    auto dumps = MenuRun::Dumps(out, key);
    return dumps.empty() ? json() : dumps.back();
}
}  // namespace

TEST(OptionsPagesTest, TheTouchControlsButtonStepsAutoAlwaysNever) {
    MenuRun game;
    game.Setup(kPlayer);
    std::string script = kOpenDisplay;
    // A dump precedes each press, so dumps 0 to 2 show the value before each step and dump 3 the
    // value after the third, back at "auto".
    for (int i = 0; i < 3; ++i) script += "dump; press ButtonTouchControls; frames 2; ";
    script += "dump; key escape tap; frames 2; dump";
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "options");
    ASSERT_EQ(dumps.size(), 5u);
    // The fifth entry repeats "auto" because Escape closes the page without stepping the option.
    const char* modes[] = {"auto", "always", "never", "auto", "auto"};
    for (size_t i = 0; i < dumps.size(); ++i) EXPECT_EQ(dumps[i]["options"]["touchcontrols"], modes[i]) << i;
    EXPECT_EQ(dumps[0]["menu"]["open"], json::array({"main", "options", "display"}));
    EXPECT_EQ(dumps[4]["menu"]["open"], json::array({"main", "options"}));  // Escape backs out one page
}

TEST(OptionsPagesTest, ALevelPlayedByKeysShowsNoSticksUnlessTheSettingSaysAlways) {
    // In "auto" the last kind of input decides, while "always" and "never" win over it. Those two
    // are therefore paired with the input that would give the opposite result in "auto".
    struct Case {
        const char* mode;
        const char* input;
        bool shown;
        const char* reason;
    } cases[] = {
        {"auto", "key d tap", false, "keyboard"},
        {"auto", "pointer 300 500 down 0; frames 2; pointer 300 500 up 0", true, "touch"},
        {"always", "key d tap", true, "always"},
        {"never", "pointer 300 500 down 0; frames 2; pointer 300 500 up 0", false, "never"},
    };
    for (const Case& c : cases) {
        MenuRun game;
        // The option is set in a start of its own, so the run below also depends on it having been
        // stored and loaded again.
        game.Setup(std::string(kPlayer) + "; option touchcontrols " + c.mode);
        auto run = game.Run(std::string(kLevel) + c.input + "; wait 0.5; dump; widgets HUD/Playing/TutMove");
        ASSERT_EQ(run.status, 0) << run.err;
        // The first level's "Move" and "Attack" hints point at the sticks and go with them.
        for (const std::string& line : testsupport::Lines(run.out))
            if (line.rfind("{\"alpha\"", 0) == 0 && line.find("LabelMoveLeft") != std::string::npos) {
                // Half opacity is the dividing line, so a label need not have finished fading to
                // count as shown or hidden.
                float alpha = json::parse(line)["alpha"].get<float>();
                EXPECT_EQ(alpha > 0.5f, c.shown) << c.mode << " " << c.input << ": " << line;
            }
        json d = Last(run.out, "controls");
        // Stops here if no dump had a controls section, before anything is read out of it.
        ASSERT_FALSE(d.is_null()) << c.mode << " " << c.input;
        const json& touch = d["controls"]["touchControls"];
        EXPECT_EQ(touch["shown"], c.shown) << c.mode << " " << c.input;
        EXPECT_EQ(touch["reason"], c.reason) << c.mode << " " << c.input;
        EXPECT_EQ(touch["mode"], c.mode);
    }
}

TEST(OptionsPagesTest, TheOptionCommandRefusesWhatDoesNotRead) {
    // In turn an unknown value, an unknown option and a value left out. Each gets a run of its
    // own, so that one refusal can't hide another.
    const char* bad[] = {"option touchcontrols sometimes", "option nosuchoption on", "option touchcontrols"};
    for (const char* command : bad) {
        MenuRun game;
        auto run = game.Run(std::string("frames 3; ") + command);
        EXPECT_NE(run.status, 0) << command;
    }
}

TEST(OptionsPagesTest, EveryDisplayRowStepsItsOption) {
    struct Case {
        const char* button;
        const char* option;
        json before, after;
    } cases[] = {
        {"ButtonFullscreen", "fullscreen", "off", "on"}, {"ButtonVSync", "vsync", "on", "off"},
        {"ButtonScreenShake", "shake", "on", "off"},     {"ButtonFocusPause", "focuspause", "on", "off"},
        {"ButtonLargeText", "largetext", "off", "on"},
    };
    std::string script = kOpenDisplay;
    // Each row gets a dump before and after its press, so row i owns dumps 2i and 2i + 1. All rows
    // share one run, and the page stays open between them.
    for (const Case& c : cases) script += std::string("dump; press ") + c.button + "; frames 2; dump; ";
    MenuRun game;
    game.Setup(kPlayer);
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "options");
    // Five rows make ten dumps; a different count would shift the pairs.
    ASSERT_EQ(dumps.size(), 2 * std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(dumps[2 * i]["options"][cases[i].option], cases[i].before) << cases[i].option;
        EXPECT_EQ(dumps[2 * i + 1]["options"][cases[i].option], cases[i].after) << cases[i].option;
    }
}

TEST(OptionsPagesTest, FullscreenFromTheCommandLineIsRememberedForLaterStarts) {
    MenuRun game;
    // All steps share one data folder and their order matters: the second start has no flag and is
    // "on" only because the first stored it, and the fourth is "off" because of the third.
    struct Step {
        std::vector<std::string> flags;
        int status;
        const char* fullscreen;
    } steps[] = {
        {{"--fullscreen"}, 0, "on"}, {{}, 0, "on"}, {{"--windowed"}, 0, "off"}, {{}, 0, "off"},
        {{"--fullscreen", "--windowed"}, 1, nullptr},
    };
    for (const Step& s : steps) {
        // The arguments are put together here because MenuRun::Run has no way to add flags.
        std::vector<std::string> args = {"--headless", "--data-dir", game.data().string(), "--assets", game.assets(),
                                         "--run", "frames 3; dump"};
        args.insert(args.end(), s.flags.begin(), s.flags.end());
        auto run = testsupport::RunGame(args);
        std::string what = s.flags.empty() ? "no flag" : s.flags[0];
        // Giving both flags is refused with a non-zero status, so there is no dump to look at.
        if (s.status != 0) {
            EXPECT_NE(run.status, 0) << "both flags at once";
            continue;
        }
        ASSERT_EQ(run.status, 0) << what << ": " << run.err;
        json d = Last(run.out, "options");
        ASSERT_FALSE(d.is_null()) << what;
        EXPECT_EQ(d["options"]["fullscreen"], s.fullscreen) << what;
    }
}

TEST(OptionsPagesTest, ALevelPausesWhenTheWindowLosesFocusIfTheOptionSaysSo) {
    // The same state is expected in both dumps of a case, while the focus is away and after it has
    // come back.
    struct Case {
        const char* focuspause;
        const char* before;  // what runs before the focus goes
        const char* state;
    } cases[] = {
        {"on", "", "PAUSE"},
        {"off", "", "PLAYING"},
        {"on", "pause on; frames 2; ", "PAUSE"},  // already paused: stays so
    };
    for (const Case& c : cases) {
        MenuRun game;
        game.Setup(std::string(kPlayer) + "; option focuspause " + c.focuspause);
        // The text in before runs once the fight is under way, so the third case loses the focus
        // with the pause already on.
        auto run = game.Run(std::string(kLevel) + c.before + "windowfocus lost; frames 3; dump; windowfocus gained; frames 3; dump");
        ASSERT_EQ(run.status, 0) << run.err;
        auto dumps = MenuRun::Dumps(run.out, "gameplay");
        ASSERT_EQ(dumps.size(), 2u);
        EXPECT_EQ(dumps[0]["gameplay"]["state"], c.state) << c.focuspause << " " << c.before;
        EXPECT_EQ(dumps[1]["gameplay"]["state"], c.state) << "getting the focus back does not resume on its own";
        EXPECT_EQ(dumps[0]["options"]["windowFocused"], false);
    }
    // Before the fight starts nothing is paused: there is nothing to lose yet.
    MenuRun game;
    game.Setup(kPlayer);
    // The start command is left out on purpose, which keeps the level in PREGAME when the focus
    // goes.
    auto run = game.Run("prepare 0 0; wait 2; windowfocus lost; frames 3; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    json d = Last(run.out, "gameplay");
    EXPECT_EQ(d["gameplay"]["state"], "PREGAME");
}
