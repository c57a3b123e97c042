// `cmake --install` lays the game out under a prefix, and the installed program finds its
// assets from its own place.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

// Installs into a temporary prefix, checks the files there, then runs a copy from another folder.
TEST(InstallTest, InstalledGameHasItsFilesAndRunsFromAnywhere) {
    testsupport::TempDir dir;
    fs::path prefix = dir / "prefix";
    // The paths are in single quotes for the shell, and both output streams go to a log inside the
    // temporary folder.
    std::string cmd = "cmake --install '" + std::string(RAGBRAWL_BUILD_DIR) + "' --prefix '" + prefix.string() +
                      "' > '" + (dir / "install.log").string() + "' 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << "see the install log";
    for (const char* file : {"bin/ragbrawl", "share/applications/ragbrawl.desktop",
                             "share/ragbrawl/assets/templates/fighter.json"})
        EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
    // The icons are decoded so that their real pixel size is compared with the folder name: the
    // one in 64x64 must be 64 by 64.
    for (int size : {64, 128, 256}) {
        fs::path icon = prefix / "share/icons/hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps/ragbrawl.png";
        SDL_Surface* s = IMG_Load(icon.c_str());
        // This has to stop the test, because the next lines read through the pointer.
        ASSERT_NE(s, nullptr) << icon;
        EXPECT_EQ(s->w, size);
        EXPECT_EQ(s->h, size);
        SDL_FreeSurface(s);
    }
    std::ifstream desktop(prefix / "share/applications/ragbrawl.desktop");
    std::string text{std::istreambuf_iterator<char>(desktop), {}};
    EXPECT_NE(text.find("Exec=ragbrawl"), std::string::npos);
    EXPECT_NE(text.find("Icon=ragbrawl"), std::string::npos);

    // Moved away from the build: only its own place can tell it where the assets are.
    fs::path moved = dir / "elsewhere";
    fs::copy(prefix, moved, fs::copy_options::recursive);
    // Starting from / makes sure that no path relative to the build or the prefix can help.
    std::string run = "cd / && '" + (moved / "bin/ragbrawl").string() + "' --headless --data-dir '" +
                      (dir / "data").string() + "' --run 'scene sandbox; wait 0.2; kv get A; dump' > '" +
                      (dir / "out").string() + "' 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0);
    std::ifstream out(dir / "out");
    std::string log{std::istreambuf_iterator<char>(out), {}};
    // The original prefix still exists, so the full path is compared: assets found there instead
    // of beside the moved program would fail here.
    EXPECT_NE(log.find("\"assets\":\"" + (moved / "share/ragbrawl/assets").string() + "\""), std::string::npos) << log;
    EXPECT_NE(log.find("absent"), std::string::npos) << log;
}
