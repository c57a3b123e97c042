// The HUD through a level: panels per state, the pause and its time scale, the booster panel,
// boosters in play, the result buttons, flying coins and captions that follow the language.
#include <gtest/gtest.h>

#include "data/GameData.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanMovement.h"
#include "data/GameConfig.h"
#include "engine/ui/UILayoutCheck.h"
#include "screens/FlyingCoinText.h"
#include "screens/HudFixture.h"
#include "screens/IngameMultiLanguage.h"

namespace {
using namespace engine;
using gameplay::GAMEPLAY_STATE;
using hudtest::Bot;
using hudtest::Level;
using hudtest::Mission;

// Takes a level through its states and checks what the HUD shows and changes at each one. Tests
// prepare the store or the coin balance, start a level, act through buttons, keys or direct calls,
// then let time pass before reading the widgets. The level's state, the game's time scale, the
// saved stock and the HUD all have to agree, so many checks read two of them after one action.
// Waits are chosen to outlast the 3 s countdown or the delay before the result.
class IngameHudTest : public hudtest::HudTest {};

// True only if the object and all its parents are active; activeSelf alone stays true under a
// hidden panel. An unset reference counts as hidden.
bool Shown(const Ref<GameObject>& go) { return go && go->activeInHierarchy(); }

TEST_F(IngameHudTest, PanelsFollowTheStatesAndPauseStopsTime) {
    gameplay::GameplayController* gc = StartLevel();
    Frames(2);
    EXPECT_TRUE(Shown(hud()->pregame));
    EXPECT_FALSE(Shown(hud()->playing));
    EXPECT_EQ(hud()->premission1->text, gc->mapController->data.missions[0].mapString);
    Press("Pregame/Frame/NormalPre/ButtonStart");
    RunFor(3.1f);
    ASSERT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);
    EXPECT_TRUE(Shown(hud()->playing));
    EXPECT_TRUE(Shown(hud()->dropGroup));
    EXPECT_FALSE(Shown(hud()->pregame));
    EXPECT_FALSE(gc->lbTimeCount->gameObject()->activeSelf()) << "the countdown is over";
    EXPECT_TRUE(controls()->currentStickmanMovement) << "the controls took the player's fighter";

    Press("ButtonPause");
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PAUSE);
    EXPECT_TRUE(Shown(hud()->pause));
    EXPECT_FALSE(Shown(hud()->playing));
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_EQ(hud()->slideMusic->value(), data::GameConfig::instance()->Music());
    EXPECT_FALSE(gc->lbWinOrLoose->gameObject()->activeInHierarchy()) << "no banner over the pause panel";
    // The button has to answer while the time scale is 0, and resuming must put the scale back to
    // 1, or the level would stay frozen.
    Press("Pause/Frame/ButtonResume");
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);
    EXPECT_EQ(Time::timeScale(), 1);

    // Escape pauses a run in play and resumes it; it does nothing to a finished run.
    input_->InjectKeyTap("escape");
    // Frames still run while game time is stopped, so the same two-frame wait serves for pausing
    // and for resuming.
    Frames(2);
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PAUSE);
    input_->InjectKeyTap("escape");
    Frames(2);
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);
    KillBots(gc);
    RunFor(5.0f);  // the 2 s to the result, slowed by the last kill's slow motion
    ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    input_->InjectKeyTap("escape");
    Frames(2);
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    EXPECT_TRUE(Shown(hud()->postgame));
    // A won level with its missions met: shown as met (gold, not struck through), gold stars,
    // next level offered.
    EXPECT_EQ(hud()->postmission1->text.find("[s]"), std::string::npos);
    // The marks are found by child index: child 0 carries the star sprite and child 1 is switched
    // on for a met mission. Reordering the caption's children breaks these checks.
    EXPECT_TRUE(hud()->postmission1->transform()->GetChild(1)->gameObject()->activeSelf());
    EXPECT_EQ(hud()->postmission1->transform()->GetChild(0)->gameObject()->GetComponent<UISprite>()->spriteName, "star");
    EXPECT_TRUE(Shown(hud()->buttonNextLevel));
    EXPECT_FALSE(Shown(hud()->buttonUpgrade));
    Press("NormalPost/ButtonNextLevel");
    Frames(2);
    EXPECT_EQ(gc->State(), GAMEPLAY_STATE::PREGAME);
    EXPECT_EQ(data::GameConfig::instance()->SelectingLevel, 1);
}

