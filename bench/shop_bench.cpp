// The character shop at 540x960, drawn by the offscreen renderer, over the
// whole game started cold (logo, lobby; an in-memory store, so the player owns
// the four default characters).
//
// BM_ShopOpenAndTabs: once the main page is up, a tap on the shop button opens
// the shop for the first time (its 36 slots made with their characters);
// open_ms is that frame, logic and drawing. Then each of the four tabs is
// chosen and its list flicked from its first character to its last;
// worst_frame_ms is the heaviest frame of all that (logic and drawing), and
// mean_frame_ms their mean. The target is every frame within 8.3 ms in a Release
// build. Each iteration starts the game afresh, with no character picture drawn
// yet.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>

#include "BenchStage.h"
#include "content/Content.h"
#include "content/characters/CharacterModels.h"
#include "frame/HeadlessRun.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/LobbyUIManager.h"

namespace {

constexpr int kW = 540, kH = 960;
constexpr float kSettleSeconds = 1.0f;  // the main page's own entrance, before the tap
constexpr int kPagesPerTab = 9;

// The processor time this thread has used, in milliseconds: on a loaded machine
// the wall clock also counts the time other programs had the core.
double ThreadCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) * 1e-6;
}

struct FrameCost {
    double ms = 0, cpuMs = 0, logicCpuMs = 0;
};

struct ShopRun {
    lc::OffscreenRenderer renderer;
    lc::ScriptedInputSource input;
    std::string error;
    FrameCost open, worst, worstCpu, total, main;
    int frames = 0;
    bool failed = false;

    // One frame of the game and its drawing.
    FrameCost Frame() {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = ThreadCpuMs();
        lc::Engine::Frame(lc::kHeadlessFrameSeconds);
        const double c1 = ThreadCpuMs();
        if (!renderer.Render(kW, kH, error)) failed = true;
        const double c2 = ThreadCpuMs();
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), c2 - c0, c1 - c0};
    }
    void Measured(const FrameCost& f) {
        if (f.ms > worst.ms) worst = f;
        if (f.cpuMs > worstCpu.cpuMs) worstCpu = f;
        total.ms += f.ms, total.cpuMs += f.cpuMs, total.logicCpuMs += f.logicCpuMs;
        ++frames;
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / lc::kHeadlessFrameSeconds); ++i) Measured(Frame());
    }

    static bool Centre(const char* name, lc::Vector2& at) {
        lc::GameObject* go = lc::GameObject::Find(name);
        if (!go || !go->activeInHierarchy()) return false;
        const lc::UiSpace space = lc::RectTransform::ResolveObject(go);
        if (!space.canvas) return false;
        at = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
        return true;
    }
    // A finger's tap; returns the frame that takes the release.
    FrameCost Tap(const char* name) {
        lc::Vector2 at;
        if (!Centre(name, at)) {
            error = std::string(name) + " is not on show";
            failed = true;
            return {};
        }
        input.tracker().FingerDown(0, at);
        Measured(Frame());
        input.tracker().FingerUp(0, at);
        return Frame();
    }
    // A quick swipe across the list on show, `dx` pixels, then the list settles.
    void Flick(const char* list, float dx) {
        lc::Vector2 at;
        if (!Centre(list, at)) {
            error = std::string(list) + " is not on show";
            failed = true;
            return;
        }
        input.tracker().FingerDown(0, at);
        Measured(Frame());
        input.tracker().FingerMove(0, at + lc::Vector2{dx * 0.45f, 0});
        Measured(Frame());
        input.tracker().FingerMove(0, at + lc::Vector2{dx, 0});
        Measured(Frame());
        input.tracker().FingerUp(0, at + lc::Vector2{dx, 0});
        Run(0.35f);
    }

    void OpenAndFlick() {
        lc::Input::SetSource(&input);
        lc::Screen::SetSize(kW, kH);
        Frame();  // laid out and drawn at this size once
        constexpr int kMainFrames = 60;
        for (int i = 0; i < kMainFrames; ++i) {
            const FrameCost f = Frame();
            main.ms += f.ms / kMainFrames, main.cpuMs += f.cpuMs / kMainFrames, main.logicCpuMs += f.logicCpuMs / kMainFrames;
        }
        open = Tap("Button_Shop");
        Run(0.5f);
        for (int tab = 1; tab <= 4 && !failed; ++tab) {
            const std::string toggle = "Toggle_ShopTab0" + std::to_string(tab);
            Measured(Tap(toggle.c_str()));
            Run(0.3f);
            const std::string list = "Scroll View_ShopList0" + std::to_string(tab);
            for (int i = 1; i < kPagesPerTab && !failed; ++i) Flick(list.c_str(), -150);
        }
    }
};

