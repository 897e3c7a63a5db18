#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "linemap/MapFile.h"
#include "linemap/authoring/StageCheck.h"
#include "linemap/authoring/StageCompiler.h"
#include "linemap/authoring/StagecCli.h"
#include "platform/ScopedTempDir.h"
#include "support/EngineFixture.h"
#include "support/MapBuild.h"

namespace lc {
namespace {

bool Mentions(const std::vector<StageProblem>& problems, const std::string& text) {
    for (const StageProblem& p : problems)
        if (p.what.find(text) != std::string::npos) return true;
    return false;
}

class StageCheckTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        source_ = test_support::SampleStage("Sample");
        good_ = CompileStage(source_);
        ASSERT_TRUE(good_.ok()) << FormatProblem("Sample", good_.problems.front());
    }
    // Twin points at the first joint.
    std::pair<int, int> Twins() const {
        const Vector3 j = good_.map.JointPoint.front();
        std::vector<int> at;
        for (const LinePoint& p : good_.map.LinePointList)
            if (p.CurrentPoint == j) at.push_back(p.PointIdx);
        return {at.front(), at.back()};
    }
    int LoopEnd() const {
        for (const LinePoint& p : good_.map.LinePointList)
            if (!p.NextLinkPointIdx.empty() && p.NextLinkPointIdx[0] >= 0 && p.NextLinkPointIdx[0] < p.PointIdx)
                return p.PointIdx;
        return -1;
    }
    StageSource source_;
    StageCompileResult good_;
};

TEST_F(StageCheckTest, ConstructedSampleIsAsDrawn) {
    EXPECT_TRUE(CheckStageGraph(source_, good_.mesh, good_.map).empty());
    EXPECT_EQ(good_.map.JointPoint.size(), 4u);  // two crossings, each found from both lines
}

TEST_F(StageCheckTest, EachFaultOfAGraphIsNamed) {
    struct Case {
        const char* name;
        std::function<void(MapFileData&)> spoil;
        const char* problem;
    };
    const auto [a, b] = Twins();
    const int loopEnd = LoopEnd();
    ASSERT_GE(loopEnd, 0);
    const Case cases[] = {
        {"one-sided branch", [a = a, b = b](MapFileData& m) { std::erase(m.LinePointList[a].NextLinkPointIdx, b); },
         "do not list each other as branches"},
        {"loop cut open",
         [loopEnd](MapFileData& m) {
             int first = m.LinePointList[loopEnd].NextLinkPointIdx[0];
             m.LinePointList[loopEnd].NextLinkPointIdx[0] = -1;
             m.LinePointList[first].PreLinkPointIdx = {-1};
         },
         "closed line is left open"},
        {"open line closed",
         [](MapFileData& m) {
             auto& pts = m.LinePointList;
             int first = 0;
             while (!pts[first].PreLinkPointIdx.empty() && pts[first].PreLinkPointIdx[0] >= 0) ++first;
             int last = first;
             auto next = [&](int p) { return pts[p].NextLinkPointIdx.empty() ? -1 : pts[p].NextLinkPointIdx[0]; };
             while (next(last) >= 0) last = next(last);
             pts[last].NextLinkPointIdx = {first};
             pts[first].PreLinkPointIdx = {last};
         },
         "open line is closed into a loop"},
        {"branch to nowhere", [](MapFileData& m) { m.LinePointList[5].NextLinkPointIdx.push_back(40); },
         "branch joins lines where the source does not"},
        {"stray joint", [](MapFileData& m) { m.JointPoint.push_back({1, 1.5f, 0}); }, "joint where no lines meet"},
        {"joints forgotten", [](MapFileData& m) { m.JointPoint.clear(); }, "not recorded as a joint"},
        {"twins apart",
         [a = a](MapFileData& m) { m.LinePointList[a].CurrentPoint.y += 0.01f; },
         "crossing of two lines has no joint"},
        {"line broken",
         [](MapFileData& m) {
             auto& pts = m.LinePointList;
             int k = 0;  // 30 points into the chord, the open line
             while (!pts[k].PreLinkPointIdx.empty() && pts[k].PreLinkPointIdx[0] >= 0) ++k;
             k += 30;
             pts[k].NextLinkPointIdx[0] = -1;
             pts[k + 1].PreLinkPointIdx = {-1};
         },
         "broken into 2 runs"},
    };
    for (const Case& c : cases) {
        MapFileData spoilt = good_.map;
        c.spoil(spoilt);
        std::vector<StageProblem> problems = CheckStageGraph(source_, good_.mesh, spoilt);
        EXPECT_TRUE(Mentions(problems, c.problem)) << c.name << ": "
                                                    << (problems.empty() ? "no problem found" : problems.front().what);
    }
}

TEST_F(StageCheckTest, LayoutFaultsAreFoundBeforeBuilding) {
    using test_support::Polyline;
    StageSource s = source_;
    s.lines.push_back(Polyline({{0.5f, 3}, {0.5f, 2.2f}}));  // stops 0.2 short of the loop
    s.lines.push_back(Polyline({{-3, 0.013f}, {-3, 3}}));     // continues the chord's end
    s.actors.push_back({"Other", "Enemy_Red_01", {3.5f, 3.5f}, 0});
    std::vector<StageProblem> problems = CheckStageLayout(s, kStageLineWidth);
    EXPECT_TRUE(Mentions(problems, "comes within 0.3 of another line"));
    EXPECT_TRUE(Mentions(problems, "two line ends meet"));
    EXPECT_TRUE(Mentions(problems, "dot source stands off the lines"));
    EXPECT_EQ(FormatProblem("S", {{1.5f, -2}, "x"}), "S: at (1.500, -2.000): x");
}

