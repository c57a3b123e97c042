// The console overlay fed with hand-made SDL events, routed the way the window routes them: the
// overlay first, the InputSystem only for what the overlay lets through.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/console/Console.h"
#include "engine/console/ConsoleOverlay.h"
#include "engine/console/CoreCommands.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/render/DrawSource.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "support/EngineFixture.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

// Builds a keyboard event on zeroed storage, so fields not set here read as 0. The scancode stays
// unknown unless a test gives one, which means the overlay has to recognise those keys by their
// key code.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false, SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = scancode;
    e.key.repeat = repeat ? 1 : 0;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}
SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) { return KeyEvent(SDL_KEYDOWN, key, repeat); }
SDL_Event KeyUp(SDL_Keycode key) { return KeyEvent(SDL_KEYUP, key); }
SDL_Event Text(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event holds a small fixed array: SDL_strlcpy cuts longer text to fit and ends it with a
    // zero. The copy also lets callers pass a temporary string.
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

// Sets up an engine with an InputSystem and a ConsoleOverlay and sends events through both.
// Feeding an event edits the line at once, but an entered command runs during a later frame, so
// tests call Frames before they look at the console's history.
class ConsoleOverlayTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The console is one shared instance: without a reset here and in TearDown, commands and
        // history would leak from test to test.
        Console::instance().Reset();
        Console::instance().SetEcho(false);
        RegisterCoreCommands(eng());
        // A probe command: it prints its arguments as one line, so a test can tell from the
        // history whether and in what order commands ran.
        Console::instance().Register("say", "say WORDS", "print the words", [](const CommandArgs& a) {
            Console::instance().Print(a.Rest(0));
            return CommandResult::Ok();
        });
        input_ = std::make_unique<InputSystem>();
        overlay_ = std::make_unique<ConsoleOverlay>();
        // The engine gets plain pointers while the fixture keeps ownership, so TearDown must
        // remove both systems before it destroys them.
        eng().AddSystem(input_.get());
        eng().AddSystem(overlay_.get());
    }
    void TearDown() override {
        eng().RemoveSystem(overlay_.get());
        eng().RemoveSystem(input_.get());
        overlay_.reset();
        input_.reset();
        Console::instance().Reset();
        EngineTest::TearDown();
    }

    // As the window's event handler does it.
    bool Feed(const SDL_Event& e) {
        // The result tells whether the overlay took the event; one it takes must not reach the
        // InputSystem, or the game would react to typing.
        if (overlay_->HandleSdlEvent(e)) return true;
        input_->HandleSdlEvent(e);
        return false;
    }
    // Sends no text event, so it suits keys that make no character, such as Return or Escape.
    void Press(SDL_Keycode key) {
        Feed(KeyDown(key));
        Feed(KeyUp(key));
    }
    // A keyboard sends a press, the text it makes, then the release, for every character.
    void Type(const std::string& text) {
        for (char c : text) {
            // SDL's key codes for printable ASCII are the unshifted characters, hence the lower
            // case; the text event keeps the case as given. The cast to unsigned char is needed
            // because tolower is undefined for negative values. This goes byte by byte, so a
            // character of several bytes has to be fed through Text whole.
            SDL_Keycode key = static_cast<SDL_Keycode>(std::tolower(static_cast<unsigned char>(c)));
            Feed(KeyDown(key));
            Feed(Text(std::string(1, c).c_str()));
            Feed(KeyUp(key));
        }
    }
    void Enter(const std::string& line) {
        Type(line);
        Press(SDLK_RETURN);
    }
    // Compares whole lines. The echo of an entered line starts with "> ", so typing "say a" does
    // not count as having printed "a".
    bool Printed(const std::string& line) const {
        const auto& h = Console::instance().history();
        return std::find(h.begin(), h.end(), line) != h.end();
    }

    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<ConsoleOverlay> overlay_;
};

