// The offscreen backend's pixels for simple frames: shapes land where the camera and the
// design space say, in the right order and colour.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteCanvas.h"
#include "engine/render/SpriteRegistry.h"
#include "engine/render/ShapeRenderer.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace engine {
namespace {

const Color kBg = Color::black();
const Color kRed = Color::FromBytes(255, 0, 0);
const Color kGreen = Color::FromBytes(0, 255, 0);
const Color kBlue = Color::FromBytes(0, 0, 255);
const Color kWhite = Color::white();

// A pixel of the finished surface, counted from the top left with y going down, and the colour it
// should have.
struct Probe {
    int x, y;
    Color expected;
};

// One picture and the pixels that prove it. Probes sit a few pixels to either side of an edge, so
// a shifted or missized shape fails while the blended edge pixels themselves are not tested.
struct FrameCase {
    const char* name;
    std::function<void(DrawList&)> draw;
    std::vector<Probe> probes;
};

// Gives each case its own renderer on a 1280x720 surface. That is also the size of the design
// space, so screen coordinates in the cases are pixel coordinates.
class OffscreenFrame : public ::testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override {
        auto backend = std::make_unique<OffscreenBackend>(1280, 720);
        // The renderer takes ownership of the backend on the next line, so the plain pointer for
        // reading pixels is kept first. It is valid only as long as renderer_ lives.
        backend_ = backend.get();
        renderer_ = std::make_unique<Renderer>(std::move(backend));
        renderer_->clearColor = kBg;
    }
    OffscreenBackend* backend_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

// Compares red, green and blue, each within 8 steps of 255 by default, to allow for rounding and
// blending. Alpha is ignored.
bool Near(Color a, Color b, float tol = 8 / 255.0f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

std::string Describe(Color c) {
    // Adding 0.5 before the cut to int rounds to the nearest byte, so 0.5 prints as 128 and not
    // 127.
    return "(" + std::to_string(int(c.r * 255 + 0.5f)) + "," + std::to_string(int(c.g * 255 + 0.5f)) + "," +
           std::to_string(int(c.b * 255 + 0.5f)) + ")";
}

TEST_P(OffscreenFrame, PixelsMatch) {
    const FrameCase& c = GetParam();
    // Requests are only recorded here; RenderFrame turns them into pixels, so the probes have to
    // come after it.
    c.draw(renderer_->drawList());
    renderer_->RenderFrame();
    for (const Probe& p : c.probes) {
        Color got = backend_->PixelAt(p.x, p.y);
        EXPECT_TRUE(Near(got, p.expected)) << "at " << p.x << "," << p.y << " got " << Describe(got) << " expected "
                                           << Describe(p.expected);
    }
}

// World y goes up while pixel y goes down. The world rectangle {-1, 0, 2, 1} at 72 pixels per unit
// therefore covers x 568..712 and y 288..360: row 330 is inside, and rows 284 and 364 are just
// outside.
INSTANTIATE_TEST_SUITE_P(
    Requests, OffscreenFrame,
    ::testing::Values(
        FrameCase{"screen_rect",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      l.Rect({100, 100, 200, 100}, kRed);
                  },
                  {{200, 150, kRed}, {102, 102, kRed}, {96, 150, kBg}, {304, 150, kBg}, {200, 204, kBg}}},
        // Default view: centre (0,0), size 5 -> 72 pixels per unit at 720 high.
        FrameCase{"world_rect_through_camera",
                  [](DrawList& l) { l.Rect({-1, 0, 2, 1}, kGreen); },
                  {{640, 330, kGreen}, {640, 364, kBg}, {640, 284, kBg}, {572, 330, kGreen}, {564, 330, kBg}}},
        FrameCase{"circle",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // The probe at (678, 398) is 38 pixels off centre on both axes, a distance
                      // of about 54. It lies outside the radius of 50 but would be inside a square
                      // of that size.
                      l.Circle({640, 360}, 50, kGreen);
                  },
                  {{640, 360, kGreen}, {686, 360, kGreen}, {640, 314, kGreen}, {678, 398, kBg}, {694, 360, kBg}}},
        FrameCase{"capsule_has_round_ends",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // The left end is centred on x 400 with radius 20. (384, 360) is 16 away and
                      // filled, while (384, 375) is about 22 away and empty, which a square end
                      // would have covered.
                      l.Capsule({400, 360}, {880, 360}, 20, kWhite);
                  },
                  {{640, 360, kWhite}, {640, 377, kWhite}, {640, 384, kBg}, {384, 360, kWhite}, {376, 360, kBg},
                   {384, 375, kBg}}},
        FrameCase{"higher_order_draws_on_top",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      l.SetOrder(1);
                      // Submitted first but with the higher order, so it must win in the overlap
                      // at 100..200.
                      l.Rect({0, 0, 200, 200}, kBlue);
                      l.SetOrder(0);
                      l.Rect({100, 100, 200, 200}, kRed);
                  },
                  {{150, 150, kBlue}, {250, 250, kRed}, {50, 50, kBlue}}},
        FrameCase{"screen_space_covers_world",
                  [](DrawList& l) {
                      l.SetOrder(1000);
                      // The view is 10 units high and about 17.8 wide, so this rectangle fills the
                      // whole frame. Its order of 1000 still may not lift it over the screen
                      // request at -1000.
                      l.Rect({-10, -10, 20, 20}, kRed);
                      l.SetSpace(DrawSpace::Screen);
                      l.SetOrder(-1000);
                      l.Rect({600, 300, 80, 80}, kBlue);
                  },
                  {{640, 340, kBlue}, {100, 100, kRed}}},
        FrameCase{"clip_cuts_requests",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // The clip ends at x 640, so the first bar shows at 636 and not at 644. The
                      // second bar is recorded after the pop and reaches 960.
                      l.PushClip({0, 0, 640, 720});
                      l.Rect({0, 300, 1280, 100}, kWhite);
                      l.PopClip();
                      l.Rect({0, 500, 1280, 100}, kGreen);
                  },
                  {{320, 350, kWhite}, {636, 350, kWhite}, {644, 350, kBg}, {960, 350, kBg}, {960, 550, kGreen}}},
        FrameCase{"outline_inside_the_edge",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // The 10 pixel outline lies within the rectangle: x 100..110 is white and
                      // 114 is already the fill, while 96 stays background because nothing grows
                      // outwards.
                      l.Rect({100, 100, 200, 200}, kRed, kWhite, 10);
                  },
                  {{104, 200, kWhite}, {200, 296, kWhite}, {114, 200, kRed}, {200, 200, kRed}, {96, 200, kBg}}},
        FrameCase{"vertical_gradient_runs_top_to_bottom",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // Colour is taken at the middle of a pixel row: row 2 is 2.5 / 200 = 0.0125
                      // of the way down, so red is 255 * 0.9875, about 252, and blue about 3.
                      l.Gradient({0, 0, 100, 200}, kRed, kBlue);
                  },
                  {{50, 2, Color::FromBytes(252, 0, 3)}, {50, 197, Color::FromBytes(3, 0, 252)},
                   {50, 100, Color::FromBytes(127, 0, 128)}}},
        FrameCase{"tinted_sprite",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // The tint multiplies the sprite's own colour, so a white sprite comes out
                      // in exactly the tint. Position is the centre: 640 with width 100 covers x
                      // 590..690, which leaves 700 empty.
                      l.Sprite("white", {640, 360}, {100, 100}, kBlue);
                  },
                  {{640, 360, kBlue}, {600, 320, kBlue}, {700, 360, kBg}}},
        FrameCase{"horizontal_fill_shows_the_left_part",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      SpriteDraw s;
                      s.name = "white";
                      s.center = {640, 360};
                      s.size = {200, 50};
                      s.fill = FillMethod::Horizontal;
                      // The full sprite covers x 540..740, and half of it ends at 640. The shown
                      // part stays where it is in the full sprite and is not centred again.
                      s.fillAmount = 0.5f;
                      l.Sprite(s);
                  },
                  {{560, 360, kWhite}, {636, 360, kWhite}, {644, 360, kBg}, {720, 360, kBg}}},
        FrameCase{"unknown_sprite_shows_the_placeholder",
                  [](DrawList& l) {
                      l.SetSpace(DrawSpace::Screen);
                      // A name that is not registered must still draw something visible, so that a
                      // missing picture is noticed on screen.
                      l.Sprite("no such sprite", {640, 360}, {160, 160});
                  },
                  {{620, 300, Color::FromBytes(255, 0, 255)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the renderer as a system of a live engine, so that cameras, scene objects and fades reach
// the frame. The surface is 640x360, half the design size on each axis.
class OffscreenRendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto backend = std::make_unique<OffscreenBackend>(640, 360);
        backend_ = backend.get();
        renderer_ = std::make_unique<Renderer>(std::move(backend));
        // The engine is handed a plain pointer and the fixture keeps ownership, so TearDown has to
        // take the system out again.
        eng().AddSystem(renderer_.get());
    }
    void TearDown() override {
        // The order matters: the renderer leaves the engine first, the engine is torn down next,
        // and only then is the renderer destroyed, so the engine never holds a dead system.
        eng().RemoveSystem(renderer_.get());
        EngineTest::TearDown();
        renderer_.reset();
    }
    OffscreenBackend* backend_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
};

TEST_F(OffscreenRendererTest, CameraComponentSetsTheViewAndBackground) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->localPosition = {10, 0, 0};
    auto* camera = cam->AddComponent<Camera>();
    // A half height of 2 makes the view 4 units high: 360 / 4 = 90 pixels per unit. The circle of
    // 0.5 is then 45 pixels in radius around the centre (320, 180), and the probe 50 pixels above
    // it shows background.
    camera->orthographicSize = 2;
    camera->backgroundColor = kBlue;
    renderer_->drawList().Circle({10, 0}, 0.5f, kRed);  // 90 px per unit
    Frames(1);
    EXPECT_TRUE(Near(backend_->PixelAt(320, 180), kRed));
    EXPECT_TRUE(Near(backend_->PixelAt(320, 130), kBlue));
    EXPECT_TRUE(Near(backend_->PixelAt(5, 5), kBlue));
}

