#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Host : public Component {};

class TimedCallsTest : public testsupport::EngineTest {
protected:
    Host* host() {
        if (!host_) host_ = GameObject::Create("host")->AddComponent<Host>();
        return host_;
    }
    Host* host_ = nullptr;
};

Routine CountFrames(int& counter) {
    for (;;) {
        ++counter;
        co_await NextFrame();
    }
}

Routine Sequence(std::vector<std::string>& log, bool& gate) {
    log.push_back("start");
    co_await WaitForSeconds(1);
    log.push_back("scaled");
    co_await WaitForSecondsRealtime(1);
    log.push_back("real");
    co_await WaitUntil([&] { return gate; });
    log.push_back("gate");
    co_await WaitForFixedUpdate();
    log.push_back("fixed");
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child");
    co_await WaitForSeconds(0.5f);
    log.push_back("child done");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent");
    co_await Child(log);
    log.push_back("parent done");
}
}  // namespace

TEST_F(TimedCallsTest, InvokeRunsOnScaledTimeAndStandsStillAtScaleZero) {
    int calls = 0;
    host()->Invoke("Tick", 0.5f, [&] { ++calls; });
    EXPECT_TRUE(host()->IsInvoking("Tick"));
    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    RunFor(0.6f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host()->IsInvoking("Tick"));
}

TEST_F(TimedCallsTest, RepeatingCallsAndCancelByNameOrAll) {
    int a = 0, b = 0;
    host()->InvokeRepeating("A", 0, 0.25f, [&] { ++a; });
    host()->InvokeRepeating("B", 0, 0.25f, [&] { ++b; });
    RunFor(1.01f);
    EXPECT_EQ(a, 5);  // at 0, 0.25, 0.5, 0.75, 1.0
    host()->CancelInvoke("A");
    EXPECT_FALSE(host()->IsInvoking("A"));
    EXPECT_TRUE(host()->IsInvoking("B"));
    RunFor(0.5f);
    EXPECT_EQ(a, 5);
    host()->CancelInvoke();
    EXPECT_FALSE(host()->IsInvoking());
}

TEST_F(TimedCallsTest, InvokeDiesWithItsOwner) {
    int calls = 0;
    host()->Invoke("Later", 0.5f, [&] { ++calls; });
    Destroy(host()->gameObject());
    RunFor(1);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimedCallsTest, RoutineWaitsForEachKindInTurn) {
    std::vector<std::string> log;
    bool gate = false;
    host()->StartCoroutine(Sequence(log, gate));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));  // runs up to its first wait at once
    Time::SetTimeScale(0);
    RunFor(2);
    EXPECT_EQ(log.size(), 1u);  // scaled wait stands still
    Time::SetTimeScale(1);
    RunFor(1.05f);
    EXPECT_EQ(log.back(), "scaled");
    Time::SetTimeScale(0);
    RunFor(1.05f);  // real time passes while paused
    EXPECT_EQ(log.back(), "real");
    Time::SetTimeScale(1);
    Frames(3);
    EXPECT_EQ(log.back(), "real");
    gate = true;
    Frames(1);
    EXPECT_EQ(log.back(), "gate");
    RunFor(0.1f);
    EXPECT_EQ(log.back(), "fixed");
    EXPECT_EQ(eng().routines.count(), 0u);
}

TEST_F(TimedCallsTest, AwaitingARoutineRunsItFirst) {
    std::vector<std::string> log;
    host()->StartCoroutine(Parent(log));
    RunFor(0.6f);
    EXPECT_EQ(log, (std::vector<std::string>{"parent", "child", "child done", "parent done"}));
}

TEST_F(TimedCallsTest, RoutinesStopByHandleAllOrWithTheirOwner) {
    int a = 0, b = 0;
    RoutineHandle ha = host()->StartCoroutine(CountFrames(a));
    host()->StartCoroutine(CountFrames(b));
    Frames(2);
    host()->StopCoroutine(ha);
    Frames(2);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(b, 5);
    host()->StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(b, 5);

    int c = 0;
    host()->StartCoroutine(CountFrames(c));
    host()->gameObject()->SetActive(false);  // an inactive object's routines end
    Frames(2);
    EXPECT_EQ(c, 1);
    host()->gameObject()->SetActive(true);
    host()->StartCoroutine(CountFrames(c));
    Destroy(host()->gameObject());
    Frames(3);
    EXPECT_EQ(c, 3);  // start, then the frame of destruction
    EXPECT_EQ(eng().routines.count(), 0u);
}

namespace {
// Notes when the routine's frame (and so this local) is destroyed.
struct Goes {
    std::vector<std::string>* log;
    std::string name;
    ~Goes() { log->push_back(name + " gone"); }
};

// Counts frames for `frames` frames, or stops `victim` in its first resume when one is given.
Routine Lives(std::vector<std::string>& log, std::string name, int frames, int& resumes, RoutineRunner* runner = nullptr,
              RoutineHandle* victim = nullptr) {
    Goes g{&log, name};
    if (runner && victim) runner->Stop(*victim);
    for (int i = 0; i < frames; ++i) {
        ++resumes;
        co_await NextFrame();
    }
}
}  // namespace

// Many short routines end among long ones, pass after pass: each frame goes in the pass it ended
// (or was stopped) in, while the long ones keep running in the order they started.
TEST_F(TimedCallsTest, RoutinesThatEndLetGoOfTheirFramesInThePassTheyEnded) {
    std::vector<std::string> log;
    std::vector<int> resumes(40, 0);
    for (int i = 0; i < 40; ++i)
        host()->StartCoroutine(Lives(log, "r" + std::to_string(i), i % 4 == 0 ? 1000 : 1 + i % 7, resumes[i]));
    for (int frame = 1; frame <= 8; ++frame) {
        log.clear();
        Frames(1);
        for (int i = 0; i < 40; ++i) {
            int length = i % 4 == 0 ? 1000 : 1 + i % 7;
            bool endsNow = length == frame;  // its last resume was this frame
            bool saysGone = std::find(log.begin(), log.end(), "r" + std::to_string(i) + " gone") != log.end();
            EXPECT_EQ(saysGone, endsNow) << "r" << i << " in frame " << frame;
            EXPECT_EQ(resumes[i], std::min(frame + 1, length)) << "r" << i << " in frame " << frame;
        }
    }
    EXPECT_EQ(eng().routines.count(), 10u);

    // Stopped from inside a pass: its frame waits for the pass to end, then goes.
    int a = 0, b = 0;
    RoutineHandle victim = host()->StartCoroutine(Lives(log, "victim", 1000, a));
    log.clear();
    host()->StartCoroutine(Routine([](RoutineRunner& runner, RoutineHandle& v, std::vector<std::string>& l, int& n) -> Routine {
        co_await NextFrame();
        co_await Lives(l, "stopper", 1, n, &runner, &v);
    }(eng().routines, victim, log, b)));
    Frames(1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "victim gone"), 1);
    EXPECT_EQ(eng().routines.count(), 11u);  // the stopper waits a frame more
    eng().routines.Clear();  // the frames write to this test's locals as they go
}

TEST_F(TimedCallsTest, FixedStepsFollowScaledTime) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    Time::SetFixedDeltaTime(0.02f);
    RunFor(1.0f);
    EXPECT_NEAR(c->steps, 50, 1);
    Time::SetTimeScale(0);
    int before = c->steps;
    RunFor(1.0f);
    EXPECT_EQ(c->steps, before);
    Time::SetTimeScale(0.5f);
    RunFor(1.0f);
    EXPECT_NEAR(c->steps - before, 25, 1);
}
