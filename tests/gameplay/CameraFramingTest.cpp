// The follow camera on a wide arena: every fighter of the fight ends up inside the view with a
// margin, the view stays inside the arena's side walls, and a far idle bot does not pull it away.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "fighters/Stickman.h"
#include "gameplay/CameraFollow.h"

namespace {
using namespace engine;
using gameplay::CameraFollow;

constexpr float kFrame = 1.0f / 60.0f;
// Wider than any shipped layout and only 30 units tall, like them.
constexpr float kMinX = -80, kMaxX = 80, kMinY = -6, kMaxY = 24;

struct Fighter {
    float x, y;
    bool bot;
    // False marks a fighter that the view must leave out; such a case also caps the view's width
    // at 100 units.
    bool inFight;  // must be in view
};

struct Case {
    const char* name;
    int windowW, windowH;
    std::vector<Fighter> fighters;
};

class CameraFramingTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        engine_ = std::make_unique<Engine>();
        renderer_ = std::make_unique<Renderer>(std::make_unique<NullBackend>(GetParam().windowW, GetParam().windowH));
        engine_->AddSystem(renderer_.get());
    }
    void TearDown() override {
        // The engine holds a raw pointer to the renderer from AddSystem, so it goes first. The
        // members' own reverse destruction order would free the renderer before the engine.
        engine_.reset();
        renderer_.reset();
    }
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<Renderer> renderer_;
};

TEST_P(CameraFramingTest, FightersOfTheFightStayInViewInsideTheArena) {
    const Case& c = GetParam();
    GameObject* cam = GameObject::Create("cam");
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 15;
    auto* follow = cam->AddComponent<CameraFollow>();
    follow->SetBounds(kMinX, kMaxX, kMinY, kMaxY);
    follow->allowFollow = true;
    for (size_t i = 0; i < c.fighters.size(); ++i) {
        GameObject* hip = GameObject::Create("hip" + std::to_string(i));
        hip->transform()->localPosition = {c.fighters[i].x, c.fighters[i].y, 0};
        auto* s = GameObject::Create("fighter" + std::to_string(i))->AddComponent<fighters::Stickman>();
        s->hip = hip->transform();
        s->isBot = c.fighters[i].bot;
        s->currentHealth = 100;
        follow->listPlayers.push_back(s);
    }
    // Three seconds of frames let the smoothed camera settle; the 0.05 slack below absorbs what is
    // left of the approach.
    for (int i = 0; i < 180; ++i) engine_->Frame(kFrame);

    float halfH = camera->orthographicSize, halfW = halfH * camera->aspect();
    Vector3 at = cam->transform()->localPosition;
    for (const Fighter& f : c.fighters) {
        if (!f.inFight) continue;
        EXPECT_GE(f.x, at.x - halfW + follow->viewMargin - 0.05f) << "x " << f.x;
        EXPECT_LE(f.x, at.x + halfW - follow->viewMargin + 0.05f) << "x " << f.x;
        EXPECT_GE(f.y, at.y - halfH + follow->viewMargin - 0.05f) << "y " << f.y;
        EXPECT_LE(f.y, at.y + halfH - follow->viewMargin + 0.05f) << "y " << f.y;
    }
    EXPECT_GE(at.x - halfW, kMinX - 0.01f);
    EXPECT_LE(at.x + halfW, kMaxX + 0.01f);
    // Just the bottom edge is checked, because the view may have to be taller than the arena.
    // Fighters at x -30 and 30 need a half width above 30, which at 1280 by 720 means a half
    // height above 16.9, so more than the arena's 30 units in total.
    EXPECT_GE(at.y - halfH, kMinY - 0.01f) << "never below the floor's bound";
    // Framing the far bot as well would need a view of more than 100 units across.
    for (const Fighter& f : c.fighters) {
        if (!f.inFight) {
            EXPECT_LT(halfW * 2, 100) << "the idle bot at " << f.x << " pulled the view out";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    WideArena, CameraFramingTest,
    ::testing::Values(
        Case{"SpreadAcrossTheMiddle", 1280, 720, {{-30, 0, false, true}, {30, 0, true, true}}},
        Case{"SpreadOnAFourByThreeWindow", 1024, 768, {{-30, 0, false, true}, {25, 2, true, true}}},
        Case{"PlayerAtTheLeftWallWithAnEnemyOnAPlatform",
             1280, 720, {{-74, 0, false, true}, {-35, 14, true, true}}},
        Case{"ThreeEnemiesAroundThePlayer", 1680, 720,
             {{10, 0, false, true}, {-28, 0, true, true}, {40, 3, true, true}, {50, 12, true, true}}},
        Case{"AFarIdleBotIsLeftOut", 1280, 720, {{-60, 0, false, true}, {-40, 0, true, true}, {70, 0, true, false}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
