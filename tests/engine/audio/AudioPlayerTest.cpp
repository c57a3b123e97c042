/*
 * Plays clips and one-shots through AudioPlayers and checks the result on the mixer of a silently
 * opened AudioDevice. The players are not handed the device: they work with the current one, which
 * is why the fixture opens it before a test makes a player. Time moves when a test calls Update,
 * or by the frames it mixes itself.
 */
#include "engine/audio/AudioPlayer.h"

#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

using test::Constant;
using test::Lasting;

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        device.OpenSilent();
        device.Update(0.0);
    }
    // The level the device would output right now (left channel of one frame).
    float Level() {
        // Reading the level mixes a real frame, so it also moves the playing voices on by one.
        float out[2] = {0, 0};
        device.Mixer().Mix(out, 1);
        return out[0];
    }
    AudioDevice device;
};

TEST_F(AudioPlayerTest, PlayRestartsTheClipInsteadOfLayeringIt) {
    AudioPlayer player;
    player.SetClip(Constant(0.25f, 44100));
    player.Play();
    device.Update(0.5);
    player.Play();
    EXPECT_NEAR(player.Time(), 0.0, 1e-9);
    // One voice is counted although the replaced run is still fading: a voice being stopped is
    // left out of the count.
    EXPECT_EQ(device.Mixer().VoiceCount(), 1);
    std::vector<float> settle(2 * 300);
    device.Mixer().Mix(settle.data(), 300);  // the replaced run fades out over a few ms
    EXPECT_FLOAT_EQ(Level(), 0.25f);
}

TEST_F(AudioPlayerTest, OneShotsOverlapAndKeepThePlayerPlaying) {
    AudioPlayer player;
    player.SetVolume(0.5f);
    player.PlayOneShot(Constant(0.4f, 44100), 1.0f);
    player.PlayOneShot(Constant(0.4f, 22050), 0.5f);
    // Player volume times the shot's own scale: 0.4 * 0.5 + 0.4 * 0.5 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(Level(), 0.4f * 0.5f + 0.4f * 0.25f);
    // The 22050-frame shot ended at half a second, the 44100-frame one has a quarter second left.
    device.Update(0.75);
    EXPECT_TRUE(player.IsPlaying());  // the longer one is still going
    device.Update(1.1);
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, VolumeChangeReachesClipAndOneShots) {
    AudioPlayer player;
    player.SetClip(Constant(0.5f, 44100));
    player.Play();
    player.PlayOneShot(Constant(0.5f, 44100), 0.5f);
    // Set after both started: the clip falls to 0.25 and the one-shot, keeping its own scale of
    // 0.5, to 0.125.
    player.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Level(), 0.5f * 0.5f + 0.5f * 0.25f);
}

TEST_F(AudioPlayerTest, StopEndsClipAndOneShots) {
    AudioPlayer player;
    player.SetClip(Lasting(5));
    player.Play();
    player.PlayOneShot(Lasting(5));
    player.Stop();
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(device.Mixer().VoiceCount(), 0);
}

TEST_F(AudioPlayerTest, SoundsStopWithTheirPlayerButSurviveAMove) {
    auto outer = std::make_unique<AudioPlayer>();
    outer->SetClip(Lasting(5));
    outer->Play();
    AudioPlayer moved = std::move(*outer);
    // Destroying the moved-from player must not stop the voice it gave away.
    outer.reset();
    EXPECT_TRUE(moved.IsPlaying());
    {
        AudioPlayer scoped;
        scoped.PlayOneShot(Lasting(5));
        // The moved player's clip and the scoped one-shot; the closing brace takes the second
        // away.
        EXPECT_EQ(device.Mixer().VoiceCount(), 2);
    }
    EXPECT_EQ(device.Mixer().VoiceCount(), 1);
}

TEST_F(AudioPlayerTest, LoopAndPitchCanChangeWhilePlaying) {
    AudioPlayer player;
    player.SetClip(Lasting(1.0));
    player.SetLoop(true);
    player.Play();
    device.Update(3.0);
    EXPECT_TRUE(player.IsPlaying());
    player.SetLoop(false);
    player.SetPitch(2.0f);
    device.Update(3.6);  // the rest of this run, at double speed, takes under 0.5 s
    EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, MusicBusFollowsTheMusicVolume) {
    AudioPlayer player;
    player.SetBus(AudioBus::Music);
    player.SetClip(Constant(0.5f, 44100));
    player.Play();
    device.SetMusicVolume(0.5f);
    device.SetMasterVolume(0.5f);
    // Clip, music and master: 0.5 * 0.5 * 0.5.
    EXPECT_FLOAT_EQ(Level(), 0.125f);
}

TEST(AudioPlayerWithoutDevice, DoesNothingAndIsNotPlaying) {
    // A plain TEST, so no fixture opens a device. One left over from elsewhere would make the
    // checks below meaningless.
    ASSERT_EQ(AudioDevice::Current(), nullptr);
    AudioPlayer player;
    player.SetClip(Lasting(1));
    player.Play();
    player.PlayOneShot(Lasting(1));
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(player.Time(), 0.0);
}

}  // namespace
}  // namespace engine
