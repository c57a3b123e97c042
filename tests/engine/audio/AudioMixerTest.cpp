#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AudioTestSupport.h"

namespace engine {
namespace {

using test::Constant;

class AudioMixerTest : public ::testing::Test {
protected:
    // Mixes n frames into a fresh buffer.
    std::vector<float> Render(int frames) {
        std::vector<float> out(std::size_t(frames) * 2, 0.0f);
        mixer.Mix(out.data(), frames);
        return out;
    }
    AudioMixer mixer;
};

TEST_F(AudioMixerTest, MonoVoiceReachesBothChannelsScaledByVoiceBusAndMaster) {
    mixer.SetMasterVolume(0.5f);
    mixer.SetBusVolume(AudioBus::Music, 0.5f);
    mixer.Start(Constant(0.8f, 1000), 0.5f, 1.0f, false, AudioBus::Music);
    std::vector<float> out = Render(10);
    for (float v : out) EXPECT_NEAR(v, 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannelsApart) {
    std::vector<float> lr;
    for (int i = 0; i < 100; ++i) lr.insert(lr.end(), {0.3f, -0.6f});
    mixer.Start(std::make_shared<const AudioClip>("lr", 2, lr), 1.0f, 1.0f, false);
    std::vector<float> out = Render(4);
    for (int f = 0; f < 4; ++f) {
        EXPECT_FLOAT_EQ(out[2 * f], 0.3f);
        EXPECT_FLOAT_EQ(out[2 * f + 1], -0.6f);
    }
}

TEST_F(AudioMixerTest, PitchChangesHowLongAOneShotLasts) {
    struct Case {
        float pitch;
        int framesPlayed;
    };
    for (Case c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}}) {
        AudioMixer m;
        auto id = m.Start(Constant(0.5f, 1000), 1.0f, c.pitch, false);
        std::vector<float> out(2 * 4000, 0.0f);
        m.Mix(out.data(), 4000);
        EXPECT_FALSE(m.IsPlaying(id));
        int sounding = 0;
        for (int f = 0; f < 4000; ++f) sounding += out[2 * f] > 0.25f;
        EXPECT_NEAR(sounding, c.framesPlayed, 1) << "pitch " << c.pitch;
    }
}

TEST_F(AudioMixerTest, OneShotEndsAndLoopWrapsAround) {
    auto once = mixer.Start(Constant(0.5f, 100), 1.0f, 1.0f, false);
    auto looped = mixer.Start(Constant(0.25f, 100), 1.0f, 1.0f, true);
    std::vector<float> out = Render(350);
    EXPECT_FALSE(mixer.IsPlaying(once));
    EXPECT_TRUE(mixer.IsPlaying(looped));
    EXPECT_FLOAT_EQ(out[2 * 50], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 340], 0.25f);  // the loop is still sounding long after one run
    EXPECT_NEAR(mixer.Position(looped), 50.0 / AudioClip::kSampleRate, 1e-9);
}

TEST_F(AudioMixerTest, StopSilencesAtOnceForCallersButRampsTheSignal) {
    auto id = mixer.Start(Constant(0.5f, 10000), 1.0f, 1.0f, true);
    Render(10);
    mixer.Stop(id);
    EXPECT_FALSE(mixer.IsPlaying(id));
    std::vector<float> out = Render(1000);
    // No jump from full level to silence: each frame falls by a small step.
    float previous = 0.5f;
    for (int f = 0; f < 1000; ++f) {
        EXPECT_LE(previous - out[2 * f], 0.01f);
        previous = out[2 * f];
    }
    EXPECT_EQ(out[2 * 999], 0.0f);
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioMixerTest, SilentAdvanceEndsVoicesAtTheSameFrameAsMixing) {
    AudioMixer mixed, silent;
    auto a = mixed.Start(Constant(0.1f, 1000), 1.0f, 1.5f, false);
    auto b = silent.Start(Constant(0.1f, 1000), 1.0f, 1.5f, false);
    std::vector<float> out(2 * 666, 0.0f);
    mixed.Mix(out.data(), 666);
    silent.Advance(666);
    EXPECT_EQ(mixed.IsPlaying(a), silent.IsPlaying(b));
    EXPECT_DOUBLE_EQ(mixed.Position(a), silent.Position(b));
    mixed.Mix(out.data(), 2);
    silent.Advance(2);
    EXPECT_FALSE(mixed.IsPlaying(a));
    EXPECT_FALSE(silent.IsPlaying(b));
}

TEST_F(AudioMixerTest, ManyLoudVoicesAreLimitedToFullScale) {
    for (int i = 0; i < 10; ++i) mixer.Start(Constant(0.9f, 100), 1.0f, 1.0f, false);
    for (float v : Render(50)) EXPECT_LE(std::fabs(v), 1.0f);
}

TEST_F(AudioMixerTest, WhenFullTheOldestSoundMakesRoomButMusicStays) {
    auto music = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, true, AudioBus::Music);
    auto oldest = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    for (int i = 2; i < AudioMixer::kMaxVoices; ++i) mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    auto newest = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(oldest));
    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
}

TEST_F(AudioMixerTest, EmptyClipsAndUnknownIdsAreIgnored) {
    EXPECT_EQ(mixer.Start(nullptr, 1.0f, 1.0f, false), 0u);
    EXPECT_EQ(mixer.Start(Constant(0.5f, 0), 1.0f, 1.0f, false), 0u);
    mixer.Stop(12345);
    mixer.SetVolume(12345, 0.5f);
    EXPECT_FALSE(mixer.IsPlaying(0));
    EXPECT_EQ(mixer.VoiceCount(), 0);
}

TEST_F(AudioMixerTest, VolumeChangeAppliesToAPlayingVoice) {
    auto id = mixer.Start(Constant(0.5f, 1000), 1.0f, 1.0f, false);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.5f);
    mixer.SetVolume(id, 0.2f);
    EXPECT_FLOAT_EQ(Render(1)[0], 0.1f);
}


// Ten loud sounds at once (sines of different pitches, a fight's worth of hits and shots): the
// limiter keeps every sample under its ceiling with no clipped run, and a quiet sound afterwards
// gets its full level back.
TEST_F(AudioMixerTest, TenLoudSoundsAreLimitedNotClippedAndTheGainRecovers) {
    for (int k = 0; k < 10; ++k) {
        std::vector<float> tone(AudioClip::kSampleRate / 4);
        for (std::size_t i = 0; i < tone.size(); ++i)
            tone[i] = 0.95f * std::sin(float(i) * 0.02f * float(k + 1) + float(k));
        mixer.Start(std::make_shared<const AudioClip>("tone" + std::to_string(k), 1, tone), 1.0f, 1.0f, false);
    }
    std::vector<float> loud = Render(AudioClip::kSampleRate / 4);
    float peak = 0;
    int run = 0, longestRun = 0;
    for (float v : loud) {
        peak = std::max(peak, std::fabs(v));
        run = std::fabs(v) >= 0.999f ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(peak, AudioMixer::kLimiterCeiling + 1e-6f);
    EXPECT_GT(peak, 0.5f);  // limited, not silenced
    EXPECT_EQ(longestRun, 0);
    mixer.Start(Constant(0.3f, AudioClip::kSampleRate), 1.0f, 1.0f, false);
    std::vector<float> after = Render(AudioClip::kSampleRate / 2);
    EXPECT_NEAR(after.back(), 0.3f, 0.01f);
}

}  // namespace
}  // namespace engine
