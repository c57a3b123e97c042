// The game played without a pointer: from the menu into a level by keys alone, and the keys
// in a level steering the fighter while its panels take the focus.
#include <gtest/gtest.h>

#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

namespace {
const char* kPastTutorial = "kv set TutorialFirstTime 1 int; kv set GameTutorial -1 int";
}  // namespace

TEST(MenuKeysTest, KeysAloneLeadFromTheMenuIntoTheFirstLevel) {
    MenuRun game;
    game.Setup(kPastTutorial);
    // Collect the daily reward, say Later to the hero offer that follows, Select Level (below
    // Continue), the centred first world, its first level, then Start on the pre-game panel.
    auto run = game.Run(
        "frames 30; dump; key return tap; wait 2; dump; key return tap; wait 0.5; "
        "key down tap; frames 2; dump; key return tap; wait 1; dump; "
        "key return tap; wait 1; dump; key return tap; wait 3; dump; "
        "key return tap; wait 4; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "ui");
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_EQ(dumps[0]["ui"]["focus"], "MenuUI/DailyBonusPanel/ButtonCollect");
    EXPECT_EQ(dumps[1]["menu"]["open"], json::array({"main", "saleOff"}));
    EXPECT_EQ(dumps[1]["ui"]["focus"], "MenuUI/SaleOff/SaleOffPanel/ButtonLater");
    EXPECT_EQ(dumps[2]["menu"]["open"], json::array({"main"}));
    EXPECT_EQ(dumps[2]["ui"]["focus"], "MenuUI/MenuPanel/ButtonSelectLevels");
    EXPECT_EQ(dumps[3]["menu"]["open"], json::array({"worlds"}));
    EXPECT_EQ(dumps[3]["ui"]["focus"], "MenuUI/SelectLevelsPanel/WorldsPanel/WorldView/WorldGrid/World0");
    EXPECT_EQ(dumps[4]["menu"]["open"], json::array({"levels"}));
    EXPECT_EQ(dumps[4]["ui"]["focus"], "MenuUI/SelectLevelsPanel/LevelsPanel/LevelGrid/Level1");
    EXPECT_EQ(dumps[5]["scene"], "gameplay");
    EXPECT_EQ(dumps[5]["gameplay"]["state"], "PREGAME");
    EXPECT_EQ(dumps[5]["ui"]["focus"], "HUD/Pregame/Frame/NormalPre/ButtonStart");
    const json& play = dumps[6]["gameplay"];
    EXPECT_EQ(play["state"], "PLAYING");
    EXPECT_EQ(play["world"], 0);
    EXPECT_EQ(play["level"], 0);
    EXPECT_TRUE(dumps[6]["ui"]["focus"].is_null());  // the bare HUD leaves the keys to the fighter
}

TEST(MenuKeysTest, InPlayTheArrowsSteerTheFighterAndThePausePanelTakesTheKeys) {
    MenuRun game;
    game.Setup(kPastTutorial);
    auto run = game.Run(
        "play 0 0; wait 4; dump; key right down; wait 1.5; key right up; dump; "
        "key escape tap; frames 3; dump; key left tap; frames 2; dump; "
        "pad 0 button b tap; frames 3; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "ui");
    ASSERT_EQ(dumps.size(), 5u);
    auto playerX = [](const json& d) {
        for (const json& f : d["fighters"])
            if (!f["isBot"].get<bool>()) return f["hip"][0].get<float>();
        ADD_FAILURE() << "no player";
        return 0.0f;
    };
    EXPECT_EQ(dumps[0]["gameplay"]["state"], "PLAYING");
    EXPECT_GT(playerX(dumps[1]) - playerX(dumps[0]), 1.0f);  // it walked right
    EXPECT_TRUE(dumps[1]["ui"]["focus"].is_null());
    EXPECT_EQ(dumps[2]["gameplay"]["state"], "PAUSE");
    EXPECT_EQ(dumps[2]["ui"]["focus"], "HUD/Pause/Frame/ButtonResume");
    EXPECT_EQ(dumps[3]["ui"]["focus"], "HUD/Pause/Frame/ButtonRestart");
    EXPECT_FLOAT_EQ(playerX(dumps[3]), playerX(dumps[2]));  // paused: the left key moved the focus only
    EXPECT_EQ(dumps[4]["gameplay"]["state"], "PLAYING");  // pad B backs out as Escape does
    EXPECT_TRUE(dumps[4]["ui"]["focus"].is_null());
}

TEST(MenuKeysTest, EscapeAndPadBCloseTheShopInPlayWithoutPausing) {
    MenuRun game;
    game.Setup(kPastTutorial);
    auto run = game.Run(
        "play 0 0; wait 4; shop open; frames 30; dump; key escape tap; frames 3; dump; "
        "shop open; frames 30; pad 0 button b tap; frames 3; dump");
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "shop");
    ASSERT_EQ(dumps.size(), 3u);
    EXPECT_TRUE(dumps[0]["shop"]["open"].get<bool>());
    EXPECT_FALSE(dumps[0]["ui"]["focus"].is_null());
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(dumps[i]["shop"]["open"].get<bool>()) << i;
        EXPECT_EQ(dumps[i]["gameplay"]["state"], "PLAYING") << i;
    }
}
