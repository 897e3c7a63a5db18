// The solver: it plays candidates with the game's own map, tools and dots, so
// each of its evaluations is exactly what the headless mode shows for the same
// touches; it finds the best application, proves it, and says so when a
// replay disagrees or no application wins.

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

#include "ParallelJobs.h"
#include "SolutionReplay.h"
#include "SolverCli.h"
#include "StageSearch.h"
#include "StageSolve.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/ScopedTempDir.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// A plus with its arms ending open; the opponent sits near the end of the
// right arm, so a source on the crossing wins three arms of four.
constexpr const char* kPlusStage = R"(name = "Plus"
stars = [30, 50, 70]
tools = ["Put_In"]

[[line]]
points = [[-3.0, 0.013], [3.0, 0.013]]

[[line]]
points = [[0.011, -3.0], [0.011, 3.0]]

[[actor]]
type = "Other"
color = "Enemy_Red_01"
at = [2.6, 0.013]
)";

// Two opponents and nothing the tools give the player: no application wins.
constexpr const char* kHopelessStage = R"(name = "Hopeless"
stars = [30, 50, 70]
tools = ["Put_Out"]

[[line]]
points = [[-3.0, 0.013], [3.0, 0.013]]

[[actor]]
type = "Other"
color = "Enemy_Red_01"
at = [-2.0, 0.013]

[[actor]]
type = "Other"
color = "Enemy_Cyan_01"
at = [2.0, 0.013]
)";

MapFileData Compiled(const std::string& text) {
    StageSource source;
    std::string error;
    EXPECT_TRUE(ParseStageSource(text, "test.stage", source, error)) << error;
    StageCompileResult compiled = CompileStage(source);
    EXPECT_TRUE(compiled.ok());
    return compiled.map;
}

MapFileData Shipped(const std::string& name) {
    MapFileData map;
    std::string error;
    EXPECT_TRUE(MapFile::Read(testing::BuiltDataDir() / "maps" / (name + ".map"), map, error)) << error;
    return map;
}

solver::SolveOptions Options() {
    solver::SolveOptions o;
    o.dataDir = testing::BuiltDataDir();
    return o;
}

class SolverTest : public testing::EngineTest {};

TEST_F(SolverTest, FindsTheBestSourceOfAOneToolStageAndTheReplayAgrees) {
    const solver::StageSolve s = solver::SolveMap(Compiled(kPlusStage), Options());
    ASSERT_TRUE(s.ok()) << s.error << s.replayDisagrees;
    EXPECT_TRUE(s.wins());
    EXPECT_TRUE(s.replayed);
    // One tool: every candidate is tried, and the untouched map is lost.
    EXPECT_GT(s.search.tried, 20);
    EXPECT_GT(s.search.winning, 0);
    EXPECT_LE(s.search.winning, s.search.tried);
    EXPECT_FALSE(s.search.untouched.win);
    // The crossing takes three arms: about three quarters of the lines.
    EXPECT_GE(s.search.bestEval.player, 70);
    ASSERT_EQ(s.search.best.size(), 1u);
    EXPECT_EQ(s.search.best.front().kind, eActing::Put_In);
    EXPECT_NE(s.script.find("tap "), std::string::npos) << s.script;
    EXPECT_NE(s.script.find("until-end"), std::string::npos) << s.script;
    EXPECT_EQ(s.stars.three, s.search.bestEval.player - 2);
}

// Any plan, not only the best: the search's outcome of it is the one the real
// headless mode plays out from the same touches.
TEST_F(SolverTest, EveryEvaluationIsWhatTheHeadlessModeShows) {
    const MapFileData map = Shipped("Stage_Normal_12");  // put in, join and cut
    std::vector<std::vector<solver::ToolUse>> plans;
    std::vector<solver::Evaluation> evaluated;
    {
        solver::SolverWorld world(std::make_shared<MapFileData>(map), testing::BuiltDataDir().string());
        ASSERT_TRUE(world.ok()) << world.error();
        ASSERT_TRUE(world.Prepare({}));
        std::vector<std::vector<solver::ToolUse>> lists;
        for (eActing kind : map.eActingList) lists.push_back(solver::ListCandidates(world, kind, {}));
        for (const auto& list : lists) ASSERT_FALSE(list.empty());
        for (size_t pick : {size_t{0}, size_t{7}, size_t{23}}) {
            std::vector<solver::ToolUse> plan;
            for (const auto& list : lists) plan.push_back(list[pick % list.size()]);
            const solver::Evaluation e = world.Evaluate(plan);
            if (!e.valid) continue;  // a later tool may find no room after the earlier ones
            plans.push_back(plan);
            evaluated.push_back(e);
        }
    }
    ASSERT_GE(plans.size(), 2u);
    for (size_t i = 0; i < plans.size(); ++i) {
        SCOPED_TRACE(solver::SolutionScript(plans[i], {}));
        const solver::ReplayCheck check = solver::ReplaySolution(map, solver::SolutionScript(plans[i], {}),
                                                                 testing::BuiltDataDir(), 3, evaluated[i]);
        EXPECT_TRUE(check.agreed) << check.why;
    }
}

