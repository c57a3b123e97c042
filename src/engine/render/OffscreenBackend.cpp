/*
 * Owns a 32-bit surface in memory and the software renderer that paints into it, and lends that
 * renderer to the base class, which does the drawing. If either cannot be created, nothing is
 * attached, and the base's frame calls then return at once.
 */
#include "engine/render/OffscreenBackend.h"

#include <SDL2/SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/PngFile.h"

namespace engine {

OffscreenBackend::OffscreenBackend(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {
    // The software renderer needs no video driver, so nothing here can open a display.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error("render: offscreen renderer failed: ", SDL_GetError());
        return;
    }
    Attach(renderer_);
}

OffscreenBackend::~OffscreenBackend() {
    // The base's textures belong to the renderer, so they go first, then the renderer, then the
    // surface it draws into.
    Detach();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

bool OffscreenBackend::SavePng(const std::string& path, std::string& error) {
    if (!surface_) {
        error = "the offscreen frame does not exist";
        return false;
    }
    return PngFile::Save(surface_, path, error);
}

Color OffscreenBackend::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // The pitch is in bytes and may exceed width * 4, so the row is found in bytes first.
    uint32_t p = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch)[x];
    return Color::FromBytes((p >> 16) & 255, (p >> 8) & 255, p & 255, (p >> 24) & 255);
}

}  // namespace engine
