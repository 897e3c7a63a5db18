// Opening the stage list for the first time with 300 normal stages, and paging
// through all its groups, in the whole game (base scene, lobby) as a player
// with every stage cleared sees it, one frame of 1/120 s at a time, each frame's
// logic (Engine::Frame) and its drawing (offscreen, 1080x1920) timed together.
//
// The stage table is made here: 300 normal rows, each naming a stage of its
// own (square grids of 5 to 8 lines a side, each moved a little so that no
// two are alike), written and compiled by stagec once per process into a
// folder mounted beside the data folder. The slots' pictures are not made at
// build time: the game draws each from its compiled map when its slot first
// asks (a few a frame), so they are made inside the timed frames; the first
// page's are made while the main page is up, before the list opens.
//
// BM_StageSelectFirstOpen reports open_ms (the frame that opens the list: the
// page switch, the first group's slots and their neighbours', the drawing;
// open_logic_ms is its logic alone),
// worst_frame_ms (the heaviest frame from that one on, while the list pages
// through all 15 groups a notch of the wheel at a time and every picture
// is made), worst_logic_ms and worst_draw_ms (the heaviest logic and drawing
// of any of those frames) and frames_over_budget; rest_first_page_ms and
// rest_last_page_ms (the median frame at rest on the first and the last page,
// which should cost alike), moving_mean_ms and moving_max_ms (the frames while
// the list moves). The target is every frame
// within 8.3 ms (120 Hz), logic and drawing, in a Release build on one core.
//
// LINECLAIM_BENCH_FRAMES=FILE writes one line per measured frame to FILE:
// "<page> <moving|resting> <logic ms> <draw ms>", to see which frames cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BenchStage.h"
#include "content/Content.h"
#include "frame/AppInit.h"
#include "frame/BaseScene.h"
#include "frame/HeadlessRunParts.h"
#include "frame/MapSpritesPoolManager.h"
#include "frame/UiClickTarget.h"
#include "gamedata/GameInfo.h"
#include "linemap/authoring/StagecCli.h"
#include "platform/ScopedTempDir.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "screens/LobbyUIManager.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStages = 300;
constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kFrame = 1.0f / 120.0f;
constexpr const char* kMount = "bench-stage-select";
constexpr double kBudgetMs = 1000.0 / 120.0;

std::string StageName(int k) {
    char name[32];
    std::snprintf(name, sizeof name, "Bench_Select_%03d", k);
    return name;
}

std::string Point(float x, float y) {
    char text[64];
    std::snprintf(text, sizeof text, "[%.4f, %.4f]", static_cast<double>(x), static_cast<double>(y));
    return text;
}

// A grid of `side` open lines each way, about 1.06 apart, moved by (dx, dy); the
// player's source on the bottom row, an opponent on the top one.
std::string StageText(int k) {
    const int side = 5 + k % 4;
    const float dx = 0.02f * static_cast<float>((k / 4) % 15) - 0.15f;
    const float dy = 0.03f * static_cast<float>(k / 60) - 0.06f;
    const float length = 1.06f * static_cast<float>(side);
    const float half = length * 0.5f, spacing = (length - 0.6f) / static_cast<float>(side - 1);
    auto row = [&](int i) { return -half + 0.3f + spacing * static_cast<float>(i) + 0.013f; };
    auto column = [&](int i) { return row(i) + 0.007f; };
    const float end = half + 0.1f;
    std::ostringstream s;
    s << "name = \"" << StageName(k) << "\"\nstars = [20, 40, 60]\ntools = [\"Put_In\"]\n";
    for (int i = 0; i < side; ++i) {
        s << "\n[[line]]\npoints = [" << Point(-end + dx, row(i) + dy) << ", " << Point(end + dx, row(i) + dy) << "]\n";
        s << "\n[[line]]\npoints = [" << Point(column(i) + dx, -end + dy) << ", " << Point(column(i) + dx, end + dy)
          << "]\n";
    }
    const float between = (column(0) + column(1)) * 0.5f;
    s << "\n[[actor]]\ntype = \"Me\"\nat = " << Point(between + dx, row(0) + dy) << "\n";
    s << "\n[[actor]]\ntype = \"Other\"\ncolor = \"Enemy_Red_01\"\nat = " << Point(between + dx, row(side - 1) + dy)
      << "\n";
    return s.str();
}