TEST_F(ConsoleOverlayTest, TypedLineRunsAndPrintsItsOutput) {
    Press(SDLK_BACKQUOTE);
    Enter("say hello world");
    // Return clears the line at once, before the frame that runs the command.
    EXPECT_EQ(overlay_->inputLine(), "");
    Frames(1);
    const auto& h = Console::instance().history();
    // Guards the h.size() - 2 below, which would wrap round on a shorter history.
    ASSERT_GE(h.size(), 2u);
    EXPECT_EQ(h[h.size() - 2], "> say hello world");
    EXPECT_EQ(h.back(), "hello world");
    EXPECT_EQ(overlay_->entered(), std::vector<std::string>{"say hello world"});
    // Blank lines run nothing and are not remembered.
    size_t before = h.size();
    Enter("   ");
    Frames(1);
    EXPECT_EQ(Console::instance().history().size(), before);
    EXPECT_EQ(overlay_->entered().size(), 1u);
}

// Holds whole events and not just key codes, so that a case can set the scancode too.
struct ToggleCase {
    const char* name;
    SDL_Event open;
    const char* openText;  // the text event the opening key makes, if any
    SDL_Event close;
};

class ConsoleOverlayToggle : public ConsoleOverlayTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(ConsoleOverlayToggle, OpensAndClosesWithoutTypingTheKey) {
    const ToggleCase& c = GetParam();
    EXPECT_TRUE(Feed(c.open));
    if (c.openText) {
        // The text that follows the opening key must be swallowed as well, or the line would start
        // with a stray "`" or "^".
        EXPECT_TRUE(Feed(Text(c.openText)));
    }
    EXPECT_TRUE(overlay_->isOpen());
    EXPECT_EQ(overlay_->inputLine(), "");
    // Held down, the key repeats: that must not flip the overlay back.
    SDL_Event repeat = c.open;
    repeat.key.repeat = 1;
    Feed(repeat);
    EXPECT_TRUE(overlay_->isOpen());
    Type("ab");
    EXPECT_EQ(overlay_->inputLine(), "ab");
    EXPECT_TRUE(Feed(c.close));
    EXPECT_FALSE(overlay_->isOpen());
    // Closed, the overlay takes nothing but its toggles.
    EXPECT_FALSE(Feed(KeyDown(SDLK_ESCAPE)));
    EXPECT_FALSE(Feed(Text("x")));
    // Closing keeps the unfinished line, and the "x" sent while closed was not added to it.
    EXPECT_EQ(overlay_->inputLine(), "ab");
}

