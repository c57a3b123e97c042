#pragma once
// Draws into a resizable desktop window (accelerated renderer, else software). The window's
// events come through Window (see Window.h), which owns this backend's SDL_Window.
#include <SDL2/SDL.h>

#include <string>

#include "engine/render/SdlRenderBackend.h"

namespace engine {

class SdlWindowBackend : public SdlRenderBackend {
public:
    // Needs SDL's video subsystem started. Check ok() afterwards.
    SdlWindowBackend(const std::string& title, int width, int height, bool software = false);
    ~SdlWindowBackend() override;

    bool ok() const { return window_ && renderer_; }
    const char* name() const override { return "window"; }
    int width() const override;
    int height() const override;
    void BeginFrame(Color clear) override;
    void Present() override;
    bool SavePng(const std::string& path, std::string& error) override;

    SDL_Window* window() const { return window_; }
    bool fullscreen() const;
    void SetFullscreen(bool on);
    bool vsync() const { return vsync_; }
    // False where the renderer cannot change it (the software one).
    bool SetVSync(bool on);
    // The back buffer is undefined after a present: the Renderer draws the frame again to save it.
    bool keepsFrame() const override { return false; }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
};

}  // namespace engine
