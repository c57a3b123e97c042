// The kinds of spoiled asset that once crashed a screen or left it half-built, one row each, played
// through the real game: each now either stops at start-up naming the key, or is logged with the
// key and the screens come up whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "support/RunGame.h"
#include "support/TempDir.h"

using nlohmann::json;
namespace fs = std::filesystem;

namespace {
// The source assets are only read. Each case spoils a copy in its own temporary folder.
const fs::path kAssets = RAGBRAWL_SOURCE_ASSETS;
// Past the first start, so the menu opens straight away with its hero offer.
const char* kPlayer = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int; kv set DailyBonus 1:1:2999:0 text";
// The offer, the lucky spin, then the tutorial scene: both fail as a script step when their screen is half-built.
const char* kVisit = "frames 12; press ButtonLater; press ButtonLuckySpin; frames 2; press ButtonSpinCoin; menu back; "
                     "scene tutorial; frames 5; tutorial start; frames 10";

// One row: the asset file relative to the assets folder, the change made to its parsed JSON, the
// exit status expected and a piece of the error output that must appear.
struct Case {
    const char* file;
    std::function<void(json&)> spoil;
    int status;
    const char* mentions;
};

// Plays one case in two runs over the same data folder. The first stores the player's progress,
// the second walks through the screens with it. Both use the spoiled assets.
testsupport::GameRun Play(const Case& c) {
    testsupport::TempDir dir;
    fs::copy(kAssets, dir / "assets", fs::copy_options::recursive);
    json doc;
    std::ifstream(kAssets / c.file) >> doc;
    c.spoil(doc);
    // Only this one file differs from the source assets, so a new fault in the output comes from
    // the change.
    std::ofstream(dir / "assets" / c.file, std::ios::trunc) << doc.dump();
    auto run = [&](const char* script) {
        return testsupport::RunGame({"--headless", "--seed", "1", "--data-dir", (dir / "data").string(), "--assets",
                                     (dir / "assets").string(), "--run", script});
    };
    testsupport::GameRun setup = run(kPlayer);
    // A broken template already stops the first run, and that run is then the result. With
    // playerHealth as a list, setup ends with 2 and kVisit is never played. A spoiled table lets
    // setup end with 0, so the status and error text come from the second run.
    return setup.status == 0 ? run(kVisit) : setup;
}
}  // namespace

// Rows with status 0 are table faults the game outlives: the whole visit must succeed, since a
// failing script step would end the run with 2. Rows with status 2 are template faults that stop
// the start.
TEST(AssetMutationTest, EachFaultClassIsNamedAndNothingIsHalfBuilt) {
    const Case cases[] = {
        {"tables/ShopData.json", [](json& j) { j["heroes"][1] = "hero"; }, 0,
         "\"ShopData\": \"heroes\" entry 1: not an object"},
        {"tables/ShopData.json", [](json& j) { j["heroes"][2]["id"] = nullptr; }, 0,
         "\"ShopData\": \"heroes\" entry 2: \"id\" is not a whole number"},
        {"tables/ShopData.json", [](json& j) { j["heroes"][0]["id"] = json::array({json::array({1})}); }, 0,
         "\"heroes\" entry 0: \"id\" is not a whole number"},
        {"tables/LuckySpin.json", [](json& j) { j["freeSpinSeconds"] = 1e308; }, 0,
         "LuckySpin: \"freeSpinSeconds\" must be a number from 0 to 604800"},
        {"tables/LuckySpin.json", [](json& j) { j["spinPrice"] = -3; }, 0, "\"spinPrice\" must be a number from 0 to"},
        {"templates/tutorial.json", [](json& j) { j["playerHealth"] = json::array(); }, 2,
         "tutorial.json: playerHealth: expected an integer"},
        {"templates/tutorial.json", [](json& j) { j["boosterHintDelaySeconds"] = "soon"; }, 2,
         "tutorial.json: boosterHintDelaySeconds: expected a number"},
        {"templates/tutorial.json", [](json& j) { j["firstTimeReward"] = -3; }, 2, "tutorial.json: firstTimeReward"},
        {"templates/tutorial.json", [](json& j) { j["layout"] = 99; }, 2, "tutorial.json: layout: names no layout"},
        {"templates/tutorial.json", [](json& j) { j["layout"] = json::object(); }, 2, "tutorial.json: layout: expected an integer"},
        {"templates/supplybox.json", [](json& j) { j["size"] = json::array({1e308, 2}); }, 2, "supplybox.json: size"},
        {"templates/supplybox.json", [](json& j) { j["mass"] = 0; }, 2, "supplybox.json: mass"},
        {"templates/supplybox.json", [](json& j) { j["layer"] = 7; }, 2, "supplybox.json: layer: expected a text"},
        {"templates/supplybox.json", [](json& j) { j["looks"][0] = "crate"; }, 2, "supplybox.json: looks[0]: expected an object"},
        {"templates/botbrain.json", [](json& j) { j["patience"][1] = 1e308; }, 2, "botbrain.json: patience[1]"},
        {"templates/botbrain.json", [](json& j) { j["reaction"] = json::array(); }, 2, "botbrain.json: reaction: expected a number or a list"},
    };
    for (const Case& c : cases) {
        // Adds the file and expected text to each failure message, since all rows share the same
        // checks.
        SCOPED_TRACE(std::string(c.file) + ": " + c.mentions);
        testsupport::GameRun run = Play(c);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
        // Status 2 alone would also fit a failed script step, so the start-up refusal is checked
        // by its own message.
        if (c.status == 2) {
            EXPECT_NE(run.err.find("cannot start with broken templates"), std::string::npos) << run.err;
        }
    }
}
