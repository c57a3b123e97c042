/*
 * Feeds parsed JSON snippets to the colour and vector readers and compares whole results. Input of
 * the wrong shape has to yield the caller's fallback untouched, never a mix of both.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonValues.h"

using namespace engine;
using nlohmann::json;

// Without an alpha, both forms become opaque. The fallback's four channels all differ, so a
// partial read such as the 1 from [1, "x", 0] would show.
TEST(JsonValuesTest, ColoursFromHexTextOrChannelArrays) {
    const Color fallback(0.1f, 0.2f, 0.3f, 0.4f);
    struct Case {
        const char* json;
        Color expected;
    } cases[] = {
        {R"("#FF8000")", Color::FromBytes(255, 128, 0)},
        {R"("#ff800080")", Color::FromBytes(255, 128, 0, 128)},
        {R"([1, 0.5, 0])", Color(1, 0.5f, 0, 1)},
        {R"([1, 0.5, 0, 0.25])", Color(1, 0.5f, 0, 0.25f)},
        {R"("FF8000")", fallback},
        {R"("#FF80")", fallback},
        {R"("#GG8000")", fallback},
        {R"([1, 0.5])", fallback},
        {R"([1, "x", 0])", fallback},
        {"null", fallback},
    };
    for (const Case& c : cases) EXPECT_EQ(ColorFromJson(json::parse(c.json), fallback), c.expected) << c.json;
}

TEST(JsonValuesTest, VectorsNeedTwoNumbers) {
    EXPECT_EQ(Vector2FromJson(json::parse("[1.5, -2]")), Vector2(1.5f, -2));
    for (const char* bad : {"[1]", "[1, 2, 3]", "[1, \"y\"]", "{}", "null"})
        EXPECT_EQ(Vector2FromJson(json::parse(bad), {7, 8}), Vector2(7, 8)) << bad;
}
