// The first campaign level played headless by the game program, the player steered by the
// autoplay brain: the run is won, and a second start of the program finds the stars, the coins,
// the next level and the daily-mission count in the save.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using nlohmann::json;
using testsupport::RunGame;

// Runs the game program as a separate headless process and judges it by its exit status and the
// JSON lines it prints. The first test plays a level, takes the first decided result, then starts
// the program again on the same data directory, so what the second run reports must come from the
// save. The second test gives commands that must be refused. The helper here returns the last JSON
// line, or null if there is none.
json LastDump(const std::string& out) {
    json last;
    for (const std::string& line : testsupport::Lines(out))
        if (!line.empty() && line[0] == '{') last = json::parse(line);
    return last;
}

TEST(CampaignRunTest, TheFirstLevelIsWonAndItsRewardsAreSaved) {
    testsupport::TempDir dir;
    std::string script = "play 0 0; autoplay on 3";
    // 24 waits of 5 seconds make the two minutes named in the failure text, with a dump after
    // each, so the result is found within one step of being decided.
    for (int i = 0; i < 24; ++i) script += "; wait 5; dump";
    auto run = RunGame({"--headless", "--seed", "11", "--data-dir", dir.path().string(), "--run", script});
    ASSERT_EQ(run.status, 0) << run.err;
    json won;
    for (const std::string& line : testsupport::Lines(run.out))
        if (!line.empty() && line[0] == '{') {
            json d = json::parse(line)["gameplay"];
            // Later dumps are ignored, so the stars and coins compared with the save belong to the
            // moment the result first appeared.
            if (d["result"] != "none") {
                won = d;
                break;
            }
        }
    ASSERT_FALSE(won.is_null()) << "the level was not decided in two minutes";
    EXPECT_EQ(won["result"], "win");
    int stars = won["stars"];
    EXPECT_GE(stars, 1);
    int coins = won["coinsEarned"];
    EXPECT_GT(coins, 0);

    auto again = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", "data dump"});
    ASSERT_EQ(again.status, 0) << again.err;
    json saved = LastDump(again.out)["GameData"];
    EXPECT_EQ(saved["Coin"], coins);
    ASSERT_FALSE(saved["LevelStars"].empty());
    EXPECT_EQ(saved["LevelStars"][0]["star"], stars);
    bool unlocked = false;
    for (const json& w : saved["WorldUnlocks"])
        if (w["world"] == 0 && w["level"] >= 1) unlocked = true;
    EXPECT_TRUE(unlocked) << saved["WorldUnlocks"].dump();
    int killed = 0;
    for (const json& m : saved["dailymissions"])
        if (m["id"] == "KILL_CAMPAIGN_MODE") killed = m["amount"];
    EXPECT_GT(killed, 0);
}

TEST(CampaignRunTest, AnUnknownLevelIsRefusedWithStatusTwo) {
    testsupport::TempDir dir;
    struct Case {
        std::string command, says;
    };
    // One case each for a level past the end, a world past the end, a negative world and a missing
    // argument.
    for (const Case& c : {Case{"play 0 999", "world 0 has"}, Case{"play 42 0", "worlds"}, Case{"prepare -1 0", "worlds"},
                          Case{"play 0", "usage"}}) {
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", c.command});
        EXPECT_EQ(run.status, 2) << c.command;
        EXPECT_NE((run.out + run.err).find(c.says), std::string::npos) << c.command << ": " << run.err;
    }
}

}  // namespace
