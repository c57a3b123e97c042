#pragma once
// Text with inline markup ("[b]bold[/b]", "[s]struck[/s]", "[FFFD00FF]colour[-]"), drawn in the
// widget's rectangle. By default the label resizes to its text; the other overflow modes keep
// the rectangle and wrap inside its width (ShrinkContent also scales the font down until the
// text fits, for long translations).
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/UIWidget.h"

namespace engine {

struct TextStyle;

enum class UILabelOverflow : uint8_t { ResizeFreely, ResizeHeight, ShrinkContent, ClampContent };
enum class UILabelAlignment : uint8_t { Automatic, Left, Center, Right };  // Automatic: from the pivot

class UILabel : public UIWidget {
public:
    std::string text;
    float fontSize = 24;
    bool bold = false;
    bool markup = true;
    UILabelOverflow overflow = UILabelOverflow::ResizeFreely;
    UILabelAlignment alignment = UILabelAlignment::Automatic;
    float lineSpacing = 1;
    Color outlineColor = Color::clear();  // alpha 0: no outline
    float outlineWidth = 0;

    // The font size drawn after ShrinkContent.
    float drawnFontSize();
    // The text without markup.
    std::string processedText() const;

    void UpdateGeometry() override;
    void Draw(DrawList& list, const UIDrawState& state) override;
    const char* kind() const override { return "label"; }

private:
    TextAlign EffectiveAlign() const;
    float WidestWord(const TextStyle& style, float pixelScale) const;
    struct Measured {
        std::string text;
        float fontSize = -1, width = -1, height = -1, lineSpacing = -1, pixelScale = -1;
        bool bold = false, markup = false;
        UILabelOverflow overflow = UILabelOverflow::ResizeFreely;
        float shrink = 1;
    };
    Measured measured_;
};

}  // namespace engine
