// Cost of one frame at 1080x1920 with the software renderer.
//
// BM_FrameSoftwareRender: drawing a map-like mesh of about 4,000 coloured
// triangles and 200 dot trails, plus a small UI.
// BM_StageFrameMidPlay: the stage with the most line length (the copy pinned in
// bench/stages), played by its solution until its dots have run for a second; then each iteration is one
// frame of 1/120 s (counter logic_ms, Engine::Frame; the target is under 1 ms in
// a Release build) and the drawing of it (draw_ms, under 8.33 ms: 120 frames a
// second). BM_StageFrameMidPlayIdle draws the same moment again and again, the
// picture unchanged (draw_ms under 0.2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/MapFile.h"
#include "BenchStage.h"
#include "platform/camera.h"
#include "platform/log.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/render.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "platform/world.h"

namespace {

constexpr int kStrips = 40, kQuadsPerStrip = 50, kTrails = 200;

// Horizontal and vertical line strips across the view, like a stage's map mesh.
void AddMapMesh() {
    auto mesh = std::make_shared<lc::Mesh>();
    for (int s = 0; s < kStrips; ++s) {
        const bool vertical = s % 2 == 1;
        const float offset = -7.5f + 15.0f * static_cast<float>(s / 2) / (kStrips / 2 - 1);
        for (int q = 0; q <= kQuadsPerStrip; ++q) {
            const float along = -7.5f + 15.0f * static_cast<float>(q) / kQuadsPerStrip;
            for (float side : {-0.06f, 0.06f}) {
                mesh->vertices.push_back(vertical ? lc::Vector3{offset * 0.55f + side, along, 0} : lc::Vector3{along * 0.55f, offset + side, 0});
                mesh->colors.push_back(q % 7 < 3 ? lc::Color(0.9f, 0.3f, 0.3f) : lc::Color(0.7f, 0.7f, 0.75f));
            }
            if (q == 0) continue;
            const int b = static_cast<int>(mesh->vertices.size()) - 4;
            mesh->triangles.insert(mesh->triangles.end(), {b, b + 1, b + 2, b + 1, b + 3, b + 2});
        }
    }
    lc::GameObject* go = lc::GameObject::Create("Map");
    go->AddComponent<lc::MeshFilter>()->sharedMesh = mesh;
    go->AddComponent<lc::MeshRenderer>();
}

// Dots running in circles leave their trails.
class Circler : public lc::Component {
public:
    float radius = 1, speed = 1, phase = 0;

protected:
    void Update() override {
        const float a = phase + speed * lc::Time::time();
        transform()->SetPosition({std::cos(a) * radius, std::sin(a) * radius * 1.6f, -0.1f});
    }
};

void AddTrails() {
    for (int i = 0; i < kTrails; ++i) {
        lc::GameObject* go = lc::GameObject::Create("Dot");
        auto* c = go->AddComponent<Circler>();
        c->radius = 0.5f + 4.0f * static_cast<float>(i % 20) / 20.0f;
        c->speed = 1.5f + 0.1f * static_cast<float>(i % 7);
        c->phase = static_cast<float>(i) * 0.7f;
        auto* t = go->AddComponent<lc::TrailRenderer>();
        t->time = 0.5f;
        t->startWidth = 0.12f;
        t->minVertexDistance = 0.05f;
        t->startColor = lc::Color(0.2f, 0.6f, 1.0f);
        t->endColor = lc::Color(0.2f, 0.6f, 1.0f, 0.0f);
        t->sortingOrder = 1;
    }
}

void AddHud() {
    lc::GameObject* canvas = lc::GameObject::Create("Canvas");
    canvas->AddComponent<lc::RectTransform>();
    canvas->AddComponent<lc::Canvas>();
    lc::GameObject* bar = lc::GameObject::Create("Gauge", canvas->transform());
    auto* rt = bar->AddComponent<lc::RectTransform>();
    rt->anchorMin = {0.1f, 0.95f};
    rt->anchorMax = {0.9f, 0.95f};
    rt->sizeDelta = {0, 60};
    bar->AddComponent<lc::Image>()->color = lc::Color(0, 0, 0, 0.5f);
    auto* label = bar->AddComponent<lc::Text>();
    label->SetText("62% : 38%");
}

void BuildScene() {
    lc::World::Reset();
    lc::Engine::ResetTime();
    lc::GameObject* cam = lc::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<lc::Camera>()->orthographicSize = 8;
    AddMapMesh();
    AddTrails();
    AddHud();
    lc::HeadlessDriver(1.0f / 60.0f).RunFrames(40);  // trails fill up
}

void BM_FrameSoftwareRender(benchmark::State& state) {
    BuildScene();
    lc::OffscreenRenderer renderer;
    std::string error;
    if (!renderer.Render(1080, 1920, error)) {  // warms the caches
        state.SkipWithError(error.c_str());
        return;
    }
    double totalMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        renderer.Render(1080, 1920, error);
        totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["draw_ms"] = totalMs / static_cast<double>(state.iterations());
    state.counters["triangles"] = kStrips * kQuadsPerStrip * 2;
    state.counters["trails"] = kTrails;
    lc::World::Reset();
}
BENCHMARK(BM_FrameSoftwareRender)->Unit(benchmark::kMillisecond)->UseRealTime();

namespace fs = std::filesystem;

int RunningDots() {
    const lc::GameManager* manager = lc::GameManager::Instance();
    if (!manager) return 0;
    int running = 0;
    for (const auto& dot : manager->MovePointList)
        if (const lc::MovePoint* p = dot.Get(); p && !p->IsEnd()) ++running;
    return running;
}

constexpr float kFrameSeconds = 1.0f / 120.0f;
constexpr float kRunBeforeMeasuring = 1.0f;  // game seconds of running dots

// `idle`: the frames show what the last one showed (the world is not advanced
// between them), which must cost next to nothing.
void StageFrameMidPlay(benchmark::State& state, bool idle) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    const std::string stage = lc::bench::kLongestStage;
    lc::HeadlessOptions run = lc::bench::PinnedRun(stage);
    if (!fs::is_regular_file(run.mapFile)) {
        state.SkipWithError(("the pinned stage is not compiled: " + run.mapFile.string()).c_str());
        return;
    }
    run.inMemoryStore = true;

