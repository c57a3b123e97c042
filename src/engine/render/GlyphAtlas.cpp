/*
 * Renders a glyph the first time it is asked for, crops it, packs it into a texture page and
 * caches where it went. Get does the rendering and cropping, Place finds the room, and FontLibrary
 * supplies the font and the measures that position the bitmap. Pages fill in rows from the top,
 * and just the newest one takes glyphs. Nothing is evicted, so pages and entries last as long as
 * the atlas, and font indices must keep their meaning for that time.
 */
#include "engine/render/GlyphAtlas.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"

namespace engine {

// The atlas has to go before its renderer, because SDL_DestroyRenderer frees the renderer's
// textures itself.
GlyphAtlas::~GlyphAtlas() {
    for (Page& p : pages_)
        if (p.texture) SDL_DestroyTexture(p.texture);
}

bool GlyphAtlas::Place(int w, int h, Page*& page, int& x, int& y) {
    // One pixel of padding on each side leaves 510: a glyph that wide starts at 1 and ends exactly
    // at 1 + 510 + 1 = 512.
    if (w > kPageSize - 2 || h > kPageSize - 2) return false;
    // The first pass tries the newest page and adds one if there is no room; the second then fits,
    // given the size check above.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!pages_.empty()) {
            Page& p = pages_.back();
            // A full row starts a new one below its tallest glyph: a first row of height 20 puts
            // the next at y = 1 + 20 + 1 = 22.
            if (p.shelfX + w + 1 > kPageSize) {
                p.shelfX = 1;
                p.shelfY += p.shelfHeight + 1;
                p.shelfHeight = 0;
            }
            if (p.shelfY + h + 1 <= kPageSize) {
                x = p.shelfX;
                y = p.shelfY;
                p.shelfX += w + 1;
                p.shelfHeight = std::max(p.shelfHeight, h);
                // Points into pages_, so it holds only until another page is added.
                page = &p;
                return true;
            }
        }
        SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSize, kPageSize);
        if (!t) {
            Log::Error("text: cannot make a glyph texture: ", SDL_GetError());
            return false;
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        // Start transparent: the padding between glyphs is sampled at their edges.
        std::vector<uint32_t> zero(size_t(kPageSize) * kPageSize, 0);
        SDL_UpdateTexture(t, nullptr, zero.data(), kPageSize * 4);
        pages_.push_back({t, 1, 1, 0});
    }
    return false;
}

const GlyphImage& GlyphAtlas::Get(int fontIndex, char32_t codepoint) {
    uint64_t key = (uint64_t(uint32_t(fontIndex)) << 32) | codepoint;
    auto it = glyphs_.find(key);
    // Glyphs without pixels and those that failed are cached too, with a null texture, so they are
    // not rendered again. References stay valid as the map grows.
    if (it != glyphs_.end()) return it->second;
    GlyphImage g;
    FontLibrary& fonts = FontLibrary::instance();
    TTF_Font* font = fonts.Font(fontIndex);
    SDL_Surface* rendered = font ? TTF_RenderGlyph32_Blended(font, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    // In this format the top byte of each pixel is alpha, which the crop and the copy below rely
    // on.
    SDL_Surface* s = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rendered) SDL_FreeSurface(rendered);
    if (s) {
        // Crop to the pixels that show; the surface spans the whole line height.
        int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
        for (int y = 0; y < s->h; ++y) {
            const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
            for (int x = 0; x < s->w; ++x)
                if (row[x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
        }
        if (x1 >= x0) {
            int w = x1 - x0 + 1, h = y1 - y0 + 1;
            Page* page = nullptr;
            int px = 0, py = 0;
            if (Place(w, h, page, px, py)) {
                std::vector<uint32_t> pixels(size_t(w) * h);
                for (int y = 0; y < h; ++y) {
                    const uint32_t* row =
                        reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + (y0 + y) * s->pitch);
                    // Keeps the coverage in alpha and forces white, so that a vertex colour
                    // multiplied in comes out unchanged.
                    for (int x = 0; x < w; ++x) pixels[size_t(y) * w + x] = (row[x0 + x] & 0xFF000000u) | 0x00FFFFFFu;
                }
                SDL_Rect r{px, py, w, h};
                SDL_UpdateTexture(page->texture, &r, pixels.data(), w * 4);
                const GlyphMetrics& m = fonts.Metrics(fontIndex, codepoint);
                int outline = fonts.Outline(fontIndex);
                g.texture = page->texture;
                g.source = r;
                // With no outline, minX -2 and x0 0 put the bitmap 2 pixels left of the pen, while
                // minX 3 and x0 3 put it 3 to the right.
                g.offsetX = std::min(0, m.minX) + x0 - outline;
                // An outlined font's ascent already counts the outline twice (above and below).
                g.offsetY = -fonts.Ascent(fontIndex) + y0 + outline;
                g.u0 = float(px) / kPageSize;
                g.v0 = float(py) / kPageSize;
                g.u1 = float(px + w) / kPageSize;
                g.v1 = float(py + h) / kPageSize;
            }
        }
        SDL_FreeSurface(s);
    }
    return glyphs_.emplace(key, g).first->second;
}

}  // namespace engine
