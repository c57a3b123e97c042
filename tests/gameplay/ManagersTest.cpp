// Camera framing and shake, effects, music and time managers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/GameConfig.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/store/KeyValueStore.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraShake.h"
#include "gameplay/GameMusicPlayer.h"
#include "gameplay/GameParticlesManager.h"
#include "gameplay/GameTimeManager.h"

namespace {
using namespace engine;
using namespace gameplay;

// Drives the camera, shake, particle, music and time managers one at a time on a bare engine,
// without a gameplay scene. A test adds a manager to a game object, sets its tuning, steps frames
// of a sixtieth of a second and reads back the public fields or the global time scale. Expected
// durations are therefore turned into frame counts, with slack where a length is not a whole
// number of frames. Managers whose startup reads their fields are put on an inactive object first
// and activated once they are filled in.
constexpr float kFrame = 1.0f / 60.0f;

class ManagersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store opens before the config component is created and closes after the engine is
        // gone, so objects starting up or being destroyed find it open.
        KeyValueStore::Shared().OpenInMemory();
        engine_ = std::make_unique<Engine>();
        config_ = GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
    }
    void TearDown() override {
        engine_.reset();
        KeyValueStore::Shared().Close();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    std::unique_ptr<Engine> engine_;
    // Owned by its game object in the engine, so the pointer is stale once TearDown has reset the
    // engine.
    data::GameConfig* config_ = nullptr;
};

TEST_F(ManagersTest, CameraFramingNumbers) {
    struct Case {
        std::vector<Vector3> hips;
        float x, y, size;
    };
    // The position is the middle of the extremes, not the average: heights 1, 3 and -5 give -1,
    // where the mean would be -0.33. A 40-unit spread needs size 18.564 sideways but 32.76 upward.
    // The small spread in the last case gives 15, the same as a lone fighter, so 15 acts as the
    // lower limit.
    for (const Case& c : {Case{{{0, 0, 0}, {40, 0, 0}}, 20, 0, 18.564f}, Case{{{3, 2, 0}}, 3, 2, 15},
                          Case{{{0, 0, 0}, {0, 40, 0}}, 0, 20, 52 * 1.5f * 0.42f},
                          Case{{{-10, 1, 0}, {10, 3, 0}, {0, -5, 0}}, 0, -1, 15}}) {
        CameraFollow::Framing f = CameraFollow::Frame(c.hips);
        EXPECT_NEAR(f.position.x, c.x, 1e-4f);
        EXPECT_NEAR(f.position.y, c.y, 1e-4f);
        EXPECT_EQ(f.position.z, -10);
        EXPECT_NEAR(f.size, c.size, 1e-3f);
    }
}

TEST_F(ManagersTest, CameraFollowsSmoothlyAndStandsStillAtTimeScaleZero) {
    GameObject* cam = GameObject::Create("cam");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 30;
    auto* follow = cam->AddComponent<CameraFollow>();
    GameObject* hipObj = GameObject::Create("hip");
    hipObj->transform()->localPosition = {10, 0, 0};
    GameObject* root = GameObject::Create("fighter");
    auto* s = root->AddComponent<fighters::Stickman>();
    s->hip = hipObj->transform();
    follow->listPlayers.push_back(s);
    Frames(1);
    EXPECT_EQ(cam->transform()->localPosition.x, 0) << "not following yet";
    follow->allowFollow = true;
    Frames(1);
    float x1 = cam->transform()->localPosition.x;
    // One frame covers part of the way, so x is strictly between 0 and the hip's 10: the camera
    // eases in instead of jumping.
    EXPECT_GT(x1, 0);
    EXPECT_LT(x1, 10);
    // At time scale 0 the position must stay exactly the same, hence the equality test on floats;
    // the 120 frames after it give two seconds to converge.
    Time::SetTimeScale(0);
    Frames(5);
    EXPECT_EQ(cam->transform()->localPosition.x, x1);
    Time::SetTimeScale(1);
    Frames(120);
    EXPECT_NEAR(cam->transform()->localPosition.x, 10, 0.1f);
    EXPECT_NEAR(camera->orthographicSize, 15, 0.1f);
    follow->ResetCamera();
    EXPECT_EQ(camera->orthographicSize, 40);
}

