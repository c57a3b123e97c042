#pragma once
// Named sprites. Most are recipes: code that paints the sprite into a pixel canvas of the size it
// is drawn at (the game registers its own at start), so sprite names work without image files
// and stay sharp at any size.
// PNG images can be added under a name too (assets/sprites/NAME.png is found on first use).
// An unknown name draws a magenta checker and logs once.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

struct SDL_Surface;

namespace engine {

class SpriteCanvas;

// A painted or loaded picture, RGBA8 (straight alpha), ready to become a texture.
struct SpriteImage {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // 0xAABBGGRR per pixel (bytes R,G,B,A in memory)
    uint64_t key = 0;              // unique per (name, size) for texture caches
};

class SpriteRegistry {
public:
    using Recipe = std::function<void(SpriteCanvas&)>;

    static SpriteRegistry& instance();

    // How a recipe meets the size it is drawn at: painted at that size, or (a flat picture, one
    // colour with no edge to keep sharp) painted once at its natural size and stretched, so a
    // full-screen tint is not megabytes of identical pixels.
    enum class Sizing { Sharp, Stretched };
    // A recipe under a name. naturalSize is the size (design pixels) widgets use by default.
    void Register(const std::string& name, Vector2 naturalSize, Recipe recipe, Sizing sizing = Sizing::Sharp);
    // A PNG image under a name; false (and a log line) when it cannot be read.
    bool LoadImage(const std::string& name, const std::string& path);
    bool Has(std::string_view name) const;
    Vector2 NaturalSize(std::string_view name) const;
    std::vector<std::string> Names() const;  // sorted; without the renderer's own

    // The picture of a sprite for a destination of about this many pixels. Recipes are painted
    // at a size rounded up to a step (cached); images come as loaded. Never null: unknown names
    // give the placeholder.
    const SpriteImage* Get(std::string_view name, int pixelWidth, int pixelHeight);
    // The same picture without the promise of pixels: its size and key are right, but its pixels
    // may have been released (below). For a texture cache that looks up by key first.
    const SpriteImage* Find(std::string_view name, int pixelWidth, int pixelHeight);
    // Frees a painted picture's pixels once a texture holds them; the next Get paints them again
    // under the same key. Loaded images keep theirs.
    void ReleasePixels(std::string_view name, int pixelWidth, int pixelHeight);
    // Forgets painted pictures (textures built from them must be dropped by their owner).
    void ClearCache();
    size_t cachedCount() const { return cache_.size(); }

    // Where Get() looks for images of names without a recipe: folder/NAME.png.
    void SetImageFolder(const std::string& folder) { imageFolder_ = folder; }

private:
    SpriteRegistry();
    struct Entry {
        Vector2 naturalSize;
        Recipe recipe;
        std::shared_ptr<SpriteImage> image;  // for loaded images
        Sizing sizing = Sizing::Sharp;
    };
    const SpriteImage* Picture(std::string_view name, int pixelWidth, int pixelHeight, bool withPixels);
    const SpriteImage* Placeholder(std::string_view name, int w, int h);
    // The canvas size a recipe is painted at for a destination of about this many pixels.
    static std::pair<int, int> PaintedSize(const Entry& e, int pixelWidth, int pixelHeight);

    std::unordered_map<std::string, Entry> entries_;
    std::map<std::tuple<std::string, int, int>, std::unique_ptr<SpriteImage>, std::less<>> cache_;
    std::set<std::string, std::less<>> warned_;
    std::string imageFolder_;
    uint64_t nextKey_ = 1;
};

}  // namespace engine
