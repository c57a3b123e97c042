// A screenshot is written whole or not at all.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <random>

#include "engine/render/PngFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

TEST(PngFileTest, AFullDiskLeavesNoCutFileAndSaysSo) {
    testsupport::TempDir dir;
    // Noise does not compress, so the file is far larger than the limit below.
    SDL_Surface* noise = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(noise, nullptr);
    std::mt19937 rng(7);
    auto* px = static_cast<uint32_t*>(noise->pixels);
    for (int i = 0; i < 256 * 256; ++i) px[i] = rng();

    std::string error;
    ASSERT_TRUE(engine::PngFile::Save(noise, (dir / "whole.png").string(), error)) << error;
    auto whole = fs::file_size(dir / "whole.png");
    ASSERT_GT(whole, 128u * 1024);

    // The file size limit fails writes the way a full disk does.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    bool fresh = engine::PngFile::Save(noise, (dir / "shot.png").string(), error);
    bool over = engine::PngFile::Save(noise, (dir / "whole.png").string(), error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    SDL_FreeSurface(noise);

    EXPECT_FALSE(fresh);
    EXPECT_FALSE(over);
    EXPECT_NE(error.find("whole.png"), std::string::npos) << error;
    EXPECT_FALSE(fs::exists(dir / "shot.png"));
    EXPECT_EQ(fs::file_size(dir / "whole.png"), whole);  // the earlier shot is untouched
    for (auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".part"), std::string::npos) << e.path();
}
