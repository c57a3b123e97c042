// The tutorial from a first start, played with one device at a time: the keyboard, a gamepad, a
// finger and the mouse each complete every step, the instruction names what that device
// presses, and the keyboard and the pad alone get all the way into the first level.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "screens/MenuRun.h"
#include "support/RunGame.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {

// How one device gets into the tutorial and gives the lesson's actions. The stage-0 lines end
// with the stick or key let go, so each step is one action.
struct Device {
    const char* name;
    const char* enter;  // from the first menu through the tutorial's start panel
    const char* right;
    const char* left;
    const char* jump;
    const char* down;
    const char* attack;  // stage 1: a swing brings the punching bag
    const char* jumpText;  // the jump step's instruction in English
};

const Device kKeys = {
    "keyboard", "key return tap; wait 1.5; key return tap; frames 3",
    "key d down; frames 10; key d up", "key a down; frames 10; key a up", "key w tap; frames 3",
    "key s down; frames 5; key s up",
    "key j tap; wait 1.5",
    "Press W, Space or \u2191 to jump"};
const Device kPad = {
    "gamepad", "pad 0 button a tap; wait 1.5; pad 0 button a tap; frames 3",
    "pad 0 axis leftx 1; frames 10; pad 0 axis leftx 0", "pad 0 axis leftx -1; frames 10; pad 0 axis leftx 0",
    "pad 0 button a tap; frames 3", "pad 0 axis lefty 1; frames 5; pad 0 axis lefty 0",
    "pad 0 button x tap; wait 1.5",
    "Press A to jump"};
// Fingers (pointer 0 and 1) drag the movement stick and tap the pad; the mouse (pointer -1) does
// the same with one button.
const Device kTouch = {
    "touch", "press ButtonContinue; wait 1.5; press PreTut/ButtonStart; frames 3",
    "pointer 190 540 down 0; pointer 290 540 move 0; frames 10; pointer 290 540 up 0",
    "pointer 190 540 down 0; pointer 90 540 move 0; frames 10; pointer 90 540 up 0",
    "pointer 190 540 down 0; pointer 190 440 move 0; frames 3; pointer 190 440 up 0",
    "pointer 190 540 down 0; pointer 190 640 move 0; frames 3; pointer 190 640 up 0",
    "pointer 900 400 down 1; frames 2; pointer 900 400 up 1; wait 1.5",
    "Push the left joystick up to jump"};
const Device kMouse = {
    "mouse", "press ButtonContinue; wait 1.5; press PreTut/ButtonStart; frames 3",
    "pointer 190 540 down; pointer 290 540 move; frames 10; pointer 290 540 up",
    "pointer 190 540 down; pointer 90 540 move; frames 10; pointer 90 540 up",
    "pointer 190 540 down; pointer 190 440 move; frames 3; pointer 190 440 up",
    "pointer 190 540 down; pointer 190 640 move; frames 3; pointer 190 640 up",
    "pointer 900 400 down; frames 2; pointer 900 400 up; wait 1.5",
    "Push the left joystick up to jump"};

// The rest by keys or pad: walk to the punching bag and beat it; stand until hurt (the hint then
// freezes everyone, so a long wait costs nothing); use each booster as its hint shows; fight until
// a death ends the lesson; confirm the end panel and the level's pre-game panel. The waits are
// generous because only the order of events is fixed, not their moment.
const char* kKeysToTheLevel =
    "key a down; wait 1.5; key a up; key j down; wait 8; key j up; wait 90; "
    "key 1 tap; wait 7; key 2 tap; wait 7; key 3 tap; wait 7; key 4 tap; frames 2; "
    "key j down; wait 60; key j up; key return tap; wait 2; key return tap; frames 5; dump";
