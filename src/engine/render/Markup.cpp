/*
 * Splits label text into styled runs in one pass. ReadTag decides whether a bracket opens a tag;
 * Parse gathers plain characters in cur and flushes them before a tag changes the style. Bold and
 * strike are simple flags that do not nest, while colours are kept on a stack. Strip is Parse with
 * the styles thrown away, so both agree on what counts as a tag.
 */
#include "engine/render/Markup.h"

#include <optional>

#include "engine/core/HexColor.h"

namespace engine {
namespace {

enum class TagKind { None, BoldOn, BoldOff, StrikeOn, StrikeOff, ColorPush, ColorPop };

struct Tag {
    TagKind kind = TagKind::None;
    Color color;
    size_t length = 0;
};

// Recognises a tag at text[i] (which is '[').
Tag ReadTag(std::string_view text, size_t i) {
    size_t close = text.find(']', i + 1);
    // The longest tag has eight hex digits, which puts its closing bracket 9 places on; anything
    // longer is text.
    if (close == std::string_view::npos || close - i > 9) return {};
    std::string_view body = text.substr(i + 1, close - i - 1);
    Tag t;
    t.length = close - i + 1;
    if (body == "b") t.kind = TagKind::BoldOn;
    else if (body == "/b") t.kind = TagKind::BoldOff;
    else if (body == "s") t.kind = TagKind::StrikeOn;
    else if (body == "/s") t.kind = TagKind::StrikeOff;
    else if (body == "-") t.kind = TagKind::ColorPop;
    else if (auto c = ParseHexDigits(body)) {
        t.kind = TagKind::ColorPush;
        t.color = *c;
    }
    return t;
}

}  // namespace

std::vector<MarkupRun> Markup::Parse(std::string_view text, Color base, bool bold) {
    std::vector<MarkupRun> runs;
    std::vector<Color> colors;
    MarkupRun cur;
    cur.bold = bold;
    cur.color = base;
    // Joins the text to the previous run when the style came back to the same, so "a[b][/b]b"
    // yields the single run "ab".
    auto flush = [&] {
        if (cur.text.empty()) return;
        if (!runs.empty()) {
            MarkupRun& last = runs.back();
            if (last.bold == cur.bold && last.strike == cur.strike && last.color == cur.color) {
                last.text += cur.text;
                cur.text.clear();
                return;
            }
        }
        runs.push_back(cur);
        cur.text.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            Tag tag = ReadTag(text, i);
            if (tag.kind != TagKind::None) {
                flush();
                switch (tag.kind) {
                    case TagKind::BoldOn: cur.bold = true; break;
                    // Returns to the caller's setting, so a label that is bold throughout stays
                    // bold after the tag.
                    case TagKind::BoldOff: cur.bold = bold; break;
                    case TagKind::StrikeOn: cur.strike = true; break;
                    case TagKind::StrikeOff: cur.strike = false; break;
                    case TagKind::ColorPush:
                        colors.push_back(cur.color);
                        // Multiplies by the base alpha, not the current one, so nesting does not
                        // compound: base 0.5 and tag 0.5 give 0.25 at any depth.
                        cur.color = {tag.color.r, tag.color.g, tag.color.b, tag.color.a * base.a};
                        break;
                    case TagKind::ColorPop:
                        // A pop with nothing pushed leaves the colour alone, but the tag is still
                        // removed from the text.
                        if (!colors.empty()) {
                            cur.color = colors.back();
                            colors.pop_back();
                        }
                        break;
                    case TagKind::None: break;
                }
                i += tag.length;
                continue;
            }
        }
        // An unrecognised bracket advances by one character, so a tag right behind it is still
        // found: "[[b]" gives "[" and then bold.
        cur.text += text[i];
        ++i;
    }
    flush();
    return runs;
}

std::string Markup::Strip(std::string_view text) {
    std::string out;
    for (const MarkupRun& r : Parse(text)) out += r.text;
    return out;
}

}  // namespace engine
