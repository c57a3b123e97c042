/*
 * Turns SDL key and text events into an editable input line, runs the entered lines and draws the
 * result over the game. HandleSdlEvent edits line_ and caret_; Submit prints the line to the
 * Console and passes it to the runner, which BeginFrame advances once per frame. Output isn't
 * stored here: EmitDraw reads the Console's history, so commands run from elsewhere show up too.
 * The caret is a byte offset that must stay on a UTF-8 character boundary, and each editing method
 * keeps it there.
 */
#include "engine/console/ConsoleOverlay.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/console/Console.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

namespace {
// The overlay that instance() returns. Each new overlay remembers the one before it in previous_.
ConsoleOverlay* g_current = nullptr;

constexpr Color kPanel{0.03f, 0.04f, 0.06f, 0.82f};
constexpr Color kEdge{0.35f, 0.55f, 0.9f, 0.9f};
constexpr Color kRule{1, 1, 1, 0.18f};
constexpr Color kOutput{0.86f, 0.88f, 0.9f, 1};
constexpr Color kEcho{0.55f, 0.78f, 1.0f, 1};
constexpr Color kError{1.0f, 0.3f, 0.28f, 1};
constexpr Color kStatus{1, 1, 1, 0.5f};
constexpr const char* kPrompt = "> ";

Color ColorOf(const std::string& line) {
    // Matches the "error: " lines that BeginFrame prints, and also any other output that starts
    // with this word.
    if (line.starts_with("error")) return kError;
    if (line.starts_with(kPrompt)) return kEcho;
    return kOutput;
}

bool IsToggle(const SDL_Keysym& k) {
    // The scancode names the key by position, so it works on layouts where that key yields another
    // symbol.
    return k.sym == SDLK_F1 || k.sym == SDLK_BACKQUOTE || k.scancode == SDL_SCANCODE_GRAVE;
}

// UTF-8 continuation bytes have the form 10xxxxxx. In the two bytes C3 A9 of "é", A9 masks to 0x80
// and C3 to 0xC0, so only the first starts a character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

double RealNow() {
    Engine* e = Engine::currentOrNull();
    return e ? e->time.realtime : 0;
}

TextStyle Style(float wrap = 0) {
    TextStyle s;
    s.fontSize = ConsoleOverlay::kFontSize;
    s.markup = false;  // output is shown as printed, brackets and all
    s.wrapWidth = wrap;
    return s;
}

// Font size, markup and wrap width must agree with Style(), or the heights measured in EmitDraw
// won't fit the text drawn.
TextDraw Label(std::string text, Vector2 at, Color color, float wrap = 0) {
    TextDraw t;
    t.text = std::move(text);
    t.position = at;
    t.fontSize = ConsoleOverlay::kFontSize;
    t.color = color;
    t.markup = false;
    t.wrapWidth = wrap;
    return t;
}
}  // namespace

ConsoleOverlay::ConsoleOverlay() : previous_(g_current) {
    g_current = this;
    Renderer::AddSource(this);
    // The handler captures nothing and looks the overlay up when it runs, because the command
    // stays registered after the overlay is destroyed.
    Console::instance().Register(
        "console", "console open|close|toggle", "show or hide the console overlay", [](const CommandArgs& a) {
            a.Expect(1, 1, "console open|close|toggle");
            ConsoleOverlay* overlay = ConsoleOverlay::instance();
            if (!overlay) a.Fail("console: there is no overlay in this run");
            const std::string& what = a.Str(0, "open|close|toggle");
            if (what == "open") overlay->Open();
            else if (what == "close") overlay->Close();
            else if (what == "toggle") overlay->Toggle();
            else a.Fail("console: expected open, close or toggle, got \"" + what + "\"");
            return CommandResult::Ok();
        });
}

ConsoleOverlay::~ConsoleOverlay() {
    // SDL's video part may already be shut down when the overlay is destroyed.
    if (open_ && SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
    Renderer::RemoveSource(this);
    if (g_current == this) g_current = previous_;
}

ConsoleOverlay* ConsoleOverlay::instance() { return g_current; }

void ConsoleOverlay::Open() {
    if (open_) return;
    open_ = true;
    // Restarting the blink makes the caret visible at once.
    caretSince_ = RealNow();
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StartTextInput();
    // Keys held when the console opens would stay held for the game until it closes.
    if (InputSystem* input = InputSystem::instance())
        for (int32_t key : input->heldKeys()) input->InjectKey(key, false);
}

void ConsoleOverlay::Close() {
    if (!open_) return;
    open_ = false;
    dropToggleText_ = false;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_StopTextInput();
}

bool ConsoleOverlay::HandleSdlEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN: return HandleKey(e);
        case SDL_TEXTINPUT:
            if (!open_) return false;
            if (dropToggleText_) {
                dropToggleText_ = false;
                return true;
            }
            Insert(e.text.text);
            return true;
        // Unfinished input-method text is kept from the game while the console is open, but isn't
        // shown here.
        case SDL_TEXTEDITING: return open_;
        default: return false;  // key releases included: see the header
    }
}

