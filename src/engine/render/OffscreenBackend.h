#pragma once
// Draws into a software surface in memory: no display, no video subsystem, any size. The
// headless game and the tests draw here; screenshots save the surface.
#include "engine/render/SdlRenderBackend.h"

namespace engine {

class OffscreenBackend : public SdlRenderBackend {
public:
    OffscreenBackend(int width, int height);
    ~OffscreenBackend() override;

    const char* name() const override { return "offscreen"; }
    int width() const override { return width_; }
    int height() const override { return height_; }
    bool SavePng(const std::string& path, std::string& error) override;

    // The frame's pixels (ARGB8888); valid until the backend goes away.
    SDL_Surface* surface() const { return surface_; }
    // The colour of one pixel of the last frame.
    Color PixelAt(int x, int y) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

}  // namespace engine