const char* kPadToTheLevel =
    "pad 0 axis leftx -1; wait 1.5; pad 0 axis leftx 0; pad 0 button x down; wait 8; pad 0 button x up; wait 90; "
    "pad 0 button leftshoulder tap; wait 7; pad 0 button rightshoulder tap; wait 7; "
    "pad 0 axis lefttrigger 1; frames 2; pad 0 axis lefttrigger 0; wait 7; "
    "pad 0 axis righttrigger 1; frames 2; pad 0 axis righttrigger 0; frames 2; "
    "pad 0 button x down; wait 60; pad 0 button x up; pad 0 button a tap; wait 2; pad 0 button a tap; frames 5; dump";

std::vector<json> Tutorials(const std::string& out) {
    std::vector<json> tutorials;
    for (const json& d : MenuRun::Dumps(out, "tutorial"))
        if (d["tutorial"].is_object()) tutorials.push_back(d["tutorial"]);
    return tutorials;
}

class TutorialByDevice : public testing::TestWithParam<Device> {};

TEST_P(TutorialByDevice, EveryStepIsCompletedByThatDevice) {
    const Device& d = GetParam();
    MenuRun game;
    std::string script = std::string("frames 12; ") + d.enter + "; dump";
    for (const char* step : {d.right, d.left, d.jump, d.down, d.attack}) script += std::string("; ") + step + "; frames 2; dump";
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<json> t = Tutorials(run.out);
    ASSERT_EQ(t.size(), 6u) << run.out;
    // Expected (stage, checkpoint) before each step and after the last.
    const int expected[6][2] = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}};
    for (size_t i = 0; i < t.size(); ++i) {
        SCOPED_TRACE("dump " + std::to_string(i));
        EXPECT_EQ(t[i]["stage"], expected[i][0]);
        EXPECT_EQ(t[i]["checkpoint"], expected[i][1]);
    }
    EXPECT_EQ(t.back()["device"], d.name);
    EXPECT_EQ(t[2]["instruction"], d.jumpText);
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialByDevice, testing::Values(kKeys, kPad, kTouch, kMouse),
                         [](const testing::TestParamInfo<Device>& info) { return std::string(info.param.name); });

// A first start played by the keyboard alone, or by the pad alone, ends in level 1-1 in play.
struct WholeWay {
    const Device* device;
    const char* stageTwo;
};

class TutorialIntoTheFirstLevel : public testing::TestWithParam<WholeWay> {};

TEST_P(TutorialIntoTheFirstLevel, OneDeviceGoesFromTheFirstMenuToLevelOnePlaying) {
    const Device& d = *GetParam().device;
    MenuRun game;
    std::string script = std::string("frames 12; ") + d.enter;
    for (const char* step : {d.right, d.left, d.jump, d.down, d.attack}) script += std::string("; ") + step;
    script += std::string("; ") + GetParam().stageTwo;
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "scene");
    ASSERT_FALSE(dumps.empty());
    const json& last = dumps.back();
    EXPECT_EQ(last["scene"], "gameplay");
    EXPECT_EQ(last["gameplay"]["state"], "PLAYING");
    EXPECT_EQ(last["gameplay"]["world"], 0);
    EXPECT_EQ(last["gameplay"]["level"], 0);
    auto saved = game.Run("data dump");
    EXPECT_NE(saved.out.find("\"DoneTutorialFirstTime\":true"), std::string::npos) << saved.out;
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialIntoTheFirstLevel,
                         testing::Values(WholeWay{&kKeys, kKeysToTheLevel}, WholeWay{&kPad, kPadToTheLevel}),
                         [](const testing::TestParamInfo<WholeWay>& info) {
                             return std::string(info.param.device->name);
                         });

// The instruction follows the device last used, in every language, and names its controls.
struct Switch {
    int language;
    const char* use;  // a press that gives no step of its own
    const char* device;
    const char* text;  // the first step's instruction
};

class TutorialInstruction : public testing::TestWithParam<Switch> {};

