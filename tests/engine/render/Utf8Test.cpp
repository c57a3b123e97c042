/*
 * Feeds byte strings to Utf8::Next until they are used up and compares the code points with a
 * table. Valid sequences of one to four bytes must decode exactly, and malformed ones must yield
 * U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Utf8.h"

namespace {
std::vector<char32_t> Decode(std::string_view s) {
    std::vector<char32_t> out;
    // Next moves i itself, so the loop ends only because it advances on bad bytes too.
    for (size_t i = 0; i < s.size();) out.push_back(engine::Utf8::Next(s, i));
    return out;
}
}  // namespace

TEST(Utf8Test, ValidTextDecodesAndEveryBadFormIsReplaced) {
    // The number of replacements matters: C0 AF gives one for each byte, while E0 80 AF collapses
    // into a single one.
    const char32_t X = 0xFFFD;
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<char32_t> expected;
    } cases[] = {
        {"ascii", "Ab", {'A', 'b'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE2\x82\xAC", {0x20AC}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"highest", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"lead FF", "\xFF\x88\x88\x88", {X, X, X, X}},
        {"lead F5", "\xF5\x80\x80\x80", {X, X, X, X}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {X}},
        {"overlong slash", "\xC0\xAF", {X, X}},
        {"overlong C1", "\xC1\xBF", {X, X}},
        {"overlong three", "\xE0\x80\xAF", {X}},
        {"overlong four", "\xF0\x80\x80\xAF", {X}},
        {"surrogate", "\xED\xA0\x80", {X}},
        {"stray continuation", "\x80" "a", {X, 'a'}},
        {"cut at the end", "a\xE2\x82", {'a', X}},
        {"cut by ascii", "\xE2" "a", {X, 'a'}},
    };
    for (const Case& c : cases) EXPECT_EQ(Decode(c.bytes), c.expected) << c.name;
}
