// The game's own share of a cold start, measured in process: everything the
// shipped start runs before the window can show its first picture, less
// opening the window itself.
//
// BM_ColdStart: the ground a run stands on (data folder, device store, the
// content registered), the base scene with AppInit's start-up sequence
// (tables, GameInfo.Init, advertisements, sounds, game service), the first
// frame (the white cover the logo fades in from) and its drawing offscreen at
// 540x960 within the frame, as the window draws it, with whatever it opens on
// the way. Every iteration is a start of its own in
// a child process forked before anything of the game has run, so no cache
// (fonts, tables, texts, pictures) is warm that a real start would find cold;
// the files themselves are in the system's cache, as on a second launch.
// The device store is a returning player's (made by an uncounted first start);
// BM_ColdStartFirstRun starts over an empty save folder instead.
//
// Counters (milliseconds, mean of the iterations): ms the whole start (the
// target is 30 or less on one core in a Release build), and its parts boot_ms
// (PrepareBoot), appinit_ms (the base scene built, the start-up sequence
// within), frame_ms (the first Engine::Frame less its drawing) and draw_ms (the
// first drawing).
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "BenchStage.h"
#include "content/Content.h"
#include "frame/AppInit.h"
#include "frame/BaseScene.h"
#include "frame/GameBoot.h"
#include "platform/ScopedTempDir.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/log.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 540, kHeight = 960;

struct StartTimes {
    double boot = 0, appInit = 0, frame = 0, draw = 0;
    bool ok = false;
    char error[240] = {};

    double Total() const { return boot + appInit + frame + draw; }
};

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

StartTimes Fail(StartTimes times, const std::string& why) {
    std::snprintf(times.error, sizeof times.error, "%s", why.c_str());
    return times;
}

// One start, as the window's start runs it, in the calling process.
StartTimes StartOnce(const fs::path& saveDir) {
    StartTimes times;
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    lc::BootOptions boot;
    boot.dataDir = lc::bench::GameDataDir();
    boot.saveDir = saveDir;
    boot.seed = 1;
    boot.language = "en";
    boot.registerContent = lc::RegisterAllContent;
    std::string error;
    const auto t0 = std::chrono::steady_clock::now();
    if (!lc::PrepareBoot(boot, error)) return Fail(times, error);
    const auto t1 = std::chrono::steady_clock::now();
    lc::Screen::SetSize(kWidth, kHeight);
    if (!lc::BaseScene::Build()) return Fail(times, "the base scene is not registered");
    if (!lc::AppInit::StartupError().empty()) return Fail(times, lc::AppInit::StartupError());
    const auto t2 = std::chrono::steady_clock::now();
    // Drawn where the window draws it: within the frame, after its updates and
    // before its end-of-frame routines.
    lc::OffscreenRenderer renderer;
    bool drawn = false;
    lc::Engine::SetRenderHook([&] {
        const auto d0 = std::chrono::steady_clock::now();
        drawn = renderer.Render(kWidth, kHeight, error);
        times.draw += Ms(d0, std::chrono::steady_clock::now());
    });
    lc::Engine::Frame(1.0f / 120.0f);
    lc::Engine::SetRenderHook({});
    const auto t3 = std::chrono::steady_clock::now();
    if (!drawn) return Fail(times, error.empty() ? "the first frame drew nothing" : error);
    times.boot = Ms(t0, t1);
    times.appInit = Ms(t1, t2);
    times.frame = Ms(t2, t3) - times.draw;
    times.ok = true;
    return times;
}

// StartOnce in a child process, so that it meets the process state of a launch.
StartTimes StartInChild(const fs::path& saveDir) {
    int fds[2];
    if (::pipe(fds) != 0) return Fail({}, "no pipe");
    const pid_t child = ::fork();
    if (child < 0) return Fail({}, "no child process");
    if (child == 0) {
        ::close(fds[0]);
        const StartTimes times = StartOnce(saveDir);
        const ssize_t written = ::write(fds[1], &times, sizeof times);
        ::_exit(written == static_cast<ssize_t>(sizeof times) ? 0 : 1);
    }
    ::close(fds[1]);
    StartTimes times;
    const ssize_t got = ::read(fds[0], &times, sizeof times);
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof times)) return Fail({}, "the start died before it was measured");
    return times;
}

void Report(benchmark::State& state, const StartTimes& sum) {
    const double n = static_cast<double>(state.iterations());
    state.counters["ms"] = sum.Total() / n;
    state.counters["boot_ms"] = sum.boot / n;
    state.counters["appinit_ms"] = sum.appInit / n;
    state.counters["frame_ms"] = sum.frame / n;
    state.counters["draw_ms"] = sum.draw / n;
}

void RunStarts(benchmark::State& state, bool returningPlayer) {
    lc::ScopedTempDir saves;
    if (returningPlayer) {
        const StartTimes first = StartInChild(saves.Path());
        if (!first.ok) {
            state.SkipWithError(first.error);
            return;
        }
    }
    StartTimes sum;
    int fresh = 0;
    for (auto _ : state) {
        const fs::path folder = returningPlayer ? saves.Path() : saves.Path() / std::to_string(fresh++);
        const StartTimes times = StartInChild(folder);
        if (!times.ok) {
            state.SkipWithError(times.error);
            return;
        }
        state.SetIterationTime(times.Total() / 1000.0);
        sum.boot += times.boot;
        sum.appInit += times.appInit;
        sum.frame += times.frame;
        sum.draw += times.draw;
    }
    Report(state, sum);
}

void BM_ColdStart(benchmark::State& state) { RunStarts(state, true); }
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_ColdStartFirstRun(benchmark::State& state) { RunStarts(state, false); }
BENCHMARK(BM_ColdStartFirstRun)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