// GoogleTest allows letters, digits and underscores in the generated test names, so each case's
// name keeps to those.
INSTANTIATE_TEST_SUITE_P(
    ConsoleOverlay, ConsoleOverlayToggle,
    ::testing::Values(ToggleCase{"backquote", KeyDown(SDLK_BACKQUOTE), "`", KeyDown(SDLK_BACKQUOTE)},
                      ToggleCase{"f1", KeyDown(SDLK_F1), nullptr, KeyDown(SDLK_F1)},
                      ToggleCase{"escape_closes", KeyDown(SDLK_F1), nullptr, KeyDown(SDLK_ESCAPE)},
                      // The key left of 1 on a layout where it makes another character.
                      ToggleCase{"grave_key_of_any_layout",
                                 KeyEvent(SDL_KEYDOWN, SDLK_CARET, false, SDL_SCANCODE_GRAVE), "^",
                                 KeyEvent(SDL_KEYDOWN, SDLK_CARET, false, SDL_SCANCODE_GRAVE)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleOverlayTest, EditingKeysWorkAtTheCaretByCharacter) {
    overlay_->Open();
    // Each step goes on from the state the one before left, so their order matters. The caret
    // counts bytes but moves by character: from 4, Left over the two-byte é lands on 2. The
    // literals before "b" are split because b is a hex digit and would otherwise be read as part
    // of the \xA9 escape.
    struct Step {
        SDL_Event event;
        const char* line;
        size_t caret;
    } steps[] = {
        {Text("ab"), "ab", 2},
        {Text("\xC3\xA9"), "ab\xC3\xA9", 4},  // é, two bytes
        {KeyDown(SDLK_LEFT), "ab\xC3\xA9", 2},
        {KeyDown(SDLK_RIGHT), "ab\xC3\xA9", 4},
        {KeyDown(SDLK_RIGHT), "ab\xC3\xA9", 4},
        {KeyDown(SDLK_BACKSPACE), "ab", 2},
        {KeyDown(SDLK_HOME), "ab", 0},
        {KeyDown(SDLK_BACKSPACE), "ab", 0},
        {Text("x"), "xab", 1},
        {KeyDown(SDLK_DELETE), "xb", 1},
        {Text("\xC3\xA9"), "x\xC3\xA9" "b", 3},
        {KeyDown(SDLK_LEFT), "x\xC3\xA9" "b", 1},
        {KeyDown(SDLK_DELETE), "xb", 1},
        {KeyDown(SDLK_END), "xb", 2},
        {KeyDown(SDLK_DELETE), "xb", 2},
        {KeyDown(SDLK_BACKSPACE, true), "x", 1},  // held Backspace keeps erasing
        {Text("\t\x7F"), "x", 1},                 // control characters are not text
    };
    for (const Step& s : steps) {
        Feed(s.event);
        EXPECT_EQ(overlay_->inputLine(), s.line);
        EXPECT_EQ(overlay_->caret(), s.caret) << "line " << s.line;
    }
}

TEST_F(ConsoleOverlayTest, UpAndDownWalkTheEnteredLinesAndKeepTheDraft) {
    overlay_->Open();
    Enter("say one");
    Enter("say two");
    Enter("say two");  // a repeat is remembered once
    // An unfinished draft: walking up must set it aside, and stepping down past the newest line
    // must bring it back. At either end a further press changes nothing.
    Type("sa");
    struct Step {
        SDL_Keycode key;
        const char* line;
    } steps[] = {
        {SDLK_UP, "say two"}, {SDLK_UP, "say one"}, {SDLK_UP, "say one"},
        {SDLK_DOWN, "say two"}, {SDLK_DOWN, "sa"}, {SDLK_DOWN, "sa"},
    };
    for (const Step& s : steps) {
        Feed(KeyDown(s.key));
        EXPECT_EQ(overlay_->inputLine(), s.line);
        EXPECT_EQ(overlay_->caret(), std::string(s.line).size());
    }
    // A recalled line runs when entered and becomes the newest.
    Feed(KeyDown(SDLK_UP));
    // The walk ended on the draft, so the first Up gives "say two" and this one "say one".
    Feed(KeyDown(SDLK_UP));
    Press(SDLK_RETURN);
    Frames(1);
    EXPECT_EQ(Console::instance().history().back(), "one");
    // "say one" appears twice: a repeat is dropped when it equals the line entered just before it,
    // not when it occurs further back.
    EXPECT_EQ(overlay_->entered(), (std::vector<std::string>{"say one", "say two", "say one"}));
}

TEST_F(ConsoleOverlayTest, GameSeesNoKeyTypedWhileOpen) {
    Feed(KeyDown(SDLK_d));
    Frames(1);
    // If the game did not hold the key now, its release on opening would prove nothing.
    ASSERT_TRUE(Input::GetKey(SDLK_d));

    // Opening lets go of what the game held, and the toggle itself is never seen.
    Feed(KeyDown(SDLK_BACKQUOTE));
    Feed(Text("`"));
    Frames(1);
    EXPECT_FALSE(Input::GetKey(SDLK_d));
    // The player has not let go of the key, yet the game gets a proper release, so code waiting
    // for GetKeyUp is not left hanging.
    EXPECT_TRUE(Input::GetKeyUp(SDLK_d));
    EXPECT_FALSE(Input::GetKeyDown(SDLK_BACKQUOTE));

    Feed(KeyDown(SDLK_w));
    Feed(Text("w"));
    Feed(KeyDown(SDLK_SPACE));
    Feed(Text(" "));
    Frames(1);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::anyKeyDown());
    EXPECT_EQ(overlay_->inputLine(), "w ");
    // Pointers are not the overlay's.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    // Asks the overlay directly instead of using Feed, so that the click does not reach the
    // InputSystem and disturb the checks below.
    EXPECT_FALSE(overlay_->HandleSdlEvent(click));

    // Keys still down when it closes are released without the game ever seeing them.
    Feed(KeyDown(SDLK_ESCAPE));
    Feed(KeyUp(SDLK_ESCAPE));
    // The overlay is closed by now, so these releases do reach the InputSystem. It saw no press
    // for them and must not report a release to the game.
    Feed(KeyUp(SDLK_w));
    Feed(KeyUp(SDLK_SPACE));
    Frames(1);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_FALSE(Input::GetKeyUp(SDLK_w));
    EXPECT_FALSE(Input::GetKeyDown(SDLK_ESCAPE));

    Feed(KeyDown(SDLK_a));
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(SDLK_a));
}