TEST_F(IngameHudTest, AFirstLossOffersTheUpgradeOnly) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    Kill(gc->controlStickman.get());
    RunFor(5.0f);  // the 2 s to the result, slowed by the last kill's slow motion
    ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    // Losing leaves no way on to the next level and no continue button; the upgrade is the one
    // button of the three that shows.
    EXPECT_FALSE(Shown(hud()->buttonNextLevel));
    EXPECT_FALSE(Shown(hud()->continueButton));
    EXPECT_TRUE(Shown(hud()->buttonUpgrade));
    EXPECT_EQ(hud()->postmission1->text.find("[s]"), std::string::npos);
}

TEST_F(IngameHudTest, BoosterPanelShowsCountsOrPricesAndUsesTheStock) {
    // One booster in stock and one at zero, so a single run shows both faces of the panel: a count
    // for heal, a price for shield.
    store().SetInt("HealBooster", 2);
    store().SetInt("ShieldBooster", 0);
    store().SetInt("Coin", 50);
    gameplay::GameplayController* gc = StartLevel();
    // During the countdown boosters do nothing.
    gc->StartGame();
    Frames(2);
    controls()->Heal();
    EXPECT_EQ(gd_->HealBooster(), 2);
    RunFor(3.1f);
    ASSERT_EQ(gc->State(), GAMEPLAY_STATE::PLAYING);
    EXPECT_EQ(hud()->healBooster->text, "[b]x2");
    // The two objects of a pair exclude each other: Con is on while there is stock, Het when there
    // is none.
    EXPECT_TRUE(hud()->healCon->activeSelf());
    EXPECT_FALSE(hud()->healHet->activeSelf());
    EXPECT_FALSE(hud()->shieldCon->activeSelf());
    EXPECT_TRUE(hud()->shieldHet->activeSelf());
    EXPECT_EQ(hud()->lbshieldprice->text, std::to_string(gd_->GetBoosterPrice(1)));

    // Slide the panel in and use one from the stock.
    Press("ButtonBoosters");
    RunFor(0.4f);
    EXPECT_TRUE(hud()->boosterShow);
    Press("GridBooster/ButtonHeal");
    EXPECT_EQ(gd_->HealBooster(), 1);
    EXPECT_EQ(hud()->healBooster->text, "[b]x1");
    // None in stock and too few coins: nothing changes.
    fighters::Stickman* me = gc->controlStickman.get();
    Press("GridBooster/ButtonShield");
    EXPECT_EQ(gd_->Coin(), 50);
    EXPECT_EQ(me->shieldUp, 0);
    // With enough coins the shield costs its price.
    gd_->SetCoin(500);
    Press("GridBooster/ButtonShield");
    // A bought shield takes effect at once and never enters the stock: the coins drop by the
    // price, shieldUp rises and ShieldBooster stays 0.
    EXPECT_EQ(gd_->Coin(), 500 - gd_->GetBoosterPrice(1));
    EXPECT_GT(me->shieldUp, 0);
    EXPECT_EQ(gd_->ShieldBooster(), 0);
}

TEST_F(IngameHudTest, FlyingCoinsRiseOverTheBotAndGoAway) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    fighters::Stickman* bot = nullptr;
    for (auto& p : gc->players)
        if (p && p->isBot) bot = p.get();
    ASSERT_TRUE(bot);
    hud()->ShowFlyingText(bot->torso.get(), 15);
    Frames(1);
    Transform* texts = hud()->flyingTextParent.get();
    ASSERT_EQ(texts->childCount(), 1u);
    auto* text = texts->GetChild(0)->gameObject()->GetComponent<screens::FlyingCoinText>();
    EXPECT_EQ(text->lbcoin->text, "15");
    float startY = texts->GetChild(0)->localPosition.y;
    RunFor(0.5f);
    EXPECT_GT(texts->GetChild(0)->localPosition.y, startY);
    // About 1.5 s after it appeared the text must have left its parent by itself, or every kill
    // would leave one more label behind.
    RunFor(1.0f);
    EXPECT_EQ(texts->childCount(), 0u);
}

