/*
 * Feeds an AudioMixer clips with known samples and compares what comes out, in level, timing and
 * voice state, with values worked out by hand. A test starts voices, moves time on with Mix or the
 * soundless Advance, then reads the buffer or asks about the ids that Start returned. Buffers hold
 * left and right in turn, so frame f sits at 2 * f and 2 * f + 1. The fixture brings a new mixer
 * to every test; tests that compare mixers or need one per case make their own.
 */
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
    static std::vector<float> Mixed(AudioMixer& m, int frames) {
        std::vector<float> out(std::size_t(frames) * 2, 0.0f);
        m.Mix(out.data(), frames);
        return out;
    }
    AudioMixer mixer;
};

TEST_F(AudioMixerTest, MonoVoiceReachesBothChannelsScaledByVoiceBusAndMaster) {
    mixer.SetMasterVolume(0.5f);
    mixer.SetBusVolume(AudioBus::Music, 0.5f);
    mixer.Start(Constant(0.8f, 1000), 0.5f, 1.0f, false, AudioBus::Music);
    std::vector<float> out = Render(10);
    // The volumes multiply: 0.8 * 0.5 * 0.5 * 0.5 = 0.1. The loop walks left and right samples
    // alike, so a voice heard on one side fails.
    for (float v : out) EXPECT_NEAR(v, 0.8f * 0.5f * 0.5f * 0.5f, 1e-6f);
}

