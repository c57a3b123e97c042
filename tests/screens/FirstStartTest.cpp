// A first start played through: the menu sends a new player to the tutorial, the tutorial is
// finished by script, the first level is won by the autoplay brain, and back in the menu the
// level grid shows its stars and opens the next level.
#include <gtest/gtest.h>

#include <string>

#include "screens/MenuRun.h"

using menutest::MenuRun;
using nlohmann::json;

TEST(FirstStartTest, TutorialThenTheFirstLevelWonThenItsStarsAndTheNextLevel) {
    MenuRun game;
    std::string script =
        "frames 12; dump; press ButtonContinue; wait 1.5; dump; tutorial start; "
        "tutorial checkpoint 0 0; tutorial checkpoint 0 1; tutorial checkpoint 0 2; tutorial checkpoint 0 3; "
        "tutorial checkpoint 1 0; frames 2; damage 1 999; frames 2; "
        "tutorial checkpoint 2 0; tutorial checkpoint 2 1; tutorial checkpoint 2 2; tutorial checkpoint 2 3; "
        "tutorial checkpoint 2 4; wait 2.5; press TutorialUI/PostTut/ButtonContinue; wait 1.5; dump; "
        "autoplay on 3; start";
    for (int i = 0; i < 24; ++i) script += "; wait 5; dump";
    // Back to the menu: the daily reward of the first day, then the levels of the world just played.
    script += "; autoplay off; menu; wait 2; dump; press ButtonCollect; wait 1.5; press ButtonLater; frames 2; dump; "
              "press Level2; wait 1.5; dump";
    auto run = game.Run(script);
    ASSERT_EQ(run.status, 0) << run.err;
    auto dumps = MenuRun::Dumps(run.out, "scene");
    ASSERT_GE(dumps.size(), 6u);
    EXPECT_EQ(dumps[0]["scene"], "menu");
    EXPECT_EQ(dumps[1]["scene"], "tutorial");  // a first start goes to the tutorial
    EXPECT_EQ(dumps[2]["scene"], "gameplay");
    EXPECT_TRUE(dumps[2]["tutorial"].is_null() || dumps[2]["tutorial"]["doneFirstTime"] == true);

    json won;
    for (const json& d : dumps)
        if (d["scene"] == "gameplay" && d["gameplay"]["result"] == "win") {
            won = d["gameplay"];
            break;
        }
    ASSERT_FALSE(won.is_null()) << "the first level was not won in two minutes";
    EXPECT_EQ(won["world"], 0);
    EXPECT_EQ(won["level"], 0);
    int stars = won["stars"];
    EXPECT_GE(stars, 1);

    const json& back = dumps[dumps.size() - 3];
    EXPECT_EQ(back["scene"], "menu");
    EXPECT_EQ(back["menu"]["daily"]["offered"], true);  // the first menu after the tutorial
    const json& grid = dumps[dumps.size() - 2];
    EXPECT_EQ(grid["menu"]["open"], json::array({"levels"}));
    EXPECT_EQ(grid["menu"]["selectedWorld"], 0);
    auto shown = [&](const std::string& end) {
        for (const auto& w : grid["ui"]["widgets"])
            if (w["path"].get<std::string>().ends_with(end)) return true;
        return false;
    };
    for (int s = 0; s < 3; ++s) EXPECT_EQ(shown("Level1/Star" + std::to_string(s)), s < stars) << "star " << s;
    EXPECT_FALSE(shown("Level2/Locker/Lock"));
    EXPECT_TRUE(shown("Level3/Locker/Lock"));

    const json& next = dumps.back();
    EXPECT_EQ(next["scene"], "gameplay");
    EXPECT_EQ(next["gameplay"]["world"], 0);
    EXPECT_EQ(next["gameplay"]["level"], 1);
}