// Attempts follow one another in one world: none may leave anything behind that
// changes the next (a source's dot taken away a frame late, a pending result).
TEST_F(SolverTest, AnEvaluationDoesNotDependOnTheOnesBeforeIt) {
    const MapFileData map = Shipped("Stage_Normal_07");  // put out, then put in
    solver::SolverWorld world(std::make_shared<MapFileData>(map), testing::BuiltDataDir().string());
    ASSERT_TRUE(world.ok()) << world.error();
    ASSERT_TRUE(world.Prepare({}));
    const std::vector<solver::ToolUse> outs = solver::ListCandidates(world, eActing::Put_Out, {});
    const std::vector<solver::ToolUse> ins = solver::ListCandidates(world, eActing::Put_In, {});
    ASSERT_EQ(outs.size(), 3u);  // one tap on each opponent
    std::vector<std::vector<solver::ToolUse>> plans;
    for (size_t k = 0; k < 6; ++k) plans.push_back({outs[k % outs.size()], ins[(k * 11) % ins.size()]});
    std::vector<solver::Evaluation> forward;
    for (const auto& plan : plans) forward.push_back(world.Evaluate(plan));
    for (size_t k = plans.size(); k-- > 0;) {
        const solver::Evaluation again = world.Evaluate(plans[k]);
        EXPECT_TRUE(forward[k].valid) << k;
        EXPECT_EQ(again.valid, forward[k].valid) << k;
        EXPECT_EQ(again.percent, forward[k].percent) << k;
        EXPECT_EQ(again.dots, forward[k].dots) << k;
    }
}

TEST_F(SolverTest, ADisagreeingReplayIsNamedWithWhatDiffered) {
    const MapFileData map = Compiled(kPlusStage);
    const solver::StageSolve s = solver::SolveMap(map, Options());
    ASSERT_TRUE(s.ok());
    solver::Evaluation claimed = s.search.bestEval;
    claimed.percent.front() += 1;
    claimed.dots += 1;
    const solver::ReplayCheck check = solver::ReplaySolution(map, s.script, testing::BuiltDataDir(), 1, claimed);
    EXPECT_FALSE(check.agreed);
    EXPECT_NE(check.why.find("percentages"), std::string::npos) << check.why;
    EXPECT_NE(check.why.find("dots"), std::string::npos) << check.why;
}

TEST_F(SolverTest, AStageNoApplicationWinsIsLostWithItsBest) {
    const solver::StageSolve s = solver::SolveMap(Compiled(kHopelessStage), Options());
    EXPECT_TRUE(s.ok()) << s.error;
    EXPECT_FALSE(s.wins());
    EXPECT_EQ(s.search.winning, 0);
    EXPECT_EQ(s.search.tried, 2);  // one tap on each opponent
}

TEST(SolverStarsTest, ThresholdsComeFromTheBestAndTheMedianWinner) {
    struct Case {
        int best, winning, median;
        solver::StarThresholds expected;
    };
    const std::vector<Case> cases = {
        {68, 40, 55, {55, 60, 66}},
        {100, 15, 40, {40, 69, 98}},
        {70, 0, 0, {58, 63, 68}},    // nothing tried wins: one star ten below three
        {60, 9, 60, {56, 57, 58}},   // every winner at the best: kept apart
        {4, 2, 3, {1, 2, 3}},        // squeezed at the bottom, still rising
    };
    for (const Case& c : cases) {
        solver::SearchResult r;
        r.bestEval.player = c.best;
        r.winning = c.winning;
        r.tried = 50;
        r.medianWinning = c.median;
        const solver::StarThresholds s = solver::StarsFrom(r);
        EXPECT_EQ(s.one, c.expected.one) << c.best << "/" << c.median;
        EXPECT_EQ(s.two, c.expected.two) << c.best << "/" << c.median;
        EXPECT_EQ(s.three, c.expected.three) << c.best << "/" << c.median;
        EXPECT_TRUE(s.one < s.two && s.two < s.three);
    }
}

TEST(SolverJobsTest, ResultsComeBackInTaskOrderAndALostWorkerLosesOnlyItsTask) {
    const auto squares = solver::RunParallel(12, 3, [](int i) { return std::to_string(i * i); });
    ASSERT_EQ(squares.size(), 12u);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(squares[static_cast<size_t>(i)].value_or("?"), std::to_string(i * i));
    const auto lost = solver::RunParallel(6, 2, [](int i) {
        if (i == 2) _exit(1);  // the worker dies with task 2
        return std::to_string(i);
    });
    EXPECT_FALSE(lost[2].has_value());
    int done = 0;
    for (const auto& r : lost) done += r.has_value();
    EXPECT_GE(done, 1);
}

TEST(SolverCliTest, SolvesStagesOnSeveralJobsWritesSolutionsAndTimesThem) {
    ScopedTempDir dir;
    const fs::path plus = dir.Path() / "Plus.stage", hopeless = dir.Path() / "Hopeless.stage";
    std::ofstream(plus) << kPlusStage;
    std::ofstream(hopeless) << kHopelessStage;
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        std::vector<std::string> said;
    };
    const std::string data = testing::BuiltDataDir().string();
    const std::string solutions = (dir.Path() / "solutions").string();
    const std::vector<Case> cases = {
        {"Solved", {"--jobs", "2", "--data-dir", data, "--solutions", solutions, plus.string()}, 0,
         {"headless replay: agrees", "evals/s", "solve time: median"}},
        {"NotWinnable", {"--data-dir", data, hopeless.string()}, 1, {"no winning application"}},
        {"NoStage", {"--data-dir", data}, 2, {"no stage to solve"}},
        {"BadJobs", {"--jobs", "0", plus.string()}, 2, {"--jobs"}},
        {"Unreadable", {"--data-dir", data, (dir.Path() / "missing.stage").string()}, 1, {"cannot read"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream out, err;
        EXPECT_EQ(solver::RunSolverCli(c.args, "solver", out, err), c.status) << out.str() << err.str();
        for (const std::string& text : c.said)
            EXPECT_NE((out.str() + err.str()).find(text), std::string::npos) << out.str() << err.str();
    }
    EXPECT_TRUE(fs::is_regular_file(fs::path(solutions) / "Plus.script"));
}

}  // namespace
}  // namespace lc
