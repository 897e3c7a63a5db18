// Headless play of the largest stage (the copy pinned in bench/stages) with its
// solution script, from the opening of the game scene to the result, on the
// window-less backend.
//
// BM_HeadlessStageAttempt reports the time of one complete attempt (loading the
// tables and content included) and, as the counter realtime_factor, how many
// seconds of game time pass per second of run time from the opening of the
// stage to its result (the target is at least 200 on one core in a Release
// build).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "linemap/MapFile.h"
#include "BenchStage.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

void BM_HeadlessStageAttempt(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    const std::string stage = lc::bench::kLargestStage;
    lc::HeadlessOptions run = lc::bench::PinnedRun(stage);
    if (!fs::is_regular_file(run.mapFile)) {
        state.SkipWithError(("the pinned stage is not compiled: " + run.mapFile.string()).c_str());
        return;
    }
    run.inMemoryStore = true;

    double gameSeconds = 0.0, attemptSeconds = 0.0, playSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const lc::HeadlessReport report = lc::RunHeadless(run);
        attemptSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (report.status != lc::HeadlessReport::Status::Finished) {
            state.SkipWithError(report.error.c_str());
            return;
        }
        gameSeconds += report.gameSeconds;
        playSeconds += report.playWallSeconds;
        benchmark::DoNotOptimize(report.win);
    }
    state.SetLabel(stage);
    // From the opening of the stage (GameInitialize) to the result.
    state.counters["realtime_factor"] = playSeconds > 0.0 ? gameSeconds / playSeconds : 0.0;
    // The same with loading the tables, the store and the content counted in.
    state.counters["realtime_factor_with_loading"] = attemptSeconds > 0.0 ? gameSeconds / attemptSeconds : 0.0;
    state.counters["game_seconds"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeadlessStageAttempt)->Unit(benchmark::kMillisecond);

}  // namespace
