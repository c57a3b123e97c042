#pragma once
// Glyph bitmaps of one SDL_Renderer, packed into a few large textures: text of any colour draws
// as tinted quads from them, so a frame of labels costs a few geometry calls.
#include <SDL2/SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphImage {
    SDL_Texture* texture = nullptr;  // null for glyphs with no pixels (spaces)
    SDL_Rect source{};               // in the texture
    // From the pen position on the baseline to the bitmap's top-left, in font pixels.
    int offsetX = 0, offsetY = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

class GlyphAtlas {
public:
    static constexpr int kPageSize = 512;

    explicit GlyphAtlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // fontIndex as given by FontLibrary::FontIndex.
    const GlyphImage& Get(int fontIndex, char32_t codepoint);
    size_t glyphCount() const { return glyphs_.size(); }
    size_t pageCount() const { return pages_.size(); }

private:
    struct Page {
        SDL_Texture* texture = nullptr;
        int shelfX = 0, shelfY = 0, shelfHeight = 0;
    };
    bool Place(int w, int h, Page*& page, int& x, int& y);

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::unordered_map<uint64_t, GlyphImage> glyphs_;
};

}  // namespace engine
