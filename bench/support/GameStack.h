#pragma once
// The game's headless systems as the program puts them together (engine, physics, offscreen
// renderer drawn only on demand, UI, silent audio, the scenes), for benchmarks that measure the
// game rather than one part of it. The save store lives in a fresh temporary folder.
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "engine/audio/AudioSystem.h"
#include "engine/console/CoreCommands.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/Renderer.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UISystem.h"
#include "fighters/FighterPhysics.h"

namespace bench {

inline std::filesystem::path FreshFolder(const std::string& what) {
    static int serial = 0;
    auto dir = std::filesystem::temp_directory_path() /
               ("ragbrawl-bench-" + what + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

class GameStack {
public:
    explicit GameStack(uint64_t seed = 1) : folder_(FreshFolder("stack")) {
        engine::DataFolder::Init(folder_.string());
        engine::KeyValueStore::Shared().Open(folder_ / "save.db");
        engine::Random::InitState(seed);
        engine = std::make_unique<engine::Engine>();
        physics = std::make_unique<engine::PhysicsWorld>(*engine);
        fighters::UseFighterPhysics(*physics);
        engine::RegisterCoreCommands(*engine);
        ui = std::make_unique<engine::UISystem>();
        engine->AddSystem(ui.get());
        renderer = std::make_unique<engine::Renderer>(std::make_unique<engine::OffscreenBackend>(1280, 720));
        renderer->SetLazy(true);
        engine->AddSystem(renderer.get());
        audio = std::make_unique<engine::AudioSystem>(true);
        engine->AddSystem(audio.get());
        app::RegisterGameScenes(engine->sceneManager);
    }
    ~GameStack() {
        engine.reset();
        audio.reset();
        renderer.reset();
        ui.reset();
        physics.reset();
        engine::KeyValueStore::Shared().Close();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(kFrame);
    }

    static constexpr float kFrame = 1.0f / 60.0f;
    std::filesystem::path folder_;
    // Declared in tear-down order: the engine goes first, while its systems still exist.
    std::unique_ptr<engine::AudioSystem> audio;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UISystem> ui;
    std::unique_ptr<engine::PhysicsWorld> physics;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace bench
