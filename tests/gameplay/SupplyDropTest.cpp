// Supply drops in a real level: the schedule, the alternating kinds, opening by hits.
#include "fighters/StickmanHolder.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/SupplyBox.h"

namespace gameplaytest {
using gameplay::SupplyBox;
using nlohmann::json;

namespace {
// A level that lasts: one tough bot without a brain, and a survive goal far away.
gameplay::GameplayController* StartLongLevel(gameplay::GameplayController* gc) {
    gc->enableAI = false;
    gc->PrepareNewGame();
    return gc;
}
}  // namespace

TEST_F(GameplayTest, BoxesDropOnScheduleAlternateAndOpenOnceAfterFourPlayerHits) {
    // The bot's 100000 health and the 900 s goal keep the run from being decided while the test
    // waits for drops.
    json level = Level({Bot(true, 0, 100000)}, {Mission(4, 900), Mission(1, 0), Mission(1, 0)});
    auto* gc = StartLongLevel(Start(json::array({json::array({level})})));
    int first = SupplyBox::FirstDropSecond(), every = SupplyBox::DropEverySeconds();
    ASSERT_EQ(gc->timesDrop, std::vector<int>{first});
    Play(gc);
    // The two waits add up to first - 0.5 s after Play returns, so the box must appear within the
    // second between them.
    RunFor(static_cast<float>(first) - 1.5f);
    EXPECT_TRUE(SupplyBox::All().empty()) << "nothing before second " << first;
    RunFor(1.0f);
    ASSERT_EQ(SupplyBox::All().size(), 1u);
    EXPECT_EQ(SupplyBox::All()[0]->type, static_cast<int>(gameplay::SUPPLY_TYPE::BOOSTER)) << "the first box is a booster box";
    RunFor(static_cast<float>(every));
    ASSERT_EQ(SupplyBox::All().size(), 2u);
    SupplyBox* weaponBox = SupplyBox::All()[1];
    EXPECT_EQ(weaponBox->type, static_cast<int>(gameplay::SUPPLY_TYPE::WEAPON));

    fighters::Stickman* player = gc->controlStickman.get();
    fighters::Stickman* bot = nullptr;
    for (auto& p : gc->players)
        if (p && p->isBot) bot = p.get();
    // A bot's hit leaves the 4 health untouched. Three player hits bring it to 1 without any
    // reward, and the fourth gives the weapon exactly once. The opened box leaves the list only
    // after the next frame.
    weaponBox->TakeDamage(bot);
    EXPECT_EQ(weaponBox->health, 4) << "bots cannot open boxes";
    for (int i = 0; i < 3; ++i) weaponBox->TakeDamage(player);
    EXPECT_EQ(weaponBox->health, 1);
    EXPECT_FALSE(player->HasWeapon());
    weaponBox->TakeDamage(player);
    EXPECT_TRUE(player->HasWeapon()) << "the fourth hit opens it";
    EXPECT_EQ(weaponBox->rewardsGiven, 1);
    Frames(1);
    EXPECT_EQ(SupplyBox::All().size(), 1u) << "an opened box is gone";

    // By alternation a booster box would be next, and a stock of 3 suppresses it. The one box left
    // is the first, never opened.
    gd_->SetHealBooster(3);  // well stocked: the next drop is skipped
    RunFor(static_cast<float>(every));
    EXPECT_EQ(SupplyBox::All().size(), 1u);
    gc->PrepareNewGame();
    Frames(1);
    EXPECT_TRUE(SupplyBox::All().empty()) << "a new run clears the boxes";
}

TEST_F(GameplayTest, ABoxOpenedWhileTheRunIsNotPlayingGivesNothing) {
    auto* gc = Start(json::array({json::array({Level({Bot(true, 0)}, {Mission(0, 0), Mission(1, 0), Mission(1, 0)})})}));
    SupplyBox* box = SupplyBox::Build({0, 2, 0});
    box->SetBox(static_cast<int>(gameplay::SUPPLY_TYPE::WEAPON));
    // Called directly, past the hit count, to show that Reward itself checks the state of the run:
    // no weapon is given and rewardsGiven stays 0.
    box->Reward(gc->controlStickman.get());  // still PREGAME
    EXPECT_EQ(box->rewardsGiven, 0);
    EXPECT_FALSE(gc->controlStickman->HasWeapon());
}

}  // namespace gameplaytest