    double logicMs = 0, drawMs = 0;
    int dotsAtStart = 0, dotsAtEnd = 0;
    float startedAt = -1.0f;
    bool measured = false;
    std::string error;
    lc::OffscreenRenderer renderer;
    run.afterFrame = [&](float now) {
        const lc::GameManager* manager = lc::GameManager::Instance();
        if (startedAt < 0 && manager && !manager->MovePointList.empty()) startedAt = now;
        if (startedAt < 0 || now < startedAt + kRunBeforeMeasuring) return false;
        if (!renderer.Render(1080, 1920, error)) return true;  // warms the caches
        dotsAtStart = RunningDots();
        for (auto _ : state) {
            const auto t0 = std::chrono::steady_clock::now();
            if (!idle) lc::Engine::Frame(kFrameSeconds);
            const auto t1 = std::chrono::steady_clock::now();
            renderer.Render(1080, 1920, error);
            const auto t2 = std::chrono::steady_clock::now();
            logicMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
            drawMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        }
        dotsAtEnd = RunningDots();
        measured = true;
        return true;
    };
    const lc::HeadlessReport report = lc::RunHeadless(run);
    if (!measured) {
        state.SkipWithError(error.empty() ? ("the dots never ran: " + report.error).c_str() : error.c_str());
        return;
    }
    const double n = static_cast<double>(state.iterations());
    state.SetLabel(stage);
    state.counters["logic_ms"] = logicMs / n;
    state.counters["draw_ms"] = drawMs / n;
    // Dots still running at the first and the last measured frame.
    state.counters["dots_first"] = dotsAtStart;
    state.counters["dots_last"] = dotsAtEnd;
}
void BM_StageFrameMidPlay(benchmark::State& state) { StageFrameMidPlay(state, false); }
void BM_StageFrameMidPlayIdle(benchmark::State& state) { StageFrameMidPlay(state, true); }
// One second of play at 120 frames a second: the dots are still running at the end.
BENCHMARK(BM_StageFrameMidPlay)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
// The same moment held still for a second.
BENCHMARK(BM_StageFrameMidPlayIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);

}  // namespace
