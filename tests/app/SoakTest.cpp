// Random play on random shipped stages for a bounded time: taps and drags on
// and around the lines, pans and pinches, waits, the back key and pop-up
// presses. No game may crash, and every result must keep the rules of a result:
// the player's share comes first, every share is a percentage 0-109, the win
// follows from the shares, and the shares add up to 100 once at most three line
// points are left unclaimed (unless the character bonus added to the player's,
// or the player has nothing left to give up to the opponents' rounding).
//
// LINECLAIM_SOAK_SECONDS sets the time (default 40), LINECLAIM_SOAK_SEED the
// first seed (default fixed, so a failure replays).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "linemap/MapFile.h"
#include "support/EngineFixture.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

double EnvNumber(const char* name, double fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atof(text) : fallback;
}

struct Stage {
    std::string name;
    std::vector<Vector2> points;  // the line points, where taps and strokes do something
};

std::vector<Stage> ShippedStages() {
    std::vector<Stage> stages;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(DataDir() / "maps", ec)) {
        if (entry.path().extension() != ".map") continue;
        MapFileData map;
        std::string error;
        if (!MapFile::Read(entry.path(), map, error)) continue;
        Stage stage{entry.path().stem().string(), {}};
        for (const LinePoint& p : map.LinePointList) stage.points.push_back({p.CurrentPoint.x, p.CurrentPoint.y});
        if (!stage.points.empty()) stages.push_back(std::move(stage));
    }
    std::sort(stages.begin(), stages.end(), [](const Stage& a, const Stage& b) { return a.name < b.name; });
    return stages;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The stage's solution without its final until-end: after random play it often
// still finds a tool to use, so most games reach a result.
std::string SolutionMoves(const std::string& stage) {
    const fs::path root = fs::path(__FILE__).parent_path().parent_path();
    std::istringstream in(ReadFile(root / "solutions" / (stage + ".script")));
    std::string moves;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("until-end", 0) != 0) moves += line + "\n";
    return moves;
}

// A script of a few random commands, mostly aimed at the lines, ending with until-end.
std::string RandomScript(std::mt19937& rng, const Stage& stage) {
    auto real = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    auto near = [&] {
        if (real(0, 1) < 0.2f) return Vector2{real(-4, 4), real(-7, 7)};  // anywhere in view
        const Vector2 p = stage.points[rng() % stage.points.size()];
        return Vector2{p.x + real(-0.08f, 0.08f), p.y + real(-0.08f, 0.08f)};
    };
    std::ostringstream out;
    out << "wait " << real(0.2f, 0.8f) << "\n";
    // Before any tool the back key asks whether to leave; a press of that pop-up's cancel goes on.
    if (rng() % 3 == 0) out << "back\nwait 0.1\ncancel GoLobby\nwait 0.3\n";
    const int commands = 1 + static_cast<int>(rng() % 8);
    for (int i = 0; i < commands; ++i) {
        const int pick = static_cast<int>(rng() % 100);
        const Vector2 a = near(), b = near();
        if (pick < 40) out << "tap " << a.x << " " << a.y << "\n";
        else if (pick < 65) out << "drag " << a.x << " " << a.y << " " << b.x << " " << b.y << " " << real(0, 0.6f) << "\n";
        else if (pick < 82) out << "wait " << real(0, 1.5f) << "\n";
        else if (pick < 89) out << "pan " << a.x << " " << a.y << " " << b.x << " " << b.y << " " << real(0, 0.5f) << "\n";
        else if (pick < 96) out << "pinch " << a.x << " " << a.y << " " << real(0.5f, 3) << " " << real(0.5f, 3) << " 0.3\n";
        else out << "back\n";
    }
    if (rng() % 4 != 0) out << SolutionMoves(stage.name);
    out << "until-end\n";
    return out.str();
}

struct Settled {
    bool bShown = false;
    int freePoints = 0;
    bool bBonus = false;
};