TEST_F(OffscreenRendererTest, SceneFadeCoversTheFrame) {
    renderer_->clearColor = kWhite;
    ASSERT_TRUE(eng().sceneManager.LoadSceneWithFade("b", 1.0f, Color::black()));
    RunFor(0.45f);
    Color mid = backend_->PixelAt(320, 180);
    // The frame is white without the fade, so red below 0.1 means that the black cover is already
    // more than 90% opaque at 0.45 s.
    EXPECT_LT(mid.r, 0.1f);
}

TEST_F(OffscreenRendererTest, ScreenshotWritesThePngOfTheFrame) {
    testsupport::TempDir dir;
    renderer_->drawList().SetSpace(DrawSpace::Screen);
    // 640 design units are 320 pixels on this surface, so the probes at x 100 and 500 fall on
    // either side of the edge.
    renderer_->drawList().Rect({0, 0, 640, 720}, kGreen);  // the left half of the design space
    Frames(1);
    std::string error;
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(renderer_->SavePng(path, error)) << error;
    SDL_Surface* s = IMG_Load(path.c_str());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, 640);
    EXPECT_EQ(s->h, 360);
    // The loaded file may have any pixel layout; converting it gives one 32-bit value per pixel
    // with known channel places.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    // pitch is the length of a row in bytes, padding included, so dividing by 4 turns it into a
    // step in 32-bit pixels.
    uint32_t left = static_cast<uint32_t*>(rgb->pixels)[180 * rgb->pitch / 4 + 100];
    uint32_t right = static_cast<uint32_t*>(rgb->pixels)[180 * rgb->pitch / 4 + 500];
    // The mask drops alpha, which leaves red, green and blue to compare.
    EXPECT_EQ(left & 0xFFFFFF, 0x00FF00u);
    EXPECT_NE(right & 0xFFFFFF, 0x00FF00u);
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(s);
}

