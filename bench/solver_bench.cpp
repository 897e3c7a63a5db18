// The solver's speed on the largest stage (the copy pinned in bench/stages).
//
// BM_SolverEvaluations: one evaluation per iteration, each a fresh attempt
// with a different application of the stage's tools (taken in turn from their
// candidates) played out until the dots settle, as the search plays them. The
// counter evals_per_s is evaluations per second of one core (Release build).
// The time to solve every shipped stage is what `solver` prints in its table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "SolverWorld.h"
#include "ToolCandidates.h"
#include "linemap/MapFile.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

void BM_SolverEvaluations(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    auto map = std::make_shared<lc::MapFileData>();
    std::string error;
    if (!lc::MapFile::Read(lc::bench::PinnedMap(lc::bench::kLargestStage), *map, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    {
        lc::solver::SolverWorld world(map, lc::bench::GameDataDir().string());
        if (!world.ok() || !world.Prepare({})) {
            state.SkipWithError(("the solver could not set the stage up: " + world.error()).c_str());
            return;
        }
        std::vector<std::vector<lc::solver::ToolUse>> lists;
        for (lc::eActing kind : map->eActingList) lists.push_back(lc::solver::ListCandidates(world, kind, {}));
        size_t turn = 0;
        int settled = 0;
        for (auto _ : state) {
            std::vector<lc::solver::ToolUse> plan;
            for (size_t k = 0; k < lists.size(); ++k)
                if (!lists[k].empty()) plan.push_back(lists[k][(turn * (k + 3)) % lists[k].size()]);
            ++turn;
            const lc::solver::Evaluation e = world.Evaluate(plan);
            settled += e.valid;
            benchmark::DoNotOptimize(e.player);
        }
        state.SetLabel(lc::bench::kLargestStage);
        state.counters["evals_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        state.counters["settled_share"] = static_cast<double>(settled) / static_cast<double>(state.iterations());
    }
    lc::World::Reset();
}
BENCHMARK(BM_SolverEvaluations)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
