// One write to the save store, each to a key never written before, so SQLite cannot skip an
// unchanged page. Reported with the median and the 99th percentile of single writes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "../support/GameStack.h"
#include "engine/store/KeyValueStore.h"

namespace {

void BM_StoreWrite(benchmark::State& state) {
    auto dir = bench::FreshFolder("store");
    engine::KeyValueStore store;
    store.Open(dir / "save.db");
    std::vector<double> us;
    int key = 0;
    for (auto _ : state) {
        std::string name = "key" + std::to_string(++key);
        auto t0 = std::chrono::steady_clock::now();
        bool ok = store.SetInt(name, key);
        auto t1 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ok);
        us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    std::sort(us.begin(), us.end());
    auto at = [&](double q) { return us.empty() ? 0.0 : us[std::min(us.size() - 1, static_cast<size_t>(q * us.size()))]; };
    state.counters["p50_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    store.Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->MinTime(1);

}  // namespace
