#pragma once
// The inline markup of labels: "[b]".."[/b]" bold, "[s]".."[/s]" strikethrough, "[RRGGBBAA]"
// or "[RRGGBB]" pushes a colour, "[-]" pops it. A bracket that is none of these stays text.
// A pushed colour replaces the base colour's rgb; alpha multiplies with the base alpha so a
// fading label fades its coloured words too.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct MarkupRun {
    std::string text;
    bool bold = false;
    bool strike = false;
    Color color;
    bool operator==(const MarkupRun&) const = default;
};

namespace Markup {
// Runs of equal style, in order; adjacent runs always differ in style. "\n" stays in the text.
std::vector<MarkupRun> Parse(std::string_view text, Color base = Color::white(), bool bold = false);
// The text with every recognised tag removed.
std::string Strip(std::string_view text);
}  // namespace Markup

}  // namespace engine