// The stage table's three header lines, from the shipped table.
bool TableHeader(std::string& header, std::string& error) {
    std::ifstream in(lc::bench::GameDataDir() / "csv" / "StageLevelTable.csv", std::ios::binary);
    std::string line;
    for (int i = 0; i < 3; ++i) {
        if (!std::getline(in, line)) {
            error = "no stage table in the data folder";
            return false;
        }
        header += line + "\n";
    }
    return true;
}

struct SelectStages {
    lc::ScopedTempDir dir;
    std::string table;
    std::string error;
};

// Written and compiled once per process.
const SelectStages& Stages() {
    static SelectStages stages;
    static bool made = false;
    if (made) return stages;
    made = true;
    if (!TableHeader(stages.table, stages.error)) return stages;
    const fs::path maps = stages.dir.Path() / "maps";
    fs::create_directories(maps);
    for (int k = 0; k < kStages; ++k) {
        const fs::path source = stages.dir.Path() / (StageName(k) + ".stage");
        std::ofstream(source, std::ios::binary) << StageText(k);
        std::ostringstream out, err;
        if (lc::RunStagec({source.string(), "-o", (maps / (StageName(k) + ".map")).string()}, out, err) != 0) {
            stages.error = StageName(k) + ": " + err.str();
            return stages;
        }
        stages.table += std::to_string(k + 1) + ",1,0,0," + StageName(k) + ",0,40,60,80,UI/StageIcon/" + StageName(k) +
                        "\r\n";
    }
    return stages;
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

struct FrameCost {
    double logic = 0, draw = 0;
    double Total() const { return logic + draw; }
};

// The world of one attempt: the whole game over the generated table, every
// stage stored as cleared with three stars.
class Attempt {
public:
    bool Start(std::string& error) {
        const SelectStages& stages = Stages();
        if (!stages.error.empty()) {
            error = stages.error;
            return false;
        }
        lc::Resources::RegisterText("csv/StageLevelTable", stages.table);
        lc::Resources::MountFolder(kMount, stages.dir.Path());
        lc::HeadlessOptions options;
        options.dataDir = lc::bench::GameDataDir();
        options.inMemoryStore = true;
        options.seed = 1;
        options.lang = "en";
        options.registerContent = lc::RegisterAllContent;
        if (!lc::headless::PrepareRun(options, saves_.Path(), error)) return false;
        for (int k = 0; k < kStages; ++k) lc::GameInfo::Instance().SaveStage(lc::eStageType::Normal, k, true, false, 3, 85.0f);
        lc::Screen::SetSize(kWidth, kHeight);
        if (!lc::BaseScene::Build() || !lc::AppInit::StartupError().empty()) {
            error = "the game did not start: " + lc::AppInit::StartupError();
            return false;
        }
        if (lc::GameInfo::Instance().GetNormalModeStageLength() != kStages) {
            error = "the generated stage table was not the one loaded";
            return false;
        }
        lc::Input::SetSource(&input_);
        return true;
    }
    ~Attempt() {
        lc::Input::SetSource(nullptr);
        lc::Resources::UnmountFolder(kMount);
        lc::Resources::UnregisterText("csv/StageLevelTable");
    }

    FrameCost Frame() {
        FrameCost cost;
        const auto t0 = std::chrono::steady_clock::now();
        lc::Engine::Frame(kFrame);
        const auto t1 = std::chrono::steady_clock::now();
        renderer_.Render(kWidth, kHeight, drawError_);
        cost.logic = Ms(t0, t1);
        cost.draw = Ms(t1, std::chrono::steady_clock::now());
        return cost;
    }
    // Frames until `done` holds, at most `limit` game seconds of them.
    bool RunUntil(const std::function<bool()>& done, float limit) {
        for (float t = 0; t < limit; t += kFrame) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Frames until `done` holds after one; the cost of the frame after which it did.
    bool FrameUntil(const std::function<bool()>& done, FrameCost& last, float limit = 5.0f) {
        for (float t = 0; t < limit; t += kFrame) {
            last = Frame();
            if (done()) return true;
        }
        return false;
    }
    // A finger down on the centre of the named object, once a player could
    // press it, and up again in the next frame.
    bool Press(const char* name) {
        lc::Vector2 at;
        if (!RunUntil([&] { return lc::FindClickPoint(name, at); }, 5.0f)) return false;
        input_.tracker().FingerDown(0, at);
        Frame();
        input_.tracker().FingerUp(0, at);
        return true;
    }
    // A notch of the mouse wheel to the right at the middle of the screen: the list pages on.
    void WheelOnwards() {
        input_.tracker().Scroll({1, 0}, {kWidth * 0.5f, kHeight * 0.5f});
    }
    const std::string& drawError() const { return drawError_; }

private:
    lc::headless::RunScope scope_;
    lc::ScopedTempDir saves_;
    lc::ScriptedInputSource input_;
    lc::OffscreenRenderer renderer_;
    std::string drawError_;
};

bool OnPage(lc::eLobbyType page) {
    const lc::LobbyUIManager* lobby = lc::LobbyUIManager::Instance();
    return lobby && lobby->GetLobbyType() == page;
}

bool OnStageList() { return OnPage(lc::eLobbyType::StageSelect); }

bool ListAtRest(int page) {
    const lc::LobbyUIManager* lobby = lc::LobbyUIManager::Instance();
    const lc::UI_SmoothScrollSnap* snap = lobby ? lobby->Stagesnap.Get() : nullptr;
    return snap && snap->CurrentPage == page && !snap->bMoveing.Value() &&
           lc::MapSpritesPoolManager::Instance()->PendingCount() == 0;
}

struct Figures {
    double open = 0, openLogic = 0;
    FrameCost worst;          // the heaviest frame
    double worstLogic = 0;    // the heaviest logic of any frame, and drawing
    double worstDraw = 0;
    int frames = 0;
    int overBudget = 0;       // frames over 8.3 ms
    std::vector<double> restingFirst, restingLast;  // resting frames on the first and the last page
    std::vector<double> moving;                     // frames while the list moves

    void Add(const FrameCost& c) {
        ++frames;
        if (c.Total() > worst.Total()) worst = c;
        worstLogic = std::max(worstLogic, c.logic);
        worstDraw = std::max(worstDraw, c.draw);
        if (c.Total() > kBudgetMs) ++overBudget;
    }
};

bool OpenAndPage(Figures& figures, std::string& error) {
    Attempt attempt;
    if (!attempt.Start(error)) return false;
    // The lobby up, its fade over and the first page's pictures made.
    FrameCost cost;
    if (!attempt.Press("Button_Start")) {
        error = "the lobby's start button never showed";
        return false;
    }
    // Every stage cleared opens the challenge mode: the mode choice comes first.
    if (!attempt.FrameUntil([] { return OnStageList() || OnPage(lc::eLobbyType::ModeSelect); }, cost)) {
        error = "neither the stage list nor the mode choice opened";
        return false;
    }
    if (!OnStageList() && (!attempt.Press("Button_NormalMode") || !attempt.FrameUntil(OnStageList, cost))) {
        error = "the stage list did not open";
        return false;
    }
    figures.open = cost.Total();
    figures.openLogic = cost.logic;
    figures.Add(cost);
    std::FILE* dump = nullptr;
    if (const char* path = std::getenv("LINECLAIM_BENCH_FRAMES")) dump = std::fopen(path, "w");
    int shown = 0;
    const char* phase = "moving";
    const int lastPage = (kStages - 1) / lc::GameInfo::MAX_STAGECNT_ONEGROUP;
    auto measured = [&] {
        const FrameCost c = attempt.Frame();
        figures.Add(c);
        if (dump) std::fprintf(dump, "%d %s %.3f %.3f\n", shown + 1, phase, c.logic, c.draw);
        if (phase[0] == 'm') figures.moving.push_back(c.Total());
        else if (shown == 0) figures.restingFirst.push_back(c.Total());
        else if (shown == lastPage) figures.restingLast.push_back(c.Total());
    };
    const int groups = (kStages - 1) / lc::GameInfo::MAX_STAGECNT_ONEGROUP + 1;
    for (int page = 0; page < groups; ++page) {
        if (page > 0) attempt.WheelOnwards();
        shown = page;
        phase = "moving";
        int guard = 0;
        do measured();
        while (!ListAtRest(page) && ++guard < 600);
        if (guard >= 600) {
            const lc::UI_SmoothScrollSnap* snap = lc::LobbyUIManager::Instance()->Stagesnap.Get();
            if (dump) std::fclose(dump);
            error = "the list did not come to rest on page " + std::to_string(page + 1) + " (on page " +
                    std::to_string(snap ? snap->CurrentPage + 1 : 0) + (snap && snap->bMoveing.Value() ? ", moving" : "") +
                    ", " + std::to_string(lc::MapSpritesPoolManager::Instance()->PendingCount()) + " pictures to make)";
            return false;
        }
        // A while on each page, as a player looks at it (far groups fill in).
        phase = "resting";
        for (int i = 0; i < 60; ++i) measured();
    }
    if (dump) std::fclose(dump);
    if (!attempt.drawError().empty()) {
        error = attempt.drawError();
        return false;
    }
    return true;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Mean(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return v.empty() ? 0 : sum / static_cast<double>(v.size());
}

void BM_StageSelectFirstOpen(benchmark::State& state) {
    lc::Debug::SetThreshold(lc::LogLevel::Exception);
    Figures all;
    double open = 0, openLogic = 0;
    for (auto _ : state) {
        Figures f;
        std::string error;
        if (!OpenAndPage(f, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        open += f.open;
        openLogic += f.openLogic;
        if (f.worst.Total() > all.worst.Total()) all.worst = f.worst;
        all.worstLogic = std::max(all.worstLogic, f.worstLogic);
        all.worstDraw = std::max(all.worstDraw, f.worstDraw);
        all.frames += f.frames;
        all.overBudget += f.overBudget;
        all.restingFirst.insert(all.restingFirst.end(), f.restingFirst.begin(), f.restingFirst.end());
        all.restingLast.insert(all.restingLast.end(), f.restingLast.begin(), f.restingLast.end());
        all.moving.insert(all.moving.end(), f.moving.begin(), f.moving.end());
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["open_ms"] = open / n;
    state.counters["open_logic_ms"] = openLogic / n;
    state.counters["worst_frame_ms"] = all.worst.Total();
    state.counters["worst_logic_ms"] = all.worstLogic;
    state.counters["worst_draw_ms"] = all.worstDraw;
    state.counters["frames"] = all.frames / n;
    state.counters["frames_over_budget"] = all.overBudget / n;
    // A frame at rest costs the same on the last page as on the first: what
    // lies on the pages away is not drawn.
    state.counters["rest_first_page_ms"] = Median(all.restingFirst);
    state.counters["rest_last_page_ms"] = Median(all.restingLast);
    state.counters["moving_mean_ms"] = Mean(all.moving);
    state.counters["moving_max_ms"] = all.moving.empty() ? 0 : *std::max_element(all.moving.begin(), all.moving.end());
}
// One attempt takes about a minute of drawing at 1080x1920; repetitions give the spread.
BENCHMARK(BM_StageSelectFirstOpen)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