TEST_F(ManagersTest, ShakeIsHeldForItsTweenTime) {
    GameObject* rig = GameObject::Create("rig");
    auto* shake = rig->AddComponent<CameraShake>();
    shake->tweenTime = 0.2f;
    EXPECT_EQ(CameraShake::instance.get(), shake);
    GameObject* second = GameObject::Create("rig2");
    second->AddComponent<CameraShake>();
    Frames(1);
    EXPECT_EQ(CameraShake::instance.get(), shake) << "the second shaker removes itself";

    shake->AddShake({0, -3, 0}, 0.5f);
    EXPECT_FALSE(shake->canShake);
    // The direction is normalized before the amount is applied: {0, -3, 0} with 0.5 gives -0.5,
    // not -1.5.
    EXPECT_NEAR(shake->shakePos.y, -0.5f, 1e-5f);
    // Even a stronger amount, 1 against 0.5, is refused by AddShake while a shake is held.
    // AddHitShake follows another rule and lets a stronger hit through.
    shake->AddShake({1, 0, 0}, 1);  // held: ignored
    EXPECT_NEAR(shake->shakePos.x, 0, 1e-5f);
    // The tween of 0.2 s is 12 frames. After 6 the rig is on its way out; the 8 that follow pass
    // the end, which frees the shaker and puts the target back at the base position.
    Frames(6);
    EXPECT_LT(rig->transform()->localPosition.y, -0.2f) << "moving toward the shake";
    Frames(8);
    EXPECT_TRUE(shake->canShake);
    EXPECT_EQ(shake->shakePos, shake->basePos);
    shake->AddShake({1, 0, 0}, 1);
    EXPECT_FALSE(shake->canShake);
}

TEST_F(ManagersTest, TheScreenShakeOptionKeepsTheCameraStill) {
    GameObject* rig = GameObject::Create("rig");
    auto* shake = rig->AddComponent<CameraShake>();
    Frames(1);
    data::GameConfig::SetScreenShake(false);
    shake->AddShake({0, -3, 0}, 0.5f);
    shake->AddHitShake({1, 0, 0}, 40, true);
    // With the option off, a shake is dropped before it changes anything: canShake stays true, so
    // nothing is held when the option comes back on.
    EXPECT_TRUE(shake->canShake);
    EXPECT_EQ(shake->shakePos, Vector3{});
    Frames(10);
    EXPECT_EQ(rig->transform()->localPosition, shake->basePos);
    data::GameConfig::SetScreenShake(true);
    shake->AddShake({0, -3, 0}, 0.5f);
    EXPECT_NEAR(shake->shakePos.y, -0.5f, 1e-5f);
}

TEST_F(ManagersTest, ParticleSwitchAndLifetimes) {
    GameObject* m = GameObject::Create("particles");
    auto* pm = m->AddComponent<GameParticlesManager>();
    config_->SetParticles(false);
    EXPECT_EQ(pm->ShowHitParticle({0, 0, 0}, 30, Color::blue()), nullptr);
    EXPECT_EQ(pm->ShowJumpParticle({0, 0, 0}), nullptr);
    // Counting the children shows that no object was made at all, not just that null was returned.
    EXPECT_EQ(m->transform()->childCount(), 0u);

    config_->SetParticles(true);
    GameObject* hit = pm->ShowHitParticle({1, 2, 0}, 30, Color::blue());
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->transform()->parent(), m->transform());
    EXPECT_NEAR(hit->transform()->rotation(), 30, 1e-3f);
    auto* sparks = hit->transform()->GetChild(0)->gameObject()->GetComponent<ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->startColor, Color::blue());
    // A Ref turns empty when its object is destroyed, which lets the test watch a lifetime where a
    // raw pointer would dangle.
    Ref<GameObject> heal = pm->ShowHealParticle({0, 0, 0});
    Ref<GameObject> hitRef = hit;
    Frames(static_cast<int>(0.9f / kFrame));
    EXPECT_FALSE(heal) << "heal glows last 0.75 s";
    EXPECT_TRUE(hitRef);
    // Added to the 0.9 s above, this comes to 3.2 s, just past the sparks' 3 s.
    Frames(static_cast<int>(2.3f / kFrame));
    EXPECT_FALSE(hitRef) << "sparks last 3 s";
}

