// The sandbox as a player drives it headless: the fighters' dump, dummies and damage.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <vector>

#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using testsupport::RunGame;

// Each line that starts with '{' overwrites the one before, so the newest dump wins and other
// output is skipped. Without a dump the result is a null value, which the callers' checks on its
// contents then fail.
nlohmann::json LastDump(const std::string& out) {
    nlohmann::json last;
    for (const std::string& line : testsupport::Lines(out))
        if (!line.empty() && line[0] == '{') last = nlohmann::json::parse(line);
    return last;
}

TEST(SandboxSceneTest, DummiesTakeDamageAndTheDumpListsFighters) {
    testsupport::TempDir dir;
    // Fighter 0 is the player and fighter 1 the dummy. The two hits give the healths checked
    // below: 100 - 30 = 70 for the dummy and 100 - 5 = 95 for the player.
    auto run = RunGame({"--headless", "--seed", "3", "--data-dir", dir.path().string(), "--run",
                        "scene sandbox; spawn dummy 8; wait 1; damage 1 30; damage 0 5; wait 0.5; key d down; wait 2; "
                        "key d up; wait 0.5; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json fighters = LastDump(run.out)["fighters"];
    // This has to stop the test: indexing a non-const JSON array past its end grows it, which
    // could leave the reference to the player dangling, and the dummy would be null.
    ASSERT_EQ(fighters.size(), 2u);
    const nlohmann::json& player = fighters[0];
    const nlohmann::json& dummy = fighters[1];
    EXPECT_EQ(player["name"], "Player");
    EXPECT_EQ(player["isBot"], false);
    EXPECT_EQ(player["allyFlag"], 0);
    EXPECT_EQ(player["health"], 95);
    EXPECT_EQ(player["weapon"], -1);
    EXPECT_EQ(player["lookSide"], 1);
    EXPECT_EQ(dummy["isBot"], true);
    EXPECT_EQ(dummy["allyFlag"], 1);
    EXPECT_EQ(dummy["health"], 70);
    EXPECT_EQ(dummy["maxHealth"], 100);
    EXPECT_EQ(dummy["alive"], true);
    EXPECT_EQ(dummy["lookSide"], -1) << "a dummy faces the player";
    // The player walked right for 2 s and still stands.
    float hipX = player["hip"][0], hipY = player["hip"][1], neckY = player["neck"][1], headY = player["head"][1];
    EXPECT_GT(hipX, 3);
    // Heights grow upward, so head over neck over hip means the body is upright and not lying on
    // the floor.
    EXPECT_GT(headY, neckY);
    EXPECT_GT(neckY, hipY);
}

TEST(SandboxSceneTest, ADeadFighterStaysListedAsDead) {
    testsupport::TempDir dir;
    // The hit of 500 is far more than a dummy's 100 health, so the test also shows that health
    // stops at 0 instead of going negative.
    auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run",
                        "scene sandbox; spawn dummy -6; wait 0.5; damage 1 500; wait 1; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    nlohmann::json dummy = LastDump(run.out)["fighters"][1];
    EXPECT_EQ(dummy["alive"], false);
    EXPECT_EQ(dummy["health"], 0);
}

// A hit on the player flashes the screen's edge red and fades; a hit on a bot does not; low
// health keeps a pulsing red edge until the fighter is healthy or dead.
TEST(SandboxSceneTest, ThePlayerSeesBeingHurtOnTheScreenEdge) {
    testsupport::TempDir dir;
    auto run = RunGame({"--headless", "--seed", "3", "--data-dir", dir.path().string(), "--run",
                        "scene sandbox; spawn dummy 6; wait 0.5; damage 1 10; frames 1; dump; damage 0 10; frames 1; "
                        "dump; wait 1; dump; damage 0 70; wait 1; dump; frames 20; dump; damage 0 50; wait 1; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    // One entry per dump, in script order: 0 after the dummy's hit, 1 a frame after the player
    // loses 10, 2 a second later, 3 a second after 70 more, 4 twenty frames on, 5 after the last
    // 50. The player's health goes 100, 90, 20, 0.
    std::vector<nlohmann::json> hurt;
    for (const std::string& line : testsupport::Lines(run.out))
        if (!line.empty() && line[0] == '{') hurt.push_back(nlohmann::json::parse(line)["hurt"]);
    ASSERT_EQ(hurt.size(), 6u);
    EXPECT_EQ(hurt[0]["edgeAlpha"], 0) << "a bot's hit leaves the player's screen alone";
    EXPECT_GT(hurt[1]["flash"], 0.1) << "the player's hit flashes";
    // At 90 health there is no low-health pulse, so the flash alone makes up the edge.
    EXPECT_EQ(hurt[1]["edgeAlpha"], hurt[1]["flash"]);
    EXPECT_EQ(hurt[1]["lowHealth"], false);
    EXPECT_EQ(hurt[2]["edgeAlpha"], 0) << "the flash fades within a second";
    EXPECT_EQ(hurt[3]["lowHealth"], true) << "20 of 100 health";
    EXPECT_EQ(hurt[3]["flash"], 0);
    EXPECT_GT(hurt[3]["edgeAlpha"], 0.1);
    EXPECT_NE(hurt[4]["edgeAlpha"], hurt[3]["edgeAlpha"]) << "it pulses";
    EXPECT_GT(hurt[4]["edgeAlpha"], 0.1) << "and stays";
    EXPECT_EQ(hurt[5]["lowHealth"], false) << "dead";
    EXPECT_EQ(hurt[5]["edgeAlpha"], 0);
}

TEST(SandboxSceneTest, BadArgumentsFailTheScript) {
    // An unknown kind of fighter, an index that no fighter has and a missing position: each must
    // end the run with the script error status 2.
    for (const char* script : {"scene sandbox; spawn robot 3", "scene sandbox; damage 4 10", "scene sandbox; spawn dummy"}) {
        testsupport::TempDir dir;
        auto run = RunGame({"--headless", "--data-dir", dir.path().string(), "--run", script});
        EXPECT_EQ(run.status, 2) << script;
    }
}

}  // namespace