TEST_F(OffscreenRendererTest, LazyRendererDrawsOnlyForTheScreenshot) {
    renderer_->SetLazy(true);
    renderer_->clearColor = kRed;
    Frames(2);
    // Nothing drawn yet: the surface is still empty.
    EXPECT_EQ(backend_->PixelAt(10, 10).a, 0.0f);
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(renderer_->SavePng((dir / "lazy.png").string(), error)) << error;
    // Saving had to draw the pending frame first, so the backend now holds the background colour
    // as well.
    EXPECT_TRUE(Near(backend_->PixelAt(10, 10), kRed));
}

// Lazy frames must not gather requests from the scene, yet a screenshot has to show the scene as
// it stands when it is taken, not as it was at the last frame.
TEST_F(OffscreenRendererTest, LazyFramesCollectNothingUntilAScreenshotAsksForTheCurrentOne) {
    renderer_->SetLazy(true);
    GameObject* cam = GameObject::Create("Main Camera");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = kBlue;
    GameObject* dot = GameObject::Create("dot");
    auto* shape = dot->AddComponent<ShapeRenderer>();
    shape->shape = ShapeRenderer::Shape::Rect;
    shape->size = {1, 1};
    shape->color = kRed;
    Frames(3);
    EXPECT_TRUE(renderer_->drawList().empty());
    // Frames are counted even when nothing is collected or drawn for them.
    EXPECT_EQ(renderer_->frameCount(), 3u);
    // Moved after the last frame: the screenshot shows where it is now.
    dot->transform()->localPosition = {1, 0, 0};
    testsupport::TempDir dir;
    std::string error;
    ASSERT_TRUE(renderer_->SavePng((dir / "now.png").string(), error)) << error;
    // At x = 1 the square is centred on pixel 410 and covers 365..455. In its old place it covered
    // 275..365, so red here proves that the new position was read.
    EXPECT_TRUE(Near(backend_->PixelAt(320 + 90, 180), kRed));
    EXPECT_TRUE(Near(backend_->PixelAt(320 - 60, 180), kBlue));
    // The square is the only request: it was collected once for the screenshot, with nothing left
    // over from the three lazy frames.
    EXPECT_EQ(renderer_->lastRequestCount(), 1u);
    EXPECT_EQ(renderer_->frameCount(), 3u);  // catching up is not a frame
}

