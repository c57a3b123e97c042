#pragma once
// The real fighter template in a real physics world: an engine stepped at the game's physics
// rate (one step per 1/60 s frame), a floor on the "Ground" layer and fighters built the way
// the level's fighter factory builds them.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/FighterPhysics.h"
#include "fighters/StickmanMaintainHeight.h"
#include "fighters/StickmanMovement.h"

namespace fightertest {

inline constexpr float kFrame = 1.0f / 60.0f;

inline const fighters::FighterTemplate& Template() {
    static const fighters::FighterTemplate t = [] {
        std::ifstream in(std::string(RAGBRAWL_SOURCE_ASSETS) + "/templates/fighter.json");
        nlohmann::json j;
        in >> j;
        return fighters::FighterTemplate::FromJson(j);
    }();
    return t;
}

class FighterTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine_ = std::make_unique<engine::Engine>();
        engine_->time.fixedDeltaTime = kFrame;
        world_ = std::make_unique<engine::PhysicsWorld>(*engine_);
        fighters::UseFighterPhysics(*world_);
        Ground("floor", {0, -3}, {200, 6});
    }
    void TearDown() override {
        world_.reset();
        engine_.reset();
    }

    engine::GameObject* Ground(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->tag = "Ground";
        o->layer = engine::Layers::NameToLayer("Ground");
        o->transform()->localPosition = {center.x, center.y, 0};
        o->AddComponent<engine::BoxCollider>()->size = {size.x, size.y, 1};
        engine::Physics::SyncTransforms();
        return o;
    }

    // Feet on the floor at x; team 0 is the player's, 1 the bots'.
    fighters::Stickman* Spawn(float x, int team = 0, float y = 0) {
        fighters::Stickman* s = fighters::StickmanBuilder::Build(Template(), {x, y, 0});
        s->movement->jumpForce = Template().jumpForce * 0.9f;
        s->currentHealth = s->maxHealth = 100;
        s->allyFlag = team;
        s->isBot = team != 0;
        s->gameObject()->name = team == 0 ? "Player" : "Bot";
        return s;
    }

    void Run(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(kFrame);
    }

    static engine::Vector3 Hip(fighters::Stickman* s) { return s->movement->stickmanHip->position(); }
    static engine::Vector3 Neck(fighters::Stickman* s) { return s->movement->stickmanNeck->position(); }
    static engine::Vector3 Head(fighters::Stickman* s) { return s->movement->stickmanHead->position(); }
    // Head above neck above hip, each by most of a limb, and not lying on the floor.
    static bool Upright(fighters::Stickman* s) {
        return Head(s).y > Neck(s).y + 0.8f && Neck(s).y > Hip(s).y + 0.8f && Hip(s).y > 1.8f;
    }

    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> world_;
};

}  // namespace fightertest
