/*
 * Opens SDL video with one window and its draw backend, then turns polled events into quit
 * requests, focus reports and fullscreen switches. Two pointers lead to the same backend: the
 * owning one moves out through TakeBackend, the plain one stays for the fullscreen and vsync
 * calls. F11 and direct calls both end in SetFullscreen, so the handler hears of either.
 */
#include "engine/render/Window.h"

#include "engine/core/AppFocus.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/SdlWindowBackend.h"

namespace engine {
namespace {
Window* gWindow = nullptr;
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, bool software) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: no display available: ", SDL_GetError());
        return nullptr;
    }
    // SDL reads this hint when a texture is created, so it is set before the backend exists.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    auto backend = std::make_unique<SdlWindowBackend>(title, width, height, software);
    if (!backend->ok()) {
        backend.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    std::unique_ptr<Window> w(new Window());
    w->backend_ = backend.get();
    w->owned_ = std::move(backend);
    gWindow = w.get();
    return w;
}

Window::~Window() {
    owned_.reset();
    // A newer window may have taken gWindow over; only its current holder clears it.
    if (gWindow == this) gWindow = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::instance() { return gWindow; }

std::unique_ptr<SdlWindowBackend> Window::TakeBackend() { return std::move(owned_); }

void Window::ToggleFullscreen() { SetFullscreen(!fullscreen()); }

bool Window::fullscreen() const { return backend_ && backend_->fullscreen(); }

void Window::SetFullscreen(bool on) {
    // Asking for the present state stops here, so the handler is not told.
    if (!backend_ || backend_->fullscreen() == on) return;
    backend_->SetFullscreen(on);
    if (fullscreenHandler_) fullscreenHandler_(on);
}

bool Window::vsync() const { return backend_ && backend_->vsync(); }
bool Window::SetVSync(bool on) { return backend_ && backend_->SetVSync(on); }

void Window::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (handler_) handler_(e);
        switch (e.type) {
            case SDL_QUIT:
                closeRequested_ = true;
                if (Engine* engine = Engine::currentOrNull()) engine->RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AppFocus::Set(false);
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) AppFocus::Set(true);
                break;
            case SDL_KEYDOWN:
                // Holding F11 sends repeats, which would flip the mode back and forth.
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullscreen();
                break;
            default: break;
        }
    }
}

}  // namespace engine