void BM_ShopOpenAndTabs(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    FrameCost open, worst, worstCpu, total, main;
    int frames = 0;
    for (auto _ : state) {
        lc::characters::ForgetCharacterArt();
        ShopRun shop;
        float lobbyUpAt = -1;
        bool measured = false;
        lc::HeadlessOptions run;
        run.fromStart = true;
        run.scriptText = "";
        run.dataDir = lc::bench::GameDataDir();
        run.inMemoryStore = true;
        run.seed = 1;
        run.timeLimit = 60.0f;
        run.registerContent = lc::RegisterAllContent;
        run.afterFrame = [&](float now) {
            const lc::LobbyUIManager* lobby = lc::LobbyUIManager::Instance();
            if (!lobby || lobby->GetLobbyType() != lc::eLobbyType::Main) return false;
            if (lobbyUpAt < 0) lobbyUpAt = now;
            if (now < lobbyUpAt + kSettleSeconds) return false;
            shop.OpenAndFlick();
            measured = true;
            return true;
        };
        const lc::HeadlessReport report = lc::RunHeadless(run);
        if (!measured || shop.failed) {
            state.SkipWithError((shop.error.empty() ? "the lobby never came up: " + report.error : shop.error).c_str());
            return;
        }
        state.SetIterationTime((shop.open.ms + shop.total.ms) / 1000.0);
        open.ms += shop.open.ms, open.cpuMs += shop.open.cpuMs, open.logicCpuMs += shop.open.logicCpuMs;
        if (shop.worst.ms > worst.ms) worst = shop.worst;
        if (shop.worstCpu.cpuMs > worstCpu.cpuMs) worstCpu = shop.worstCpu;
        total.ms += shop.total.ms, total.cpuMs += shop.total.cpuMs, total.logicCpuMs += shop.total.logicCpuMs;
        main.cpuMs += shop.main.cpuMs, main.logicCpuMs += shop.main.logicCpuMs;
        frames += shop.frames;
    }
    const double n = static_cast<double>(state.iterations());
    const double f = frames > 0 ? static_cast<double>(frames) : 1.0;
    state.counters["open_ms"] = open.ms / n;
    state.counters["worst_frame_ms"] = worst.ms;
    state.counters["mean_frame_ms"] = total.ms / f;
    // The same in processor time, which other programs on the core do not swell.
    state.counters["open_cpu_ms"] = open.cpuMs / n;
    state.counters["open_logic_cpu_ms"] = open.logicCpuMs / n;
    state.counters["worst_frame_cpu_ms"] = worstCpu.cpuMs;
    state.counters["worst_frame_logic_cpu_ms"] = worstCpu.logicCpuMs;
    state.counters["mean_frame_cpu_ms"] = total.cpuMs / f;
    state.counters["mean_logic_cpu_ms"] = total.logicCpuMs / f;
    // The main page before the shop opens, for comparison.
    state.counters["main_frame_cpu_ms"] = main.cpuMs / n;
    state.counters["frames"] = f / n;
}
BENCHMARK(BM_ShopOpenAndTabs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
