#pragma once
// A small arena for the weapon, bullet and bot tests: a fresh engine and physics world, the
// game's assets, a floor tagged "Ground", and fighters built from the real fighter template.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/FighterPhysics.h"
#include "fighters/WeaponLibrary.h"

namespace weapontest {

inline constexpr float kFrame = 1.0f / 60.0f;

class Arena : public ::testing::Test {
protected:
    void SetUp() override {
        if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
        if (fighters::WeaponLibrary::instance().pool().empty()) fighters::WeaponLibrary::instance().Reload();
        engine::Random::InitState(7);
        engine_ = std::make_unique<engine::Engine>();
        world_ = std::make_unique<engine::PhysicsWorld>(*engine_);
        fighters::UseFighterPhysics(*world_);
        Floor();
    }
    void TearDown() override {
        world_.reset();
        engine_.reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Runs until the condition holds or the time is up; true when it held.
    template <typename F> bool RunUntil(float seconds, F condition) {
        int n = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < n; ++i) {
            if (condition()) return true;
            engine_->Frame(kFrame);
        }
        return condition();
    }

    engine::GameObject* Block(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                              const std::string& tag = "Ground") {
        auto* go = engine::GameObject::Create(name);
        go->tag = tag;
        go->layer = engine::Layers::NameToLayer("Ground");
        go->transform()->localPosition = center;
        go->AddComponent<engine::BoxCollider>()->size = size;
        return go;
    }
    // The floor's top is y = 0, from x = -40 to 40, with walls at both ends.
    void Floor() {
        Block("ground", {0, -1, 0}, {80, 2, 1});
        Block("wall left", {-41, 10, 0}, {2, 24, 1});
        Block("wall right", {41, 10, 0}, {2, 24, 1});
    }
    fighters::Stickman* Fighter(float x, int team, int health = 100) {
        fighters::Stickman* s = fighters::StickmanBuilder::Build(fighters::FighterTemplate::Default(), {x, 0, 0});
        s->allyFlag = team;
        s->isBot = team != 0;
        s->maxHealth = health;
        s->currentHealth = health;
        return s;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> world_;
};

}  // namespace weapontest