bool ConsoleOverlay::HandleKey(const SDL_Event& e) {
    const SDL_Keysym& k = e.key.keysym;
    if (!open_) {
        // A repeat from a held key is ignored here and below, so holding the toggle key doesn't
        // flicker the panel.
        if (!IsToggle(k) || e.key.repeat) return false;
        Open();
        // F1 produces no text event, so there is nothing to drop after it.
        dropToggleText_ = k.sym != SDLK_F1;
        return true;
    }
    // If the awaited backquote text never came, as with a dead key, the next key press clears the
    // flag so that its own character isn't lost.
    dropToggleText_ = false;
    caretSince_ = RealNow();
    if (IsToggle(k)) {
        if (!e.key.repeat) Close();
        return true;
    }
    const bool ctrl = (k.mod & KMOD_CTRL) != 0;
    const size_t page = kVisibleLines / 2;
    switch (k.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: Submit(); break;
        case SDLK_ESCAPE: Close(); break;
        case SDLK_BACKSPACE: EraseBefore(); break;
        case SDLK_DELETE: EraseAfter(); break;
        case SDLK_LEFT: MoveCaret(-1); break;
        case SDLK_RIGHT: MoveCaret(1); break;
        case SDLK_HOME: caret_ = 0; break;
        case SDLK_END: caret_ = line_.size(); break;
        case SDLK_UP: Recall(-1); break;
        case SDLK_DOWN: Recall(1); break;
        case SDLK_PAGEUP: {
            size_t lines = Console::instance().history().size();
            // The limit leaves the oldest entry in view. A page is 6 entries, so with 10 in the
            // history scroll_ goes 0, 6, 9. It counts history entries, not wrapped rows.
            scroll_ = std::min(scroll_ + page, lines > 0 ? lines - 1 : 0);
            break;
        }
        // scroll_ is unsigned, so it is compared before subtracting.
        case SDLK_PAGEDOWN: scroll_ = scroll_ > page ? scroll_ - page : 0; break;
        case SDLK_v:
            if (ctrl) Paste();
            break;
        default: break;
    }
    // Keys without a function here are swallowed as well, or they would reach the game.
    return true;
}

void ConsoleOverlay::Submit() {
    std::string line = line_;
    line_.clear();
    caret_ = 0;
    draft_.clear();
    scroll_ = 0;
    const size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) {
        // A blank line runs nothing but still ends any walk through older lines.
        recall_ = entered_.size();
        return;
    }
    line = line.substr(first, line.find_last_not_of(" \t") - first + 1);
    // Entering the same line twice in a row stores it once.
    if (entered_.empty() || entered_.back() != line) entered_.push_back(line);
    if (entered_.size() > 100) entered_.erase(entered_.begin());
    // Set after the trim, which shifts the indexes, so that Up starts from the newest line.
    recall_ = entered_.size();

    Console::instance().Print(kPrompt + line);
    // An idle or stopped runner starts afresh; a busy one runs this line after what it waits for.
    if (runner_.finished() || runner_.failed()) {
        runner_.Load(line);
        // Lets BeginFrame report a failure of the newly loaded line.
        failureShown_ = false;
    } else {
        runner_.Append(line);
    }
}

void ConsoleOverlay::Recall(int step) {
    if (entered_.empty()) return;
    if (step < 0) {
        if (recall_ == 0) return;
        // The draft is saved only when leaving the typed line. With "a" and "b" entered and "c"
        // half typed, Up shows "b" then "a", and two Downs bring back "b" then "c".
        if (recall_ == entered_.size()) draft_ = line_;
        --recall_;
    } else {
        if (recall_ >= entered_.size()) return;
        ++recall_;
    }
    line_ = recall_ == entered_.size() ? draft_ : entered_[recall_];
    caret_ = line_.size();
}

void ConsoleOverlay::Insert(std::string_view text) {
    std::string clean;
    // Drops control characters and DEL. The unsigned cast keeps bytes of 0x80 and above, which are
    // parts of UTF-8 characters and would be negative in a signed char.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) clean += c;
    line_.insert(caret_, clean);
    // Moves by what was really inserted, which may be shorter than the text given.
    caret_ += clean.size();
}

void ConsoleOverlay::EraseBefore() {
    if (caret_ == 0) return;
    // Steps back over continuation bytes to the start of the character. With "aé" and the caret at
    // 3, from goes 2, then 1, and both bytes of "é" are erased.
    size_t from = caret_ - 1;
    while (from > 0 && IsContinuation(line_[from])) --from;
    line_.erase(from, caret_ - from);
    caret_ = from;
}

void ConsoleOverlay::EraseAfter() {
    if (caret_ >= line_.size()) return;
    // Extends the range over the whole character, so no stray continuation bytes stay behind; the
    // caret itself needn't move.
    size_t to = caret_ + 1;
    while (to < line_.size() && IsContinuation(line_[to])) ++to;
    line_.erase(caret_, to - caret_);
}