TEST(OffscreenWideSpriteTest, ANineSlicedPanelAcrossTheScreenHasNoSeam) {
    // One colour inside a dark border: a texel read from the wrong place shows as a dark column.
    SpriteRegistry::instance().Register("test:framed", {400, 300}, [](SpriteCanvas& c) {
        c.UsePixels();
        float w = float(c.width()), h = float(c.height());
        // The border is 4 pixels wide, well within the 28 of sliceBorder below, so the stretched
        // middle is plain green.
        c.FillOutlined(Shapes::Box({0, 0}, {w, h}, 20), Paint(kGreen), Color::black(), 4);
    });
    auto backend = std::make_unique<OffscreenBackend>(1280, 720);
    OffscreenBackend* b = backend.get();
    Renderer renderer(std::move(backend));
    SpriteDraw panel;
    panel.name = "test:framed";
    panel.center = {640, 380};
    // Centred on (640, 380), the panel covers x 20..1260 and y 70..690. Taking off the 28 pixel
    // border leaves 48..1232 and 98..662 as the middle, which holds all the pixels scanned below.
    panel.size = {1240, 620};
    panel.sliceBorder = 28;
    renderer.drawList().SetSpace(DrawSpace::Screen);
    renderer.drawList().Sprite(panel);
    renderer.RenderFrame();
    int seams = 0;
    // Three full rows are scanned, since a seam can be a single column wide and a few separate
    // probes could miss it.
    for (int y : {200, 380, 600})
        for (int x = 60; x < 1220; ++x) seams += Near(b->PixelAt(x, y), kGreen) ? 0 : 1;
    EXPECT_EQ(seams, 0);
}

TEST(NullBackendTest, DrawsNothingAndRefusesScreenshots) {
    Renderer renderer(std::make_unique<NullBackend>());
    EXPECT_FALSE(Renderer::drawing());
    renderer.drawList().Circle({0, 0}, 1, kRed);
    renderer.Draw();
    // The list is emptied even though nothing is drawn; otherwise requests would pile up from
    // frame to frame.
    EXPECT_TRUE(renderer.drawList().empty());
    std::string error;
    EXPECT_FALSE(renderer.SavePng("never.png", error));
    // The message has to name the backend, so that the user can tell why there is no screenshot.
    EXPECT_NE(error.find("null"), std::string::npos);
}

}  // namespace
}  // namespace engine
