// The tutorial's stages and checkpoints on a real arena.
#include "fighters/StickmanAI.h"
#include "gameplay/GameplayFixture.h"
#include "gameplay/TutorialController.h"
#include "gameplay/TutorialScene.h"
#include "gameplay/MoveRepeat.h"

namespace gameplaytest {
using gameplay::TutorialController;

class TutorialTest : public GameplayTest {
protected:
    TutorialController* Open() {
        gd_ = MakeGameData();
        engine::GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
        engine::Scene scene("tutorial", 3);
        gameplay::BuildTutorialScene(scene);
        Frames(1);
        // A second GameData gives way to the one already alive: keep the survivor.
        gd_ = data::GameData::instance();
        // The cast gives null if the live controller is not a tutorial one. Callers use the result
        // at once, so Open must have built the scene first.
        return dynamic_cast<TutorialController*>(gameplay::GameplayController::instance.get());
    }
    // Walks the tutorial from its start button to the end, as the controls and deaths report it.
    void PlayThrough(TutorialController* t) {
        // Stage 0 takes four checkpoints in order. Stage 1 takes one and then ends by a bot's
        // death, which gets a frame to be handled. Stage 2 takes five, and the last wait lets the
        // ending run before the caller reads coins and buttons.
        t->StartTutorial();
        for (int cp = 0; cp < 4; ++cp) t->CompleteCheckPoint(0, cp);
        t->CompleteCheckPoint(1, 0);
        for (auto& p : t->players)
            if (p && p->isBot) Kill(p.get());
        Frames(1);
        for (int cp = 0; cp < 5; ++cp) t->CompleteCheckPoint(2, cp);
        RunFor(2.1f);
    }
};

TEST_F(TutorialTest, CheckpointsOutOfOrderAreIgnored) {
    TutorialController* t = Open();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->State(), gameplay::GAMEPLAY_STATE::NONE);
    t->StartTutorial();
    EXPECT_EQ(gd_->Tutorial(), 0);
    // A checkpoint counts only if both its stage and its number are the current ones. Number 2 is
    // refused while 0 is due, and stage 1 is refused while stage 0 still waits for its checkpoint
    // 2.
    t->CompleteCheckPoint(0, 2);  // a jump before moving right and left
    EXPECT_EQ(t->playingcheckpoint, 0);
    t->CompleteCheckPoint(0, 0);
    t->CompleteCheckPoint(0, 1);
    EXPECT_EQ(t->playingcheckpoint, 2);
    t->CompleteCheckPoint(1, 0);  // a stage ahead
    EXPECT_EQ(t->playingstage, 0);
}

TEST_F(TutorialTest, TheStageOneBagIsWeakAndIdleAndDeathsBringReplacements) {
    TutorialController* t = Open();
    t->StartTutorial();
    for (int cp = 0; cp < 4; ++cp) t->CompleteCheckPoint(0, cp);
    ASSERT_EQ(gd_->Tutorial(), 1);
    t->CompleteCheckPoint(1, 0);
    fighters::Stickman* bag = nullptr;
    for (auto& p : t->players)
        if (p && p->isBot) bag = p.get();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->maxHealth, 20);
    EXPECT_FALSE(bag->sAI->enabled()) << "the punching bag does not fight back";
    Kill(bag);
    Frames(1);
    EXPECT_EQ(gd_->Tutorial(), 2) << "killing it ends stage 1";
    fighters::Stickman* next = nullptr;
    // The dead bag may still be in the list, so isAlive is needed to pick out its replacement.
    for (auto& p : t->players)
        if (p && p->isBot && p->isAlive()) next = p.get();
    ASSERT_NE(next, nullptr) << "a death brings a replacement";
    EXPECT_EQ(next->maxHealth, 50);
    EXPECT_TRUE(next->sAI->enabled()) << "from stage 2 on it fights";
    EXPECT_EQ(t->State(), gameplay::GAMEPLAY_STATE::NONE) << "deaths in the tutorial decide nothing";
}

TEST_F(TutorialTest, TheFirstFinishPaysOnceAndAReplayShowsTheMenuButton) {
    TutorialController* t = Open();
    int coins = gd_->Coin();
    PlayThrough(t);
    EXPECT_EQ(gd_->Tutorial(), -1);
    EXPECT_TRUE(gd_->DoneTutorialFirstTime());
    EXPECT_EQ(gd_->Coin(), coins + t->firstTimeReward);
    EXPECT_TRUE(t->postTut->activeSelf());
    EXPECT_TRUE(t->continuebutton->activeSelf());
    EXPECT_FALSE(t->tomenubutton->activeSelf());

    // The first controller must be gone before Open builds another, and the frame completes its
    // removal. The game data lives on, so the second run knows that the reward was paid.
    Destroy(t->gameObject());
    Frames(1);
    TutorialController* again = Open();
    PlayThrough(again);
    EXPECT_EQ(gd_->Coin(), coins + again->firstTimeReward) << "a replay pays nothing";
    EXPECT_TRUE(again->tomenubutton->activeSelf());
    EXPECT_FALSE(again->continuebutton->activeSelf());
}

TEST(MoveRepeatTest, StepsWrapAroundTheEightDirections) {
    // A plain TEST has no fixture, so the engine is made here before any object is created.
    engine::Engine e;
    engine::GameObject* go = engine::GameObject::Create("knob");
    auto* m = go->AddComponent<gameplay::MoveRepeat>();
    m->side = -1;
    m->v2Index = 0;
    // The index moves by side and stays within 0 to 7: 0 - 1 becomes 7, and 7 + 1 becomes 0.
    m->MoveJoy();
    EXPECT_EQ(m->v2Index, 7);
    m->side = 1;
    m->MoveJoy();
    EXPECT_EQ(m->v2Index, 0);
    // At length 50 a diagonal has about 35.36 on each axis, not 50 on both, which would make it
    // about 70.7 long.
    EXPECT_NEAR(m->v2list[1].magnitude(), 50, 1e-3) << "diagonals are as long as the rest";
}

}  // namespace gameplaytest
