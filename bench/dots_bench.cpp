// Dots running over a 3,000-point grid of lines until every one has ended.
//
// BM_DotRun steps the dots the way the physics step does (every live dot's
// movement step, in spawn order) and is the figure the dot logic answers for:
// nanoseconds per line point claimed. BM_DotRunFrames runs whole engine frames
// (contacts, trails, particles, routines) for the same work, for comparison.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "content/LineMapPrefabs.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace {

using namespace lc;

constexpr int kLines = 10;           // horizontal and as many vertical lines
constexpr int kPointsPerLine = 150;  // 2 x 10 x 150 = 3,000 points
constexpr float kSpacing = 0.05f;
constexpr float kStep = 0.02f;
long g_dotSteps = 0;  // movement steps of live dots

int CrossingIndex(int line) { return 7 + 15 * line; }

// Ten horizontal and ten vertical lines; every crossing joins the two lines as
// twin points that list each other as branches.
std::vector<LinePoint> GridGraph() {
    std::vector<LinePoint> points;
    auto run = [&](bool horizontal, int line) {
        const int first = static_cast<int>(points.size());
        const float across = static_cast<float>(CrossingIndex(line)) * kSpacing;
        for (int k = 0; k < kPointsPerLine; ++k) {
            const float along = static_cast<float>(k) * kSpacing;
            LinePoint p(horizontal ? Vector3{along, across, 0} : Vector3{across, along, 0}, first + k);
            if (k + 1 < kPointsPerLine) p.NextLinkPointIdx = {first + k + 1};
            if (k > 0) p.PreLinkPointIdx = {first + k - 1};
            p.LinkedVertexIdxList = {first + k};
            points.push_back(std::move(p));
        }
    };
    for (int i = 0; i < kLines; ++i) run(true, i);
    for (int j = 0; j < kLines; ++j) run(false, j);
    auto at = [](bool horizontal, int line, int k) { return (horizontal ? 0 : kLines * kPointsPerLine) + line * kPointsPerLine + k; };
    for (int i = 0; i < kLines; ++i)
        for (int j = 0; j < kLines; ++j) {
            const int h = at(true, i, CrossingIndex(j));
            const int v = at(false, j, CrossingIndex(i));
            points[static_cast<size_t>(h)].NextLinkPointIdx.push_back(v);
            points[static_cast<size_t>(v)].NextLinkPointIdx.push_back(h);
        }
    return points;
}

struct Stage {
    GameManager* manager = nullptr;
    GameMap* map = nullptr;
};

// A game screen with the grid map, four sources and a filled dot pool.
Stage OpenStage(const std::vector<LinePoint>& graph) {
    World::Reset();
    Engine::ResetTime();
    Stage s;
    s.manager = GameObject::Create("GameManager")->AddComponent<GameManager>();
    s.manager->bTestDraw = false;
    // Only the dots run: no stage flow, tally or camera.
    s.manager->SetEnabled(false);
    AssignTrailMaterials(*s.manager);
    GameObject* mapObject = GameObject::Create("Map");
    s.map = mapObject->AddComponent<GameMap>();
    s.map->LinePointList = graph;
    s.map->InitLinePointListCnt = static_cast<int>(graph.size());
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(graph.size(), Vector3::zero());
    s.map->GameMapObjectResource = std::make_shared<Prefab>("BenchMapMesh", [mesh] {
        GameObject* go = GameObject::Create("MapMesh");
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        return go;
    });
    const eActor colours[4] = {eActor::MyActor_SkyBlue01, eActor::Enemy_Red_01, eActor::Enemy_Cyan_01,
                               eActor::Enemy_Purple_01};
    const int sources[4] = {0, kPointsPerLine * kLines - 1, kPointsPerLine * kLines, 2 * kPointsPerLine * kLines - 1};
    for (int k = 0; k < 4; ++k) {
        auto* actor = GameObject::Create("LineActor", mapObject->transform())->AddComponent<LineActor>();
        actor->eActor = colours[k];
        actor->ActorImage = actor->gameObject()->AddComponent<SpriteRenderer>();
        const Vector3 p = graph[static_cast<size_t>(sources[k])].CurrentPoint;
        actor->transform()->SetPosition({p.x, p.y, 0});
        s.manager->ActorDistInfo.emplace_back(colours[k]);
    }
    s.manager->StartCoroutine(s.manager->ReservedPreLoadMovePointList());
    Engine::Frame(kStep);  // the map loads
    Engine::Frame(kStep);  // the pool fills
    return s;
}

