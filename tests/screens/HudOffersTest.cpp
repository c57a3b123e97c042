// The HUD's offers: the endless continue (coins, video, the 10-second timer), the rate dialog's
// pacing, and a headless script that plays a level to its result and presses "next".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/store/KeyValueStore.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "gameplay/LayoutLibrary.h"
#include "screens/HudFixture.h"
#include "screens/PanelContinueEndless.h"
#include "services/RateController.h"
#include "support/RunGame.h"
#include "support/TempDir.h"

namespace {
using namespace engine;
using gameplay::GAMEPLAY_STATE;
using hudtest::Bot;
using hudtest::Level;
using hudtest::Mission;

// Plays levels through the shared HUD fixture and checks the offers that interrupt them. A test
// starts a run, causes a lethal hit or a win, lets frames or seconds pass so the HUD can react,
// then reads panels, labels, coins and fighter health. Button presses go through widget paths, so
// renaming a widget breaks them. The script test at the end uses no fixture: it runs the game as a
// separate process and judges it by the JSON it prints.
class HudOffersTest : public hudtest::HudTest {
protected:
    gameplay::GameplayController* StartEndless() {
        nlohmann::json table = nlohmann::json::array({nlohmann::json::array({Level({Bot(true, 0)}, {Mission(0, 0)})})});
        auto* gc = Start(table, -1, -1, data::GAME_MODE::ENDLESS);
        Play(gc);
        return gc;
    }
};

TEST_F(HudOffersTest, EndlessContinueTimesOutAndTheHitLands) {
    gameplay::GameplayController* gc = StartEndless();
    fighters::Stickman* me = gc->controlStickman.get();
    ASSERT_TRUE(me && gc->pcontinue);
    // The damage is far above the fighter's health, so he can only survive it because the offer
    // steps in before the death.
    me->TakeDamage(nullptr, 100000, nullptr);
    Frames(1);
    screens::PanelContinueEndless* offer = gc->pcontinue.get();
    ASSERT_TRUE(offer->panel->activeSelf()) << "a lethal hit opens the offer";
    EXPECT_TRUE(me->isAlive());
    // The label drops the fraction: one frame into the 10 seconds leaves about 9.98, shown as
    // 00:09.
    EXPECT_EQ(offer->lbTime->text, "00:09");
    for (auto& p : gc->players) EXPECT_TRUE(p->movement->freeze);
    RunFor(8.8f);
    EXPECT_EQ(offer->lbTime->text, "00:01");
    EXPECT_TRUE(me->isAlive());
    // About 1.2 s were left, so 0.4 s more leaves about 0.8, shown as 00:00. The offer closes when
    // the shown seconds reach zero, not when the full 10 seconds have run out.
    RunFor(0.4f);
    EXPECT_EQ(offer->lbTime->text, "00:00");
    EXPECT_FALSE(offer->panel->activeSelf());
    EXPECT_FALSE(me->isAlive()) << "the offer was used: this time the hit kills";
}

TEST_F(HudOffersTest, EndlessContinueWithCoinsHealsAndCountsDown) {
    store().SetInt("Coin", 499);
    gameplay::GameplayController* gc = StartEndless();
    fighters::Stickman* me = gc->controlStickman.get();
    me->TakeDamage(nullptr, 100000, nullptr);
    Frames(2);
    screens::PanelContinueEndless* offer = gc->pcontinue.get();
    Press("ContinueEndless/Frame/ButtonCoins");
    EXPECT_TRUE(offer->panel->activeSelf()) << "499 coins do not pay for a 500 continue";
    EXPECT_EQ(gd_->Coin(), 499);
    // A balance equal to the price is enough here and leaves exactly 0.
    gd_->SetCoin(500);
    Press("ContinueEndless/Frame/ButtonCoins");
    EXPECT_FALSE(offer->panel->activeSelf());
    EXPECT_EQ(gd_->Coin(), 0);
    EXPECT_EQ(me->currentHealth, me->maxHealth);
    EXPECT_TRUE(gc->lbTimeCount->gameObject()->activeSelf()) << "play resumes through the countdown";
    // Outlasts the 3 s countdown; the fighter is only expected to move again after it.
    RunFor(3.1f);
    EXPECT_FALSE(me->movement->freeze);
    // Once per run.
    me->TakeDamage(nullptr, 100000, nullptr);
    Frames(1);
    EXPECT_FALSE(offer->panel->activeSelf());
    EXPECT_FALSE(me->isAlive());
}

TEST_F(HudOffersTest, RateDialogOpensOnTheFifthResultUntilRefused) {
    // The dialog needs this object with an address set. The next test leaves it out and gets no
    // dialog in ten results.
    GameObject::Create("Rate")->AddComponent<services::RateController>()->urlRate = "https://example.com/rate";
    gameplay::GameplayController* gc = StartLevel();
    // Leaves the game on the result, so a caller must Restart before winning again. A failed
    // ASSERT inside returns from the lambda only, not from the test.
    auto win = [&] {
        Play(gc);
        KillBots(gc);
        RunFor(5.0f);  // the 2 s to the result, slowed by the last kill's slow motion
        ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    };
    for (int i = 0; i < 4; ++i) {
        win();
        EXPECT_FALSE(hud()->dialog->activeSelf()) << "result " << i + 1;
        gc->Restart();
        Frames(2);
    }
    win();
    EXPECT_TRUE(hud()->dialog->activeSelf()) << "the fifth won level opens it";
    Press("RateDialog/Frame/ButtonNever");
    EXPECT_FALSE(hud()->dialog->activeSelf());
    EXPECT_EQ(store().GetInt("RateGame"), 1);
    // Starts with Restart because the fifth win is still on its result. Five more wins would bring
    // the dialog back if the refusal only reset the count.
    for (int i = 0; i < 5; ++i) {
        gc->Restart();
        Frames(2);
        win();
    }
    EXPECT_FALSE(hud()->dialog->activeSelf()) << "never again once refused";
}

TEST_F(HudOffersTest, RateDialogNeverOpensWithoutAStorePage) {
    gameplay::GameplayController* gc = StartLevel();
    for (int i = 0; i < 10; ++i) {
        Play(gc);
        KillBots(gc);
        RunFor(5.0f);
        ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
        EXPECT_FALSE(hud()->dialog->activeSelf()) << "result " << i + 1;
        gc->Restart();
        Frames(2);
    }
}

// The console reaches the HUD: a script plays a level to its result and presses "next".
TEST(HudScriptTest, AScriptPlaysToTheResultAndGoesOn) {
    testsupport::TempDir dir;
    std::filesystem::path assets = dir / "assets";
    // The tables are overwritten below, so the game gets its own copy of the assets and the source
    // tree stays untouched.
    std::filesystem::copy(RAGBRAWL_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    nlohmann::json level = {{"prefab", std::to_string(gameplay::LayoutLibrary::Shared().Ids().front())},
                            {"time", 60},
                            {"star", {Mission(0, 0), Mission(1, 0), Mission(2, 50)}},
                            {"players", {{{"color", "00aaff"}, {"costume", 5}, {"weapon", -1}, {"positionid", 0}, {"hp", 100}}}},
                            {"boss", {Bot(true, 0)}},
                            {"weapons", nlohmann::json::array()}};
    // The stream is a temporary that closes at the end of this statement, so the table is on disk
    // before the game starts. The level is listed twice to give "next" somewhere to go.
    std::ofstream(assets / "tables/MapData.json") << nlohmann::json::array({nlohmann::json::array({level, level})}).dump();
    auto run = testsupport::RunGame({"--headless", "--seed", "1", "--assets", assets.string(), "--data-dir", (dir / "data").string(),
                                     "--run",
                                     "prepare 0 0; press NormalPre/ButtonStart; wait 4; damage 1 999; wait 3; dump; "
                                     "press NormalPost/ButtonNextLevel; wait 1; dump"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<nlohmann::json> dumps;
    for (const std::string& line : testsupport::Lines(run.out))
        if (!line.empty() && line[0] == '{') dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& result = dumps[0]["hud"];
    EXPECT_EQ(result["state"], "POSTGAME");
    auto has = [](const nlohmann::json& list, const char* name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    EXPECT_TRUE(has(result["panels"], "postgame"));
    EXPECT_TRUE(has(result["panels"], "buttonNextLevel"));
    EXPECT_EQ(result["banner"], "Victory!");
    EXPECT_EQ(dumps[1]["hud"]["state"], "PREGAME");
    // Levels count from 0, so 1 is the second entry of the table.
    EXPECT_EQ(dumps[1]["gameplay"]["level"], 1);
}

}  // namespace
