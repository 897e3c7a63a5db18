// Line-graph construction of a dense grid stage (about 4,000 triangles), fast
// evaluation against the plain one on the same map.

#include <benchmark/benchmark.h>

#include <chrono>

#include "support/MapBuild.h"
#include "platform/log.h"
#include "platform/world.h"

namespace {

using lc::GameMap;

lc::MeshPtr GridMesh() {
    static lc::MeshPtr mesh = lc::test_support::StageMeshOf(lc::test_support::GridLines(10, 6.0f));
    return mesh;
}

double SecondsToBuild(GameMap::eConstructionEval eval) {
    lc::World::Reset();
    auto start = std::chrono::steady_clock::now();
    lc::test_support::BuildMap(GridMesh(), lc::eMapBuild_Type::Release, eval);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lc::World::Reset();
    return seconds;
}

void BM_ConstructionGrid(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Error);
    const double plain = SecondsToBuild(GameMap::eConstructionEval::Plain);
    double total = 0;
    int runs = 0;
    for (auto _ : state) {
        double s = SecondsToBuild(GameMap::eConstructionEval::Fast);
        state.SetIterationTime(s);
        total += s;
        ++runs;
    }
    const double fast = total / runs;
    state.counters["seconds"] = fast;
    state.counters["plain_seconds"] = plain;
    state.counters["speedup"] = plain / fast;
    state.counters["triangles"] = static_cast<double>(GridMesh()->triangles.size() / 3);
}
BENCHMARK(BM_ConstructionGrid)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
