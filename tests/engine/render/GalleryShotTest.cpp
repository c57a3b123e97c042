// The game program draws the gallery headless (no display at all) and, under Xvfb, in a window;
// both frames are 1280x720 and agree.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {

struct Image {
    SDL_Surface* s = nullptr;
    explicit Image(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Image() {
        if (s) SDL_FreeSurface(s);
    }
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x] & 0xFFFFFF; }
};

int ChannelDistance(uint32_t a, uint32_t b) {
    int d = 0;
    for (int shift : {0, 8, 16}) d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

const char* kScript = "scene gallery; wait 1; screenshot ";

TEST(GalleryShot, HeadlessRunWritesTheFrameWithoutADisplay) {
    testsupport::TempDir dir;
    std::string shot = (dir / "g.png").string();
    // No display of any kind may be needed: DISPLAY points nowhere and the video driver is unset.
    auto run = testsupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--run", kScript + shot},
                                    {"DISPLAY=:987", "SDL_VIDEODRIVER="});
    ASSERT_EQ(run.status, 0) << run.err;
    Image img(shot);
    ASSERT_NE(img.s, nullptr);
    EXPECT_EQ(img.s->w, 1280);
    EXPECT_EQ(img.s->h, 720);
    // The blue rectangle of the shapes panel, and the camera's background below the panels.
    EXPECT_LE(ChannelDistance(img.At(72, 120), 0x46A0FF), 4);
    EXPECT_LE(ChannelDistance(img.At(1000, 640), 0x242838), 4);
}

TEST(GalleryShot, SizeOptionSetsTheFrameSize) {
    testsupport::TempDir dir;
    std::string shot = (dir / "small.png").string();
    auto run = testsupport::RunGame({"--headless", "--size", "640x480", "--data-dir", (dir / "data").string(), "--run", kScript + shot});
    ASSERT_EQ(run.status, 0) << run.err;
    Image img(shot);
    ASSERT_NE(img.s, nullptr);
    EXPECT_EQ(img.s->w, 640);
    EXPECT_EQ(img.s->h, 480);
}

TEST(GalleryShot, ScreenshotToAnUnwritablePlaceFailsTheScript) {
    testsupport::TempDir dir;
    auto run = testsupport::RunGame({"--headless", "--data-dir", (dir / "data").string(), "--run",
                                     "screenshot " + (dir / "missing" / "folder" / "x.png").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("screenshot"), std::string::npos) << run.err;
}

TEST(GalleryShot, WindowUnderXvfbDrawsTheSameFrame) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    testsupport::TempDir dir;
    std::string headless = (dir / "h.png").string(), windowed = (dir / "w.png").string();
    // Same seed, and a scripted window run steps at the fixed 1/60 s like a headless one: the
    // particles are where they are in the headless frame however slow the machine is.
    auto run = testsupport::RunGame(
        {"--headless", "--seed", "5", "--data-dir", (dir / "data").string(), "--run", kScript + headless});
    ASSERT_EQ(run.status, 0) << run.err;
    std::string cmd = "xvfb-run -a -s '-screen 0 1920x1080x24' '" + std::string(RAGBRAWL_BINARY) + "' --seed 5 --data-dir '" +
                      (dir / "wdata").string() + "' --run '" + kScript + windowed + "; quit' > '" + (dir / "log").string() +
                      "' 2>&1";
    int status = std::system(cmd.c_str());
    ASSERT_EQ(status, 0) << "window run failed; see its log";
    Image a(headless), b(windowed);
    ASSERT_NE(a.s, nullptr);
    ASSERT_NE(b.s, nullptr);
    ASSERT_EQ(b.s->w, a.s->w);
    ASSERT_EQ(b.s->h, a.s->h);
    // Only the renderers' filtering differs: nearly every pixel must agree closely.
    long differing = 0;
    for (int y = 0; y < a.s->h; ++y)
        for (int x = 0; x < a.s->w; ++x)
            if (ChannelDistance(a.At(x, y), b.At(x, y)) > 40) ++differing;
    EXPECT_LT(differing, a.s->w * a.s->h / 50) << differing << " pixels differ";
}

}  // namespace
