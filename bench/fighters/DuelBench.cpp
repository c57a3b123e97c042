// 40 seeded duels of a difficulty-3 bot against a difficulty-0 bot, both unarmed and each the
// other's enemy. The counters are the outcome: wins of each side, draws, and game seconds.
#include <benchmark/benchmark.h>

#include "engine/core/Resources.h"
#include "fighters/StickmanAIDuel.h"

namespace {

void BM_Duels_D3_vs_D0(benchmark::State& state) {
    if (engine::Resources::root().empty()) engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    fighters::DuelSetup setup;
    setup.difficultyA = 3;
    setup.difficultyB = static_cast<int>(state.range(0));
    fighters::DuelTally t;
    for (auto _ : state) t = fighters::RunDuels(setup, 40, 1);
    state.counters["winsHard"] = t.winsA;
    state.counters["winsEasy"] = t.winsB;
    state.counters["draws"] = t.draws;
    state.counters["gameSeconds"] = t.seconds;
}
BENCHMARK(BM_Duels_D3_vs_D0)->Arg(0)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
