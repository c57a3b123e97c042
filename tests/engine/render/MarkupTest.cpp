/*
 * Parses short marked-up strings into runs of text with one style each and compares them with the
 * expected runs. Bold and strike are switched on and off by tags, while colours are pushed and
 * popped above a base colour. Unrecognised tags stay in the text, and neighbouring runs of equal
 * style become one.
 */
#include <gtest/gtest.h>

#include "engine/render/Markup.h"

namespace engine {
namespace {

const Color kBase = Color::white();
const Color kRed = Color::FromBytes(255, 0, 0);
// Alpha 128 is the 80 in the tag [00FF0080], so the parsed colour can be compared exactly.
const Color kGreen = Color::FromBytes(0, 255, 0, 128);

struct MarkupCase {
    const char* name;
    const char* text;
    std::vector<MarkupRun> runs;
};

class MarkupParse : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupParse, GivesRunsOfEqualStyle) {
    const MarkupCase& c = GetParam();
    // Compares whole runs, so text, bold, strike and colour must all match, as well as how the
    // text is split.
    EXPECT_EQ(Markup::Parse(c.text, kBase), c.runs);
}

INSTANTIATE_TEST_SUITE_P(
    Tags, MarkupParse,
    ::testing::Values(
        MarkupCase{"plain", "hello", {{"hello", false, false, kBase}}},
        MarkupCase{"empty", "", {}},
        MarkupCase{"bold", "a[b]b[/b]c", {{"a", false, false, kBase}, {"b", true, false, kBase}, {"c", false, false, kBase}}},
        MarkupCase{"unclosed bold runs to the end", "[b]Win", {{"Win", true, false, kBase}}},
        MarkupCase{"strike", "[s]done[/s]!", {{"done", false, true, kBase}, {"!", false, false, kBase}}},
        MarkupCase{"colour with alpha", "[00FF0080]g[-]w", {{"g", false, false, kGreen}, {"w", false, false, kBase}}},
        MarkupCase{"colour without alpha", "[ff0000]r", {{"r", false, false, kRed}}},
        MarkupCase{"nested colours pop in order", "[FF0000]r[00FF0080]g[-]r[-]w",
                   {{"r", false, false, kRed}, {"g", false, false, kGreen}, {"r", false, false, kRed}, {"w", false, false, kBase}}},
        MarkupCase{"pop with nothing pushed is dropped", "[-]x", {{"x", false, false, kBase}}},
        MarkupCase{"unknown tags stay text", "[x] [12345] [GG0000] [b", {{"[x] [12345] [GG0000] [b", false, false, kBase}}},
        MarkupCase{"tags that change nothing merge runs", "a[s][/s]b", {{"ab", false, false, kBase}}},
        MarkupCase{"utf8 passes through", "[b]Бой[/b] Việt", {{"Бой", true, false, kBase}, {" Việt", false, false, kBase}}},
        MarkupCase{"styles combine", "[b][s][FF0000]x", {{"x", true, true, kRed}}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "colour with alpha" becomes
        // "colour_with_alpha". The cast keeps isalnum defined for negative char values.
        std::string n = info.param.name;
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(Markup, ColourAlphaFollowsTheBaseAlpha) {
    auto runs = Markup::Parse("[FF0000]r", Color(1, 1, 1, 0.5f));
    ASSERT_EQ(runs.size(), 1u);
    // The tag has six digits and so no alpha of its own: red comes from the tag, and 0.5 from the
    // base.
    EXPECT_FLOAT_EQ(runs[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(runs[0].color.r, 1.0f);
}

TEST(Markup, BoldBaseStaysBoldAfterClosingTag) {
    auto runs = Markup::Parse("[b]a[/b]b", kBase, true);
    // The last argument makes the base bold, so closing the tag changes nothing and "a" and "b"
    // merge into a single run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].bold);
}

TEST(Markup, StripRemovesOnlyKnownTags) {
    EXPECT_EQ(Markup::Strip("[b]19:58[/b] [x] [FF0000FF]red[-]"), "19:58 [x] red");
}

}  // namespace
}  // namespace engine
