/*
 * Checks the arithmetic between world units, screen pixels and the 1280x720 design rectangle on
 * plain values, with no window or engine involved. CameraView maps world points to pixels and
 * back, with world y growing upwards and pixel y downwards. DesignSpace fits the design rectangle
 * into a frame of any shape and centres it. Both are tested mainly through tables whose rows give
 * the frame size and the expected result.
 */
#include <gtest/gtest.h>

#include "engine/render/CameraView.h"
#include "engine/render/DesignSpace.h"

namespace engine {
namespace {

CameraView View(Vector2 pos, float size, int w, int h, float rotation = 0) {
    CameraView v;
    v.position = pos;
    v.orthographicSize = size;
    v.pixelWidth = w;
    v.pixelHeight = h;
    v.rotation = rotation;
    return v;
}

void ExpectNear(Vector2 a, Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

struct PointCase {
    const char* name;
    CameraView view;
    Vector2 world;
    Vector2 pixel;
};

class CameraPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(CameraPoints, WorldAndScreenPointsMapBothWays) {
    const PointCase& c = GetParam();
    // Each direction is compared with the table on its own, since a mere round trip would let two
    // matching errors cancel out.
    ExpectNear(c.view.WorldToScreenPoint(c.world), c.pixel);
    ExpectNear(c.view.ScreenToWorldPoint(c.pixel), c.world);
}

// The orthographic size is half the visible height, so size 5 on 720 pixels gives 72 pixels per
// unit. The corner's x of -8.889 * 72 = -640 therefore lands on pixel 0. Turning the camera by 90
// degrees puts world +x straight down the screen, 72 pixels below the centre.
INSTANTIATE_TEST_SUITE_P(
    Views, CameraPoints,
    ::testing::Values(
        PointCase{"centre", View({0, 0}, 5, 1280, 720), {0, 0}, {640, 360}},
        PointCase{"top edge is y plus size", View({0, 0}, 5, 1280, 720), {0, 5}, {640, 0}},
        PointCase{"bottom left corner", View({0, 0}, 5, 1280, 720), {-5 * 1280.0f / 720, -5}, {0, 720}},
        PointCase{"moved camera", View({10, -2}, 40, 1280, 720), {10, -2}, {640, 360}},
        PointCase{"size 40 scale", View({0, 0}, 40, 800, 800), {40, 0}, {800, 400}},
        PointCase{"turned camera", View({0, 0}, 5, 720, 720, 90), {1, 0}, {360, 360 + 72}}),
    [](const auto& info) {
        std::string n = info.param.name;
        // googletest accepts only letters, digits and underscores in these names, and the table
        // uses spaces. Names must still differ after the replacement.
        for (char& ch : n)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(CameraView, DesignPointsRoundTripThroughTheWorld) {
    CameraView v = View({3, 1}, 8, 1920, 1080);
    Vector2 design{1000, 200};
    ExpectNear(v.WorldToDesignPoint(v.DesignToWorldPoint(design)), design, 1e-2f);
    // The design centre is the view centre whatever the frame size.
    ExpectNear(v.DesignToWorldPoint({640, 360}), {3, 1});
}

TEST(CameraView, VisibleWorldFollowsTheAspect) {
    Rect r = View({0, 0}, 40, 1280, 720).visibleWorld();
    EXPECT_NEAR(r.h, 80, 1e-3f);
    // The height is fixed at 2 * 40 and the width follows from the aspect: 80 * 16 / 9 = 142.2.
    EXPECT_NEAR(r.w, 80 * 1280.0f / 720, 1e-3f);
}

struct FitCase {
    int w, h;
    float scale;
    Vector2 offset;
    Rect visible;
};

class DesignFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(DesignFit, DesignRectangleFitsAndCentres) {
    const FitCase& c = GetParam();
    DesignSpace d = DesignSpace::Fit(c.w, c.h);
    EXPECT_NEAR(d.scale, c.scale, 1e-4f);
    ExpectNear(d.offset, c.offset);
    Rect v = d.visible();
    EXPECT_NEAR(v.x, c.visible.x, 1e-2f);
    EXPECT_NEAR(v.y, c.visible.y, 1e-2f);
    EXPECT_NEAR(v.w, c.visible.w, 1e-2f);
    EXPECT_NEAR(v.h, c.visible.h, 1e-2f);
    ExpectNear(d.FromPixels(d.ToPixels({100, 50})), {100, 50});
}

// The scale is the smaller of w / 1280 and h / 720, and the left-over pixels are split evenly. For
// 2560x1080 that is 1.5, with (2560 - 1920) / 2 = 320 pixels on each side. The visible area is in
// design units, so it starts at -320 / 1.5 = -213.33 and is 2560 / 1.5 = 1706.67 wide.
INSTANTIATE_TEST_SUITE_P(Frames, DesignFit,
                         ::testing::Values(FitCase{1280, 720, 1, {0, 0}, {0, 0, 1280, 720}},
                                           FitCase{1920, 1080, 1.5f, {0, 0}, {0, 0, 1280, 720}},
                                           FitCase{640, 360, 0.5f, {0, 0}, {0, 0, 1280, 720}},
                                           // Wider than 16:9: margins left and right.
                                           FitCase{2560, 1080, 1.5f, {320, 0}, {-213.33f, 0, 1706.67f, 720}},
                                           // Squarer: margins above and below.
                                           FitCase{1280, 1024, 1, {0, 152}, {0, -152, 1280, 1024}}));

}  // namespace
}  // namespace engine