TEST_F(ConsoleOverlayTest, WaitHoldsTheRestOfTheLineAndLaterLines) {
    overlay_->Open();
    Enter("say a; wait 0.5; say b");
    Frames(1);
    EXPECT_TRUE(Printed("a"));
    EXPECT_FALSE(Printed("b"));
    EXPECT_TRUE(overlay_->busy());
    // This line holds no wait of its own; it has to queue behind the unfinished one.
    Enter("say c");
    Frames(5);
    EXPECT_FALSE(Printed("c"));
    // Waiting goes on with the overlay closed.
    overlay_->Close();
    // 0.6 seconds outlast the full wait of 0.5, whatever part of it has already passed.
    RunFor(0.6f);
    const auto& h = Console::instance().history();
    auto b = std::find(h.begin(), h.end(), "b");
    auto c = std::find(h.begin(), h.end(), "c");
    // A missing line would give the end iterator, and the order check below would then compare the
    // wrong thing.
    ASSERT_NE(b, h.end());
    ASSERT_NE(c, h.end());
    EXPECT_LT(b, c);
    EXPECT_FALSE(overlay_->busy());
}

TEST_F(ConsoleOverlayTest, FailingCommandPrintsAnErrorAndDropsOnlyItsLine) {
    overlay_->Open();
    Enter("nosuch 1; say skipped");
    Frames(1);
    EXPECT_TRUE(Printed("error: unknown command \"nosuch\" (try help)"));
    EXPECT_FALSE(Printed("skipped"));
    // The failure drops the rest of its own line, but the console must still take the next one.
    Enter("say fine");
    Frames(1);
    EXPECT_EQ(Console::instance().history().back(), "fine");
    // A bad argument names the command.
    Enter("wait soon");
    Frames(1);
    EXPECT_TRUE(Console::instance().history().back().starts_with("error: ")) << Console::instance().history().back();
    EXPECT_NE(Console::instance().history().back().find("wait"), std::string::npos);
}

// Covers the whole design space below the overlay, like a full-screen widget would.
struct Backdrop : DrawSource {
    Color color;
    void EmitDraw(DrawList& list) override {
        // The layer has to be a named local: it lasts until the function returns, so the rectangle
        // below is drawn inside it. The panel must come out above this layer.
        DrawList::Layer layer(list, DrawSpace::Screen, 5000);
        list.Rect({0, 0, 1280, 720}, color);
    }
};

