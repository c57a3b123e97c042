/*
 * Uploads sprite pictures as textures on first request and returns the same texture while it stays
 * in use. Lookups stamp an entry with the current frame number; the end-of-frame pass advances
 * that number and destroys entries left unstamped too long. The cache owns what it returns, so
 * callers must not destroy a texture or hold it across frames without asking again.
 */
#include "engine/render/TextureCache.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteRegistry.h"

namespace engine {

// Must run while the renderer still exists, because SDL frees a renderer's textures along with it.
TextureCache::~TextureCache() { Clear(); }

SDL_Texture* TextureCache::Get(const SpriteImage& image) {
    auto it = textures_.find(image.key);
    if (it != textures_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) {
        Log::Error("render: cannot make a texture: ", SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.pixels.data(), image.width * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    textures_.emplace(image.key, Entry{t, frame_});
    return t;
}

SDL_Texture* TextureCache::Sprite(std::string_view name, int pixelWidth, int pixelHeight, const SpriteImage** painted) {
    SpriteRegistry& sprites = SpriteRegistry::instance();
    const SpriteImage* img = sprites.Find(name, pixelWidth, pixelHeight);
    if (painted) *painted = img;
    if (auto it = textures_.find(img->key); it != textures_.end()) {
        it->second.lastUse = frame_;
        return it->second.texture;
    }
    // The pixels were released after an earlier upload and that texture is gone, so the picture is
    // needed in full again.
    if (img->pixels.empty()) img = sprites.Get(name, pixelWidth, pixelHeight);
    SDL_Texture* t = Get(*img);
    if (t) sprites.ReleasePixels(name, pixelWidth, pixelHeight);
    return t;
}

void TextureCache::EndFrame(uint64_t maxAge) {
    ++frame_;
    for (auto it = textures_.begin(); it != textures_.end();) {
        // With maxAge 600, a texture last used at frame 10 survives at 610 and goes at 611.
        if (frame_ - it->second.lastUse > maxAge) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::Clear() {
    for (auto& [k, e] : textures_) SDL_DestroyTexture(e.texture);
    textures_.clear();
}

}  // namespace engine
