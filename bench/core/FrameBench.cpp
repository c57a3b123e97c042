#include <benchmark/benchmark.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace {
class Idle : public engine::Component {};

// One frame (with its fixed step) over objects whose components do nothing.
void BM_FrameIdleComponents(benchmark::State& state) {
    engine::Engine e;
    e.time.fixedDeltaTime = 1.0f / 60.0f;
    for (int i = 0; i < state.range(0); ++i) engine::GameObject::Create("idle")->AddComponent<Idle>();
    e.Frame(1.0f / 60.0f);
    for (auto _ : state) e.Frame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
}  // namespace
