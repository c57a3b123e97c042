// Golden pictures of the fight look: the sandbox fight and every world's backdrop with fighters,
// drawn headless at 320x180 and compared loosely with tests/golden/*.png: block averages of the
// picture (its structure: sky, silhouettes, floor, fighters), not pixels. Headless frames use a
// fixed frame time, so the pictures do not depend on the machine's load.
// RAGBRAWL_UPDATE_GOLDEN=1 writes the current pictures as the new goldens.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
namespace fs = std::filesystem;

struct Picture {
    SDL_Surface* s = nullptr;
    explicit Picture(const std::string& path) {
        if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
            s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (s) SDL_FreeSurface(s);
    }
    Picture(const Picture&) = delete;
    uint32_t At(int x, int y) const { return static_cast<const uint32_t*>(s->pixels)[y * s->pitch / 4 + x]; }
    // The average colour of a block, per channel.
    std::array<int, 3> Block(int bx, int by, int size) const {
        long sum[3] = {0, 0, 0};
        for (int y = by * size; y < (by + 1) * size; ++y)
            for (int x = bx * size; x < (bx + 1) * size; ++x) {
                uint32_t p = At(x, y);
                for (int c = 0; c < 3; ++c) sum[c] += (p >> (16 - 8 * c)) & 255;
            }
        long n = static_cast<long>(size) * size;
        return {static_cast<int>(sum[0] / n), static_cast<int>(sum[1] / n), static_cast<int>(sum[2] / n)};
    }
};

constexpr int kBlock = 10;  // 32 x 18 blocks of a 320x180 picture

fs::path GoldenDir() { return fs::path(RAGBRAWL_SOURCE_ASSETS).parent_path() / "tests" / "golden"; }

struct Shot {
    const char* name;
    const char* script;  // before the screenshot
};

const Shot kShots[] = {
    {"sandbox-fight", "scene sandbox; spawn bot 7 0 0; wait 1.2"},
    {"world0-bang", "scene sandbox; spawn dummy 6; backdrop 0; wait 0.6"},
    {"world1-chieu", "scene sandbox; spawn dummy 6; backdrop 1; wait 0.6"},
    {"world2-gai", "scene sandbox; spawn dummy 6; backdrop 2; wait 0.6"},
    {"world3-laze", "scene sandbox; spawn dummy 6; backdrop 3; wait 0.6"},
    {"world4-lua", "scene sandbox; spawn dummy 6; backdrop 4; wait 0.6"},
    {"world5-nhat", "scene sandbox; spawn dummy 6; backdrop 5; wait 0.6"},
    {"world6-sau", "scene sandbox; spawn dummy 6; backdrop 6; wait 0.6"},
};

class GoldenShot : public ::testing::TestWithParam<Shot> {};

TEST_P(GoldenShot, MatchesItsGoldenInStructure) {
    const Shot& shot = GetParam();
    testsupport::TempDir dir;
    std::string path = (dir / (std::string(shot.name) + ".png")).string();
    auto run = testsupport::RunGame({"--headless", "--seed", "7", "--size", "320x180", "--data-dir", (dir / "data").string(),
                                     "--run", std::string(shot.script) + "; screenshot " + path});
    ASSERT_EQ(run.status, 0) << run.err;
    fs::path golden = GoldenDir() / (std::string(shot.name) + ".png");
    if (const char* update = std::getenv("RAGBRAWL_UPDATE_GOLDEN"); update && std::string(update) == "1") {
        fs::create_directories(golden.parent_path());
        fs::copy_file(path, golden, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "golden written: " << golden;
    }
    Picture now(path), want(golden.string());
    ASSERT_NE(now.s, nullptr);
    ASSERT_NE(want.s, nullptr) << "no golden " << golden << " (RAGBRAWL_UPDATE_GOLDEN=1 writes it)";
    ASSERT_EQ(now.s->w, want.s->w);
    ASSERT_EQ(now.s->h, want.s->h);
    int blocks = 0, close = 0, worst = 0;
    for (int by = 0; by < now.s->h / kBlock; ++by)
        for (int bx = 0; bx < now.s->w / kBlock; ++bx) {
            auto a = now.Block(bx, by, kBlock), b = want.Block(bx, by, kBlock);
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(a[c] - b[c]));
            worst = std::max(worst, d);
            ++blocks;
            if (d <= 24) ++close;
        }
    // Fighters, sparks and weather move a few blocks; the layout of the picture must stay.
    EXPECT_GE(close * 100, blocks * 90) << close << " of " << blocks << " blocks close; worst " << worst;
}

INSTANTIATE_TEST_SUITE_P(FightLook, GoldenShot, ::testing::ValuesIn(kShots),
                         [](const ::testing::TestParamInfo<Shot>& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
