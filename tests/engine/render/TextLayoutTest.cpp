/*
 * Lays out short strings and compares the results with each other, such as wider, within a limit
 * or four times as large, so few expectations depend on exact glyph metrics. The fixture skips a
 * test when the font library is unavailable, and its Style helper builds the style for each call.
 * Measure gives just a size, while Layout also gives line widths, glyph positions and strike
 * segments.
 */
#include <gtest/gtest.h>

#include "engine/render/FontLibrary.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!FontLibrary::instance().available()) GTEST_SKIP() << "DejaVu Sans is not installed";
    }
    // A wrap of 0 sets no width limit, so only newlines break the text.
    static TextStyle Style(float size, float wrap = 0, TextAlign align = TextAlign::Left) {
        TextStyle s;
        s.fontSize = size;
        s.wrapWidth = wrap;
        s.align = align;
        return s;
    }
};

TEST_F(TextLayoutTest, MarkupTakesNoRoomButBoldDoes) {
    Vector2 plain = TextLayout::Measure("Chien thang", Style(24));
    Vector2 tagged = TextLayout::Measure("[FF0000]Chien[-] thang", Style(24));
    Vector2 bold = TextLayout::Measure("[b]Chien thang[/b]", Style(24));
    EXPECT_FLOAT_EQ(plain.x, tagged.x);
    EXPECT_GT(bold.x, plain.x);
    // Two widths of 0 would satisfy the equality above, so this rules them out.
    EXPECT_GT(plain.x, 0);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const char* text = "one two three four five six seven";
    TextBlock one = TextLayout::Layout(text, Style(20));
    TextBlock wrapped = TextLayout::Layout(text, Style(20, 120));
    EXPECT_EQ(one.lineWidths.size(), 1u);
    EXPECT_GT(wrapped.lineWidths.size(), 2u);
    for (float w : wrapped.lineWidths) EXPECT_LE(w, 120.0f);
    // Each further line adds one lineHeight: four lines are three line heights taller than the
    // single line.
    EXPECT_NEAR(wrapped.size.y, one.size.y + (wrapped.lineWidths.size() - 1) * wrapped.lineHeight, 0.01f);
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLine) {
    TextBlock b = TextLayout::Layout("Unbreakableword", Style(20, 50));
    EXPECT_GT(b.lineWidths.size(), 1u);
    for (float w : b.lineWidths) EXPECT_LE(w, 50.0f);
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndAlignmentMovesThem) {
    TextBlock left = TextLayout::Layout("wide line\nab", Style(20, 0, TextAlign::Left));
    TextBlock right = TextLayout::Layout("wide line\nab", Style(20, 0, TextAlign::Right));
    TextBlock center = TextLayout::Layout("wide line\nab", Style(20, 0, TextAlign::Center));
    ASSERT_EQ(left.lineWidths.size(), 2u);
    // The first glyph of the short line: at 0 when left aligned, flush right otherwise.
    auto firstOfLine2 = [](const TextBlock& b) {
        // The letter a does not occur in "wide line", so the match is the start of the second
        // line.
        for (const TextGlyph& g : b.glyphs)
            if (g.codepoint == 'a') return g.position.x;
        return -1.0f;
    };
    EXPECT_FLOAT_EQ(firstOfLine2(left), 0);
    // The block is as wide as its longest line. With line widths of 80 and 20, right alignment
    // moves the short line by the whole gap of 60 and centring by 30.
    EXPECT_NEAR(firstOfLine2(right), left.size.x - left.lineWidths[1], 0.01f);
    EXPECT_NEAR(firstOfLine2(center), (left.size.x - left.lineWidths[1]) / 2, 0.01f);
}

TEST_F(TextLayoutTest, StrikethroughCoversItsRun) {
    TextBlock b = TextLayout::Layout("a [s]struck[/s] b", Style(20));
    ASSERT_EQ(b.strikes.size(), 1u);
    EXPECT_GT(b.strikes[0].to.x - b.strikes[0].from.x, 30);
}

TEST_F(TextLayoutTest, MeasureScalesWithTheFontSize) {
    Vector2 small = TextLayout::Measure("Бой начинается", Style(12));
    Vector2 large = TextLayout::Measure("Бой начинается", Style(48));
    // 48 / 12 = 4, and ratios from 3.6 to 4.4 pass, so metrics need not scale exactly.
    EXPECT_NEAR(large.x / small.x, 4.0f, 0.4f);
    EXPECT_NEAR(large.y / small.y, 4.0f, 0.4f);
}

}  // namespace
}  // namespace engine
