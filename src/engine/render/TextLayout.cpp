/*
 * Turns a string into positioned glyphs and strike lines in the caller's units, with y growing
 * downward from the block's top. Layout picks a font size and unit factor, flattens the markup
 * runs into items with advances, cuts those into line ranges and then places each range by its
 * alignment. Ranges are indexes into the item list, so items must not change once breaking starts.
 * Measure runs the full layout and keeps the size, so it agrees with Layout for equal arguments.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/FontLibrary.h"
#include "engine/render/Markup.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

struct Item {
    char32_t cp;
    bool bold;
    bool strike;
    Color color;
    float advance;  // units, kerning with the previous item included
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t'; }

}  // namespace

TextBlock TextLayout::Layout(std::string_view text, const TextStyle& style, float pixelScale) {
    TextBlock block;
    FontLibrary& fonts = FontLibrary::instance();
    float wantedPixels = std::max(1.0f, style.fontSize * pixelScale);
    int px = FontLibrary::QuantizeSize(wantedPixels);
    int regular = fonts.FontIndex(px, false);
    int bold = fonts.FontIndex(px, true);
    block.pixelSize = px;
    // Without both fonts the block comes back with no glyphs and no lines, only its pixel size
    // set.
    if (regular < 0 || bold < 0) return block;
    // Font pixels to caller units. Small text is drawn at the nearest whole pixel size, unscaled,
    // so it stays crisp; only large sizes (opened in steps) are scaled to the exact size.
    float k = px == int(std::lround(wantedPixels)) ? 1.0f / std::max(1e-6f, pixelScale) : style.fontSize / px;
    // At font size 10 and pixelScale 1.24 the wanted size is 12.4. If px is 12, k is 1 / 1.24 and
    // the text comes out about 9.7 units high instead of being stretched to 10.
    block.unitsPerPixel = k;
    block.ascent = fonts.Ascent(regular) * k;
    block.lineHeight = fonts.LineSkip(regular) * k * style.lineSpacing;

    std::vector<MarkupRun> runs;
    if (style.markup) {
        runs = Markup::Parse(text, style.color, style.bold);
    } else {
        runs.push_back({std::string(text), style.bold, false, style.color});
    }

    // Flatten to items with advances (kerning within a font only).
    std::vector<Item> items;
    items.reserve(text.size());
    char32_t prev = 0;
    int prevFont = -1;
    for (const MarkupRun& r : runs) {
        int font = r.bold ? bold : regular;
        for (size_t i = 0; i < r.text.size();) {
            char32_t cp = Utf8::Next(r.text, i);
            // Dropped before it can become an item, so "\r\n" counts as one break.
            if (cp == '\r') continue;
            float adv = 0;
            if (cp != '\n') {
                const GlyphMetrics& m = fonts.Metrics(font, cp);
                // prevFont starts at -1, so the first item has no kerning, and neither does one
                // that follows a switch between regular and bold.
                int kern = (font == prevFont) ? fonts.Kerning(font, prev, cp) : 0;
                adv = (m.advance + kern) * k;
            }
            items.push_back({cp, r.bold, r.strike, r.color, adv});
            // Cleared at a line break so that the next line's first glyph is not kerned against
            // the last glyph of this one.
            prev = cp == '\n' ? 0 : cp;
            prevFont = font;
        }
    }

    // Break into lines: at '\n', and at spaces (or inside over-long words) past the wrap width.
    struct LineRange {
        size_t begin, end;  // items, end exclusive; trailing spaces dropped
        float width;
    };
    std::vector<LineRange> lines;
    const float wrap = style.wrapWidth;
    size_t lineBegin = 0;
    float lineWidth = 0;
    size_t lastSpace = SIZE_MAX;  // index of the last space in this line
    // Returns the end with trailing spaces cut off and the width up to there, so spaces at a
    // line's end don't disturb centring or right alignment.
    auto trimmedWidth = [&](size_t b, size_t e) {
        while (e > b && IsSpace(items[e - 1].cp)) --e;
        float w = 0;
        for (size_t j = b; j < e; ++j) w += items[j].advance;
        return std::pair<size_t, float>{e, w};
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.cp == '\n') {
            auto [e, w] = trimmedWidth(lineBegin, i);
            lines.push_back({lineBegin, e, w});
            lineBegin = i + 1;
            lineWidth = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        // Spaces may hang past the edge without causing a break. Requiring i > lineBegin leaves at
        // least one item on each wrapped line, even when a single glyph is wider than the wrap
        // width.
        if (wrap > 0 && !IsSpace(it.cp) && lineWidth + it.advance > wrap && i > lineBegin) {
            size_t breakAt;
            if (lastSpace != SIZE_MAX && lastSpace >= lineBegin) {
                breakAt = lastSpace;  // the space itself is dropped
                auto [e, w] = trimmedWidth(lineBegin, breakAt);
                lines.push_back({lineBegin, e, w});
                lineBegin = breakAt + 1;
            } else {
                breakAt = i;  // a word wider than the line breaks where it must
                auto [e, w] = trimmedWidth(lineBegin, breakAt);
                lines.push_back({lineBegin, e, w});
                lineBegin = breakAt;
            }
            while (lineBegin < i && IsSpace(items[lineBegin].cp)) ++lineBegin;
            // The items between the break and i now belong to the new line, so their width is
            // summed again. With a wrap of 50 and items 10 wide, "aaa bbb" overflows at the second
            // b: the first line keeps "aaa" at 30 and the new one restarts at 10 for the first b.
            lineWidth = 0;
            for (size_t j = lineBegin; j < i; ++j) lineWidth += items[j].advance;
            // The items carried over contain no space, since the break was made at the last one.
            lastSpace = SIZE_MAX;
        }
        if (IsSpace(it.cp)) lastSpace = i;
        lineWidth += it.advance;
    }
    {
        // The last line is added even when it is empty, so there is at least one line and
        // lines.size() - 1 below cannot wrap around. Empty text therefore measures zero wide and
        // one line high.
        auto [e, w] = trimmedWidth(lineBegin, items.size());
        lines.push_back({lineBegin, e, w});
    }

    float maxWidth = 0;
    for (const auto& l : lines) maxWidth = std::max(maxWidth, l.width);
    // Line spacing applies between lines only; the last one adds the plain font height.
    block.size = {maxWidth, block.lineHeight * (lines.size() - 1) + fonts.Height(regular) * k};
    float strikeThickness = std::max(1.0f, px / 14.0f) * k;
    for (size_t li = 0; li < lines.size(); ++li) {
        const LineRange& l = lines[li];
        block.lineWidths.push_back(l.width);
        float x = 0;
        // Alignment is relative to the widest line, not to wrapWidth.
        if (style.align == TextAlign::Center) x = (maxWidth - l.width) * 0.5f;
        else if (style.align == TextAlign::Right) x = maxWidth - l.width;
        float baseline = li * block.lineHeight + block.ascent;
        float strikeY = baseline - block.ascent * 0.32f;
        for (size_t j = l.begin; j < l.end; ++j) {
            const Item& it = items[j];
            // Spaces produce no glyph but still advance x and can carry a strike line.
            if (!IsSpace(it.cp)) block.glyphs.push_back({it.cp, {x, baseline}, it.advance, it.bold, it.color});
            if (it.strike) {
                auto& s = block.strikes;
                // Extends the previous strike when it ends where this item starts, on the same
                // line and in the same colour, so a struck phrase becomes one segment. Comparing y
                // exactly works because strikeY is computed once per line.
                if (!s.empty() && std::fabs(s.back().to.x - x) < 0.01f && s.back().from.y == strikeY &&
                    s.back().color == it.color) {
                    s.back().to.x = x + it.advance;
                } else {
                    s.push_back({{x, strikeY}, {x + it.advance, strikeY}, strikeThickness, it.color});
                }
            }
            x += it.advance;
        }
    }
    return block;
}

Vector2 TextLayout::Measure(std::string_view text, const TextStyle& style, float pixelScale) {
    return Layout(text, style, pixelScale).size;
}

std::string TextLayout::StripMarkup(std::string_view text) { return Markup::Strip(text); }

}  // namespace engine