class ConsoleOverlayPixels : public ConsoleOverlayTest {
protected:
    void SetUp() override {
        ConsoleOverlayTest::SetUp();
        // Same size as the backdrop's rectangle, so design coordinates can be used as pixel
        // positions.
        auto backend = std::make_unique<OffscreenBackend>(1280, 720);
        // Ownership moves into the renderer on the next line; this pointer is kept for reading
        // pixels and is valid until TearDown resets the renderer.
        backend_ = backend.get();
        renderer_ = std::make_unique<Renderer>(std::move(backend));
        eng().AddSystem(renderer_.get());
        backdrop_.color = Color::FromBytes(40, 200, 60);
        Renderer::AddSource(&backdrop_);
    }
    void TearDown() override {
        // The reverse of SetUp: the renderer lets go of the backdrop and the engine of the
        // renderer before anything is destroyed. The base comes last because it ends the engine
        // that eng() returns.
        Renderer::RemoveSource(&backdrop_);
        eng().RemoveSystem(renderer_.get());
        renderer_.reset();
        ConsoleOverlayTest::TearDown();
    }
    // Pixels of a band of rows inside the panel that read as the error colour.
    int RedPixels(int y0, int y1) const {
        // Rows run from y0 up to but not including y1, and every second column is read, so the
        // count is about half the true number. White text fails the green and blue limits, the
        // green backdrop the red one.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; x += 2) {
                Color c = backend_->PixelAt(x, y);
                if (c.r > 0.7f && c.g < 0.45f && c.b < 0.45f) ++n;
            }
        return n;
    }
    int BrightPixels(int y0, int y1) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < 1280; x += 2) {
                Color c = backend_->PixelAt(x, y);
                // The backdrop's green is 200 / 255 = 0.78, just under the limit, and its red and
                // blue are far below.
                if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++n;
            }
        return n;
    }

    OffscreenBackend* backend_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    Backdrop backdrop_;
};

TEST_F(ConsoleOverlayPixels, PanelDrawsOverEverythingWithErrorsInRed) {
    ASSERT_TRUE(Console::instance().ExecuteLine("console open").ok);
    for (int i = 0; i < 20; ++i) Console::instance().Print("line " + std::to_string(i));
    Console::instance().Print("error: boom");
    Type("say");
    Frames(1);

    const Rect panel = overlay_->panelRect();
    const int bottom = static_cast<int>(panel.y + panel.h);
    // These limits also keep the later samples valid: bottom + 40 stays under 400, inside the 720
    // rows.
    ASSERT_GT(bottom, 200);
    ASSERT_LT(bottom, 360);  // the top part of the screen only
    // Darkened but see-through over the backdrop, which still shows below the panel.
    Color inside = backend_->PixelAt(1270, bottom / 2);
    // The bare backdrop has a green of 0.78, so this shows the darkening. The next check shows the
    // see-through part: some of the backdrop's green must still stand out over red, which an
    // opaque grey panel would not give.
    EXPECT_LT(inside.g, 0.3f);
    EXPECT_GT(inside.g, inside.r + 0.03f);
    Color below = backend_->PixelAt(640, bottom + 40);
    EXPECT_NEAR(below.g, 200 / 255.0f, 0.02f);

    // The error is the newest line: red, just above the input row and nowhere else.
    const int lh = static_cast<int>((panel.h - 3 * ConsoleOverlay::kPadding) / (ConsoleOverlay::kVisibleLines + 1));
    // The panel's height is taken as three paddings, kVisibleLines rows of output and one input
    // row, which gives the row height lh. The output then starts one padding from the top and ends
    // here, with the newest line in the last lh rows.
    const int outputBottom = static_cast<int>(ConsoleOverlay::kPadding) + ConsoleOverlay::kVisibleLines * lh;
    EXPECT_GT(RedPixels(outputBottom - lh, outputBottom), 20);
    EXPECT_EQ(RedPixels(0, outputBottom - lh), 0);
    // The input row shows the typed text in white.
    EXPECT_GT(BrightPixels(outputBottom + 4, bottom - 4), 20);

    testsupport::TempDir dir;
    std::string error;
    std::string shot = (dir / "overlay.png").string();
    EXPECT_TRUE(renderer_->SavePng(shot, error)) << error;
    EXPECT_GT(std::filesystem::file_size(shot), 0u);

    Press(SDLK_ESCAPE);
    Frames(1);
    // The same pixel that was dark under the panel must show the full backdrop again.
    EXPECT_NEAR(backend_->PixelAt(1270, bottom / 2).g, 200 / 255.0f, 0.02f);
}

// Runs the game with arguments instead of using the fixture. The command that opened the panel in
// the pixel test has to be unknown here, and the failed --run line must show in the exit status.
TEST(ConsoleOverlayHeadless, HeadlessRunsHaveNoOverlay) {
    testsupport::TempDir dir;
    auto run = testsupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--run", "console open"});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("unknown command \"console\""), std::string::npos) << run.err;
}

}  // namespace
