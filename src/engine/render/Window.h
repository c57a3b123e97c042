#pragma once
// The desktop window: opens SDL video and a resizable window with its draw backend, and pumps
// SDL events at the start of every frame. Every event goes to the event handler (input code
// plugs in there); the window itself handles closing (Engine::RequestQuit) and F11
// (fullscreen on/off) and reports its keyboard focus to AppFocus. Resizes need nothing: the frame follows the window's size.
#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {

class SdlWindowBackend;

class Window : public EngineSystem {
public:
    using EventHandler = std::function<void(const SDL_Event&)>;

    // Null (with a logged reason) when there is no display. The backend is handed over to the
    // Renderer with TakeBackend(); the Window keeps a pointer to it for fullscreen toggling,
    // so the Renderer must go away before the Window.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, bool software = false);
    ~Window() override;

    static Window* instance();

    std::unique_ptr<SdlWindowBackend> TakeBackend();
    SdlWindowBackend* backend() const { return backend_; }

    // One handler receives every SDL event before the window looks at it.
    void SetEventHandler(EventHandler handler) { handler_ = std::move(handler); }
    void ToggleFullscreen();
    bool fullscreen() const;
    void SetFullscreen(bool on);
    bool vsync() const;
    bool SetVSync(bool on);
    // Told whenever the window goes in or out of fullscreen (F11 too), so the choice can be kept.
    void SetFullscreenHandler(std::function<void(bool)> handler) { fullscreenHandler_ = std::move(handler); }
    // Polls and dispatches pending events (called in BeginFrame).
    void PumpEvents();
    bool closeRequested() const { return closeRequested_; }

    void BeginFrame() override { PumpEvents(); }
    int order() const override { return -1000; }

private:
    Window() = default;
    std::unique_ptr<SdlWindowBackend> owned_;
    SdlWindowBackend* backend_ = nullptr;
    EventHandler handler_;
    std::function<void(bool)> fullscreenHandler_;
    bool closeRequested_ = false;
};

}  // namespace engine
