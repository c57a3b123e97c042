/*
 * Checks how Printable escapes control bytes, keeps UTF-8 letters whole and limits the length.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"

using engine::Log::Printable;

// In the last case the limit of 3 falls inside the two-byte é, so the cut moves back to 2 and 3 of
// the 5 bytes remain.
TEST(LogTest, OutsideTextIsEscapedAndCut) {
    struct Case {
        std::string in;
        size_t limit;
        std::string out;
    } cases[] = {
        {"plain Tiếng", 100, "plain Tiếng"},
        {"Date: x\r\nSet-Cookie: y", 100, "Date: x\\r\\nSet-Cookie: y"},
        {"\x1b[2Jcleared\x07\x7f", 100, "\\x1b[2Jcleared\\x07\\x7f"},
        {"tab\there", 100, "tab\\there"},
        {std::string(10, 'a'), 4, "aaaa... (6 more bytes)"},
        // Never cut inside a character.
        {"ab\xC3\xA9z", 3, "ab... (3 more bytes)"},
    };
    for (const Case& c : cases) EXPECT_EQ(Printable(c.in, c.limit), c.out);
    EXPECT_LT(Printable(std::string(1 << 20, 'x'), engine::Log::kMaxLineBytes).size(), 2100u);
}
