#include <benchmark/benchmark.h>

#include "art/GameArt.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

int main(int argc, char** argv) {
    // Benchmarks build from the shipped templates and stay quiet about routine log lines.
    engine::Resources::SetRoot(RAGBRAWL_SOURCE_ASSETS);
    engine::Log::SetQuiet(true);
    art::RegisterGameArt();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
