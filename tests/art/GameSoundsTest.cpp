/*
 * Renders the game's sounds and music by name and checks measurable properties of the samples:
 * level, length, loop seams, brightness, rhythm and repeatability. Rendered() keeps one copy of
 * each sound for all tests, and the repeatability tests render again to compare with it. The
 * parameterised tests take their names from the recipes and the track list, so a new sound is
 * tested without further work. The fixed list of names in EveryNameTheGameUsesExists must be
 * extended by hand.
 */
#include "art/GameArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "engine/audio/AudioFile.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

// Each clip and track is rendered once for all the checks below.
const AudioClip& Rendered(const std::string& name, bool music) {
    // A map never moves its entries, so a reference returned earlier stays valid while more sounds
    // are added.
    static std::map<std::string, AudioClip> cache;
    // The prefix keeps a clip and a track of the same name apart.
    std::string key = (music ? "music:" : "clip:") + name;
    auto it = cache.find(key);
    if (it == cache.end())
        it = cache.emplace(key, music ? MusicSynth::MakeTrack(name) : SoundSynth::MakeClip(name)).first;
    return it->second;
}

// Over every sample of both stores: tracks are 16-bit, clips float.
double Mean(const AudioClip& c) {
    double sum = 0;
    for (std::size_t f = 0; f < c.Frames(); ++f)
        for (int ch = 0; ch < c.Channels(); ++ch) sum += c.At(f, ch);
    // An empty clip gives 0 instead of a division by zero.
    return c.Frames() == 0 ? 0 : sum / double(c.Frames() * std::size_t(c.Channels()));
}

// Largest jump between neighbouring frames of one channel, optionally across the loop seam.
float LargestStep(const AudioClip& c, int channel) {
    float m = 0;
    for (std::size_t f = 1; f < c.Frames(); ++f) m = std::max(m, std::fabs(c.At(f, channel) - c.At(f - 1, channel)));
    return m;
}
// In a loop the last frame is followed by the first, so this is the jump heard at the seam.
float SeamStep(const AudioClip& c, int channel) { return std::fabs(c.At(0, channel) - c.At(c.Frames() - 1, channel)); }

// Zero crossings per second: a rough brightness measure.
double CrossingRate(const AudioClip& c) {
    // Each change of sign adds 1, measured on the first channel only. A pure 440 Hz tone crosses
    // zero twice per period and gives about 880.
    int n = 0;
    for (std::size_t f = 1; f < c.Frames(); ++f) n += (c.At(f, 0) >= 0) != (c.At(f - 1, 0) >= 0);
    return n / c.Duration();
}

// A failed ASSERT leaves only this function, and the calling test goes on with its own checks.
void ExpectSoundAudio(const AudioClip& c) {
    ASSERT_FALSE(c.Empty());
    EXPECT_TRUE(c.Is16Bit()) << "held at half the memory of floats";
    EXPECT_LE(c.Peak(), 1.0f);
    EXPECT_GT(c.Peak(), 0.3f);
    EXPECT_GT(c.Rms(), 0.02f) << "too quiet to hear over the game";
    EXPECT_LT(std::fabs(Mean(c)), 0.02) << "DC offset";
    EXPECT_EQ(c.SampleRate(), 44100);
}

class SynthClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(SynthClipTest, IsAudibleUnclippedShortAndRepeatable) {
    const AudioClip& c = Rendered(GetParam(), false);
    ExpectSoundAudio(c);
    EXPECT_EQ(c.Name(), GetParam());
    EXPECT_EQ(c.Channels(), 1);
    EXPECT_GE(c.Duration(), 0.03);
    EXPECT_LE(c.Duration(), 2.5);
    // Renders again past the cache, so equal samples show that the synthesis gives the same result
    // each time.
    EXPECT_EQ(SoundSynth::MakeClip(GetParam()).Samples16(), c.Samples16());
}

TEST_P(SynthClipTest, OneShotsEndInSilenceAndLoopsHaveNoSeam) {
    const AudioClip& c = Rendered(GetParam(), false);
    if (SoundSynth::IsLoop(GetParam())) {
        // The seam may not jump further than the clip does elsewhere, so the limit adapts to how
        // rough the sound is.
        EXPECT_LE(SeamStep(c, 0), LargestStep(c, 0));
    } else {
        EXPECT_LT(std::fabs(c.At(c.Frames() - 1, 0)), 0.01f) << "would click when it ends";
    }
}

std::vector<std::string> GameClipNames() {
    std::vector<std::string> names;
    for (const auto& recipe : art::GameClipRecipes()) names.push_back(recipe.name);
    return names;
}

// The clip name becomes the test's suffix, where only letters, digits and underscores are allowed;
// new clip names must keep to that.
INSTANTIATE_TEST_SUITE_P(AllClips, SynthClipTest, ::testing::ValuesIn(GameClipNames()),
                         [](const auto& param) { return param.param; });

class MusicTrackTest : public ::testing::TestWithParam<std::string> {};

TEST_P(MusicTrackTest, IsAStereoLoopOfPlausibleLength) {
    const AudioClip& c = Rendered(GetParam(), true);
    ExpectSoundAudio(c);
    EXPECT_EQ(c.Channels(), 2);
    EXPECT_TRUE(c.Is16Bit()) << "a track held as floats takes twice the memory";
    EXPECT_GE(c.Duration(), 20.0);
    EXPECT_LE(c.Duration(), 40.0);
    // A silent device's stand-in lasts exactly as long, without rendering.
    EXPECT_EQ(MusicSynth::TrackFrames(GetParam()), c.Frames());
    // Both sides are checked, since a click in just one of them would be heard as well.
    for (int ch : {0, 1}) EXPECT_LE(SeamStep(c, ch), LargestStep(c, ch));
    // Not mono in disguise: pans and echoes make the sides differ.
    double diff = 0;
    // A track with two equal sides would sum to exactly 0.
    for (std::size_t f = 0; f < c.Frames(); ++f) diff += std::fabs(c.At(f, 0) - c.At(f, 1));
    EXPECT_GT(diff / double(c.Frames()), 0.005);
}

