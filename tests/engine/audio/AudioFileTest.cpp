/*
 * Writes clips to WAV files and loads them back, checking what survives the trip: samples,
 * channels, name and duration. Each test works in its own temporary folder, made in SetUp and
 * deleted in TearDown. Bad input and unwritable paths must give an empty result or false plus a
 * warning.
 */
#include "engine/audio/AudioFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "AudioTestSupport.h"

namespace engine {
namespace {

using test::LogCapture;

class AudioFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep tests that run at the same time from deleting each
        // other's files.
        dir = std::filesystem::temp_directory_path() /
              ("ragbrawl_audio_files_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::string Path(const std::string& file) const { return (dir / file).string(); }
    std::filesystem::path dir;
};

AudioClip Sweep(int channels, int rate, std::size_t frames) {
    std::vector<float> s;
    // Each channel gets its own frequency, so swapped or merged channels would show up in the
    // comparison.
    for (std::size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) s.push_back(0.8f * std::sin(0.01f * float(f) * float(c + 1)));
    return AudioClip("sweep", channels, s, rate);
}

TEST_F(AudioFileTest, WavRoundTripKeepsSamplesToSixteenBits) {
    for (int channels : {1, 2}) {
        AudioClip clip = Sweep(channels, 44100, 1000);
        ASSERT_TRUE(WriteWav(Path("x.wav"), clip));
        std::optional<AudioClip> back = LoadAudioFile(Path("x.wav"), "back");
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(back->Name(), "back");
        EXPECT_EQ(back->Channels(), channels);
        ASSERT_EQ(back->Frames(), clip.Frames());
        // The float samples are rounded to 16 bits on writing, so they may come back up to two
        // steps of 1/32768 away.
        for (std::size_t i = 0; i < clip.Samples().size(); ++i)
            ASSERT_NEAR(back->Samples()[i], clip.Samples()[i], 2.0f / 32768.0f) << i;
    }
}

TEST_F(AudioFileTest, ASixteenBitClipGoesToWavExactly) {
    std::vector<std::int16_t> s16;
    // The values run over the whole 16-bit range, starting at -32768. As 7919 is odd, no value
    // repeats within 65536 steps, so a shifted or lost sample cannot go unnoticed.
    for (int i = 0; i < 2000; ++i) s16.push_back(std::int16_t((i * 7919) % 65536 - 32768));
    AudioClip clip = AudioClip::FromS16("track", 2, s16);
    ASSERT_TRUE(WriteWav(Path("t.wav"), clip));
    // A 44-byte header and 2 bytes for each of 2000 samples give 4044 bytes.
    EXPECT_EQ(std::filesystem::file_size(Path("t.wav")), 44u + 2 * s16.size());
    std::optional<AudioClip> back = LoadAudioFile(Path("t.wav"), "back");
    ASSERT_TRUE(back.has_value());
    ASSERT_EQ(back->Frames(), clip.Frames());
    for (std::size_t f = 0; f < clip.Frames(); ++f)
        for (int c : {0, 1}) ASSERT_EQ(back->At(f, c), clip.At(f, c)) << "frame " << f;
}

TEST_F(AudioFileTest, OtherRatesAreConvertedKeepingTheDuration) {
    // 22050 frames at 22050 Hz last one second. Relabelled as 44100 Hz without resampling, they
    // would last only 0.5 s.
    ASSERT_TRUE(WriteWav(Path("slow.wav"), Sweep(1, 22050, 22050)));
    std::optional<AudioClip> back = LoadAudioFile(Path("slow.wav"), "slow");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->SampleRate(), 44100);
    EXPECT_NEAR(back->Duration(), 1.0, 0.01);
}

TEST_F(AudioFileTest, FailuresAreWarningsAndEmptyResults) {
    LogCapture log;
    EXPECT_FALSE(LoadAudioFile(Path("missing.wav"), "m").has_value());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load.
    std::ofstream(Path("junk.wav")) << "not a wave file";
    EXPECT_FALSE(LoadAudioFile(Path("junk.wav"), "j").has_value());
    // Compressed formats need the mixer's decoders, which need an open device.
    EXPECT_FALSE(LoadAudioFile(Path("music.ogg"), "o").has_value());
    EXPECT_FALSE(WriteWav(Path("no/such/folder/x.wav"), Sweep(1, 44100, 10)));
    EXPECT_EQ(log.Count("warning: "), 4);
    EXPECT_EQ(log.Count("error: "), 0);
}

}  // namespace
}  // namespace engine
