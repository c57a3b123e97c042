// The worlds' backdrops as data, fighters kept readable on them, and the camera kept inside the arena.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "fighters/FighterContrast.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/WorldPalette.h"

namespace {
using engine::Color;
using fighters::FighterContrast;
using gameplay::WorldPalette;

const WorldPalette& Shipped() {
    // The root must be set before the shared palette is asked for. A root that is already there is
    // kept, so the tests can run in any order.
    if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    return WorldPalette::Shared();
}

TEST(WorldLookTest, AllSevenWorldsAreThereWithDepth) {
    const WorldPalette& p = Shipped();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(p.errors().empty()) << p.errors().front();
    for (int w = 0; w < WorldPalette::kWorlds; ++w) {
        const gameplay::WorldLook* look = p.Find(w);
        ASSERT_NE(look, nullptr) << "world " << w;
        ASSERT_GE(look->layers.size(), 3u) << "world " << w << " needs far, middle and near layers";
        for (size_t i = 1; i < look->layers.size(); ++i)
            EXPECT_GT(look->layers[i].parallax, look->layers[i - 1].parallax) << "world " << w << ": layers go far to near";
    }
}

// Every body colour the fighter factory hands out (the costume table's player and bot columns and
// the heroes' body parts) reaches 3:1 against every world once made readable; colours that
// already stand out are left alone.
TEST(WorldLookTest, EveryFighterColourIsReadableOnEveryWorld) {
    const std::vector<Color> bodies = {
        Color::FromBytes(150, 175, 150), Color::grey(),  Color::FromBytes(166, 68, 53),  Color::FromBytes(105, 28, 88),
        Color::FromBytes(0, 13, 29),     Color::FromBytes(42, 42, 42),   Color::FromBytes(149, 149, 222),
        Color::FromBytes(69, 69, 112),   Color::FromBytes(140, 153, 137), Color::FromBytes(76, 87, 74),
        Color::FromBytes(255, 106, 12),  Color::FromBytes(132, 72, 35),  Color::FromBytes(0, 130, 255),
        Color::FromBytes(23, 78, 132),   Color::FromBytes(3, 174, 128),  Color::FromBytes(2, 90, 167),
        Color::FromBytes(60, 222, 50),   Color::FromBytes(24, 103, 19),  Color::FromBytes(255, 225, 139),
        Color::FromBytes(128, 109, 53),  Color::FromBytes(99, 114, 255), Color::FromBytes(48, 57, 137),
        Color::FromBytes(251, 53, 53),   Color::FromBytes(114, 29, 29),  Color::FromBytes(250, 255, 0),
        Color::FromBytes(104, 107, 6),   Color::black(),                 Color::white(),  Color::red()};
    for (const gameplay::WorldLook& w : Shipped().worlds())
        for (Color c : bodies) {
            // bandMin and bandMax are the luminance range of the world's background. One colour
            // has to work against the whole range, so the check takes the worst ratio within it.
            Color shown = FighterContrast::Readable(c, w.bandMin, w.bandMax);
            // The 0.01 allows for rounding in a colour that was moved just as far as the limit.
            EXPECT_GE(FighterContrast::WorstRatio(shown, w.bandMin, w.bandMax), FighterContrast::kMinRatio - 0.01f)
                << "world " << w.world << " colour " << c.r << "," << c.g << "," << c.b;
            EXPECT_EQ(shown.a, c.a);
        }
    Color white = Color::white();
    EXPECT_EQ(FighterContrast::Readable(white, 0.0f, 0.05f), white) << "already readable: unchanged";
    // A dark background lifts a dark body; a bright one darkens a pale body.
    EXPECT_GT(FighterContrast::Luminance(FighterContrast::Readable(Color::FromBytes(105, 28, 88), 0.0f, 0.06f)),
              FighterContrast::Luminance(Color::FromBytes(105, 28, 88)));
    EXPECT_LT(FighterContrast::Luminance(FighterContrast::Readable(Color::FromBytes(200, 200, 220), 0.6f, 0.9f)),
              FighterContrast::Luminance(Color::FromBytes(200, 200, 220)));
}

TEST(WorldLookTest, BrokenTablesNameTheWorldAndField) {
    // One table holds several faults at once: an unknown kind, an unreadable colour, a repeated
    // world, a number out of range and worlds left out. Parsing must go on after each, or the
    // later messages would be missing.
    nlohmann::json j = nlohmann::json::parse(R"({"worlds": [
        {"world": 0, "sky": ["#000000", "#101010"], "layers": [{"kind": "castles"}, {"kind": "hills", "color": "purple-ish"}]},
        {"world": 0, "sky": ["#000000", "#101010"]},
        {"world": 9, "sky": ["#000000"]}]})");
    WorldPalette p = WorldPalette::FromJson(j);
    // Searches for part of a message, so the order of the errors and any text around the part do
    // not matter.
    auto has = [&](const std::string& text) {
        for (const std::string& e : p.errors())
            if (e.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(has("world 0 layer 0: unknown kind \"castles\""));
    EXPECT_TRUE(has("world 0 layer 1: \"color\" is not a colour"));
    EXPECT_TRUE(has("world 0 appears twice"));
    EXPECT_TRUE(has("\"world\" 9 is not 0 to 6"));
    EXPECT_TRUE(has("world 3 is missing"));
    ASSERT_NE(p.Find(0), nullptr) << "the good parts still load";
    // Both faulty layers of world 0 are kept: a bad field is reported but does not remove its
    // layer, and the repeated entry does not replace the first.
    EXPECT_EQ(p.Find(0)->layers.size(), 2u);
    // A top level of the wrong type gives a single error and not one more for each missing world.
    EXPECT_TRUE(WorldPalette::FromJson(nlohmann::json::array()).errors().size() == 1);
}

TEST(WorldLookTest, CameraBoundsKeepTheViewInsideTheArena) {
    gameplay::CameraFollow follow;
    // At 16:9 a size of 15 is a half width of about 26.67, so a centre at -30 shows down to
    // -56.67. With the wall at -35 the centre moves to about -8.33. Vertically 2 - 15 = -13 lies
    // under -6, so the centre rises to 9.
    gameplay::CameraFollow::Framing f{{-30, 2, -10}, 15};
    EXPECT_EQ(follow.Clamp(f, 16.0f / 9).position.x, -30) << "no bounds: unchanged";
    follow.SetBounds(-35, 35, -6, 36);
    auto c = follow.Clamp(f, 16.0f / 9);
    EXPECT_NEAR(c.position.x - c.size * 16 / 9, -35, 1e-4f) << "the left edge of the view on the left wall";
    EXPECT_NEAR(c.position.y - c.size, -6, 1e-4f);
    // Size 40 is about 71 to each side, but the arena has 35. Moving the centre cannot help, so
    // the size must shrink to at most 35 * 9 / 16 = 19.69; the height of 42 would still allow 21.
    auto wide = follow.Clamp({{0, 10, -10}, 40}, 16.0f / 9);
    EXPECT_LE(wide.size * 16 / 9, 35.0001f) << "a view wider than the arena zooms in";
    follow.ClearBounds();
    EXPECT_EQ(follow.Clamp(f, 16.0f / 9).position.x, -30);
}

}  // namespace
