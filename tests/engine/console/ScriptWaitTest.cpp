// A seconds wait begun while time runs fails once game time has stood still for a bounded number
// of frames, instead of holding the script (and a headless run) for ever.
#include <gtest/gtest.h>

#include "engine/console/Console.h"
#include "engine/console/CoreCommands.h"
#include "engine/console/ScriptRunner.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {
using engine::ScriptRunner;

class ScriptWaitTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Console::instance().Reset();
        engine::Console::instance().SetEcho(false);
        engine::RegisterCoreCommands(eng());
        eng().AddSystem(&script_);
        eng().LoadSceneNow("a");
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Console::instance().Reset();
        engine::Console::instance().SetEcho(true);
    }
    ScriptRunner script_;
};

TEST_F(ScriptWaitTest, AWaitUnderStoppedTimeFailsAfterTheFrameLimitOnly) {
    constexpr int limit = ScriptRunner::kStalledFramesAllowed;
    struct Case {
        const char* script;
        int runningFrames;  // frames at scale 1 before the pause
        int pausedFrames;   // then frames at scale 0
        bool fails;
    } cases[] = {
        {"wait 100", 3, limit - 1, false},
        {"wait 100", 3, limit, true},
        {"wait 100", 1, limit + 50, true},
        // A frames wait ends however the clock stands.
        {"frames 1000", 3, limit + 50, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script + std::string(" paused ") + std::to_string(c.pausedFrames));
        engine::Time::SetTimeScale(1);
        script_.Load(c.script);
        Frames(c.runningFrames);
        engine::Time::SetTimeScale(0);
        Frames(c.pausedFrames);
        EXPECT_EQ(script_.failed(), c.fails) << script_.error();
        if (c.fails) {
            EXPECT_NE(script_.error().find("stood still"), std::string::npos) << script_.error();
        }
    }
}

TEST_F(ScriptWaitTest, TimeThatMovesAgainRestartsTheCount) {
    constexpr int limit = ScriptRunner::kStalledFramesAllowed;
    script_.Load("wait 1; frames 1");
    Frames(1);
    for (int pause = 0; pause < 3; ++pause) {
        engine::Time::SetTimeScale(0);
        Frames(limit - 1);
        engine::Time::SetTimeScale(1);
        Frames(1);
    }
    EXPECT_FALSE(script_.failed()) << script_.error();
    Frames(60);
    EXPECT_TRUE(script_.finished());
    EXPECT_FALSE(script_.failed());
}

}  // namespace
