#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

// A ramp with a DC offset: the book must centre, scale and de-click it.
std::vector<float> Ramp() {
    std::vector<float> s(4410);
    for (std::size_t i = 0; i < s.size(); ++i) s[i] = 0.2f + 3.0f * std::sin(float(i) * 0.05f);
    return s;
}

TEST(SoundBookTest, DefinedRecipesAreNormalisedAndOneShotsFadeOut) {
    SoundSynth::Define({"test:ramp", Ramp, 0.5f});
    SoundSynth::Define({"test:loop", Ramp, 0.5f, true});
    AudioClip shot = SoundSynth::MakeClip("test:ramp");
    AudioClip loop = SoundSynth::MakeClip("test:loop");
    EXPECT_EQ(shot.Name(), "test:ramp");
    EXPECT_NEAR(shot.Peak(), 0.5f, 0.01f);
    EXPECT_NEAR(loop.Peak(), 0.5f, 0.01f);
    EXPECT_LT(std::fabs(shot.At(0, 0)), 0.01f);
    EXPECT_LT(std::fabs(shot.At(shot.Frames() - 1, 0)), 0.01f);
    // A loop keeps its ends as made: a fade would put a gap in the seam.
    EXPECT_GT(std::fabs(loop.At(loop.Frames() - 1, 0)), 0.05f);
    EXPECT_TRUE(SoundSynth::IsLoop("test:loop"));
    EXPECT_FALSE(SoundSynth::IsLoop("test:ramp"));
}

TEST(SoundBookTest, RedefiningANameReplacesItWithoutRepeatingTheName) {
    SoundSynth::Define({"test:swap", [] { return std::vector<float>(100, 1.0f); }, 0.5f});
    SoundSynth::Define({"test:swap", [] { return std::vector<float>(200, 1.0f); }, 0.5f});
    EXPECT_EQ(SoundSynth::MakeClip("test:swap").Frames(), 200u);
    const auto& names = SoundSynth::ClipNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "test:swap"), 1);
    EXPECT_TRUE(SoundSynth::MakeClip("test:nope").Empty());
}

}  // namespace
}  // namespace engine
