/*
 * Finds the DejaVu folder, opens fonts on demand and hands them out as small integer indices into
 * fonts_. FontIndex is the way in: it starts SDL_ttf through Init, opens the file and records its
 * line measures, and the returned index is what Metrics and Kerning take. Lookups are cached,
 * failures included. Indices stay good until Shutdown, after which an old one may be out of range
 * or name a different font.
 */
#include "engine/render/FontLibrary.h"

#include <SDL2/SDL_ttf.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr const char* kRegular = "DejaVuSans.ttf";
constexpr const char* kBold = "DejaVuSans-Bold.ttf";

// RAGBRAWL_FONT_DIR, then assets/fonts, then where Debian's fonts-dejavu-core puts them.
std::string FindFontFolder() {
    std::vector<std::filesystem::path> candidates;
    if (const char* env = std::getenv("RAGBRAWL_FONT_DIR")) candidates.emplace_back(env);
    if (!Resources::root().empty()) candidates.push_back(std::filesystem::path(Resources::root()) / "fonts");
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu");
    for (const auto& c : candidates) {
        std::error_code ec;
        // Both files must be present, so a folder holding just one is passed over. The error_code
        // overloads turn an unreadable path into false instead of an exception.
        if (std::filesystem::exists(c / kRegular, ec) && std::filesystem::exists(c / kBold, ec)) return c.string();
    }
    return {};
}

}  // namespace

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

// Fonts are closed before TTF_Quit because TTF_CloseFont needs the library still running. Clearing
// tried_ lets the next Init start over.
void FontLibrary::Shutdown() {
    for (Entry& e : fonts_)
        if (e.font) TTF_CloseFont(e.font);
    fonts_.clear();
    byKey_.clear();
    metrics_.clear();
    if (ok_ && TTF_WasInit()) TTF_Quit();
    tried_ = false;
    ok_ = false;
}

// Rounds to steps of 1 up to 64, 4 up to 96 and 8 up to 256: 70 gives 72 / 4 * 4 = 72, and 97
// gives 101 / 8 * 8 = 96.
int FontLibrary::QuantizeSize(float pixels) {
    int p = static_cast<int>(std::lround(pixels));
    if (p < 4) return 4;
    if (p <= 64) return p;
    if (p <= 96) return (p + 2) / 4 * 4;
    if (p <= 256) return (p + 4) / 8 * 8;
    return 256;
}

bool FontLibrary::Init() {
    // A failed start is remembered too, so the search and its log line are not repeated on each
    // call until Shutdown.
    if (tried_) return ok_;
    tried_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error("text: SDL_ttf failed to start: ", TTF_GetError());
        return false;
    }
    folder_ = FindFontFolder();
    if (folder_.empty()) {
        Log::Error("text: DejaVu Sans not found (install fonts-dejavu-core or set RAGBRAWL_FONT_DIR)");
        return false;
    }
    ok_ = true;
    return true;
}

bool FontLibrary::available() { return Init(); }

const std::string& FontLibrary::folder() {
    Init();
    return folder_;
}

int FontLibrary::FontIndex(int pixelSize, bool bold, int outline) {
    // Bold takes bit 0, the outline the bits above it and the size bit 16 upwards, so the outline
    // must stay below 32768 to keep keys distinct.
    uint64_t key = (uint64_t(pixelSize) << 16) | (uint64_t(outline) << 1) | (bold ? 1 : 0);
    if (auto it = byKey_.find(key); it != byKey_.end()) return it->second;
    if (!Init()) return -1;
    std::string path = (std::filesystem::path(folder_) / (bold ? kBold : kRegular)).string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) {
        Log::Error("text: cannot open ", path, ": ", TTF_GetError());
        byKey_[key] = -1;
        return -1;
    }
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    TTF_SetFontKerning(font, 1);
    // Set before the measures are read below, since the reported ascent includes the outline.
    if (outline > 0) TTF_SetFontOutline(font, outline);
    Entry e;
    e.size = pixelSize;
    e.bold = bold;
    e.outline = outline;
    e.font = font;
    e.ascent = TTF_FontAscent(font);
    e.lineSkip = TTF_FontLineSkip(font);
    e.height = TTF_FontHeight(font);
    fonts_.push_back(e);
    int index = static_cast<int>(fonts_.size() - 1);
    byKey_[key] = index;
    return index;
}

TTF_Font* FontLibrary::Font(int index) const {
    return index >= 0 && index < static_cast<int>(fonts_.size()) ? fonts_[index].font : nullptr;
}

// A glyph the font lacks, or a bad index, is cached as zero metrics with provided false. The
// returned reference survives later insertions, as unordered_map does not move its elements, but
// not Shutdown.
const GlyphMetrics& FontLibrary::Metrics(int index, char32_t codepoint) {
    uint64_t key = (uint64_t(index) << 32) | codepoint;
    auto it = metrics_.find(key);
    if (it != metrics_.end()) return it->second;
    GlyphMetrics m;
    TTF_Font* font = Font(index);
    if (!font || !TTF_GlyphIsProvided32(font, codepoint) ||
        TTF_GlyphMetrics32(font, codepoint, &m.minX, &m.maxX, &m.minY, &m.maxY, &m.advance) != 0) {
        m = {};
        m.provided = false;
    }
    return metrics_.emplace(key, m).first->second;
}

int FontLibrary::Kerning(int index, char32_t previous, char32_t codepoint) {
    TTF_Font* font = Font(index);
    // A previous codepoint of 0 means there is no glyph to kern against, as at the start of a
    // line.
    if (!font || previous == 0) return 0;
    return TTF_GetFontKerningSizeGlyphs32(font, previous, codepoint);
}

}  // namespace engine