TEST_F(ManagersTest, MusicWrapsAndASecondPlayerRemovesItself) {
    AudioDevice device;
    device.OpenSilent();
    // The object stays inactive until its sources and clips are in place, so the player finds them
    // when activation starts it. Of the two audio sources, the first one added becomes the music
    // source; the second is handed over for interface sounds.
    GameObject* o = GameObject::CreateInactive("music");
    auto* source = o->AddComponent<AudioSource>();
    auto* player = o->AddComponent<GameMusicPlayer>();
    for (int i = 0; i < 3; ++i)
        player->clips.push_back(std::make_shared<AudioClip>("t" + std::to_string(i), 1, std::vector<float>(44100, 0.1f)));
    player->soundSource = o->AddComponent<AudioSource>();
    o->SetActive(true);
    Frames(1);
    EXPECT_EQ(player->source.get(), source);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, config_->Music() * 0.3f, 1e-5f);
    // With three clips, index 2 is the last, so the next step wraps to 0.
    player->playing = 2;
    player->NextClip();
    EXPECT_EQ(player->playing, 0);
    player->NextClip();
    EXPECT_EQ(player->playing, 1);
    player->ChangeVolume(0.8f);
    // ChangeVolume applies half of the given value, 0.8 to 0.4, whereas the startup volume above
    // is 0.3 of the music setting.
    EXPECT_NEAR(source->volume, 0.4f, 1e-5f);

    Ref<GameObject> again = GameObject::Create("music again");
    again->AddComponent<GameMusicPlayer>();
    Frames(1);
    EXPECT_EQ(GameMusicPlayer::instance.get(), player);
    EXPECT_FALSE(again);  // the second copy destroyed its own object

    // Interface sounds follow the sound setting; music does not.
    player->buttonClip = std::make_shared<AudioClip>("b", 1, std::vector<float>(4410, 0.1f));
    config_->SetSound(0);
    player->PlayButtonSound();
    EXPECT_FALSE(player->soundSource->isPlaying());
    config_->SetSound(1);
    player->PlayButtonSound();
    EXPECT_TRUE(player->soundSource->isPlaying());
    // The device is a local and dies before TearDown resets the engine, so the object with the
    // sources is destroyed first; the frame carries the destruction out.
    Destroy(o);
    Frames(1);
}

// A track is megabytes: the next one is made only when the playing one nears its end, and the
// switch then plays it without making it again.
TEST_F(ManagersTest, MusicAsksForTheNextTrackOnlyNearTheEnd) {
    AudioDevice device;
    device.OpenSilent();
    constexpr int kTrackSeconds = 20;
    // Counts how often each track's maker has run, which is how the test sees when a clip is
    // really built.
    std::map<std::string, int> made;
    // The tracks are registered before LoadDefaultClips, which takes its names from the library.
    for (const char* name : {"menu", "fight1"})
        device.Library().AddMusic(name, [&made, name] {
            ++made[name];
            return AudioClip::Silent(name, 2, std::size_t(kTrackSeconds) * AudioClip::kSampleRate);
        });
    // A silent device keeps time by what it is told; the engine's audio system is not in here.
    auto play = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            engine_->Frame(kFrame);
            device.Update(engine_->time.realtime);
        }
    };
    GameObject* o = GameObject::CreateInactive("music");
    auto* source = o->AddComponent<AudioSource>();
    auto* player = o->AddComponent<GameMusicPlayer>();
    player->LoadDefaultClips();
    ASSERT_EQ(player->trackNames.size(), 2u);
    o->SetActive(true);
    play(kFrame);
    ASSERT_TRUE(source->clip);
    // Either track may come first, so the test reads which one is playing and derives the other.
    const std::string first = source->clip->Name(), second = first == "menu" ? "fight1" : "menu";
    EXPECT_EQ(made[first], 1);

    // Stops about one second before the point where the next track is asked for; the 2 s after it
    // end about one second past that point.
    play(kTrackSeconds - player->askNextSeconds - 1);
    EXPECT_EQ(made[second], 0) << "not while the end is far";
    play(2);
    EXPECT_EQ(made[second], 1) << "asked for in time";
    // The three stretches add up to 22 s against a 20 s track, so the second has been playing for
    // about 2 s and its own end is still far away.
    play(player->askNextSeconds + 1);
    ASSERT_TRUE(source->clip);
    EXPECT_EQ(source->clip->Name(), second);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(made[second], 1);
    EXPECT_EQ(made[first], 1) << "the first is not asked for again until this one nears its end";
    Destroy(o);
    Frames(1);
}