TEST_F(IngameHudTest, FlyingCoinsNearTheWindowsEdgeStayInSight) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    Transform* texts = hud()->flyingTextParent.get();
    ASSERT_TRUE(texts);
    // Kills at each edge and corner of the window, and one in the middle that stays put.
    const Vector2 at[] = {{-640, 0}, {640, 0}, {0, 360}, {0, -360}, {-700, 400}, {700, -400}, {0, 0}};
    for (Vector2 p : at) screens::FlyingCoinText::Spawn(texts, p, 9999);
    // Children keep the order they were spawned in, so index 6 is the one in the middle. Text that
    // already fits must not be shifted.
    EXPECT_EQ(texts->GetChild(6)->localPosition.x, 0.0f);
    RunFor(0.6f);  // most of the rise, not yet faded out
    // Passing over the HUD on the way up is fine; leaving the window or running into its own
    // coin is not.
    int seen = 0;
    for (const std::string& problem : CheckUILayout(*ui_)) {
        // When nothing is found, first is npos and first + 1 wraps to 0; the second search then
        // also finds nothing, so no extra check is needed.
        size_t first = problem.find("FlyingText/"), second = problem.find("FlyingText/", first + 1);
        // rfind with position 0 can match at the start only, which makes this a "begins with"
        // test.
        bool overlap = problem.rfind("text overlaps", 0) == 0;
        // An overlap counts only if both texts named in it are flying coins; a coin crossing a HUD
        // label names FlyingText/ once and is skipped. Any other problem, such as leaving the
        // window, counts with one mention.
        bool own = first != std::string::npos && (!overlap || second != std::string::npos);
        if (!own) continue;
        ++seen;
        ADD_FAILURE() << problem;
    }
    EXPECT_EQ(seen, 0);
}

TEST_F(IngameHudTest, CaptionsFollowTheLanguage) {
    StartLevel();
    Frames(2);
    auto title = UIPath::Find("Pause/Frame/LabelTitle", false);
    ASSERT_EQ(title.size(), 1u);
    auto* label = title[0]->GetComponent<UILabel>();
    EXPECT_EQ(label->text, "[b]" + data::GameData::GetText("gamepaused"));
    std::string english = label->text;
    // No frame runs between this call and the checks, so the labels have to be rewritten during
    // the call itself.
    data::GameData::SetLanguage(1);
    EXPECT_NE(label->text, english);
    EXPECT_EQ(label->text, "[b]" + data::GameData::GetText("gamepaused"));
    auto time = UIPath::Find("TimeGroup/LabelTime", false);
    ASSERT_EQ(time.size(), 1u);
    // Only the word is translated; the bold tag before it and the colon after it must survive the
    // change.
    EXPECT_EQ(time[0]->GetComponent<UILabel>()->text, "[b]" + data::GameData::GetText("time") + ":");
}

TEST_F(IngameHudTest, ControlStyleCyclesAndSwapsTheControls) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    // A fixed list makes the wrap predictable: with two entries the last index is 1, so next goes
    // from 1 to 0 and previous from 0 back to 1.
    gd_->ControlList = {"Buttons", "Joystick"};
    int count = static_cast<int>(gd_->ControlList.size());
    ASSERT_GE(count, 2);
    data::GameConfig::instance()->SetControl(count - 1);
    hud()->NextControl();
    EXPECT_EQ(data::GameConfig::instance()->Control(), 0) << "forward from the last lands on the first";
    EXPECT_TRUE(controls()->buttonGroup->activeSelf());
    EXPECT_FALSE(controls()->movementJoystick->gameObject()->activeSelf());
    EXPECT_EQ(hud()->lbControl->text, gd_->ControlList[0]);
    hud()->PrevControl();
    EXPECT_EQ(data::GameConfig::instance()->Control(), count - 1) << "backward from the first lands on the last";
    EXPECT_TRUE(controls()->movementJoystick->gameObject()->activeSelf());
}