TEST_F(AudioMixerTest, StereoClipKeepsItsChannelsApart) {
    std::vector<float> lr;
    // Interleaved pairs: 200 values make 100 stereo frames. The opposite signs show up a swap or a
    // blend of the channels.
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
    // A 1000-frame clip read at pitch 2 lasts 500 output frames, at pitch 0.5 it lasts 2000. The
    // 4000-frame buffer outlasts the slowest case, so the voice must have ended by then.
    for (Case c : {Case{1.0f, 1000}, Case{2.0f, 500}, Case{0.5f, 2000}}) {
        AudioMixer m;
        auto id = m.Start(Constant(0.5f, 1000), 1.0f, c.pitch, false);
        std::vector<float> out(2 * 4000, 0.0f);
        m.Mix(out.data(), 4000);
        EXPECT_FALSE(m.IsPlaying(id));
        int sounding = 0;
        // Half the clip's level of 0.5 separates sounding frames from silence; the check below
        // allows one frame either way at the end.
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
    // At frame 50 both voices sound, 0.5 + 0.25 = 0.75. By frame 340 the one-shot is long over and
    // the loop's 0.25 is left alone.
    EXPECT_FLOAT_EQ(out[2 * 50], 0.75f);
    EXPECT_FLOAT_EQ(out[2 * 340], 0.25f);  // the loop is still sounding long after one run
    // 350 frames through a 100-frame loop are three full runs and 50 frames. Position counts
    // within the current run, in seconds.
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
        // At 0.01 a frame at most, the fall from 0.5 needs 50 frames or more; the 1000 rendered
        // give it time to reach exact zero.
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
    // At pitch 1.5 the clip runs out after 1000 / 1.5 = 666.7 frames. After 666 both mixers stand
    // at source frame 999, just short of the end, and two more carry them past it, so a difference
    // of rounding between Mix and Advance would show here.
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

TEST_F(AudioMixerTest, ASilentStandInKeepsTheTimeOfTheRealClipAndSoundsOfNothing) {
    auto real = Constant(0.5f, 1000);
    auto standIn = std::make_shared<const AudioClip>(AudioClip::Silent("quiet", 1, 1000));
    EXPECT_TRUE(standIn->IsSilent());
    EXPECT_FALSE(standIn->Empty());
    EXPECT_DOUBLE_EQ(standIn->Duration(), real->Duration());
    auto a = mixer.Start(real, 1.0f, 1.0f, false);
    auto b = mixer.Start(standIn, 1.0f, 1.0f, false);
    mixer.Advance(600);
    EXPECT_DOUBLE_EQ(mixer.Position(a), mixer.Position(b));
    mixer.Stop(a);
    Render(300);
    EXPECT_TRUE(mixer.IsPlaying(b));
    Render(200);
    EXPECT_FALSE(mixer.IsPlaying(b));  // ends when the real clip would
    // Mixed by a real device it adds nothing.
    AudioMixer quiet;
    quiet.Start(standIn, 1.0f, 1.0f, true);
    for (float v : std::vector<float>(Mixed(quiet, 400))) EXPECT_EQ(v, 0.0f);
}

TEST_F(AudioMixerTest, ManyLoudVoicesAreLimitedToFullScale) {
    // Unlimited, the ten voices would add up to 9.0.
    for (int i = 0; i < 10; ++i) mixer.Start(Constant(0.9f, 100), 1.0f, 1.0f, false);
    for (float v : Render(50)) EXPECT_LE(std::fabs(v), 1.0f);
}

TEST_F(AudioMixerTest, WhenFullTheOldestSoundMakesRoomButMusicStays) {
    auto music = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, true, AudioBus::Music);
    auto oldest = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    // Counts from 2 because the music and the oldest one-shot already hold two places. The mixer
    // is then exactly full, and the next Start has to evict a voice.
    for (int i = 2; i < AudioMixer::kMaxVoices; ++i) mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    auto newest = mixer.Start(Constant(0.1f, 1000), 1.0f, 1.0f, false);
    // The music started before the voice that gives way, so age alone does not decide who goes.
    EXPECT_TRUE(mixer.IsPlaying(music));
    EXPECT_FALSE(mixer.IsPlaying(oldest));
    EXPECT_TRUE(mixer.IsPlaying(newest));
    EXPECT_EQ(mixer.VoiceCount(), AudioMixer::kMaxVoices);
}

TEST_F(AudioMixerTest, EmptyClipsAndUnknownIdsAreIgnored) {
    // Start answers 0 when there is nothing to play, and IsPlaying(0) is false, so a caller can
    // keep that id without a special case.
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
    // The new level must be there on the very next frame, 0.5 * 0.2 = 0.1; unlike Stop, a volume
    // change has no ramp to wait for.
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
        // Counts neighbouring values at full scale across the interleaved buffer. Clipping would
        // leave flat tops and so a run; a single hit already fails the test.
        run = std::fabs(v) >= 0.999f ? run + 1 : 0;
        longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(peak, AudioMixer::kLimiterCeiling + 1e-6f);
    EXPECT_GT(peak, 0.5f);  // limited, not silenced
    EXPECT_EQ(longestRun, 0);
    // The tones are as long as the buffer just rendered, so they have run out and this sound plays
    // alone. It lasts a second, so it is still going when its last sample is read at half a
    // second.
    mixer.Start(Constant(0.3f, AudioClip::kSampleRate), 1.0f, 1.0f, false);
    std::vector<float> after = Render(AudioClip::kSampleRate / 2);
    EXPECT_NEAR(after.back(), 0.3f, 0.01f);
}

// Music is held as 16-bit samples: it must sound exactly as its float twin (the scale is a
// power of two, so the twin holds the very same values), mono or stereo, at any pitch, looped
// across its end or running out, and through a stop.
TEST_F(AudioMixerTest, ASixteenBitClipMixesExactlyLikeItsFloatTwin) {
    struct Case {
        int channels;
        float pitch;
        bool loop;
        bool stopMidway;
    };
    // Clips are 300 frames and 1000 are mixed. Pitch 0.61 covers 610 source frames and wraps
    // twice, 1.37 wraps four times, and the one-shot at 2.5 ends after 120. The stopped case has
    // wrapped once, at 0.83 * 500 = 415, before its fade.
    for (Case c : {Case{1, 1.0f, false, false}, Case{2, 1.0f, true, false}, Case{1, 0.61f, true, false},
                   Case{2, 1.37f, true, false}, Case{2, 2.5f, false, false}, Case{2, 0.83f, true, true}}) {
        std::vector<std::int16_t> s16;
        // The largest value possible is 29500, which fits 16 bits. The alternating offset sets
        // neighbouring samples about 3000 apart, and in stereo sets the channels apart, so reading
        // a wrong neighbour or channel changes the result.
        for (int i = 0; i < 300 * c.channels; ++i)
            s16.push_back(std::int16_t(std::lround(28000.0 * std::sin(0.07 * i) + (i % 2 ? 1500 : -1500))));
        std::vector<float> f32;
        for (std::int16_t v : s16) f32.push_back(float(v) / 32768.0f);
        AudioMixer a, b;
        auto ia = a.Start(std::make_shared<const AudioClip>(AudioClip::FromS16("s16", c.channels, s16)), 0.7f,
                          c.pitch, c.loop, AudioBus::Music);
        auto ib = b.Start(std::make_shared<const AudioClip>("f32", c.channels, f32), 0.7f, c.pitch, c.loop,
                          AudioBus::Music);
        std::vector<float> outA = Mixed(a, 500), outB = Mixed(b, 500);
        if (c.stopMidway) a.Stop(ia), b.Stop(ib);
        for (float v : Mixed(a, 500)) outA.push_back(v);
        for (float v : Mixed(b, 500)) outB.push_back(v);
        std::string label = std::to_string(c.channels) + " channels, pitch " + std::to_string(c.pitch) +
                            (c.loop ? ", looped" : "") + (c.stopMidway ? ", stopped" : "");
        EXPECT_EQ(a.IsPlaying(ia), b.IsPlaying(ib)) << label;
        EXPECT_DOUBLE_EQ(a.Position(ia), b.Position(ib)) << label;
        // Two silent mixers would also match. Frame 100 comes before the shortest case ends at
        // 120, so there must be sound here.
        EXPECT_GT(std::fabs(outA[2 * 100]) + std::fabs(outA[2 * 100 + 1]), 0.0f) << label;
        ASSERT_EQ(outA.size(), outB.size());
        for (std::size_t i = 0; i < outA.size(); ++i) ASSERT_EQ(outA[i], outB[i]) << label << ", sample " << i;
    }
}

}  // namespace
}  // namespace engine