TEST_F(ManagersTest, SlowTimeRunsForItsDurationOfScaledTime) {
    GameObject* o = GameObject::CreateInactive("time");
    auto* tm = o->AddComponent<GameTimeManager>();
    tm->fixedDeltaTime = 0.02f;
    tm->slowTimeFactor = 0.2f;
    tm->slowTimeDuration = 1;
    o->SetActive(true);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    tm->SlowTime();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    // The physics step shrinks with the time scale, 0.02 * 0.2 = 0.004, so the number of steps per
    // real second stays the same.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.004f);
    // One second of scaled time at factor 0.2 lasts 5 real seconds. After 4.5 s the slow motion
    // still holds; another real second takes it past the end.
    Frames(static_cast<int>(4.5f / kFrame));  // 0.9 s of scaled time
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.2f);
    Frames(static_cast<int>(1.0f / kFrame));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    tm->FreezeTime();
    EXPECT_EQ(Time::timeScale(), 0);
    tm->NormalTime();
    EXPECT_EQ(Time::timeScale(), 1);
}


// Every landed hit stops time for a few frames that grow with the damage, a kill at least its
// own stop; the length is counted in unscaled frames, whatever the time scale.
TEST_F(ManagersTest, HitStopLengthFollowsDamage) {
    auto* tm = GameObject::Create("time")->AddComponent<GameTimeManager>();
    EXPECT_GT(tm->hitStop.Seconds(10, false), 0) << "the shipped tuning stops ordinary fist and sword hits";
    // The budget of 100 s is far more than the cases use, so it cannot shorten a stop and the
    // lengths follow from the other four values.
    tm->hitStop = {.base = 0.02f, .perDamage = 0.0025f, .max = 0.1f, .killSeconds = 0.09f, .budgetSeconds = 100};
    struct Case {
        int damage;
        bool kill;
        float seconds;
    };
    // A hit lasts 0.02 + 0.0025 * damage: 10 gives 0.045 s, and 40 would give 0.12 but is capped
    // at 0.1. A kill lasts at least 0.09 s, so damage 10 is raised to that, while 40 keeps its
    // 0.1. Zero damage without a kill makes no stop, despite the base.
    for (const Case& c : {Case{0, false, 0}, Case{1, false, 0.0225f}, Case{10, false, 0.045f}, Case{20, false, 0.07f},
                          Case{40, false, 0.1f}, Case{9999, false, 0.1f}, Case{10, true, 0.09f}, Case{40, true, 0.1f}}) {
        SCOPED_TRACE(::testing::Message() << c.damage << (c.kill ? " kill" : " hit"));
        EXPECT_NEAR(tm->HitStop(c.damage, c.kill), c.seconds, 1e-6f);
        if (c.seconds == 0) {
            EXPECT_EQ(Time::timeScale(), 1);
            continue;
        }
        EXPECT_FLOAT_EQ(Time::timeScale(), tm->hitStop.timeScale);
        int frames = 0;
        // Waiting until time runs normally again also keeps the cases apart, since each starts
        // with no stop running. The limit of 60 frames ends the loop if time never returns.
        while (Time::timeScale() != 1 && frames < 60) {
            Frames(1);
            ++frames;
        }
        // Stops end on whole frames: 0.045 s is 2.7 frames, so an exact match is impossible.
        EXPECT_NEAR(frames * kFrame, c.seconds, 1.5f * kFrame);
    }
}