void ConsoleOverlay::MoveCaret(int step) {
    if (step < 0 && caret_ > 0) {
        // The first step is unconditional because the caret already stands on a boundary; the loop
        // then skips to the next one.
        do --caret_;
        while (caret_ > 0 && IsContinuation(line_[caret_]));
    } else if (step > 0 && caret_ < line_.size()) {
        do ++caret_;
        while (caret_ < line_.size() && IsContinuation(line_[caret_]));
    }
}

void ConsoleOverlay::Paste() {
    if (!SDL_WasInit(SDL_INIT_VIDEO) || !SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    // Pasted lines become commands of one line.
    std::string s = text;
    // SDL hands over ownership of the clipboard text, so it is freed once copied.
    SDL_free(text);
    std::string joined;
    for (char c : s) {
        if (c == '\r') continue;
        // Insert would drop the newline and glue two commands together. A pasted "a", line break,
        // "b" becomes "a; b".
        joined += c == '\n' ? std::string("; ") : std::string(1, c);
    }
    Insert(joined);
}

void ConsoleOverlay::BeginFrame() {
    runner_.BeginFrame();
    // The runner may stay failed for many frames; the flag prints its error just once.
    if (runner_.failed() && !failureShown_) {
        failureShown_ = true;
        Console::instance().Print("error: " + runner_.error());
    }
}

float ConsoleOverlay::LineHeight() const {
    // Laid out on the first call only, which works because the font size is a constant.
    static const float height = TextLayout::Layout("Ag", Style()).lineHeight;
    return height;
}

Rect ConsoleOverlay::panelRect() const {
    Rect visible = Renderer::instance() ? Renderer::instance()->design().visible()
                                        : Rect{0, 0, DesignSpace::kWidth, DesignSpace::kHeight};
    // Twelve output rows and one input row, with padding above, between and below them.
    float h = kPadding * 3 + (kVisibleLines + 1) * LineHeight();
    return {visible.x, visible.y, visible.w, h};
}

void ConsoleOverlay::EmitDraw(DrawList& list) {
    if (!open_) return;
    DrawList::Layer layer(list, DrawSpace::Screen, kDrawOrder);
    const Rect panel = panelRect();
    const float lh = LineHeight();
    const float x = panel.x + kPadding;
    const float width = panel.w - 2 * kPadding;
    list.Rect(panel, kPanel);
    list.Line({panel.x, panel.y + panel.h - 1}, {panel.x + panel.w, panel.y + panel.h - 1}, 2, kEdge);

    // Output, newest at the bottom; a long line wraps and shows its end when it does not fit.
    const Rect output{x, panel.y + kPadding, width, kVisibleLines * lh};
    const auto& history = Console::instance().history();
    list.PushClip(output);
    float bottom = output.y + output.h;
    const TextStyle wrapped = Style(width);
    // Walks from the newest entry not scrolled away towards the oldest, until the area is full.
    // With 20 entries and scroll_ at 6, index 13 is drawn first. The min covers a history that has
    // become shorter than scroll_, as after ClearHistory.
    for (size_t i = history.size() - std::min(scroll_, history.size()); i-- > 0 && bottom > output.y;) {
        // An empty entry still takes up a full row.
        float h = std::max(lh, TextLayout::Measure(history[i], wrapped).y);
        bottom -= h;
        list.Text(Label(history[i], {x, bottom}, ColorOf(history[i]), width));
    }
    list.PopClip();

    // The input line, shifted left when the caret would leave the panel.
    const float rowY = output.y + output.h + kPadding;
    list.Line({x, rowY - kPadding * 0.5f}, {x + width, rowY - kPadding * 0.5f}, 1, kRule);
    // The pen position of a glyph put at the caret: measuring would drop trailing spaces.
    const TextBlock upToCaret = TextLayout::Layout(kPrompt + line_.substr(0, caret_) + "|", Style());
    const float caretX = upToCaret.glyphs.empty() ? 0 : upToCaret.glyphs.back().position.x;
    // With a width of 400 the caret may reach 380. A caretX of 450 gives a shift of 70, which
    // draws it at exactly 380.
    const float shift = std::max(0.0f, caretX - (width - 2 * kPadding));
    list.PushClip({x, rowY, width, lh});
    list.Text(Label(kPrompt + line_, {x - shift, rowY}, Color::white()));
    // The caret shows for the first 0.6 seconds of each second since the last key press.
    if (std::fmod(RealNow() - caretSince_, 1.0) < 0.6) list.Rect({x - shift + caretX, rowY + 2, 2, lh - 4}, Color::white());
    list.PopClip();

    std::string status;
    if (scroll_ > 0) status = "scrolled up " + std::to_string(scroll_);
    if (busy()) status += (status.empty() ? "" : "  ") + std::string("running...");
    if (!status.empty()) {
        TextDraw t = Label(status, {x + width, rowY}, kStatus);
        t.align = TextAlign::Right;
        list.Text(t);
    }
}

}  // namespace engine
