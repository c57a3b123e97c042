/*
 * Starts tweens with Begin on fresh objects, advances the engine with RunFor and reads back the
 * transform or the tint. Swatch gives the alpha and colour tweens something to write to. Runs to
 * the end last a little longer than the tween, so the end value can be compared exactly, while
 * midway values get a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tintable.h"
#include "engine/core/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {
class Swatch : public Component, public Tintable {
public:
    Color colour = Color::white();
    Color tint() const override { return colour; }
    void SetTint(Color c) override { colour = c; }
};

using TweenTest = testsupport::EngineTest;
}  // namespace

TEST_F(TweenTest, PositionTweenReachesItsTargetAndReportsOnce) {
    GameObject* go = GameObject::Create("t");
    int finished = 0;
    auto* tw = TweenPosition::Begin(go, 1.0f, {10, 0, 0});
    tw->onFinished.Add([&] { ++finished; });
    RunFor(0.5f);
    EXPECT_NEAR(go->transform()->localPosition.x, 5, 0.2);
    // 0.5 + 0.6 s passes the 1 s duration, so x has to stop at 10 instead of running on to 11.
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition.x, 10);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(tw->enabled());
    // Backward from the end returns to the start.
    tw->PlayReverse();
    RunFor(1.1f);
    EXPECT_FLOAT_EQ(go->transform()->localPosition.x, 0);
    EXPECT_EQ(finished, 2);
}

TEST_F(TweenTest, UnscaledTweenRunsWhilePausedAndScaledOneWaits) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* ta = TweenScale::Begin(a, 0.5f, {2, 2, 2});
    ta->ignoreTimeScale = true;
    TweenRotation::Begin(b, 0.5f, 90);
    Time::SetTimeScale(0);
    RunFor(0.6f);
    EXPECT_FLOAT_EQ(a->transform()->localScale.x, 2);
    EXPECT_FLOAT_EQ(b->transform()->localRotation, 0);
}

TEST_F(TweenTest, AlphaAndColourDriveTintables) {
    GameObject* go = GameObject::Create("s");
    auto* sw = go->AddComponent<Swatch>();
    TweenAlpha::Begin(go, 0.2f, 0.0f);
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(sw->colour.a, 0);
    auto* tc = TweenColor::Begin(go, 0.2f, Color::red());
    tc->method = Ease::EaseInOut;
    RunFor(0.25f);
    EXPECT_EQ(sw->colour, Color::red());
    tc->ResetToBeginning();
    // Red has g = 0, so a 1 here shows that the tween began from white and that the reset writes
    // the start value with no frame run in between.
    EXPECT_FLOAT_EQ(sw->colour.g, 1);
}

TEST_F(TweenTest, PingPongKeepsGoingBetweenEnds) {
    GameObject* go = GameObject::Create("p");
    auto* tw = TweenPosition::Begin(go, 0.5f, {1, 0, 0});
    tw->style = TweenStyle::PingPong;
    RunFor(0.75f);
    // The way out takes 0.5 s and ends at 1; the other 0.25 s brings it halfway back to 0.5.
    EXPECT_NEAR(go->transform()->localPosition.x, 0.5f, 0.05f);
    EXPECT_FALSE(tw->forward());
    EXPECT_TRUE(tw->enabled());
}
