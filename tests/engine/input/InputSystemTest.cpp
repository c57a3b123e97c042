/*
 * Drives the input system by direct Inject calls, console lines and raw SDL events, and checks
 * what game code then reads through Input. Key, button, axis and pointer changes wait in a queue
 * until a frame runs, so the tests inject, call Frames, then read. Connecting or disconnecting a
 * pad shows at once, with no frame between. State carries over from one step to the next within a
 * test, so the order of the steps matters.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/input/Input.h"
#include "engine/input/InputCommands.h"
#include "engine/input/InputSystem.h"
#include "engine/input/KeyNames.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Gives each test its own InputSystem, known both to the engine, which runs it in Frames, and to
// the console commands.
class InputTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        input_ = std::make_unique<InputSystem>();
        eng().AddSystem(input_.get());
        Console::instance().Reset();
        Console::instance().SetEcho(false);
        RegisterInputCommands(*input_);
    }
    void TearDown() override {
        // The engine holds a raw pointer to the system, so it is removed there before
        // input_.reset() destroys it. The base TearDown comes last, mirroring SetUp.
        Console::instance().Reset();
        eng().RemoveSystem(input_.get());
        input_.reset();
        EngineTest::TearDown();
    }
    // What the three key queries say about one key in the current frame; it is a copy, so it has
    // to be taken again after each Frames call.
    struct KeyFrame {
        bool held, down, up;
    };
    KeyFrame Key(const char* name) { return {Input::GetKey(name), Input::GetKeyDown(name), Input::GetKeyUp(name)}; }
    // A failed ASSERT leaves only this helper, not the test that called it, so later checks still
    // run.
    void Run(const std::string& line) {
        CommandResult r = Console::instance().ExecuteLine(line);
        ASSERT_TRUE(r.ok) << r.error;
    }

    std::unique_ptr<InputSystem> input_;
};

// The measured values come first, then the expected ones in the same order, marked with an e.
void ExpectKey(const char* what, bool held, bool down, bool up, bool eh, bool ed, bool eu) {
    EXPECT_EQ(held, eh) << what << ": held";
    EXPECT_EQ(down, ed) << what << ": down";
    EXPECT_EQ(up, eu) << what << ": up";
}

}  // namespace

// Besides SDL's own names, such as Escape, Return and Left Shift, the short forms esc, enter and
// lshift have to resolve. A name that fits nothing gives SDLK_UNKNOWN.
TEST(KeyNamesTest, SdlNamesAndAliasesResolveCaseInsensitively) {
    struct Case {
        const char* name;
        SDL_Keycode key;
    } cases[] = {
        {"a", SDLK_a},          {"A", SDLK_a},           {"space", SDLK_SPACE},  {"Left", SDLK_LEFT},
        {"escape", SDLK_ESCAPE}, {"esc", SDLK_ESCAPE},   {"return", SDLK_RETURN}, {"enter", SDLK_RETURN},
        {"lshift", SDLK_LSHIFT}, {"Left Shift", SDLK_LSHIFT}, {"k", SDLK_k},     {"F1", SDLK_F1},
        {"nokey", SDLK_UNKNOWN}, {"", SDLK_UNKNOWN},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyNames::FromName(c.name), c.key) << c.name;
}

TEST_F(InputTest, KeyEdgesHoldForExactlyOneFrame) {
    input_->InjectKey("d", true);
    Frames(1);
    KeyFrame k = Key("d");
    ExpectKey("pressed frame", k.held, k.down, k.up, true, true, false);
    Frames(1);
    k = Key("d");
    ExpectKey("held frame", k.held, k.down, k.up, true, false, false);
    // The press came in as "d" and the release as "D": both must reach the same key, or it would
    // stay held.
    input_->InjectKey("D", false);
    Frames(1);
    k = Key("d");
    ExpectKey("released frame", k.held, k.down, k.up, false, false, true);
    Frames(1);
    k = Key("d");
    ExpectKey("after", k.held, k.down, k.up, false, false, false);
}

TEST_F(InputTest, DownAndUpQueuedTogetherSpreadOverTwoFrames) {
    // A tap (console or a very fast key press) is seen held for one frame, released the next.
    for (const char* how : {"api", "console"}) {
        if (std::string(how) == "api") input_->InjectKeyTap("space");
        else Run("key space tap");
        Frames(1);
        KeyFrame k = Key("space");
        ExpectKey(how, k.held, k.down, k.up, true, true, false);
        Frames(1);
        k = Key("space");
        ExpectKey(how, k.held, k.down, k.up, false, false, true);
        // Runs past the release frame, so the up edge is over before the next tap or the "s" steps
        // begin.
        Frames(1);
    }
    // Released and pressed again within a frame: the new press waits a frame too.
    input_->InjectKey("s", true);
    Frames(1);
    input_->InjectKey("s", false);
    input_->InjectKey("s", true);
    Frames(1);
    KeyFrame k = Key("s");
    ExpectKey("release", k.held, k.down, k.up, false, false, true);
    Frames(1);
    k = Key("s");
    ExpectKey("press again", k.held, k.down, k.up, true, true, false);
}

// Edges come from a change of state, not from the events themselves: a second down on a held key
// and an up on a key that was not held change nothing. An unknown key name simply reads as not
// held.
TEST_F(InputTest, RepeatedDownsAndStrayUpsMakeNoEdges) {
    input_->InjectKey("a", true);
    Frames(1);
    input_->InjectKey("a", true);
    input_->InjectKey("b", false);
    Frames(1);
    EXPECT_TRUE(Input::GetKey("a"));
    EXPECT_FALSE(Input::GetKeyDown("a"));
    EXPECT_FALSE(Input::GetKeyUp("b"));
    EXPECT_FALSE(Input::GetKey("no such key"));
}

// GetTouch takes a position in the list, not an id. When pointer 0 is gone, pointer 1 moves from
// index 1 to index 0 but keeps its fingerId of 1.
TEST_F(InputTest, PointersGoThroughTheirPhasesAndKeepTheirIds) {
    input_->InjectPointer(InputEventType::PointerDown, 0, {100, 100});
    input_->InjectPointer(InputEventType::PointerDown, 1, {900, 500});
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);

    input_->InjectPointer(InputEventType::PointerMove, 1, {920, 480});
    Frames(1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The move from (900, 500) to (920, 480) gives (20, -20), while pressPosition stays where the
    // pointer went down.
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(20, -20));
    EXPECT_EQ(Input::GetTouch(1).pressPosition, Vector2(900, 500));

    input_->InjectPointer(InputEventType::PointerUp, 0, {100, 100});
    Frames(1);
    // A lifted pointer stays in the list for one frame as Ended, so game code can see the release;
    // the frame after drops it.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

// Without a number at the end, the command moves the mouse pointer; with one, as in "down 4", it
// moves the pointer of that id.
TEST_F(InputTest, ConsolePointerUsesDesignCoordinatesAndTheMouseByDefault) {
    Run("pointer 320 180 down");
    Run("pointer 50 60 down 4");
    Frames(1);
    const Touch* mouse = input_->FindTouch(kMousePointerId);
    const Touch* finger = input_->FindTouch(4);
    ASSERT_TRUE(mouse && finger);
    EXPECT_EQ(mouse->position, Vector2(320, 180));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector2(320, 180));
    EXPECT_EQ(finger->position, Vector2(50, 60));
}

// The search is case-sensitive. Words that fit no known choice are quoted as typed (nokey, hover,
// zz), while bad numbers are reported by the parameter's upper-case name (X, VALUE, N).
TEST_F(InputTest, BadConsoleArgumentsFailWithTheirName) {
    struct Case {
        const char* line;
        const char* mentions;
    } cases[] = {
        {"key nokey down", "nokey"},
        {"key a press", "press"},
        {"key a", "key NAME"},
        {"pointer 1 2 hover", "hover"},
        {"pointer x 2 down", "X"},
        {"pad 0 button zz tap", "zz"},
        {"pad 0 axis leftx 2", "VALUE"},
        {"pad 0 axis nostick 1", "nostick"},
        {"pad 0 button a press", "press"},
        {"pad 3 disconnect", "not connected"},
        {"pad -1 connect", "N"},
    };
    for (const Case& c : cases) {
        CommandResult r = Console::instance().ExecuteLine(c.line);
        EXPECT_FALSE(r.ok) << c.line;
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.line << ": " << r.error;
    }
}

TEST_F(InputTest, GamepadButtonsHaveEdgesAndAxesKeepTheirValue) {
    input_->ConnectGamepad(7, "Test Pad");
    ASSERT_EQ(Input::gamepadCount(), 1);
    // The inject calls take indices and the queries take names, so both names are looked up and
    // checked before use.
    int a = GamepadState::ButtonIndex("a");
    int leftx = GamepadState::AxisIndex("leftx");
    ASSERT_GE(a, 0);
    ASSERT_GE(leftx, 0);
    // Injection goes by the device id, 7, while the Input queries go by position among the
    // connected pads, here 0.
    input_->InjectGamepadButton(7, a, true);
    input_->InjectGamepadAxis(7, leftx, -0.5f);
    Frames(1);
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, "a"));
    EXPECT_TRUE(Input::GetGamepadButton(0, "a"));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, "leftx"), -0.5f);
    Frames(1);
    EXPECT_FALSE(Input::GetGamepadButtonDown(0, "a"));
    EXPECT_TRUE(Input::GetGamepadButton(0, "a"));
    // The axis was injected once, two frames ago: it holds its last value until a new one arrives,
    // unlike the button's down edge.
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, "leftx"), -0.5f);
    input_->InjectGamepadButton(7, a, false);
    Frames(1);
    EXPECT_TRUE(Input::GetGamepad(0)->GetButtonUp("a"));
    input_->DisconnectGamepad(7);
    EXPECT_EQ(Input::gamepadCount(), 0);
    EXPECT_FALSE(Input::GetGamepadButton(0, "a"));
}

TEST_F(InputTest, AScriptedPadIsOneMoreController) {
    // The console connects pad 2 on first use and feeds the queue a real pad feeds.
    Run("pad 2 button a tap");
    Run("pad 2 axis lefty -1");
    // Both lines named pad 2, so the second reused the pad that the first one connected. It is pad
    // 2 to the console but index 0 to Input, being the only one.
    ASSERT_EQ(Input::gamepadCount(), 1);
    Frames(1);
    EXPECT_TRUE(Input::GetGamepadButtonDown(0, "a"));
    EXPECT_FLOAT_EQ(Input::GetGamepadAxis(0, "lefty"), -1);
    Frames(1);
    EXPECT_TRUE(Input::GetGamepad(0)->GetButtonUp("a")) << "a tap lets go a frame later, as a key tap does";
    Run("pad 2 disconnect");
    EXPECT_EQ(Input::gamepadCount(), 0);
}

TEST_F(InputTest, SdlEventsFeedTheSameQueue) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_k;
    EXPECT_TRUE(input_->HandleSdlEvent(e));
    e.key.repeat = 1;  // auto-repeat adds nothing
    input_->HandleSdlEvent(e);
    // Counted before any frame runs, while the first key press is still in the queue.
    EXPECT_EQ(input_->pendingCount(), 1u);

    // Fingers get the smallest free ids whatever SDL calls them; positions are normalised.
    SDL_Event f{};
    f.type = SDL_FINGERDOWN;
    f.tfinger.fingerId = 9001;
    f.tfinger.x = 0.25f;
    f.tfinger.y = 0.5f;
    input_->HandleSdlEvent(f);
    f.tfinger.fingerId = 42;
    f.tfinger.x = 0.75f;
    input_->HandleSdlEvent(f);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown("k"));
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // The expected values follow from a 1280 by 720 design area: 0.25 * 1280 = 320, 0.5 * 720 =
    // 360, and 0.75 * 1280 = 960 for the second finger.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(320, 360));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(960, 360));

    // The left mouse button is the mouse pointer; mouse events SDL makes up from touches are
    // dropped, the finger events stand for them.
    SDL_Event m{};
    m.type = SDL_MOUSEBUTTONDOWN;
    m.button.button = SDL_BUTTON_LEFT;
    m.button.x = 100;
    m.button.y = 50;
    input_->HandleSdlEvent(m);
    // Only the source and x differ from the real click above, so if this event got through, the
    // mouse pointer would not still be at (100, 50).
    m.button.which = SDL_TOUCH_MOUSEID;
    m.button.x = 700;
    input_->HandleSdlEvent(m);
    Frames(1);
    ASSERT_NE(input_->FindTouch(kMousePointerId), nullptr);
    EXPECT_EQ(input_->FindTouch(kMousePointerId)->position, Vector2(100, 50));
    EXPECT_TRUE(Input::GetMouseButton(0));
    // The two fingers, still down from before, plus the mouse pointer.
    EXPECT_EQ(Input::touchCount(), 3);

    // Losing focus lets go of everything, so no key stays stuck.
    SDL_Event w{};
    w.type = SDL_WINDOWEVENT;
    w.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No key-up, finger-up or button-up event was sent, so the up edge and the Ended phases below
    // can come only from the loss of focus. They take a frame to show, like other queued changes.
    input_->HandleSdlEvent(w);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp("k"));
    EXPECT_FALSE(Input::GetKey("k"));
    for (const Touch& t : Input::touches()) EXPECT_EQ(t.phase, TouchPhase::Ended);
}
