// A cold headless start into a scene: the game's systems made, the scene loaded and its first
// frame run (for a level: the start scene, then "play 0 0" until the level is prepared). The
// sandbox, and a campaign level from a small level table written into a copy of the shipped
// assets. Tear-down is not timed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include <nlohmann/json.hpp>

#include "../support/GameStack.h"
#include "engine/console/Console.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "gameplay/LayoutLibrary.h"

namespace {

void BM_SceneLoad_Sandbox(benchmark::State& state) {
    for (auto _ : state) {
        auto game = std::make_unique<bench::GameStack>();
        game->engine->LoadSceneNow("sandbox");
        game->Frames(1);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SceneLoad_Sandbox)->Unit(benchmark::kMillisecond)->Iterations(10);

// One world of three levels on the first shipped layout: two waves of bots and a weapon.
nlohmann::json LevelTable() {
    using nlohmann::json;
    std::string prefab = std::to_string(gameplay::LayoutLibrary::Shared().Ids().front());
    auto bot = [](int order) {
        return json{{"status", 1}, {"order", order}, {"color", "aa2222"}, {"costume", 0}, {"weapon", -1},
                    {"positionid", -1}, {"hp", 60}, {"difficult", 2}, {"money", 10}};
    };
    json level = {{"prefab", prefab},
                  {"time", 90},
                  {"star", {{{"sid", 0}, {"number", 1}}, {{"sid", 1}, {"number", 60}}, {{"sid", 2}, {"number", 2}}}},
                  {"players", {{{"color", "00aaff"}, {"costume", 5}, {"weapon", -1}, {"positionid", 0}, {"hp", 100}}}},
                  {"boss", {bot(0), bot(0), bot(1)}},
                  {"weapons", json::array()}};
    return json::array({json::array({level, level, level})});
}

void BM_SceneLoad_Campaign(benchmark::State& state) {
    auto assets = bench::FreshFolder("assets");
    std::filesystem::copy(RAGBRAWL_SOURCE_ASSETS, assets, std::filesystem::copy_options::recursive);
    engine::Resources::SetRoot(assets);
    std::ofstream(assets / "tables" / "MapData.json") << LevelTable().dump();
    bool ok = true;
    for (auto _ : state) {
        auto game = std::make_unique<bench::GameStack>();
        game->engine->LoadSceneNow("loading");  // where the game starts
        game->Frames(1);
        engine::Console::instance().ExecuteLine("play 0 0");
        game->Frames(2);  // the switch at the end of the first, the prepared level in the second
        state.PauseTiming();
        ok = ok && game->engine->activeScene()->name() == "gameplay";
        game.reset();
        state.ResumeTiming();
    }
    state.counters["ok"] = ok;
    if (!ok) state.SkipWithError("the level did not start: the figure would time something else");
    engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    std::filesystem::remove_all(assets);
}
BENCHMARK(BM_SceneLoad_Campaign)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
