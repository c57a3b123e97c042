/*
 * Exercises AudioDevice without needing sound hardware. The fixture opens it silent, so clips
 * advance only when a test calls Update with a clock reading, and players, music and named sounds
 * can be checked at exact moments. The last two tests choose an SDL driver through the
 * environment: an unknown one must fall back to silence, and the dummy one must consume a clip on
 * its own in real time.
 */
#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "AudioTestSupport.h"

namespace engine {
namespace {

using test::Lasting;
using test::LogCapture;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    // The old value is copied into a string before setenv runs, because setenv may invalidate the
    // pointer getenv returned. had records that there was a value, so a variable that was unset is
    // removed again instead of being left empty.
    ScopedEnv(const char* variable, const char* value) : name(variable) {
        if (const char* old = std::getenv(name)) previous = old, had = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had) setenv(name, previous.c_str(), 1);
        else unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name;
    std::string previous;
    bool had = false;
};

class SilentDeviceTest : public ::testing::Test {
protected:
    // Update takes a point in time, not a step. The call with 0.0 sets the starting point from
    // which later readings are measured.
    void SetUp() override {
        device.OpenSilent();
        device.Update(0.0);
    }
    // Declared before the device, so the capture is running when the device is built and is still
    // there when it is destroyed.
    LogCapture log;
    AudioDevice device;
};

TEST_F(SilentDeviceTest, OpensWithOneInfoLineAndBecomesCurrent) {
    EXPECT_TRUE(device.IsOpen());
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(AudioDevice::Current(), &device);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Problems(), 0);
}

TEST_F(SilentDeviceTest, OneShotPlaysForItsDurationInUpdateTime) {
    AudioPlayer player;
    player.PlayOneShot(Lasting(0.5));
    device.Update(0.45);
    EXPECT_TRUE(player.IsPlaying());
    device.Update(0.55);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentDeviceTest, TimeGoingBackwardsMovesNothing) {
    AudioPlayer player;
    player.SetClip(Lasting(2.0));
    player.Play();
    device.Update(0.5);
    device.Update(0.1);  // e.g. the engine restarted its clock
    device.Update(0.6);
    EXPECT_NEAR(player.Time(), 1.0, 1e-3);  // 0.5 before the jump + 0.5 after
    // 1.7 - 0.6 adds 1.1 s to the 1.0 s already played, which passes the clip's 2.0 s.
    device.Update(1.7);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(SilentDeviceTest, MusicPlaysOnceOrLoopsAndStops) {
    // 2 * 44100 interleaved samples over two channels make 44100 frames, which is one second.
    device.Library().AddMusic(AudioClip("short", 2, std::vector<float>(2 * 44100, 0.1f)));
    ASSERT_TRUE(device.PlayMusic("short", false));
    EXPECT_EQ(device.MusicName(), "short");
    device.Update(0.9);
    EXPECT_TRUE(device.IsMusicPlaying());
    device.Update(1.1);
    EXPECT_FALSE(device.IsMusicPlaying());

    ASSERT_TRUE(device.PlayMusic("short", true));
    // 3.9 s after the restart, a one-second track can still be playing only because it loops.
    device.Update(5.0);
    EXPECT_TRUE(device.IsMusicPlaying());
    device.StopMusic();
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(device.MusicName(), "");
}

TEST_F(SilentDeviceTest, UnknownMusicLeavesNothingPlayingWithOneWarning) {
    EXPECT_FALSE(device.PlayMusic("nope"));
    EXPECT_FALSE(device.PlayMusic("nope"));
    EXPECT_FALSE(device.IsMusicPlaying());
    EXPECT_EQ(log.Count("warning: "), 1);
}

TEST_F(SilentDeviceTest, PollingPlayerMovesToTheNextTrackWhenOneEnds) {
    // What a music player does every frame: when nothing plays, start the next track once.
    device.Library().AddMusic(AudioClip("a", 1, std::vector<float>(44100, 0.1f)));
    device.Library().AddMusic(AudioClip("b", 1, std::vector<float>(44100, 0.1f)));
    AudioPlayer source;
    const char* tracks[] = {"a", "b"};
    int playing = 0, starts = 0;
    source.SetClip(device.Library().Music(tracks[playing]));
    source.Play();
    for (int frame = 1; frame <= 150; ++frame) {  // 2.5 s at 60 frames per second
        device.Update(frame / 60.0);
        if (!source.IsPlaying()) {
            playing = (playing + 1) % 2;
            source.SetClip(device.Library().Music(tracks[playing]));
            source.Play();
            ++starts;
        }
    }
    // The first Play is not counted. "a" runs out near frame 60 and "b" near frame 120, each
    // causing one start; the second run of "a" is only half done at frame 150.
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(playing, 0);
}

TEST_F(SilentDeviceTest, PlaySoundByNameUsesTheLibrary) {
    device.Library().AddClip(AudioClip("beep", 1, std::vector<float>(4410, 0.1f)));
    auto id = device.PlaySound("beep");
    EXPECT_NE(id, 0u);
    EXPECT_TRUE(device.Mixer().IsPlaying(id));
    EXPECT_EQ(device.PlaySound("missing"), 0u);
}

TEST_F(SilentDeviceTest, CloseStopsEverythingAndClearsCurrent) {
    AudioPlayer player;
    player.SetClip(Lasting(10));
    // A looping clip never ends by itself, so when it stops below, Close must be the cause.
    player.SetLoop(true);
    player.Play();
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(AudioDevice::Current(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
    player.Play();  // no device: quietly nothing
    EXPECT_FALSE(player.IsPlaying());
}

TEST(AudioDeviceOpen, UnavailableDriverRunsSilentWithoutError) {
    ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
    LogCapture log;
    AudioDevice device;
    // False means there is no real output, not that the device is unusable: it is open and silent.
    EXPECT_FALSE(device.Open());
    EXPECT_TRUE(device.IsOpen());
    EXPECT_TRUE(device.IsSilent());
    EXPECT_EQ(log.Problems(), 0);
    EXPECT_EQ(log.Count("audio: "), 1);  // one line, not one per attempt
}

TEST(AudioDeviceOpen, DummyDriverMixesInRealTime) {
    // SDL's dummy driver runs the real output path (callback thread and all) without hardware.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
    LogCapture log;
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    EXPECT_FALSE(device.IsSilent());
    EXPECT_EQ(log.Problems(), 0);
    AudioPlayer player;
    player.PlayOneShot(Lasting(0.1));
    EXPECT_TRUE(player.IsPlaying());
    // Nothing calls Update here, so the 0.1 s clip can end only through SDL's callback. The
    // deadline keeps a stalled driver from hanging the test.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (player.IsPlaying() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(player.IsPlaying()) << "the device never consumed the clip";
    device.Close();
    EXPECT_EQ(AudioDevice::Current(), nullptr);
}

}  // namespace
}  // namespace engine
