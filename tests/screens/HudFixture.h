#pragma once
// The gameplay scene with its HUD on a window of a chosen size: the level fixture plus input,
// the UI and a renderer that only reports its size.
#include <memory>

#include "engine/input/InputSystem.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPath.h"
#include "engine/ui/UISystem.h"
#include "gameplay/GameplayFixture.h"
#include "input/InputController.h"
#include "screens/IngameUIController.h"
#include "screens/ShopAllUI.h"

namespace hudtest {

using gameplaytest::Bot;
using gameplaytest::Level;
using gameplaytest::Mission;

class HudTest : public gameplaytest::GameplayTest {
protected:
    void SetUp() override {
        GameplayTest::SetUp();
        input_ = std::make_unique<engine::InputSystem>();
        ui_ = std::make_unique<engine::UISystem>();
        eng().AddSystem(input_.get());
        eng().AddSystem(ui_.get());
    }
    void TearDown() override {
        if (renderer_) eng().RemoveSystem(renderer_.get());
        eng().RemoveSystem(ui_.get());
        eng().RemoveSystem(input_.get());
        GameplayTest::TearDown();
        renderer_.reset();
        ui_.reset();
        input_.reset();
    }
    void Window(int w, int h) {
        renderer_ = std::make_unique<engine::Renderer>(std::make_unique<engine::NullBackend>(w, h));
        eng().AddSystem(renderer_.get());
    }
    // Two levels of one world: one ready bot, missions kill all, no booster, health above 50 %.
    gameplay::GameplayController* StartLevel(int level = 0) {
        nlohmann::json missions = {Mission(0, 0), Mission(1, 0), Mission(2, 50)};
        nlohmann::json l = Level({Bot(true, 0)}, missions);
        return Start(nlohmann::json::array({nlohmann::json::array({l, l})}), 0, level);
    }
    screens::IngameUIController* hud() { return screens::IngameUIController::instance.get(); }
    input::InputController* controls() { return hud()->stickController.get(); }
    // Clicks a widget the way the console's press does.
    void Press(const std::string& path) {
        auto found = engine::UIPath::Find(path, true);
        ASSERT_EQ(found.size(), 1u) << path;
        std::string error;
        ASSERT_TRUE(ui_->Press(found[0], &error)) << path << ": " << error;
        Frames(3);
    }
    void KillBots(gameplay::GameplayController* gc) {
        for (auto& p : gc->players)
            if (p && p->isBot) Kill(p.get());
    }

    std::unique_ptr<engine::InputSystem> input_;
    std::unique_ptr<engine::UISystem> ui_;
    std::unique_ptr<engine::Renderer> renderer_;
};

}  // namespace hudtest
