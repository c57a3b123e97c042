// One simulated minute of a real campaign level, the player steered by the autoplay brain, on
// the shipped assets with a fresh save in a temporary folder. The counter is the speed-up over
// real time: simulated seconds per wall-clock second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/KeyValueStore.h"
#include "fighters/FighterPhysics.h"
#include "gameplay/AutoPlay.h"
#include "gameplay/GameplayController.h"
#include "gameplay/GameplayScene.h"
#include "data/MyTime.h"

namespace {
using namespace engine;

void BM_CampaignFight(benchmark::State& state) {
    Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    data::MyTime::defaultServerAllowed = false;
    auto dir = std::filesystem::temp_directory_path() / "ragbrawl-bench-campaign";
    // The folder name is fixed, so whatever an earlier run left there has to go before the store
    // is opened.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const int world = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
    const float frame = 1.0f / 60.0f;
    double simulated = 0, wall = 0;
    int fighters = 0;
    for (auto _ : state) {
        state.PauseTiming();
        KeyValueStore::Shared().Open(dir / "save.db");
        // Seeded again in each iteration, so each one starts from the same point of the random
        // sequence.
        Random::InitState(7);
        auto engine = std::make_unique<Engine>();
        engine->time.fixedDeltaTime = frame;
        auto physics = std::make_unique<PhysicsWorld>(*engine);
        fighters::UseFighterPhysics(*physics);
        Scene scene("gameplay", 2);
        // These are statics, set before the scene is built so that they already hold when its
        // objects come to life.
        gameplay::AutoPlay::on = true;
        gameplay::AutoPlay::difficulty = 3;
        gameplay::BuildGameplayScene(scene);
        // Asked for only after the scene is built. World and level must be chosen before the first
        // frame below; if there is no config, the selection is left alone.
        if (auto* config = data::GameConfig::instance()) {
            config->SelectingWorld = world;
            config->SelectingLevel = level;
        }
        gameplay::GameplayController::startOnPrepare = true;
        // The first frame runs with the timer paused, so starting the scene is not measured. The
        // fighters are counted right after it.
        engine->Frame(frame);
        auto* gc = gameplay::GameplayController::instance.get();
        if (gc) fighters = static_cast<int>(gc->players.size());
        state.ResumeTiming();
        // Wall time is taken by hand around the frames alone, because the speed-up counter needs
        // it as a number.
        auto start = std::chrono::steady_clock::now();
        // 3600 frames of 1/60 s make the 60 seconds added to simulated below.
        for (int i = 0; i < 3600; ++i) engine->Frame(frame);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += 60;
        state.PauseTiming();
        // Physics goes before the engine it was built on. The store is closed last, so the next
        // iteration can open it again.
        physics.reset();
        engine.reset();
        KeyValueStore::Shared().Close();
        // The switch is static and would otherwise stay on for benchmarks that run later in the
        // same process.
        gameplay::AutoPlay::on = false;
        state.ResumeTiming();
    }
    // Summed over all iterations: 180 simulated seconds in 6 wall seconds give 30.
    state.counters["realtimeFactor"] = wall > 0 ? simulated / wall : 0;
    state.counters["fightersAtStart"] = fighters;
}
BENCHMARK(BM_CampaignFight)->Args({0, 3})->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