// Many hits in a short time share the stop budget: no window of it holds more stop than the
// budget, so a brawl keeps moving; a kill still gets its stop on a spent budget.
TEST_F(ManagersTest, HitStopsShareABudgetUnderManyHits) {
    auto* tm = GameObject::Create("time")->AddComponent<GameTimeManager>();
    tm->hitStop.budgetSeconds = 0.25f;
    tm->hitStop.budgetWindow = 1;
    std::vector<bool> stopped;  // per frame
    for (int f = 0; f < 180; ++f) {
        if (f % 2 == 0) tm->HitStop(20);  // a hit every other frame for three seconds
        // Recorded after the hit and before the frame, so the entry tells whether the coming frame
        // is a stopped one.
        stopped.push_back(tm->InHitStop());
        Frames(1);
    }
    int window = static_cast<int>(1 / kFrame), worst = 0;
    // Slides a window of one second over the 180 recorded frames, one frame at a time, and keeps
    // the highest number of stopped ones. A budget of 0.25 s is 15 frames, and the slack of two
    // allows 17.
    for (size_t i = 0; i + window <= stopped.size(); ++i)
        worst = std::max(worst, static_cast<int>(std::count(stopped.begin() + i, stopped.begin() + i + window, true)));
    EXPECT_LE(worst * kFrame, tm->hitStop.budgetSeconds + 2 * kFrame) << "stop frames in the worst second";
    EXPECT_GE(tm->hitStops(), 6) << "the budget renews: hits keep stopping every second";
    EXPECT_LE(tm->HitStopSpent(), tm->hitStop.budgetSeconds + kFrame) << "at most the last stop's last frame over";

    while (tm->InHitStop()) Frames(1);
    // HitStop returns the length it granted, so 0 means the budget is used up. Each stop is waited
    // out before the next hit asks for more.
    while (tm->HitStop(20) > 0) // spend what is left
        while (tm->InHitStop()) Frames(1);
    EXPECT_EQ(tm->HitStop(20), 0) << "spent";
    EXPECT_GT(tm->HitStop(20, true), 0) << "a kill is never cut";
}

// A stop returns to a running slow motion and leaves a freeze alone.
TEST_F(ManagersTest, HitStopHandsTimeBackToWhoeverHadIt) {
    auto* tm = GameObject::Create("time")->AddComponent<GameTimeManager>();
    tm->HitStop(40);
    tm->FreezeTime();
    // Twenty frames, a third of a second, outlast the stop, so its end is reached while time is
    // frozen and must not set the scale back to 1.
    Frames(20);
    EXPECT_EQ(Time::timeScale(), 0) << "a freeze during the stop stays";
    tm->NormalTime();

    tm->SlowMotionKill();
    EXPECT_FLOAT_EQ(Time::timeScale(), tm->killSlowFactor);
    tm->HitStop(40);
    // Twelve frames are enough for the stop to end while the kill's slow motion is still running
    // beneath it.
    Frames(12);
    EXPECT_FLOAT_EQ(Time::timeScale(), tm->killSlowFactor) << "back to the kill's slow motion";
    // The kill's slow motion is over after killSlowSeconds of unscaled frames, unlike SlowTime,
    // whose duration is counted in scaled time.
    Frames(static_cast<int>(tm->killSlowSeconds / kFrame) + 2);
    EXPECT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), tm->fixedDeltaTime);
}

// Hits shake by their damage and kills harder; a harder hit overrides a held weaker shake.
TEST_F(ManagersTest, HitShakeGrowsWithDamageAndAKillOverridesAHeldHit) {
    auto* shake = GameObject::Create("rig")->AddComponent<CameraShake>();
    EXPECT_LT(shake->HitShakeAmount(5, false), shake->HitShakeAmount(25, false));
    EXPECT_GT(shake->HitShakeAmount(25, true), shake->HitShakeAmount(25, false));
    shake->AddHitShake({0, 1, 0}, 10, false);
    float held = shake->heldAmount();
    EXPECT_NEAR(held, shake->HitShakeAmount(10, false), 1e-6f);
    // A weaker hit leaves the held amount exactly as it was; the kill below has the same damage as
    // the first hit and gets through because its amount is larger.
    shake->AddHitShake({0, 1, 0}, 5, false);
    EXPECT_EQ(shake->heldAmount(), held) << "a weaker hit does not cut in";
    shake->AddHitShake({0, 1, 0}, 10, true);
    EXPECT_GT(shake->heldAmount(), held);
}

}  // namespace
