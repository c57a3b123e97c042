#pragma once
// Lays out text (markup, wrapping, alignment) with DejaVu Sans glyph metrics, for drawing and
// for widgets that size themselves to their text. Units are those of the caller's space; the
// optional pixelScale (pixels per unit) makes measuring match the rasterised size exactly.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

struct TextGlyph {
    char32_t codepoint = 0;
    Vector2 position;   // pen position of the glyph's origin on the baseline, from the block's top-left
    float advance = 0;
    bool bold = false;
    Color color;
};

struct TextDecoration {
    Vector2 from, to;   // a strikethrough segment, block coordinates
    float thickness = 1;
    Color color;
};

struct TextBlock {
    std::vector<TextGlyph> glyphs;
    std::vector<TextDecoration> strikes;
    std::vector<float> lineWidths;
    Vector2 size;        // width of the widest line, total height
    float lineHeight = 0;
    float ascent = 0;
    int pixelSize = 0;   // the font size the metrics came from
    float unitsPerPixel = 1;
};

struct TextStyle {
    float fontSize = 24;
    bool bold = false;
    bool markup = true;
    float wrapWidth = 0;
    float lineSpacing = 1;
    TextAlign align = TextAlign::Left;
    Color color = Color::white();
};

namespace TextLayout {
// Glyph positions with lines aligned inside the block (block width = widest line, or the wrap
// width when wrapping).
TextBlock Layout(std::string_view text, const TextStyle& style, float pixelScale = 1);
// Width and height of the text's block.
Vector2 Measure(std::string_view text, const TextStyle& style, float pixelScale = 1);
inline Vector2 Measure(std::string_view text, float fontSize, bool bold = false, float wrapWidth = 0,
                       bool markup = true) {
    TextStyle s;
    s.fontSize = fontSize;
    s.bold = bold;
    s.wrapWidth = wrapWidth;
    s.markup = markup;
    return Measure(text, s);
}
// The text without its markup tags.
std::string StripMarkup(std::string_view text);
}  // namespace TextLayout

}  // namespace engine