TEST_F(IngameHudTest, AHelpHeroRunEndsWithItsOfferAndCoinsUnlockIt) {
    gameplay::GameplayController* gc = StartLevel();
    Play(gc);
    // Marks the running level as a help run by hand. The result reads both fields, so they must be
    // set before the bots die.
    gc->helpHeroing = true;
    gc->helpHeroID = 2;
    KillBots(gc);
    RunFor(5.0f);  // the 2 s to the result, slowed by the last kill's slow motion
    ASSERT_EQ(gc->State(), GAMEPLAY_STATE::POSTGAME);
    EXPECT_TRUE(Shown(hud()->tryfreepostgame));
    EXPECT_TRUE(Shown(hud()->heroGroup));
    EXPECT_FALSE(Shown(hud()->worldGroup));
    EXPECT_TRUE(Shown(hud()->continueButton));
    EXPECT_FALSE(Shown(hud()->laterButton));
    EXPECT_FALSE(gc->helpHeroing) << "read once";
    EXPECT_EQ(hud()->lbName->text, data::GameData::GetText("hulk"));
    EXPECT_EQ(hud()->sprIcon->spriteName, "hulk");
    EXPECT_EQ(hud()->sprWeapon->spriteName, "cot dien");
    // The figures are ordered by hero id: child 2 is on for hero 2, and its neighbour stays off.
    EXPECT_TRUE(hud()->figureGroup->transform()->GetChild(2)->gameObject()->activeSelf());
    EXPECT_FALSE(hud()->figureGroup->transform()->GetChild(1)->gameObject()->activeSelf());

    // The price comes from the hero on offer, not from a constant, and must be above 0 for the
    // balance checks below to mean anything.
    int price = hud()->selectingHero.coinPrice;
    ASSERT_GT(price, 0);
    gd_->SetCoin(price);
    Press("HeroGroup/ButtonUnlockCoin");
    EXPECT_FALSE(gd_->HasHero(2)) << "the balance must exceed the price";
    EXPECT_EQ(gd_->Coin(), price);
    // Five above the price passes the strict comparison, and exactly those 5 coins remain. The
    // same press also makes hero 2 the one in use.
    gd_->SetCoin(price + 5);
    Press("HeroGroup/ButtonUnlockCoin");
    EXPECT_TRUE(gd_->HasHero(2));
    EXPECT_EQ(gd_->Coin(), 5);
    EXPECT_EQ(data::GameConfig::instance()->UsingHero(), 2);
    EXPECT_FALSE(Shown(hud()->tryfreepostgame)) << "the offer closes onto the normal result";
    EXPECT_TRUE(Shown(hud()->normalPostGame));
}

TEST_F(IngameHudTest, ASleepingBotIsPointedAtThenReleased) {
    nlohmann::json missions = {Mission(0, 0), Mission(1, 0), Mission(2, 50)};
    // The false passed to Bot makes this one start asleep; the script level in the offers tests
    // passes true.
    gameplay::GameplayController* gc =
        Start(nlohmann::json::array({nlohmann::json::array({Level({Bot(false, 0)}, missions)})}));
    // Starts the level without Play and waits just past the countdown, so the first check falls
    // while the notice is still up.
    gc->StartGame();
    RunFor(3.1f);
    EXPECT_TRUE(Shown(hud()->sleepingIndicator));
    for (auto& p : gc->players) EXPECT_TRUE(p->movement->freeze) << "held while the notice shows";
    // Two more seconds outlast the notice. The player was held along with the bot, so both must be
    // released, or the level could not be played.
    RunFor(2.0f);
    EXPECT_FALSE(Shown(hud()->sleepingIndicator));
    for (auto& p : gc->players) EXPECT_FALSE(p->movement->freeze);
}

}  // namespace