int ClaimedPoints(const GameMap& map) {
    int claimed = 0;
    for (const LinePoint& p : map.LinePointList) claimed += p.bSelected ? 1 : 0;
    return claimed;
}

// Checked after each run: the manager's count of ended dots, which the loops
// stop on, must agree with the dots themselves.
bool AllEnded(const GameManager& manager) {
    for (const Ref<MovePoint>& d : manager.MovePointList)
        if (d && !d->IsEnd()) return false;
    return true;
}

template <typename Run>
void Measure(benchmark::State& state, Run run) {
    Debug::SetThreshold(LogLevel::Exception);
    RegisterLineMapPrefabs();
    const std::vector<LinePoint> graph = GridGraph();
    g_dotSteps = 0;
    double totalNs = 0.0;
    double totalPoints = 0.0;
    for (auto _ : state) {
        Stage s = OpenStage(graph);
        const auto start = std::chrono::steady_clock::now();
        s.map->StartActorList();
        run(s);
        const auto end = std::chrono::steady_clock::now();
        const double ns = std::chrono::duration<double, std::nano>(end - start).count();
        state.SetIterationTime(ns * 1e-9);
        totalNs += ns;
        totalPoints += ClaimedPoints(*s.map);
        if (!AllEnded(*s.manager)) state.SkipWithError("dots did not end");
    }
    state.counters["ns_per_point"] = totalPoints > 0 ? totalNs / totalPoints : 0.0;
    state.counters["points"] = totalPoints / static_cast<double>(state.iterations());
    state.counters["dot_steps"] = static_cast<double>(g_dotSteps) / static_cast<double>(state.iterations());
    g_dotSteps = 0;
    World::Reset();
}

// Out of line so that a profiler shows the measured work on its own. Like an
// engine's list of fixed-step receivers, `live` holds the enabled dots in spawn
// order: new dots join it after the step they were spawned in, ended ones
// (disabled by SetEnd) leave it.
[[gnu::noinline]] void RunDotSteps(Stage& s) {
    std::vector<MovePoint*> live;
    live.reserve(s.manager->MovePointList.size() + 64);
    size_t joined = 0;
    for (int step = 0; step < 100000 && !s.manager->IsAllMovePointEnd(); ++step) {
        const std::vector<Ref<MovePoint>>& dots = s.manager->MovePointList;
        for (; joined < dots.size(); ++joined)
            if (MovePoint* d = dots[joined].Get(); d && d->enabled()) live.push_back(d);
        for (MovePoint* d : live) d->MoveStep(kStep);
        g_dotSteps += static_cast<long>(live.size());
        std::erase_if(live, [](const MovePoint* d) { return !d->enabled(); });
        s.map->MeshColorApply();
    }
}

void BM_DotRun(benchmark::State& state) {
    Measure(state, [](Stage& s) { RunDotSteps(s); });
}
BENCHMARK(BM_DotRun)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_DotRunFrames(benchmark::State& state) {
    Measure(state, [](Stage& s) {
        for (int frame = 0; frame < 100000 && !s.manager->IsAllMovePointEnd(); ++frame) {
            Engine::Frame(kStep);
            s.map->MeshColorApply();
        }
    });
}
BENCHMARK(BM_DotRunFrames)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