// The command line -------------------------------------------------------------------

class StagecCliTest : public testing::EngineTest {
protected:
    int Run(std::vector<std::string> args) {
        out_.str("");
        err_.str("");
        return RunStagec(args, out_, err_);
    }
    std::string Write(const std::string& file, const std::string& text) {
        std::ofstream(dir_.Path() / file) << text;
        return (dir_.Path() / file).string();
    }
    std::string Map(const std::string& name) { return (dir_.Path() / "maps" / (name + ".map")).string(); }
    static std::string Stage(const std::string& name, const std::string& lines) {
        return "name = \"" + name + "\"\nstars = [40, 60, 80]\ntools = [\"Put_In\"]\n" + lines +
               "[[actor]]\ntype = \"Me\"\nat = [0, 0]\n";
    }
    ScopedTempDir dir_;
    std::ostringstream out_, err_;
};

TEST_F(StagecCliTest, CompilesAStageAndDumpsItsGraph) {
    std::string src = Write("Cross.stage", Stage("Cross", "[[line]]\npoints = [[-2, 0.013], [2, 0.013]]\n"
                                                          "[[line]]\npoints = [[0.021, -2], [0.021, 2]]\n"));
    ASSERT_EQ(Run({src, "-o", Map("Cross")}), 0) << err_.str();
    ASSERT_EQ(Run({"--dump", Map("Cross")}), 0) << err_.str();
    nlohmann::json doc = nlohmann::json::parse(out_.str());
    ASSERT_TRUE(doc["points"].is_array());
    EXPECT_EQ(doc["initCount"].get<size_t>(), doc["points"].size());
    EXPECT_EQ(doc["joints"].size(), 2u);
    EXPECT_EQ(doc["tools"], nlohmann::json::array({"Put_In"}));
    EXPECT_EQ(doc["stars"], nlohmann::json::array({40, 60, 80}));
    EXPECT_EQ(doc["actors"][0]["type"], "Me");
    EXPECT_GT(doc["triangleCount"].get<int>(), 100);
    const auto& p = doc["points"][0];
    for (const char* key : {"idx", "pos", "next", "pre", "newLine", "vertices"}) EXPECT_TRUE(p.contains(key)) << key;
    EXPECT_EQ(p["pos"].size(), 3u);
}

TEST_F(StagecCliTest, BrokenStagesFailAndWriteNothing) {
    struct Case {
        const char* name;
        std::string lines;
        const char* message;
    };
    const Case cases[] = {
        {"Tiny", "[[line]]\npoints = [[0, 0], [0.15, 0], [0.15, 0.15], [0, 0.15]]\nclosed = true\n",
         "Tiny: at (0.000, 0.000): a closed line is left open here"},
        {"Twin", "[[line]]\npoints = [[-2, 0], [2, 0]]\n[[line]]\npoints = [[-2, 0.1], [2, 0.1]]\n",
         "Twin: at (-2.000, 0.000): an open end comes within 0.3"},
        {"Short", "[[line]]\npoints = [[-2, 0], [2, 0]]\n[[line]]\npoints = [[0.3, 1], [0.3, 0.2]]\n",
         "Short: at (0.300, 0.200)"},
    };
    for (const Case& c : cases) {
        std::string src = Write(std::string(c.name) + ".stage", Stage(c.name, c.lines));
        EXPECT_EQ(Run({src, "-o", Map(c.name)}), 1) << c.name;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << c.name << ": " << err_.str();
        EXPECT_FALSE(std::filesystem::exists(Map(c.name))) << c.name;
    }
}

TEST_F(StagecCliTest, RefusesMisnamedSourcesBadFilesAndBadUsage) {
    std::string src = Write("A.stage", Stage("A", "[[line]]\npoints = [[-2, 0], [2, 0]]\n"));
    EXPECT_EQ(Run({src, "-o", Map("B")}), 1);
    EXPECT_NE(err_.str().find("named 'A' but would be written as 'B.map'"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({Write("Bad.stage", "name = ")}), 2);
    EXPECT_EQ(Run({(dir_.Path() / "none.stage").string(), "-o", Map("none")}), 1);
    EXPECT_NE(err_.str().find("cannot read the stage source"), std::string::npos);
    std::string junk = Write("junk.map", "LCMAP but not really");
    EXPECT_EQ(Run({"--dump", junk}), 1);
    EXPECT_NE(err_.str().find("junk.map: not a map file"), std::string::npos) << err_.str();
    EXPECT_EQ(Run({}), 2);
}

// The shipped stages ------------------------------------------------------------------------

TEST_F(StagecCliTest, EveryShippedStageCompilesAsDrawn) {
    const char* data = std::getenv("LINECLAIM_DATA_DIR");
    if (!data) GTEST_SKIP() << "LINECLAIM_DATA_DIR is not set";
    const std::filesystem::path stages = std::filesystem::path(data) / "stages";
    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(stages)) {
        if (entry.path().extension() != ".stage") continue;
        ++count;
        const std::string name = entry.path().stem().string();
        EXPECT_EQ(Run({entry.path().string(), "-o", Map(name)}), 0) << name << ": " << err_.str();
        World::Reset();
    }
    EXPECT_GE(count, 15);
}

}  // namespace
}  // namespace lc
