/*
 * Checks that an AudioClip holding 16-bit samples answers like one holding the same values as
 * floats. Length, peak, level and single samples are compared. The other tests cover an incomplete
 * stereo frame, a clip supplied by a function, and rounding from float to 16 bits.
 */
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace engine {
namespace {

// A 16-bit clip and the float clip holding the same values.
struct Twins {
    AudioClip s16, f32;
};
Twins MakeTwins(int channels, std::size_t frames) {
    std::vector<std::int16_t> s;
    for (std::size_t i = 0; i < frames * std::size_t(channels); ++i)
        s.push_back(std::int16_t(std::lround(30000.0 * std::sin(0.013 * double(i)) * (i % 3 == 0 ? 1.0 : 0.4))));
    s.front() = -32768;  // full scale reads as -1
    std::vector<float> f;
    for (std::int16_t v : s) f.push_back(float(v) / 32768.0f);
    return {AudioClip::FromS16("s16", channels, s), AudioClip("f32", channels, f)};
}

TEST(AudioClipTest, ASixteenBitClipAnswersLikeItsFloatTwin) {
    for (int channels : {1, 2}) {
        Twins t = MakeTwins(channels, 700);
        EXPECT_TRUE(t.s16.Is16Bit());
        EXPECT_FALSE(t.f32.Is16Bit());
        EXPECT_TRUE(t.s16.Samples().empty()) << "one store, not two";
        EXPECT_EQ(t.s16.Channels(), channels);
        ASSERT_EQ(t.s16.Frames(), t.f32.Frames());
        EXPECT_DOUBLE_EQ(t.s16.Duration(), t.f32.Duration());
        // The -32768 planted by MakeTwins sets the peak: 32768 / 32768 = 1, while the sine stays
        // within 30000.
        EXPECT_FLOAT_EQ(t.s16.Peak(), 1.0f);
        EXPECT_FLOAT_EQ(t.s16.Rms(), t.f32.Rms());
        // Channel 1 is asked of the mono pair too, so both stores must answer it alike.
        for (std::size_t f = 0; f < t.f32.Frames(); ++f)
            for (int c : {0, 1}) ASSERT_EQ(t.s16.At(f, c), t.f32.At(f, c)) << channels << " channels, frame " << f;
    }
}

TEST(AudioClipTest, AStrayOddSampleInSixteenBitStereoIsDropped) {
    AudioClip clip = AudioClip::FromS16("odd", 2, {100, 200, 300});
    EXPECT_EQ(clip.Frames(), 1u);
    EXPECT_EQ(clip.Samples16().size(), 2u);
}

TEST(AudioClipTest, ADeferredSixteenBitClipReadsAsTheMadeOne) {
    auto made = std::make_shared<const AudioClip>(AudioClip::FromS16("made", 2, {16384, -16384, 8192, 0}));
    AudioClip later = AudioClip::Deferred("made", [made] { return made; });
    EXPECT_TRUE(later.Is16Bit());
    EXPECT_EQ(later.Frames(), 2u);
    // Frame 0 is (16384, -16384), so its second channel reads -16384 / 32768 = -0.5.
    EXPECT_EQ(later.At(0, 1), -0.5f);
    EXPECT_EQ(later.At(1, 0), 0.25f);
}

TEST(AudioClipTest, FloatsBecomeTheNearestSixteenBitSampleClampedToFullScale) {
    struct Case {
        float in;
        std::int16_t out;
    };
    // 1.6 / 32768 scales to 1.6 and must round to 2, where truncation would give 1. 1.0 scales to
    // 32768, one more than int16_t can hold, so it ends at 32767.
    for (Case c : {Case{0.0f, 0}, Case{0.5f, 16384}, Case{-0.5f, -16384}, Case{1.4f / 32768.0f, 1},
                   Case{1.6f / 32768.0f, 2}, Case{-1.0f, -32768}, Case{1.0f, 32767}, Case{3.0f, 32767},
                   Case{-3.0f, -32768}})
        EXPECT_EQ(AudioClip::ToS16(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace engine