TEST_P(TutorialInstruction, NamesTheDeviceInUse) {
    const Switch& c = GetParam();
    MenuRun game;
    game.Setup("kv set Language " + std::to_string(c.language) + " int");
    auto run = game.Run(std::string("frames 12; ") + kTouch.enter + "; " + c.use + "; frames 2; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<json> t = Tutorials(run.out);
    ASSERT_EQ(t.size(), 1u) << run.out;
    EXPECT_EQ(t[0]["device"], c.device);
    EXPECT_EQ(t[0]["instruction"], c.text);
    EXPECT_EQ(t[0]["checkpoint"], 0) << "switching devices is no step";
}

INSTANTIATE_TEST_SUITE_P(
    Languages, TutorialInstruction,
    testing::Values(Switch{0, "key l tap", "keyboard", "Press D or \u2192 to move right"},
                    Switch{0, "pad 0 button b tap", "gamepad", "Push the left stick right to move right"},
                    Switch{0, "key l tap; pointer 900 400 down 0; pointer 900 400 up 0", "touch",
                           "Push the left joystick right to move right"},
                    Switch{1, "key l tap", "keyboard", "\u041d\u0430\u0436\u043c\u0438 D \u0438\u043b\u0438 \u2192, "
                                                       "\u0447\u0442\u043e\u0431\u044b \u0438\u0434\u0442\u0438 "
                                                       "\u0432\u043f\u0440\u0430\u0432\u043e"},
                    Switch{2, "pad 0 button b tap", "gamepad",
                           "\u0110\u1ea9y c\u1ea7n analog tr\u00e1i sang ph\u1ea3i \u0111\u1ec3 \u0111i sang "
                           "ph\u1ea3i"}));

// Escape on the keyboard and Start on the pad pause the lesson as they pause a level: the pause
// panel shows, the lesson's texts step aside and game time stops; a second press resumes.
struct PauseKey {
    const char* device;
    const char* press;
};

class TutorialPause : public testing::TestWithParam<PauseKey> {};

TEST_P(TutorialPause, PausesAndResumes) {
    MenuRun game;
    const char* press = GetParam().press;
    auto run = game.Run(std::string("frames 12; ") + kKeys.enter + "; dump; " + press + "; frames 2; dump; " + press +
                        "; frames 2; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "tutorial");
    ASSERT_EQ(dumps.size(), 3u);
    const json& before = dumps[0];
    const json& paused = dumps[1];
    EXPECT_EQ(paused["gameplay"]["state"], "PAUSE");
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_EQ(paused["tutorial"]["panels"]["playing"], false) << "the lesson draws over the pause panel";
    auto panels = paused["hud"]["panels"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "pause"), panels.end()) << panels;
    const json& resumed = dumps[2];
    EXPECT_EQ(resumed["gameplay"]["state"], "NONE");
    EXPECT_EQ(resumed["hud"]["panels"], before["hud"]["panels"]) << "the HUD comes back as it was";
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_EQ(resumed["tutorial"]["panels"]["playing"], true);
    EXPECT_EQ(resumed["tutorial"]["step"], 0);
}

INSTANTIATE_TEST_SUITE_P(Devices, TutorialPause,
                         testing::Values(PauseKey{"keyboard", "key escape tap"}, PauseKey{"gamepad", "pad 0 button start tap"}),
                         [](const testing::TestParamInfo<PauseKey>& info) { return std::string(info.param.device); });

// The walking steps cross the arena's floor both ways: nothing there may hurt before any lesson
// has spoken of hazards.
TEST(TutorialArena, TheWalkingStepsHurtNobody) {
    MenuRun game;
    std::string script = std::string("frames 12; ") + kKeys.enter + "; key d down; wait 3; key d up; key a down; wait 6; "
                         "key a up; " + kKeys.jump + "; " + kKeys.down + "; frames 2; dump";
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "tutorial");
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["hazards"], json::array());
    EXPECT_EQ(dumps[0]["tutorial"]["stage"], 1);
    ASSERT_EQ(dumps[0]["fighters"].size(), 1u);
    EXPECT_EQ(dumps[0]["fighters"][0]["health"], 200);
}

