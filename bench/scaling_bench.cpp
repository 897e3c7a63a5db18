// How the cost of a headless attempt grows with the map: square grid stages of
// 20, 40 and 60 lines a side (the argument), generated and compiled by stagec
// when the benchmark starts, played by a script that puts one source in.
//
// BM_HeadlessScaling reports us_per_point: wall-clock microseconds from the
// opening of the stage to its result per line point of the map. The target is
// linear growth: the 60 grid's figure within 1.5 times the 20 grid's (Release
// build, one core).
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "grid_stage.h"
#include "linemap/MapFile.h"
#include "platform/ScopedTempDir.h"
#include "platform/log.h"
#include "support/ShippedStages.h"

namespace {

struct CompiledGrid {
    lc::bench::GridStage grid;
    std::filesystem::path map;
    size_t points = 0;
    std::string error;
};

// Compiled once per side for the whole run.
const CompiledGrid& Grid(int side) {
    static lc::ScopedTempDir dir;
    static std::map<int, CompiledGrid> grids;
    auto [it, fresh] = grids.try_emplace(side);
    CompiledGrid& g = it->second;
    if (!fresh) return g;
    g.grid = lc::bench::MakeGridStage(side);
    g.map = lc::bench::CompileGridStage(g.grid, dir.Path(), g.error);
    lc::MapFileData data;
    if (!g.map.empty() && lc::MapFile::Read(g.map, data, g.error)) g.points = data.LinePointList.size();
    return g;
}

void BM_HeadlessScaling(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    const CompiledGrid& grid = Grid(static_cast<int>(state.range(0)));
    if (grid.points == 0) {
        state.SkipWithError(("the grid stage did not compile: " + grid.error).c_str());
        return;
    }
    lc::HeadlessOptions run;
    run.mapFile = grid.map;
    run.scriptText = lc::bench::GridStageScript(grid.grid);
    run.scriptFile = "grid.script";
    run.dataDir = lc::testing::BuiltDataDir();
    run.seed = 1;
    run.inMemoryStore = true;
    run.registerContent = lc::RegisterAllContent;

    double playSeconds = 0.0, gameSeconds = 0.0;
    for (auto _ : state) {
        const lc::HeadlessReport report = lc::RunHeadless(run);
        if (report.status != lc::HeadlessReport::Status::Finished) {
            state.SkipWithError(report.error.c_str());
            return;
        }
        playSeconds += report.playWallSeconds;
        gameSeconds += report.gameSeconds;
        benchmark::DoNotOptimize(report.win);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["us_per_point"] = playSeconds * 1e6 / n / static_cast<double>(grid.points);
    state.counters["points"] = static_cast<double>(grid.points);
    state.counters["play_seconds"] = playSeconds / n;
    state.counters["game_seconds"] = gameSeconds / n;
    state.counters["realtime_factor"] = playSeconds > 0.0 ? gameSeconds / playSeconds : 0.0;
}
// Two seconds a size, so that the large grid is played more than once.
BENCHMARK(BM_HeadlessScaling)->Arg(20)->Arg(40)->Arg(60)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
