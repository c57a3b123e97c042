#include "engine/audio/MusicSynth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioMixer.h"

namespace engine {
namespace {

// The shortest track, made once: every track goes through the same sequencer.
const std::shared_ptr<const AudioClip>& Fight1() {
    static const auto track = std::make_shared<const AudioClip>(MusicSynth::MakeTrack("fight1"));
    return track;
}

TEST(MusicSynthTest, ATrackIsHeldAsSixteenBitStereoNormalisedBeforeRounding) {
    const AudioClip& track = *Fight1();
    ASSERT_TRUE(track.Is16Bit());
    EXPECT_TRUE(track.Samples().empty()) << "no float copy kept beside it";
    EXPECT_EQ(track.Channels(), 2);
    EXPECT_EQ(track.Samples16().size(), 2 * track.Frames()) << "4 bytes a frame";
    EXPECT_EQ(track.Frames(), MusicSynth::TrackFrames("fight1"));
    // Scaled to its peak on the floats: the loudest sample is 0.85 to within one 16-bit step,
    // neither clipped nor scaled twice.
    EXPECT_NEAR(track.Peak(), 0.85f, AudioClip::kS16Scale);
}

TEST(MusicSynthTest, ALoopedTrackPlaysOnAcrossItsEndWithoutAGap) {
    const auto& track = Fight1();
    const std::size_t n = track->Frames();
    AudioMixer mixer;
    mixer.Start(track, 1.0f, 1.0f, true, AudioBus::Music);
    mixer.Advance(std::int64_t(n) - 200);
    std::vector<float> out(2 * 400, 0.0f);
    mixer.Mix(out.data(), 400);
    // The track peaks under the limiter's ceiling, so the mixer gives back the samples as held:
    // the last 200 frames, then the first 200.
    for (std::size_t f = 0; f < 400; ++f) {
        std::size_t at = (n - 200 + f) % n;
        for (int c : {0, 1}) ASSERT_FLOAT_EQ(out[2 * f + std::size_t(c)], track->At(at, c)) << "frame " << f;
    }
}

}  // namespace
}  // namespace engine