TEST(Soak, RandomPlayOnShippedStagesKeepsTheRulesOfAResult) {
    const std::vector<Stage> stages = ShippedStages();
    ASSERT_FALSE(stages.empty()) << "no compiled maps in " << DataDir();
    const double budget = EnvNumber("LINECLAIM_SOAK_SECONDS", 40.0);
    const unsigned firstSeed = static_cast<unsigned>(EnvNumber("LINECLAIM_SOAK_SEED", 20260314));
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };

    int games = 0, finished = 0, unsettled = 0, refused = 0, summed = 0;
    for (unsigned seed = firstSeed; elapsed() < budget; ++seed, ++games) {
        std::mt19937 rng(seed);
        const Stage& stage = stages[rng() % stages.size()];
        const std::string script = RandomScript(rng, stage);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + stage.name + ":\n" + script);

        HeadlessOptions run = testing::SolutionRun(stage.name, DataDir());
        run.scriptText = script;
        run.seed = seed;
        run.inMemoryStore = true;
        run.timeLimit = 25.0f;
        Settled settled;
        run.afterFrame = [&](float) {
            const GameManager* manager = GameManager::Instance();
            if (!manager) return false;
            settled.bBonus = settled.bBonus || !manager->bCriticalAniEnd;
            if (!manager->LastResult.bShown) return false;
            settled.bShown = true;
            if (const GameMap* map = GameMap::Instance())
                for (const LinePoint& p : map->LinePointList) settled.freePoints += p.bSelected ? 0 : 1;
            return true;
        };
        const HeadlessReport report = RunHeadless(run);
        if (report.status == HeadlessReport::Status::BadInput) {
            // The pop-up was not open (play had begun, or a tap had closed it), or
            // a button the solution clicks was not on show (a pop-up the random
            // part opened covers it): presses a player could not make either.
            ++refused;
            const bool notOpen = report.error.find("is not open") != std::string::npos;
            const bool notShown = report.error.find("no active, visible UI object named") != std::string::npos;
            EXPECT_TRUE(notOpen || notShown) << report.error;
            continue;
        }
        if (report.status == HeadlessReport::Status::NeverSettled) {
            ++unsettled;  // no tool reached a line, or a pop-up was left open: play never started
            continue;
        }
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        ++finished;
        if (!settled.bShown) continue;  // the run was refused before the result (cannot happen with afterFrame)
        ASSERT_FALSE(report.percent.empty());
        EXPECT_EQ(report.percent[0].actor.rfind("MyActor_", 0), 0u) << "the player comes first";
        int sum = 0;
        bool bAhead = true;
        for (size_t i = 0; i < report.percent.size(); ++i) {
            const int value = report.percent[i].value;
            EXPECT_GE(value, 0) << report.percent[i].actor;
            EXPECT_LE(value, 109) << report.percent[i].actor;
            sum += value;
            if (i > 0 && value >= report.percent[0].value) bAhead = false;
        }
        EXPECT_EQ(report.win, bAhead) << "a win is a share above every other";
        if (settled.freePoints <= 3 && !settled.bBonus) {
            ++summed;
            // The remainder is the player's to give up only down to nothing.
            if (report.percent[0].value > 0) {
                EXPECT_EQ(sum, 100) << settled.freePoints << " points free";
            } else {
                EXPECT_GE(sum, 100) << settled.freePoints << " points free";
            }
        }
        if (::testing::Test::HasFailure()) break;
    }
    RecordProperty("games", games);
    RecordProperty("finished", finished);
    RecordProperty("neverSettled", unsettled);
    RecordProperty("refusedPresses", refused);
    RecordProperty("sharesSummed", summed);
    std::printf("soak: %d games in %.0f s (%d finished, %d of them with the shares summed; %d never settled, %d "
                "refused presses)\n",
                games, elapsed(), finished, summed, unsettled, refused);
    EXPECT_GT(finished, 0) << "the soak played no game to its result";
}

}  // namespace
}  // namespace lc
