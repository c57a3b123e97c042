/*
 * Opens a resizable window, makes an SDL renderer for it and lends that renderer to the base
 * class, which does the drawing. If either step fails, the constructor logs and returns before
 * Attach, so ok() is false and the other methods check their pointers. A frame runs from
 * BeginFrame through the base class's drawing to Present.
 */
#include "engine/render/SdlWindowBackend.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

SdlWindowBackend::SdlWindowBackend(const std::string& title, int width, int height, bool software) {
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        Log::Error("render: cannot open a window: ", SDL_GetError());
        return;
    }
    if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Read before the software fallback, so it is true only if the accelerated renderer, created
    // with vsync, exists.
    vsync_ = renderer_ != nullptr;
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        Log::Error("render: cannot make a renderer for the window: ", SDL_GetError());
        return;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) Log::Info("render: window renderer ", info.name);
    Attach(renderer_);
}

SdlWindowBackend::~SdlWindowBackend() {
    // The base class still holds the renderer, so it lets go before the renderer and then the
    // window are destroyed.
    Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

int SdlWindowBackend::width() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    // Counts output pixels, which can exceed the window size on high-DPI displays; without a
    // renderer the 0 becomes 1.
    return std::max(1, w);
}

int SdlWindowBackend::height() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
    return std::max(1, h);
}

void SdlWindowBackend::BeginFrame(Color clear) {
    // The output size follows the window; the viewport must follow it too after a resize.
    if (renderer_) SDL_RenderSetViewport(renderer_, nullptr);
    SdlRenderBackend::BeginFrame(clear);
}

void SdlWindowBackend::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool SdlWindowBackend::fullscreen() const {
    // The desktop flag includes the plain fullscreen bit, so either mode counts.
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindowBackend::SetFullscreen(bool on) {
    if (window_) SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool SdlWindowBackend::SetVSync(bool on) {
    // vsync_ changes only once SDL accepts, so a refusal leaves the old value reported.
    if (!renderer_ || SDL_RenderSetVSync(renderer_, on ? 1 : 0) != 0) return false;
    vsync_ = on;
    return true;
}

bool SdlWindowBackend::SavePng(const std::string& path, std::string& error) {
    if (!renderer_) {
        error = "the window has no renderer";
        return false;
    }
    SDL_Surface* s = ReadFrame();
    if (!s) {
        error = std::string("cannot read the window's pixels: ") + SDL_GetError();
        return false;
    }
    bool ok = PngFile::Save(s, path, error);
    // The surface from ReadFrame is freed here whether or not the save succeeded.
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
