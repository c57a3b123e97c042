// A stored language number without a pack must not leave every text empty.
#include <gtest/gtest.h>

#include "support/RunGame.h"
#include "support/TempDir.h"

using testsupport::Lines;
using testsupport::RunGame;

// Starts the game twice on one data directory: the first run stores a language number that has no
// pack, the second shows texts. English must appear, and the stored number must stay as it was.
TEST(LanguageFallbackTest, UnknownLanguageShowsEnglishAndSaysSoOnce) {
    // One number lies above the known languages and one below zero.
    for (const char* language : {"99", "-2"}) {
        testsupport::TempDir dir;
        std::string d = dir.path().string();
        ASSERT_EQ(RunGame({"--headless", "--data-dir", d, "--run", std::string("kv set Language ") + language + " int"}).status, 0);
        auto run = RunGame({"--headless", "--data-dir", d, "--run", "text attackenemy; text back; kv get Language"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(Lines(run.out), (std::vector<std::string>{"Attack the enemy!", "Back", language}));
        std::string note = std::string("language ") + language + " has no usable texts; showing English";
        size_t first = run.err.find(note);
        EXPECT_NE(first, std::string::npos) << run.err;
        // Searching again from just past the first hit finds a repeated note.
        EXPECT_EQ(run.err.find(note, first + 1), std::string::npos) << run.err;
    }
}
