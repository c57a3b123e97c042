// Small screen components on a real engine and save: the hero-help day counter, the figure
// picker, the idle/action cycle and the creation sound.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/DataFixture.h"
#include "data/GameClock.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "screens/HeroFigure.h"
#include "screens/HeroHelpUI.h"
#include "screens/PlaySoundWhenCreated.h"
#include "screens/RandomFigurePicker.h"
#include "screens/SkeletonIdleCycle.h"

using namespace engine;

namespace {
class MenuComponentsTest : public testsupport::DataTest {
protected:
    // The base fixture prepares the store first, since the game data made here works on it. The
    // fixed date, 23 December 2026 at 10:00, keeps the day counter independent of the day the
    // tests run.
    void SetUp() override {
        DataTest::SetUp();
        CopyShippedAssets();
        gd = MakeGameData();
        GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
        data::GameClock::Set({2026, 12, 23, 10, 0, 0});
    }
    void TearDown() override {
        // The clock is set through static calls and is not tied to the fixture, so the fixed date
        // would otherwise carry over into later tests.
        data::GameClock::UseDeviceClock();
        DataTest::TearDown();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Frame(1.0f / 60.0f);
    }
    screens::HeroHelpUI* Help() {
        auto* h = screens::HeroHelpUI::Build(GameObject::Create("Root")->transform());
        // The component needs this frame to start up; after it the stored day has been compared
        // with today and an old count set back to 0.
        Frames(1);
        return h;
    }
    data::GameData* gd = nullptr;
};
}  // namespace

TEST_F(MenuComponentsTest, HeroHelpIsOfferedThreeTimesADay) {
    screens::HeroHelpUI* help = Help();
    for (int i = 0; i < 4; ++i) {
        // The panel is hidden before each call, so its state afterwards tells about this offer
        // alone. Calls 1 to 3 open it and the fourth leaves it closed.
        help->panel->SetActive(false);
        help->ShowHeroHelp();
        EXPECT_EQ(help->panel->activeSelf(), i < 3) << "offer " << i + 1;
        if (i < 3) {
            EXPECT_FALSE(gd->HasHero(help->showHelpID));
        }
    }
    EXPECT_EQ(store().GetInt("ShowHelpCount"), 3);
    EXPECT_EQ(store().GetString("ShowHelpDay"), "23:12:2026");

    // The same day again: still used up. The next day: three new offers.
    Destroy(help->gameObject());
    // The count and the day live in the store, so a rebuilt component must find them again.
    Frames(1);
    help = Help();
    help->ShowHeroHelp();
    EXPECT_FALSE(help->panel->activeSelf());
    // Five seconds past midnight is enough: the calendar day counts, not 24 hours since the last
    // offer.
    data::GameClock::Set({2026, 12, 24, 0, 0, 5});
    Destroy(help->gameObject());
    Frames(1);
    help = Help();
    EXPECT_EQ(store().GetInt("ShowHelpCount"), 0);
    help->ShowHeroHelp();
    EXPECT_TRUE(help->panel->activeSelf());
}

TEST_F(MenuComponentsTest, HeroHelpWithEveryHeroOwnedStillUsesAnOffer) {
    // With all eight heroes owned there is none left to offer. The panel stays closed, yet the
    // count still goes up.
    for (int id = 0; id < 8; ++id) gd->UnlockHero(id);
    screens::HeroHelpUI* help = Help();
    help->ShowHeroHelp();
    EXPECT_FALSE(help->panel->activeSelf());
    EXPECT_EQ(store().GetInt("ShowHelpCount"), 1);
}

TEST_F(MenuComponentsTest, FigurePickerShowsOneChild) {
    // A group of one leaves the picker no other figure to change to, and it must still show that
    // one.
    for (int children : {1, 5}) {
        GameObject* group = GameObject::Create("Figures");
        for (int i = 0; i < children; ++i) GameObject::Create("F" + std::to_string(i), group->transform());
        // The holder starts inactive so that figureGroup is set before the picker first runs. Each
        // later activation picks again, and the figure of the round before must not stay visible.
        GameObject* holder = GameObject::CreateInactive("Picker");
        auto* picker = holder->AddComponent<screens::RandomFigurePicker>();
        picker->figureGroup = group->transform();
        for (int round = 0; round < 6; ++round) {
            holder->SetActive(true);
            int shown = 0;
            for (Transform* c : group->transform()->children()) shown += c->gameObject()->activeSelf() ? 1 : 0;
            EXPECT_EQ(shown, 1);
            if (children == 1) {
                EXPECT_TRUE(group->transform()->GetChild(0)->gameObject()->activeSelf());
            }
            holder->SetActive(false);
        }
    }
}

TEST_F(MenuComponentsTest, FigureIdlesThenActsOnceThenIdlesAgain) {
    screens::HeroFigure* fig = screens::HeroFigure::Build(nullptr, 2, {0, 0}, 300, 0);
    auto* cycle = fig->gameObject()->AddComponent<screens::SkeletonIdleCycle>();
    Frames(1);
    EXPECT_EQ(fig->playing(), 0);
    float firstIdle = cycle->idleDuration;
    EXPECT_GE(firstIdle, 4.2f);
    EXPECT_LE(firstIdle, 6.69f);
    // At 60 frames a second, an idle of 5.5 s takes 330 frames. The three extra make up for the
    // fraction lost in the cast and carry the cycle just into the action.
    Frames(static_cast<int>(firstIdle * 60) + 3);
    EXPECT_TRUE(cycle->playingAction);
    EXPECT_EQ(fig->playing(), 1);
    // The arm swings through the action's keys: it is not at the idle pose halfway through.
    float idleArm = screens::HeroFigure::Clips()[0].keys[0].angles[2];
    Frames(24);
    EXPECT_GT(std::fabs(fig->joints[2]->localRotation - idleArm), 10.0f);
    // About 1.4 s after the action began it is over, and the next idle, at least 3 s long, is
    // still running.
    Frames(60);
    EXPECT_FALSE(cycle->playingAction);
    EXPECT_EQ(fig->playing(), 0);
    float d = cycle->idleDuration;
    // Later idles last a whole 3, 4 or 5 s, unlike the first, which is drawn from 4.2 to 6.69 s.
    EXPECT_TRUE(d == 3 || d == 4 || d == 5) << d;
}

TEST_F(MenuComponentsTest, CreationSoundFollowsTheSoundSetting) {
    for (float volume : {0.0f, 0.6f}) {
        data::GameConfig::instance()->SetSound(volume);
        // Created inactive so that the source has its clip before activation sets off the sound.
        GameObject* go = GameObject::CreateInactive("Effect");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = AudioSource::FindClip("hit");
        auto* effect = go->AddComponent<screens::PlaySoundWhenCreated>();
        go->SetActive(true);
        // The test never assigns `au`; the component finds the source on its own object.
        EXPECT_EQ(effect->au.get(), source);
        if (volume == 0) {
            EXPECT_FALSE(source->isPlaying());
            EXPECT_FLOAT_EQ(source->volume, 1.0f);  // left alone
        } else {
            EXPECT_FLOAT_EQ(source->volume, volume);
        }
    }
}
