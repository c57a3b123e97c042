#pragma once
// Textures of one SDL_Renderer made from SpriteImages, keyed by the image's key. Textures not
// used for a while are dropped so that many painted sizes do not pile up.
#include <SDL2/SDL.h>

#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace engine {

struct SpriteImage;

class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const SpriteImage& image);
    // The texture of a named sprite at about this many pixels (its painted size in `painted`).
    // Once uploaded, the registry's copy of a painted picture's pixels is released: the texture
    // holds them, and a texture dropped for age is painted again when next asked for.
    SDL_Texture* Sprite(std::string_view name, int pixelWidth, int pixelHeight, const SpriteImage** painted = nullptr);
    // Call once a frame; drops textures unused for `maxAge` frames.
    void EndFrame(uint64_t maxAge = 600);
    void Clear();
    size_t size() const { return textures_.size(); }

private:
    struct Entry {
        SDL_Texture* texture;
        uint64_t lastUse;
    };
    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> textures_;
    uint64_t frame_ = 0;
};

}  // namespace engine
