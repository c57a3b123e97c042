#pragma once
// The in-game console: a dark panel over the top of the window with the console's latest output
// and an input line. Backquote (the key left of 1) or F1 opens and closes it, Escape closes it.
//
// While open it owns the keyboard. It must see every SDL event before the InputSystem does and
// swallows key presses and text, so nothing typed reaches the game; key releases pass through
// (the InputSystem drops releases of keys it does not hold), and opening releases every key the
// game holds. Pointer events always pass.
//
// Entered lines run on a ScriptRunner of the overlay's own, so `wait` and `frames` work; a
// failing command drops what was queued behind it, prints "error: ..." and the next line runs
// normally. Only a window run makes an overlay.
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ScriptRunner.h"
#include "engine/core/EngineSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"

union SDL_Event;

namespace engine {

class ConsoleOverlay : public EngineSystem, public DrawSource {
public:
    static constexpr int kVisibleLines = 12;
    static constexpr int kDrawOrder = 1000000;  // above every widget
    static constexpr float kFontSize = 16;
    static constexpr float kPadding = 10;

    // Registers the `console` command and the draw source; the owner adds it to the engine.
    ConsoleOverlay();
    ~ConsoleOverlay() override;
    ConsoleOverlay(const ConsoleOverlay&) = delete;
    ConsoleOverlay& operator=(const ConsoleOverlay&) = delete;

    // The overlay of this process (the last one made and still alive), or null.
    static ConsoleOverlay* instance();

    // Every SDL event of the window; true when the overlay took it and the game must not see it.
    bool HandleSdlEvent(const SDL_Event& e);

    void Open();
    void Close();
    void Toggle() { open_ ? Close() : Open(); }
    bool isOpen() const { return open_; }

    const std::string& inputLine() const { return line_; }
    size_t caret() const { return caret_; }  // byte offset into inputLine()
    // Lines entered, oldest first; Up and Down walk through them.
    const std::vector<std::string>& entered() const { return entered_; }
    // Commands queued or waiting.
    bool busy() const { return !runner_.finished() && !runner_.failed(); }
    // The panel in design units (top of the visible frame, full width).
    Rect panelRect() const;

    // EngineSystem: after the command-line script, before input, so injected keys count this frame.
    void BeginFrame() override;
    int order() const override { return -95; }
    // DrawSource
    void EmitDraw(DrawList& list) override;

private:
    bool HandleKey(const SDL_Event& e);
    void Submit();
    void Recall(int step);
    void Insert(std::string_view text);
    void EraseBefore();
    void EraseAfter();
    void MoveCaret(int step);
    void Paste();
    float LineHeight() const;

    ScriptRunner runner_;
    bool failureShown_ = true;
    bool open_ = false;
    // Opening with backquote is followed by the backquote's own text event: drop that one.
    bool dropToggleText_ = false;
    std::string line_;
    size_t caret_ = 0;
    std::vector<std::string> entered_;
    size_t recall_ = 0;  // index into entered_; entered_.size() is the line being typed
    std::string draft_;  // the line being typed, kept while Up shows older ones
    size_t scroll_ = 0;  // output lines hidden below the panel (PageUp / PageDown)
    double caretSince_ = 0;
    ConsoleOverlay* previous_ = nullptr;
};

}  // namespace engine
