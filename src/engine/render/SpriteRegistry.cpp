/*
 * Maps names to pictures that are either loaded from an image or painted by a recipe and cached
 * per name and rounded size. Get and Find share Picture, which looks up the entry, tries the image
 * folder for an unknown name, then returns the loaded image, a cached picture or a newly painted
 * one, or else the checker. The registry owns what it returns: ClearCache ends the life of painted
 * pictures, and registering a name again drops that name's old ones.
 */
#include "engine/render/SpriteRegistry.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/render/SpriteCanvas.h"

namespace engine {
namespace {

// Recipes are painted at sizes rounded up to a step, so a sprite drawn at many nearby sizes
// (tweens, a zooming camera) reuses a few pictures; the backend scales the last few percent.
int Bucket(int pixels) {
    // Larger requests stop at 1024, and the steps fit the limits so that rounding never passes it.
    // For example 70 uses step 16 and becomes 80, while 4 becomes 8.
    pixels = std::clamp(pixels, 4, 1024);
    int step = pixels <= 64 ? 8 : pixels <= 256 ? 16 : pixels <= 512 ? 32 : 64;
    return (pixels + step - 1) / step * step;
}

// A canvas holds four floats a pixel; a big picture is painted in bands of about this many
// pixels, so painting a full-screen panel does not first take ten megabytes of floats.
constexpr size_t kBandPixels = size_t(1) << 17;

std::vector<uint32_t> PaintRecipe(const SpriteRegistry::Recipe& recipe, int w, int h) {
    // A 1024 x 1024 picture gets 128 rows a band and so eight bands; 256 x 256 fits in one. The
    // recipe runs once per band, so it must paint the same thing on each run or seams appear.
    int rows = std::max(1, int(kBandPixels / size_t(std::max(1, w))));
    std::vector<uint32_t> pixels;
    for (int y = 0; y < h; y += rows) {
        SpriteCanvas band(w, h, y, std::min(h, y + rows));
        recipe(band);
        std::vector<uint32_t> part = band.ToRGBA8();
        if (pixels.empty()) pixels = std::move(part);  // a small picture is one band
        else pixels.insert(pixels.end(), part.begin(), part.end());
    }
    return pixels;
}

}  // namespace

SpriteRegistry& SpriteRegistry::instance() {
    static SpriteRegistry registry;
    return registry;
}

SpriteRegistry::SpriteRegistry() = default;

void SpriteRegistry::Register(const std::string& name, Vector2 naturalSize, Recipe recipe, Sizing sizing) {
    // The null image marks the entry as a recipe, which is what Picture tests.
    entries_[name] = Entry{naturalSize, std::move(recipe), nullptr, sizing};
    // A re-registered name must not keep stale pictures.
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (std::get<0>(it->first) == name) it = cache_.erase(it);
        else ++it;
    }
}

bool SpriteRegistry::LoadImage(const std::string& name, const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        Log::Warning("sprites: cannot read image ", path, ": ", IMG_GetError());
        return false;
    }
    // RGBA32 means bytes R, G, B, A in memory whatever the machine's byte order, matching
    // SpriteImage.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    auto img = std::make_shared<SpriteImage>();
    img->width = rgba->w;
    img->height = rgba->h;
    img->pixels.resize(size_t(rgba->w) * rgba->h);
    // Copied row by row because a surface's pitch may be larger than width * 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img->pixels[size_t(y) * rgba->w], static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    // A fresh key keeps a texture built from an earlier image of this name from being taken for
    // the new one.
    img->key = nextKey_++;
    entries_[name] = Entry{{float(img->width), float(img->height)}, nullptr, img};
    return true;
}

bool SpriteRegistry::Has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }

Vector2 SpriteRegistry::NaturalSize(std::string_view name) const {
    auto it = entries_.find(std::string(name));
    // Only known entries are consulted, so an image file that has not been loaded yet also reports
    // the 64 x 64 default.
    return it == entries_.end() ? Vector2{64, 64} : it->second.naturalSize;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> names;
    // Names starting with \x01 are the renderer's own pictures.
    for (const auto& [n, e] : entries_)
        if (!n.empty() && n[0] != '\x01') names.push_back(n);
    std::sort(names.begin(), names.end());
    return names;
}

