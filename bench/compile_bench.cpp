// stagec on a large stage: the 60-line square grid of the scaling benchmark
// (some 127,000 line points), from reading the source to writing the map.
//
// BM_StageCompileGrid reports seconds for one compilation; the target is under
// one second in a Release build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "grid_stage.h"
#include "platform/ScopedTempDir.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

void BM_StageCompileGrid(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Error);
    const lc::bench::GridStage grid = lc::bench::MakeGridStage(static_cast<int>(state.range(0)));
    lc::ScopedTempDir dir;
    double total = 0.0;
    for (auto _ : state) {
        lc::World::Reset();
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        const bool compiled = !lc::bench::CompileGridStage(grid, dir.Path(), error).empty();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!compiled) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.SetIterationTime(seconds);
        total += seconds;
    }
    lc::World::Reset();
    state.counters["seconds"] = total / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StageCompileGrid)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
