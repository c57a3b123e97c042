#include "engine/audio/AudioLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/MusicSynth.h"
#include "engine/audio/SoundSynth.h"

namespace engine {
namespace {

using test::LogCapture;

AudioClip Tiny(const std::string& name) { return AudioClip(name, 1, std::vector<float>(10, 0.5f)); }

TEST(AudioLibraryTest, RecipeRunsOnceOnFirstUse) {
    AudioLibrary lib;
    int runs = 0;
    lib.AddClip("x", [&] { ++runs; return Tiny("x"); });
    EXPECT_TRUE(lib.HasClip("x"));
    EXPECT_FALSE(lib.IsClipReady("x"));
    EXPECT_EQ(runs, 0);
    auto first = lib.Clip("x");
    auto second = lib.Clip("x");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(first, second);
    EXPECT_TRUE(lib.IsClipReady("x"));
}

TEST(AudioLibraryTest, ClipsAndMusicAreSeparateNamespaces) {
    AudioLibrary lib;
    lib.AddClip(Tiny("menu"));
    // Two channels here against one for the clip of the same name, so the channel count tells
    // which of them a lookup returned.
    lib.AddMusic(AudioClip("menu", 2, std::vector<float>(20, 0.1f)));
    EXPECT_EQ(lib.Clip("menu")->Channels(), 1);
    EXPECT_EQ(lib.Music("menu")->Channels(), 2);
}

TEST(AudioLibraryTest, UnknownNameIsNullWithOneWarningPerName) {
    LogCapture log;
    AudioLibrary lib;
    EXPECT_EQ(lib.Clip("a"), nullptr);
    EXPECT_EQ(lib.Clip("a"), nullptr);
    EXPECT_EQ(lib.Music("b"), nullptr);
    // One for "a", although it was asked for twice, and one for "b".
    EXPECT_EQ(log.Count("warning: "), 2);
}

TEST(AudioLibraryTest, AddingANameAgainReplacesIt) {
    AudioLibrary lib;
    lib.AddClip(Tiny("x"));
    lib.AddClip("x", [] { return AudioClip("x", 1, std::vector<float>(99, 0.1f)); });
    EXPECT_EQ(lib.Clip("x")->Frames(), 99u);
}

TEST(AudioLibraryTest, BackgroundPreparationRunsEveryRecipeOnce) {
    AudioLibrary lib;
    // Atomic because recipes may run on the worker while this thread uses the library.
    std::atomic<int> runs{0};
    for (int i = 0; i < 20; ++i) {
        std::string name = "c" + std::to_string(i);
        // name is captured by value because the loop variable is gone by the time the recipe runs.
        lib.AddClip(name, [&runs, name] { ++runs; return Tiny(name); });
    }
    lib.PrepareInBackground();
    // Asking while the worker is busy gets the same clip, never a second run.
    for (int i = 0; i < 20; ++i) EXPECT_NE(lib.Clip("c" + std::to_string(i)), nullptr);
    // The recipes refer to runs, a local of this test, so the worker must be finished before the
    // test returns.
    lib.WaitForPreparation();
    EXPECT_EQ(runs, 20);
    for (const std::string& name : lib.ClipNames()) EXPECT_TRUE(lib.IsClipReady(name));
}

TEST(AudioLibraryTest, SilentRegistrationGivesMusicStandInsOfTheRightLength) {
    AudioLibrary lib;
    SoundSynth::RegisterAll(lib, true);
    for (const std::string& name : MusicSynth::TrackNames()) {
        AudioLibrary::ClipPtr track = lib.TryMusic(name);  // no preparation running: made now
        ASSERT_NE(track, nullptr) << name;
        EXPECT_TRUE(track->IsSilent()) << name;
        EXPECT_TRUE(track->Samples().empty()) << name;
        // The length must match although no float samples are held.
        EXPECT_EQ(track->Frames(), MusicSynth::TrackFrames(name)) << name;
    }
    // Short clips learn their length from the recipe, the first time it is asked for.
    for (const char* name : {"coin", "hit2", "flame"}) {
        AudioLibrary::ClipPtr clip = lib.Clip(name);
        EXPECT_TRUE(clip->IsSilent()) << name;
        EXPECT_EQ(clip->Frames(), SoundSynth::MakeClip(name).Frames()) << name;
    }
    LogCapture log;
    EXPECT_EQ(lib.TryMusic("nope"), nullptr);
}

TEST(AudioLibraryTest, TryMusicNeverWaitsForTheBackgroundWorker) {
    AudioLibrary lib;
    std::atomic<bool> release{false};
    lib.AddMusic("slow", [&release] {
        while (!release) std::this_thread::yield();
        return Tiny("slow");
    });
    lib.PrepareInBackground();
    // release is still false, so a TryMusic that waited for the recipe would hang here for ever.
    EXPECT_EQ(lib.TryMusic("slow"), nullptr);  // still being made
    release = true;
    lib.WaitForPreparation();
    ASSERT_NE(lib.TryMusic("slow"), nullptr);
    EXPECT_EQ(lib.TryMusic("slow")->Name(), "slow");
}

TEST(AudioLibraryTest, AClipAskedForWhileTheWorkerHasItQueuedIsMadeThere) {
    AudioLibrary lib;
    std::atomic<bool> release{false};
    std::atomic<int> runsHere{0};
    const std::thread::id game = std::this_thread::get_id();
    // The gate comes before "b" both in order of registration and by name, so the worker meets it
    // first and "b" stays queued behind it.
    lib.AddClip("a gate", [&release] {
        while (!release) std::this_thread::yield();
        return Tiny("a gate");
    });
    lib.AddClip("b", [&runsHere, game] {
        // Counts only runs on the test's own thread; a run on the worker is expected and leaves
        // the count at 0.
        if (std::this_thread::get_id() == game) ++runsHere;
        return AudioClip("b", 2, std::vector<float>(40, 0.25f));
    });
    lib.PrepareInBackground();
    AudioLibrary::ClipPtr b = lib.Clip("b");  // the worker is stuck on the gate
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->Name(), "b");
    EXPECT_FALSE(lib.IsClipReady("b"));
    release = true;
    lib.WaitForPreparation();
    EXPECT_EQ(runsHere, 0);
    // The stand-in reads as the made clip.
    EXPECT_EQ(b->Channels(), 2);
    // 40 samples over two channels make 20 frames, so frame 19 is the last.
    EXPECT_EQ(b->Frames(), 20u);
    EXPECT_FLOAT_EQ(b->At(19, 1), 0.25f);
    EXPECT_FLOAT_EQ(b->Peak(), 0.25f);
}

TEST(AudioLibraryTest, OnlyTheLastTrackHandedOutIsKeptByTheLibrary) {
    AudioLibrary lib;
    int runsA = 0, runsB = 0;
    lib.AddMusic("a", [&runsA] { ++runsA; return Tiny("a"); });
    lib.AddMusic("b", [&runsB] { ++runsB; return Tiny("b"); });
    AudioLibrary::ClipPtr held = lib.TryMusic("a");
    ASSERT_NE(held, nullptr);
    // The returned pointer is dropped at the end of the statement, so from here only the library
    // keeps "b" alive.
    EXPECT_EQ(lib.TryMusic("b")->Name(), "b");
    EXPECT_EQ(lib.TryMusic("b")->Name(), "b");
    EXPECT_EQ(runsB, 1);                 // the last one handed out stays
    EXPECT_EQ(lib.TryMusic("a"), held);  // held by us: not made again
    EXPECT_EQ(runsA, 1);
    // Without this, the last request for "a" would be served from our copy and runsA would stay at
    // 1.
    held = nullptr;
    lib.TryMusic("b");  // let go when "a" became the last one: made again
    EXPECT_EQ(runsB, 2);
    // The request for "b" above pushed "a" out, and nobody else holds it now, so its recipe runs a
    // second time.
    lib.TryMusic("a");
    EXPECT_EQ(runsA, 2);
}

TEST(AudioLibraryTest, RegisterAllAddsEverySynthNameWithoutRenderingIt) {
    AudioLibrary lib;
    SoundSynth::RegisterAll(lib);
    for (const std::string& name : SoundSynth::ClipNames()) {
        EXPECT_TRUE(lib.HasClip(name)) << name;
        EXPECT_FALSE(lib.IsClipReady(name)) << name;
    }
    for (const std::string& name : MusicSynth::TrackNames()) EXPECT_TRUE(lib.HasMusic(name)) << name;
    // Registered but not yet rendered, the clip is made by this request.
    EXPECT_EQ(lib.Clip("coin")->Name(), "coin");
}

}  // namespace
}  // namespace engine