const SpriteImage* SpriteRegistry::Get(std::string_view name, int pixelWidth, int pixelHeight) {
    return Picture(name, pixelWidth, pixelHeight, true);
}

const SpriteImage* SpriteRegistry::Find(std::string_view name, int pixelWidth, int pixelHeight) {
    return Picture(name, pixelWidth, pixelHeight, false);
}

void SpriteRegistry::ReleasePixels(std::string_view name, int pixelWidth, int pixelHeight) {
    auto it = entries_.find(std::string(name));
    if (it == entries_.end()) return;
    // Rounds just as Picture does, so any size in the same bucket finds the picture that was
    // painted for it.
    auto [w, h] = PaintedSize(it->second, pixelWidth, pixelHeight);
    auto found = cache_.find(std::make_tuple(it->first, w, h));
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    // The picture itself stays cached with its size and key.
    if (found != cache_.end()) std::vector<uint32_t>().swap(found->second->pixels);
}

std::pair<int, int> SpriteRegistry::PaintedSize(const Entry& e, int pixelWidth, int pixelHeight) {
    // The requested size is ignored here, so a stretched sprite has one cache entry however large
    // it is drawn.
    if (e.sizing == Sizing::Stretched) {
        pixelWidth = static_cast<int>(std::ceil(e.naturalSize.x));
        pixelHeight = static_cast<int>(std::ceil(e.naturalSize.y));
    }
    return {Bucket(pixelWidth), Bucket(pixelHeight)};
}

const SpriteImage* SpriteRegistry::Picture(std::string_view name, int pixelWidth, int pixelHeight, bool withPixels) {
    auto it = entries_.find(std::string(name));
    if (it == entries_.end() && !imageFolder_.empty() && !name.empty()) {
        std::filesystem::path p = std::filesystem::path(imageFolder_) / (std::string(name) + ".png");
        std::error_code ec;
        // The existence check avoids a read warning for each missing file, and ec keeps it from
        // throwing. LoadImage adds the entry, so the lookup is repeated.
        if (std::filesystem::exists(p, ec) && LoadImage(std::string(name), p.string())) it = entries_.find(std::string(name));
    }
    if (it == entries_.end()) return Placeholder(name, pixelWidth, pixelHeight);
    Entry& e = it->second;
    if (e.image) return e.image.get();
    auto [w, h] = PaintedSize(e, pixelWidth, pixelHeight);
    auto key = std::make_tuple(it->first, w, h);
    auto found = cache_.find(key);
    if (found != cache_.end()) {
        SpriteImage& img = *found->second;
        // Repaints in place after ReleasePixels: the key and the address stay the same, so a
        // texture made earlier remains valid. Find skips this step.
        if (withPixels && img.pixels.empty()) img.pixels = PaintRecipe(e.recipe, w, h);
        return &img;
    }
    auto img = std::make_unique<SpriteImage>();
    img->width = w;
    img->height = h;
    // A picture not cached yet is painted even for Find, so its first lookup does come with
    // pixels.
    img->pixels = PaintRecipe(e.recipe, w, h);
    img->key = nextKey_++;
    return cache_.emplace(key, std::move(img)).first->second.get();
}

const SpriteImage* SpriteRegistry::Placeholder(std::string_view name, int, int) {
    // insert reports true only the first time a name is seen, which limits the warning to one per
    // name.
    if (warned_.insert(std::string(name)).second) Log::Warning("sprites: no sprite named \"", name, "\"");
    // All unknown names share this one picture. The requested size plays no part in its key.
    auto key = std::make_tuple(std::string("\x01placeholder"), 16, 16);
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second.get();
    auto img = std::make_unique<SpriteImage>();
    img->width = img->height = 16;
    // The checker has squares of 4 pixels: (0, 0) is dark and (4, 0) is magenta.
    img->pixels.resize(256);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            img->pixels[y * 16 + x] = ((x / 4 + y / 4) % 2) ? 0xFFFF00FFu : 0xFF200020u;
    img->key = nextKey_++;
    return cache_.emplace(key, std::move(img)).first->second.get();
}

// Entries and loaded images stay. nextKey_ is not reset, so repainted pictures get new keys and
// cannot match old textures.
void SpriteRegistry::ClearCache() { cache_.clear(); }

}  // namespace engine
