// Frame statistics over a window of the last frames, fed with known frame times.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/console/Console.h"
#include "engine/console/StatsCommands.h"
#include "engine/core/FrameStats.h"
#include "support/EngineFixture.h"

namespace {
using engine::FrameStats;

// Turns seconds into a time point of the stats clock, so frame rates come from chosen stamps
// instead of real time. The added 1000 s keeps each stamp clear of the clock's zero point, even
// for At(0).
FrameStats::Clock::time_point At(double seconds) {
    return FrameStats::Clock::time_point{} + std::chrono::duration_cast<FrameStats::Clock::duration>(
                                                 std::chrono::duration<double>(seconds + 1000.0));
}

// The 50 frames of 500 ms would lift the maximum to 500 if they still counted. They only show in
// totalFrames, which runs on past the window: 50 + 100 = 150.
TEST(FrameStatsTest, PercentilesAndRateCoverOnlyTheLastFramesOfTheWindow) {
    FrameStats stats(100);
    // 50 slow frames that drop out of the window, then 1..100 ms at 60 frames a second.
    for (int i = 0; i < 50; ++i) stats.Record(500, At(i / 60.0));
    for (int i = 1; i <= 100; ++i) stats.Record(i, At((50 + i) / 60.0));
    FrameStats::Summary s = stats.Summarize();
    EXPECT_EQ(s.frames, 100u);
    EXPECT_EQ(s.totalFrames, 150u);
    EXPECT_DOUBLE_EQ(s.maxMs, 100);
    EXPECT_DOUBLE_EQ(s.lastMs, 100);
    EXPECT_NEAR(s.p50Ms, 50.5, 0.6);
    EXPECT_NEAR(s.p99Ms, 99.5, 0.6);
    // A hundred stamps span 99 gaps of 1/60 s, so the rate has to be gaps over span. Dividing 100
    // frames by that span would give about 60.6 and miss the tolerance.
    EXPECT_NEAR(s.fps, 60, 0.01);
    ASSERT_EQ(stats.WorkMs().size(), 100u);
    EXPECT_DOUBLE_EQ(stats.WorkMs().front(), 1);  // oldest first
    EXPECT_DOUBLE_EQ(stats.WorkMs().back(), 100);
}

TEST(FrameStatsTest, NothingMeasuredBeforeTheFirstFrameAndWaitingIsNotWork) {
    FrameStats stats;
    FrameStats::Summary none = stats.Summarize();
    EXPECT_EQ(none.frames, 0u);
    // -1 marks a first frame that has not happened yet, since 0 would be a valid measurement.
    EXPECT_EQ(none.firstFrameSeconds, -1);
    EXPECT_EQ(none.fps, 0);
    stats.BeginFrame();
    stats.AddWait(3600);  // a wait longer than the frame leaves no negative work
    stats.EndFrame();
    FrameStats::Summary one = stats.Summarize();
    EXPECT_EQ(one.frames, 1u);
    EXPECT_EQ(one.maxMs, 0);
    EXPECT_GE(one.firstFrameSeconds, 0);
    EXPECT_GT(FrameStats::ResidentBytes(), 0u);
    // The two readings are taken separately, so half leaves room for them to disagree.
    EXPECT_GE(FrameStats::PeakResidentBytes(), FrameStats::ResidentBytes() / 2);
}

class StatsCommandTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The console is one instance shared by the whole process, so it is reset on both sides of
        // each test. The commands are registered with this test's engine, hence the reset comes
        // before the base class tears down.
        engine::Console::instance().Reset();
        engine::RegisterStatsCommands(eng());
    }
    void TearDown() override {
        engine::Console::instance().Reset();
        EngineTest::TearDown();
    }
};

TEST_F(StatsCommandTest, TheCommandAndTheDumpReportTheEnginesFrames) {
    for (int i = 0; i < 5; ++i) eng().Frame(1.0f / 60.0f);
    engine::Console& c = engine::Console::instance();
    nlohmann::json stats = c.Dump()["stats"];
    ASSERT_TRUE(stats.is_object()) << c.Dump().dump();
    EXPECT_EQ(stats["frames"], 5);
    for (const char* key : {"p50", "p99", "max"}) EXPECT_GE(stats["workMs"][key].get<double>(), 0) << key;
    for (const char* key : {"fps", "bodies", "objects", "components", "rssMiB", "peakRssMiB"})
        EXPECT_TRUE(stats.contains(key)) << key;
    EXPECT_GT(stats["rssMiB"].get<double>(), 0);
    // Indexing a missing key of a mutable json object inserts null, so an absent pass fails
    // is_number() instead of throwing.
    for (const char* pass : {"fixedUpdate", "update", "lateUpdate"})
        EXPECT_TRUE(stats["passes"][pass].is_number()) << pass;
    EXPECT_TRUE(c.ExecuteLine("stats").ok);
    EXPECT_NE(c.HelpText().find("stats  -  frame work time"), std::string::npos);
    EXPECT_FALSE(c.ExecuteLine("stats now").ok);
}

}  // namespace
