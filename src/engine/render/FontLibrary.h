#pragma once
// DejaVu Sans (regular and bold) through SDL2_ttf: fonts opened per pixel size on demand, glyph
// metrics cached. Needs no display. Sizes are rounded to a set of steps so that a zooming
// camera does not open a new font every frame; callers scale the result to the exact size.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct GlyphMetrics {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    bool provided = true;
};

class FontLibrary {
public:
    static FontLibrary& instance();

    // The pixel size actually opened for a wanted size.
    static int QuantizeSize(float pixels);

    // An index naming (size, bold, outline) for caches; -1 when the font cannot be opened.
    int FontIndex(int pixelSize, bool bold, int outline = 0);
    TTF_Font* Font(int index) const;
    int PixelSize(int index) const { return fonts_[index].size; }
    int Outline(int index) const { return fonts_[index].outline; }
    int Ascent(int index) const { return fonts_[index].ascent; }
    int LineSkip(int index) const { return fonts_[index].lineSkip; }
    int Height(int index) const { return fonts_[index].height; }
    const GlyphMetrics& Metrics(int index, char32_t codepoint);
    int Kerning(int index, char32_t previous, char32_t codepoint);

    bool available();
    // Closes every font and SDL_ttf (at shutdown, so leak checks see a clean exit); fonts open
    // again on the next use.
    void Shutdown();
    // Where the font files were found ("" when they were not).
    const std::string& folder();

private:
    FontLibrary() = default;
    ~FontLibrary() { Shutdown(); }
    struct Entry {
        int size = 0;
        bool bold = false;
        int outline = 0;
        TTF_Font* font = nullptr;
        int ascent = 0, lineSkip = 0, height = 0;
    };
    bool Init();

    bool tried_ = false;
    bool ok_ = false;
    std::string folder_;
    std::vector<Entry> fonts_;
    std::unordered_map<uint64_t, int> byKey_;
    std::unordered_map<uint64_t, GlyphMetrics> metrics_;
};

}  // namespace engine