// Every instruction of the lesson, in every language, stays clear of the HUD's clock and kill
// boxes; the end panel shows without the fight's controls and drop button, even when the
// weapon booster left a weapon in hand.
class TutorialLayout : public testing::TestWithParam<int> {};

struct Box {
    double x0, y0, x1, y1;
    bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

TEST_P(TutorialLayout, InstructionsClearTheHudAndTheEndPanelIsClean) {
    MenuRun game;
    game.Setup("kv set Language " + std::to_string(GetParam()) + " int");
    // Each step's text in turn (by the keyboard's words, the longest), then the end panel.
    std::string script = std::string("frames 12; ") + kKeys.enter + "; frames 30; dump; widgets";
    for (const char* cp : {"0 0", "0 1", "0 2", "0 3", "1 0"})
        script += std::string("; tutorial checkpoint ") + cp + "; frames 30; dump; widgets";
    script += "; damage 1 999; frames 2";
    for (const char* cp : {"2 0", "2 1", "2 2", "2 3"})
        script += std::string("; tutorial checkpoint ") + cp + "; frames 30; dump; widgets";
    script += "; key 4 tap; frames 5; tutorial checkpoint 2 4; wait 2.5; dump; widgets";
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<std::vector<json>> shots;  // the widgets listed after each dump
    for (const std::string& line : testsupport::Lines(run.out)) {
        json j = json::parse(line, nullptr, false);
        if (j.is_discarded() || !j.is_object()) continue;
        if (j.contains("scene")) shots.emplace_back();
        else if (j.contains("path") && !shots.empty()) shots.back().push_back(j);
    }
    ASSERT_EQ(shots.size(), 11u) << run.out;
    auto box = [](const json& w) {
        double x = w["x"], y = w["y"], hw = w["w"].get<double>() / 2, hh = w["h"].get<double>() / 2;
        return Box{x - hw, y - hh, x + hw, y + hh};
    };
    for (size_t i = 0; i + 1 < shots.size(); ++i) {
        SCOPED_TRACE("step " + std::to_string(i));
        const json* stage = nullptr;
        std::vector<Box> hud;
        for (const json& w : shots[i]) {
            std::string path = w["path"];
            if (path == "TutorialUI/PlayingTut/Stage") stage = &w;
            if (path.ends_with("TimeGroup/TimeBack") || path.ends_with("KillGroup/KillBack")) hud.push_back(box(w));
        }
        ASSERT_NE(stage, nullptr);
        EXPECT_EQ(hud.size(), 2u);
        for (const Box& b : hud) EXPECT_FALSE(box(*stage).Meets(b)) << (*stage)["text"];
    }
    for (const json& w : shots.back()) {
        std::string path = w["path"];
        EXPECT_EQ(path.find("ButtonDrop"), std::string::npos);
        EXPECT_FALSE(path.starts_with("HUD/JoyButtons")) << path;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TutorialLayout, testing::Values(0, 1, 2));

// The console speaks for a device: a script can switch the named device and give actions.
TEST(TutorialConsole, ActionsAndDevicesByName) {
    MenuRun game;
    auto run = game.Run("scene tutorial; frames 3; tutorial start; tutorial device gamepad; dump; "
                        "tutorial action moveright keyboard; dump; tutorial action jump; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<json> t = Tutorials(run.out);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0]["instruction"], "Push the left stick right to move right");
    EXPECT_EQ(t[1]["device"], "keyboard");
    EXPECT_EQ(t[1]["checkpoint"], 1);
    EXPECT_EQ(t[2]["checkpoint"], 1) << "a jump before moving left is out of order";
    EXPECT_NE(game.Run("scene tutorial; frames 3; tutorial device pen").status, 0);
}

}  // namespace
