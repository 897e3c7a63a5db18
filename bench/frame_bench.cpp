// Cost of drawing one frame at 1080x1920 with the software renderer: a map-like
// mesh of about 4,000 coloured triangles and 200 dot trails, plus a small UI.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

#include "platform/camera.h"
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

}  // namespace
