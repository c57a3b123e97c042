#pragma once
// A gameplay scene on the shipped assets with a level table of the test's own: real physics,
// real fighters and layouts, a fresh save store, stepped at the game's frame rate.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "data/DataFixture.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterPhysics.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplayScene.h"
#include "gameplay/LayoutLibrary.h"

namespace gameplaytest {

inline constexpr float kFrame = 1.0f / 60.0f;

// One bot entry of a level: ready or sleeping, its wave and health.
inline nlohmann::json Bot(bool ready, int order, int hp = 30, int position = -1) {
    return {{"status", ready ? 1 : 0}, {"order", order}, {"color", "aa2222"}, {"costume", 0}, {"weapon", -1},
            {"positionid", position}, {"hp", hp}, {"difficult", 0}, {"money", 10}};
}

inline nlohmann::json Mission(int sid, int number) { return {{"sid", sid}, {"number", number}}; }

// A level on the first shipped layout (or on `prefab`).
inline nlohmann::json Level(nlohmann::json bots, nlohmann::json missions, std::string prefab = "") {
    if (prefab.empty()) prefab = std::to_string(gameplay::LayoutLibrary::Shared().Ids().front());
    return {{"prefab", prefab},
            {"time", 60},
            {"star", std::move(missions)},
            {"players", {{{"color", "00aaff"}, {"costume", 5}, {"weapon", -1}, {"positionid", 0}, {"hp", 100}}}},
            {"boss", std::move(bots)},
            {"weapons", nlohmann::json::array()}};
}

class GameplayTest : public testsupport::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        CopyShippedAssets();
        eng().time.fixedDeltaTime = kFrame;
        world_ = std::make_unique<engine::PhysicsWorld>(eng());
        fighters::UseFighterPhysics(*world_);
    }
    void TearDown() override {
        engine::Time::SetTimeScale(1);
        gameplay::GameplayController::startOnPrepare = false;
        world_.reset();
        DataTest::TearDown();
    }

    // Writes the level table (worlds of levels), makes the progress objects and the scene of
    // world 0 level `level` in `mode`, and runs its first frame (the level is prepared).
    gameplay::GameplayController* Start(const nlohmann::json& table, int world = 0, int level = 0,
                                        data::GAME_MODE mode = data::GAME_MODE::NORMAL) {
        WriteAsset("tables/MapData", table.dump());
        gd_ = MakeGameData();
        auto* config = engine::GameObject::Create("GameConfig")->AddComponent<data::GameConfig>();
        config->SelectingMode = mode;
        config->SelectingWorld = world;
        config->SelectingLevel = level;
        if (mode == data::GAME_MODE::TRYFREE) config->TryFreeHero = -1;
        engine::Scene scene("gameplay", 2);
        gameplay::BuildGameplayScene(scene);
        Frames(1);
        return gameplay::GameplayController::instance.get();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng().Frame(kFrame);
    }
    void RunFor(float seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5f)); }
    // Starts the prepared level and lets the countdown run out (3 s).
    void Play(gameplay::GameplayController* gc) {
        gc->StartGame();
        RunFor(3.05f);
    }
    static void Kill(fighters::Stickman* s) { s->TakeDamage(nullptr, 100000, nullptr); }

    data::GameData* gd_ = nullptr;
    std::unique_ptr<engine::PhysicsWorld> world_;
};

}  // namespace gameplaytest
