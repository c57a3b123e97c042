// N fighters in two teams of difficulty-3 bots fight in the sandbox with every headless system
// running (physics, UI, the renderer that draws only for screenshots, silent audio). Health is
// so high that nobody falls, so the fight keeps going at the same size. The counter is simulated
// seconds per wall second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/GameStack.h"
#include "engine/console/Console.h"
#include "fighters/Stickman.h"
#include "fighters/StickmanAI.h"

namespace {
using fighters::Stickman;
using fighters::StickmanAI;

constexpr int kHealth = 1000000;

Stickman* NearestEnemy(Stickman* s, const std::vector<Stickman*>& all) {
    Stickman* best = nullptr;
    float bestDistance = 1e9f;
    for (Stickman* o : all) {
        if (o == s || o->allyFlag == s->allyFlag || !o->isAlive()) continue;
        float d = std::abs(o->hip->position().x - s->hip->position().x);
        if (d < bestDistance) bestDistance = d, best = o;
    }
    return best;
}

void BM_HeadlessFight(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    bench::GameStack game(7);
    game.engine->LoadSceneNow("sandbox");
    game.Frames(1);
    // The sandbox's own fighter is the first; the rest stand spread over the floor.
    for (int i = 1; i < n; ++i) {
        float x = -26.0f + 52.0f * static_cast<float>(i) / static_cast<float>(n);
        engine::Console::instance().ExecuteLine("spawn bot " + std::to_string(x) + " 3");
    }
    std::vector<Stickman*> all = game.engine->FindObjectsOfType<Stickman>();
    for (size_t i = 0; i < all.size(); ++i) {
        all[i]->allyFlag = static_cast<int>(i % 2);
        all[i]->isBot = true;
        all[i]->currentHealth = all[i]->maxHealth = kHealth;
    }
    for (Stickman* s : all) {
        Stickman* enemy = NearestEnemy(s, all);
        if (s->sAI) s->sAI->SetTargetStickman(enemy);
        else StickmanAI::AddTo(s, enemy, 3, true);
    }
    game.Frames(120);

    for (auto _ : state) game.Frames(60);  // one simulated second

    int alive = 0;
    for (Stickman* s : all) alive += s->isAlive() ? 1 : 0;
    state.counters["fighters"] = static_cast<double>(all.size());
    state.counters["alive"] = alive;
    state.counters["sim_per_wall"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
// A fixed 20 simulated seconds, so every run measures the same (seeded) fight.
BENCHMARK(BM_HeadlessFight)->Arg(2)->Arg(4)->Arg(8)->Arg(16)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
