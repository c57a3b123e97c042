/*
 * Presses buttons of the start screen by name in headless runs and checks in the dump that the
 * matching scene is current.
 */
#include <gtest/gtest.h>

#include "support/RunGame.h"
#include "support/TempDir.h"

using testsupport::Lines;
using testsupport::RunGame;

TEST(StartScreenTest, ButtonsLeadIntoTheDeveloperScenes) {
    testsupport::TempDir dir;
    for (auto [button, scene] : {std::pair{"ButtonSandbox", "sandbox"}, std::pair{"ButtonGallery", "gallery"}}) {
        // The two frames give the scene change time to happen before the dump.
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run",
                            std::string("press ") + button + "; frames 2; dump"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NE(Lines(run.out).back().find(std::string("\"scene\":\"") + scene + "\""), std::string::npos) << button;
    }
}