TEST_P(MusicTrackTest, HasABeat) {
    // Loudness in 10 ms windows swings between hits and gaps; a pad or a drone would not.
    const AudioClip& c = Rendered(GetParam(), true);
    std::vector<double> windows;
    // 441 frames are 10 ms at the 44100 Hz that ExpectSoundAudio checks. A track of 20 s gives
    // 2000 windows, and an incomplete one at the end is dropped.
    const std::size_t w = 441;
    for (std::size_t f = 0; f + w <= c.Frames(); f += w) {
        double e = 0;
        for (std::size_t i = f; i < f + w; ++i) e += double(c.At(i, 0)) * c.At(i, 0);
        windows.push_back(e);
    }
    std::sort(windows.begin(), windows.end());
    // The 10th and 90th percentiles are used instead of the extremes, so one silent or one very
    // loud window decides nothing. Of 2000 sorted windows these are numbers 200 and 1800.
    double quiet = windows[windows.size() / 10], loud = windows[windows.size() * 9 / 10];
    // The windows hold energy, so a factor of 4 means about twice the amplitude. The strict
    // comparison also fails a silent track, where both sides are 0.
    EXPECT_GT(loud, 4.0 * quiet);
}

INSTANTIATE_TEST_SUITE_P(AllTracks, MusicTrackTest, ::testing::ValuesIn(MusicSynth::TrackNames()),
                         [](const auto& param) { return param.param; });

TEST(GameSoundsTest, EveryNameTheGameUsesExists) {
    const std::vector<std::string> clips = {
        "hit1", "hit2", "hit3", "hit4", "heavyhit", "whoosh", "whoosh2", "whoosh3", "jump", "land",
        "scream", "death", "gunshot", "shotgun", "laser", "rocket", "flame", "explosion", "freeze",
        "clang", "bow", "zap", "pickup", "slash", "repulsor", "web", "spikehit", "laserwarm", "fireburst",
        "sizzle", "splash", "step", "creak", "click", "button", "coin", "buy",
        "nomoney", "unlock", "reward", "spintick", "win", "lose", "beep", "go"};
    const std::vector<std::string> names = GameClipNames();
    for (const std::string& n : clips) EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // The loop above finds each listed name among the recipes; equal sizes then catch a recipe
    // that is not in the list.
    EXPECT_EQ(names.size(), clips.size()) << "update the list at the top of GameSounds.cpp too";
    const auto& tracks = MusicSynth::TrackNames();
    // The order of the tracks is compared too, not just their names.
    EXPECT_EQ(tracks, (std::vector<std::string>{"menu", "fight1", "fight2", "endless"}));
}

TEST(GameSoundsTest, VariantsDifferFromEachOther) {
    // Every pair within a group is compared: the four hits alone make six pairs.
    for (const auto& group : std::vector<std::vector<std::string>>{
             {"hit1", "hit2", "hit3", "hit4"}, {"whoosh", "whoosh2", "whoosh3"}, {"gunshot", "shotgun"}})
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                EXPECT_NE(Rendered(group[i], false).Samples16(), Rendered(group[j], false).Samples16())
                    << group[i] << " vs " << group[j];
}

TEST(GameSoundsTest, ThudsAreDarkerThanChimes) {
    // darkest ends up as the highest rate among the thuds and brightest as the lowest among the
    // chimes, so the two groups may not overlap at all. The start values give way to the first
    // clip measured.
    double darkest = 0, brightest = 1e9;
    for (const char* n : {"heavyhit", "land", "explosion"}) darkest = std::max(darkest, CrossingRate(Rendered(n, false)));
    for (const char* n : {"coin", "freeze", "unlock", "reward", "click"})
        brightest = std::min(brightest, CrossingRate(Rendered(n, false)));
    EXPECT_LT(darkest, brightest);
}

TEST(GameSoundsTest, MusicIsRepeatable) {
    // One track is enough: every track goes through the same sequencer with its own seed.
    EXPECT_EQ(MusicSynth::MakeTrack("fight2").Samples16(), Rendered("fight2", true).Samples16());
}

// An unknown name is answered with an empty clip, which callers can test with Empty().
TEST(GameSoundsTest, UnknownNamesGiveEmptyClips) {
    EXPECT_TRUE(SoundSynth::MakeClip("nope").Empty());
    EXPECT_TRUE(MusicSynth::MakeTrack("nope").Empty());
}

// Set RAGBRAWL_AUDIO_DUMP to a folder to get every clip and track as WAV files to listen to or
// measure (sox x.wav -n stat).
TEST(GameSoundsTest, DumpToWavFiles) {
    const char* dir = std::getenv("RAGBRAWL_AUDIO_DUMP");
    // Without the variable the test counts as skipped, so normal runs write no files.
    if (!dir) GTEST_SKIP() << "RAGBRAWL_AUDIO_DUMP not set";
    for (const std::string& n : GameClipNames())
        EXPECT_TRUE(WriteWav(std::string(dir) + "/" + n + ".wav", Rendered(n, false)));
    // The music_ prefix keeps a track from overwriting a clip of the same name.
    for (const std::string& n : MusicSynth::TrackNames())
        EXPECT_TRUE(WriteWav(std::string(dir) + "/music_" + n + ".wav", Rendered(n, true)));
}

}  // namespace
}  // namespace engine
