// One frame with one physics step of 1 to 64 template fighters, standing or walking. The cost
// per fighter should not grow with their number.
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "fighters/FighterTemplate.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanBuilder.h"
#include "fighters/FighterPhysics.h"
#include "fighters/StickmanMovement.h"

namespace {
using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// Read and parsed on the first call, then shared by later calls. All calls come from the set-up
// part of BM_FighterStep, so file reading never falls into the timed loop.
const fighters::FighterTemplate& Template() {
    static const fighters::FighterTemplate t = [] {
        std::ifstream in(std::string(RAGBRAWL_SOURCE_ASSETS) + "/templates/fighter.json");
        nlohmann::json j;
        in >> j;
        return fighters::FighterTemplate::FromJson(j);
    }();
    return t;
}

void BM_FighterStep(benchmark::State& state) {
    Log::SetQuiet(true);
    const int count = static_cast<int>(state.range(0));
    const bool walking = state.range(1) != 0;
    auto engine = std::make_unique<Engine>();
    // The step equals the frame time, which is what keeps it at one physics step per frame.
    engine->time.fixedDeltaTime = kFrame;
    auto world = std::make_unique<PhysicsWorld>(*engine);
    fighters::UseFighterPhysics(*world);
    GameObject* floor = GameObject::Create("floor");
    floor->layer = Layers::NameToLayer("Ground");
    floor->tag = "Ground";
    // Four fighters stand at x = 0 to 36. The floor is centred at 24 and 88 wide, so it runs from
    // -20 to 68, and with its centre at -3 and a height of 6 its top lies at y = 0.
    floor->transform()->localPosition = {count * 6.0f, -3, 0};  // under every fighter
    floor->AddComponent<BoxCollider>()->size = {count * 12.0f + 40, 6, 1};
    Physics::SyncTransforms();
    std::vector<fighters::Stickman*> all;
    for (int i = 0; i < count; ++i) all.push_back(fighters::StickmanBuilder::Build(Template(), {i * 12.0f, 0, 0}));
    // One simulated second passes untimed, so the start-up work of the new components stays out of
    // the figures.
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);

    int frame = 0;
    for (auto _ : state) {
        if (walking) {
            // Back and forth, a second each way, so they stay on the floor.
            bool right = (frame / 60) % 2 == 0;
            // The move is asked for again before each frame. Frames 0 to 59 go right, 60 to 119
            // left.
            for (auto* s : all) right ? s->movement->MoveRight() : s->movement->MoveLeft();
        }
        engine->Frame(kFrame);
        ++frame;
    }
    state.counters["fighters"] = count;
    // Inverted, the rate becomes seconds per fighter and frame: 64 fighters at 640 us a frame give
    // 0.00001, which the console prints with an SI suffix.
    state.counters["per_fighter_us"] =
        benchmark::Counter(static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    // The world was built on the engine, so it goes first.
    world.reset();
    engine.reset();
}

BENCHMARK(BM_FighterStep)
    ->ArgNames({"fighters", "walking"})
    ->ArgsProduct({{1, 4, 8, 16, 32, 64}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
