/*
 * Measures a label's text, fits its rectangle or font to the overflow mode, and emits one text
 * draw. UpdateGeometry does the measuring and keeps its inputs and the shrink factor in measured_.
 * Draw and drawnFontSize call it first, so both use a shrink factor that matches the current
 * fields. The fields have no setters, so a change is noticed only by comparing them with the
 * stored copy.
 */
#include "engine/ui/UILabel.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

TextAlign UILabel::EffectiveAlign() const {
    switch (alignment) {
        case UILabelAlignment::Left: return TextAlign::Left;
        case UILabelAlignment::Center: return TextAlign::Center;
        case UILabelAlignment::Right: return TextAlign::Right;
        case UILabelAlignment::Automatic: break;
    }
    // The pivot's x is 0, 0.5 or 1, so a TopRight pivot gives Right.
    float px = PivotOffset(pivot).x;
    return px < 0.25f ? TextAlign::Left : px > 0.75f ? TextAlign::Right : TextAlign::Center;
}

std::string UILabel::processedText() const { return markup ? TextLayout::StripMarkup(text) : text; }

// Splits the plain text at spaces and newlines and measures each piece unwrapped; empty pieces
// between repeated separators are skipped.
float UILabel::WidestWord(const TextStyle& style, float pixelScale) const {
    TextStyle one = style;
    one.wrapWidth = 0;
    one.markup = false;
    // Measured without its markup, a text written "[b]..." is still drawn bold.
    if (markup && text.rfind("[b]", 0) == 0) one.bold = true;
    std::string plain = processedText();
    float widest = 0;
    size_t start = 0;
    while (start < plain.size()) {
        size_t end = plain.find_first_of(" \n", start);
        if (end == std::string::npos) end = plain.size();
        if (end > start) widest = std::max(widest, TextLayout::Measure(plain.substr(start, end - start), one, pixelScale).x);
        start = end + 1;
    }
    return widest;
}

void UILabel::UpdateGeometry() {
    Measured& m = measured_;
    bool fixedWidth = overflow != UILabelOverflow::ResizeFreely;
    // Glyph metrics depend on the pixel size drawn: measure at the window's scale.
    Renderer* r = Renderer::instance();
    float pixelScale = r ? r->design().scale : 1.0f;
    // Width and height count only in modes where they are inputs; where the label resizes itself
    // they are results. A new field that affects measuring must be compared here and stored below,
    // or the old size stays.
    if (m.pixelScale == pixelScale && m.text == text && m.fontSize == fontSize && m.bold == bold && m.markup == markup &&
        m.overflow == overflow && m.lineSpacing == lineSpacing && (!fixedWidth || m.width == width) &&
        (overflow != UILabelOverflow::ShrinkContent || m.height == height))
        return;
    TextStyle style;
    style.fontSize = fontSize;
    style.bold = bold;
    style.markup = markup;
    style.lineSpacing = lineSpacing;
    // 0 turns wrapping off, so a fixed width of 0 is raised to 1 to keep it on.
    style.wrapWidth = fixedWidth ? std::max(1.0f, width) : 0;
    // An empty label keeps the height of one font size, with no width.
    Vector2 size = text.empty() ? Vector2{0, fontSize} : TextLayout::Measure(text, style, pixelScale);
    m.shrink = 1;
    switch (overflow) {
        case UILabelOverflow::ResizeFreely:
            width = std::ceil(size.x);
            height = std::ceil(size.y);
            break;
        case UILabelOverflow::ResizeHeight: height = std::ceil(size.y); break;
        case UILabelOverflow::ShrinkContent: {
            // Smaller fonts wrap differently: step down until the wrapped text fits, and until its
            // longest word fits the width (a word too long would be broken inside).
            float word = WidestWord(style, pixelScale);
            // Each step takes a tenth off: 24 becomes 21.6, then 19.44. After at most 14 steps the
            // factor is about 0.23 and the loop ends, even if the text still does not fit.
            while ((size.y > height + 0.5f || word > width + 0.5f) && m.shrink > 0.25f) {
                m.shrink *= 0.9f;
                style.fontSize = fontSize * m.shrink;
                size = TextLayout::Measure(text, style, pixelScale);
                word = WidestWord(style, pixelScale);
            }
            break;
        }
        case UILabelOverflow::ClampContent: break;
    }
    m.pixelScale = pixelScale;
    m.text = text;
    m.fontSize = fontSize;
    m.bold = bold;
    m.markup = markup;
    m.overflow = overflow;
    m.lineSpacing = lineSpacing;
    m.width = width;
    m.height = height;
}

float UILabel::drawnFontSize() {
    UpdateGeometry();
    return fontSize * measured_.shrink;
}

void UILabel::Draw(DrawList& list, const UIDrawState& state) {
    if (text.empty()) return;
    UpdateGeometry();
    engine::Rect r = LocalRect();
    TextDraw t;
    t.text = text;
    t.align = EffectiveAlign();
    Vector2 anchor;
    anchor.x = t.align == TextAlign::Left ? r.x : t.align == TextAlign::Right ? r.x + r.w : r.x + r.w * 0.5f;
    float py = PivotOffset(pivot).y;
    // Widget space has y up, so r.y + r.h is the top edge; a top pivot hangs the text from there.
    if (py > 0.75f) {
        t.valign = TextVAlign::Top;
        anchor.y = r.y + r.h;
    } else if (py < 0.25f) {
        t.valign = TextVAlign::Bottom;
        anchor.y = r.y;
    } else {
        t.valign = TextVAlign::Middle;
        anchor.y = r.y + r.h * 0.5f;
    }
    Vector2 scale = state.Scale();
    float sy = std::fabs(scale.y);
    t.position = state.ToDesign(anchor);
    t.fontSize = fontSize * measured_.shrink * sy;
    if (t.fontSize < 0.5f) return;
    t.color = MultiplyColors(color, state.tint);
    // The shrink factor stays out of the wrap width, since only the font shrinks, not the box.
    t.wrapWidth = overflow != UILabelOverflow::ResizeFreely ? std::max(1.0f, width) * std::fabs(scale.x) : 0;
    t.bold = bold;
    t.markup = markup;
    t.lineSpacing = lineSpacing;
    // Uses the already tinted alpha, so the outline fades with the text: 0.8 at text alpha 0.5
    // gives 0.4.
    t.outlineColor = outlineColor.WithAlpha(outlineColor.a * t.color.a);
    t.outlineWidth = outlineWidth * sy;
    t.rotation = state.Rotation();
    list.Text(t);
}

}  // namespace engine
