#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class ParticleSystemTest : public testsupport::EngineTest {
protected:
    ParticleSystem* MakeBurst() {
        auto* ps = GameObject::Create("burst")->AddComponent<ParticleSystem>();
        ps->startLifetime = 0.2f;
        ps->lifetimeSpread = 0;
        ps->burstOnPlay = 5;
        return ps;
    }
    size_t UpdatePass() const { return engine_->passSizes().update; }
};
}  // namespace

// A faded burst leaves the frame pass (most systems of a brawl are such), and whatever gives it
// something to do again brings it back: playing, emitting, or a steady rate.
TEST_F(ParticleSystemTest, AFadedSystemRestsUntilGivenSomethingToDo) {
    ParticleSystem* ps = MakeBurst();
    Frames(1);
    const size_t withIt = UpdatePass();
    ps->Play();
    Frames(6);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(12);  // past the lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    Frames(1);
    EXPECT_TRUE(ps->resting());
    EXPECT_EQ(UpdatePass(), withIt - 1);

    struct Case {
        const char* what;
        bool playing;  // rests while playing with no steady rate, or stopped
        void (*wake)(ParticleSystem*);
        int expect;  // particles a few frames later
    };
    const Case cases[] = {
        {"Play", false, [](ParticleSystem* p) { p->Play(); }, 5},
        {"Emit", false, [](ParticleSystem* p) { p->Emit(3); }, 3},
        {"a steady rate", true, [](ParticleSystem* p) { p->SetRateOverTime(60); }, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ps->Stop(true);
        ps->SetRateOverTime(0);
        if (c.playing) ps->Play();
        Frames(16);
        ASSERT_TRUE(ps->resting());
        ASSERT_EQ(ps->particleCount(), 0);
        c.wake(ps);
        EXPECT_FALSE(ps->resting());
        Frames(5);
        EXPECT_EQ(UpdatePass(), withIt);
        EXPECT_GE(ps->particleCount(), c.expect);
        // Moving: the particles age and go, so the system really runs again.
        ps->SetRateOverTime(0);
        Frames(15);
        EXPECT_EQ(ps->particleCount(), 0);
    }
}
