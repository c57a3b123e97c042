/*
 * Checks when the sprite registry runs a picture's recipe and what it keeps afterwards. Each
 * recipe counts its own calls or is run a second time for comparison, so a needless or missing
 * repaint shows. Get paints when the pixels are absent, Find only looks up, and ReleasePixels
 * drops the pixels but keeps the picture's entry and key. The registry is one shared instance, so
 * each test registers under a name of its own.
 */
#include "engine/render/SpriteRegistry.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteCanvas.h"

namespace engine {
namespace {

TEST(SpriteRegistryTest, ReleasedPixelsArePaintedAgainUnderTheSameKey) {
    SpriteRegistry& r = SpriteRegistry::instance();
    int paints = 0;
    r.Register("test:dot", {32, 32}, [&paints](SpriteCanvas& c) {
        ++paints;
        c.UsePixels();
        c.Fill(Shapes::Circle({c.width() * 0.5f, c.height() * 0.5f}, c.width() * 0.4f), Color::white());
    });
    const SpriteImage* first = r.Get("test:dot", 40, 40);
    // A copy, because the release below empties the picture's own pixels and the repaint is
    // compared with these.
    const std::vector<uint32_t> pixels = first->pixels;
    const uint64_t key = first->key;
    ASSERT_FALSE(pixels.empty());

    r.ReleasePixels("test:dot", 40, 40);
    const SpriteImage* found = r.Find("test:dot", 40, 40);
    EXPECT_EQ(found->key, key);
    EXPECT_TRUE(found->pixels.empty());
    // Size and key outlive the pixels, so a user of the picture can go on with a texture it has
    // already made.
    EXPECT_EQ(found->width, first->width);
    EXPECT_EQ(paints, 1) << "finding a released picture must not paint it";

    const SpriteImage* again = r.Get("test:dot", 40, 40);
    EXPECT_EQ(again->key, key) << "a texture cache keyed by it stays valid";
    EXPECT_EQ(again->pixels, pixels);
    EXPECT_EQ(paints, 2);
}

TEST(SpriteRegistryTest, AStretchedPictureIsPaintedOnceAtItsNaturalSize) {
    SpriteRegistry& r = SpriteRegistry::instance();
    int paints = 0;
    r.Register("test:tint", {8, 8}, [&paints](SpriteCanvas& c) {
        ++paints;
        c.Clear(Color::white());
    }, SpriteRegistry::Sizing::Stretched);
    const SpriteImage* screen = r.Get("test:tint", 1280, 720);
    const SpriteImage* small = r.Get("test:tint", 30, 500);
    // Compares pointers: both sizes must lead to the same stored picture, not to two equal ones.
    EXPECT_EQ(screen, small) << "one picture serves every size";
    EXPECT_EQ(screen->width, 8);
    EXPECT_EQ(screen->height, 8);
    EXPECT_EQ(paints, 1);

    // Released and painted again under its key, whatever size it is next asked for.
    const uint64_t key = screen->key;
    // The size given here is not the painted 8x8; for a stretched picture any size leads to the
    // same entry, and the next lines ask with yet another one.
    r.ReleasePixels("test:tint", 1280, 720);
    EXPECT_TRUE(r.Find("test:tint", 64, 64)->pixels.empty());
    EXPECT_EQ(r.Get("test:tint", 64, 64)->key, key);
    EXPECT_EQ(paints, 2);
}

TEST(SpriteRegistryTest, ABigPictureIsPaintedInBandsWithTheSamePixels) {
    // Shapes crossing the band edges, a gradient, a shadow and text.
    auto recipe = [](SpriteCanvas& c) {
        c.UsePixels();
        // Shapes are placed by the canvas size, so the pixels can match only if a band reports the
        // size of the whole picture.
        float w = float(c.width()), h = float(c.height());
        c.Shadow(Shapes::Box({40, 40}, {w - 40, h - 40}, 30), {6, 8}, 12, Color(0, 0, 0, 0.5f));
        c.FillOutlined(Shapes::Box({30, 30}, {w - 30, h - 30}, 40), Paint::Linear({0, 0}, {0, h}, Color::white(), Color(0.2f, 0.3f, 0.8f)),
                       Color(0, 0, 0.2f), 4);
        c.Fill(Shapes::Circle({w * 0.5f, h * 0.5f}, h * 0.45f), Color(1, 0.5f, 0, 0.6f));
        c.Text("Band", {w * 0.5f, h * 0.5f}, 120, Color::white());
    };
    SpriteRegistry& r = SpriteRegistry::instance();
    r.Register("test:big", {1024, 600}, recipe);
    const SpriteImage* banded = r.Get("test:big", 1024, 600);
    // The reference: the same recipe run once on a single canvas of the full size.
    SpriteCanvas whole(banded->width, banded->height);
    recipe(whole);
    const std::vector<uint32_t> expected = whole.ToRGBA8();
    ASSERT_EQ(banded->pixels.size(), expected.size());
    size_t differing = 0;
    // The comparison gives 0 or 1, so this counts differing pixels, and a failure shows how much
    // is wrong.
    for (size_t i = 0; i < expected.size(); ++i) differing += banded->pixels[i] != expected[i];
    EXPECT_EQ(differing, 0u);
}

TEST(SpriteRegistryTest, UnknownNamesFindThePlaceholder) {
    SpriteRegistry& r = SpriteRegistry::instance();
    const SpriteImage* img = r.Find("test:nothing", 20, 20);
    // Find gives the placeholder and not null for a name nobody registered, so callers have a
    // picture to draw.
    ASSERT_NE(img, nullptr);
    EXPECT_FALSE(img->pixels.empty());
    r.ReleasePixels("test:nothing", 20, 20);  // nothing to release: the placeholder stays whole
    EXPECT_FALSE(r.Get("test:nothing", 20, 20)->pixels.empty());
}

}  // namespace
}  // namespace engine
