// Every stage of the campaign, chosen from the stage table as the lobby would,
// is won by its committed solution with the percentage and the stars the
// campaign's figures record (tools/stagegen/campaign.csv) under the table's own
// thresholds. The stages are dealt to shards that CTest runs side by side.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"
#include "support/TutorialTaps.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

constexpr int kShards = 8;

struct CampaignStage {
    std::string name;
    std::string ref;  // "Normal:12"
    int percent = 0;  // what the solution scores
    int stars = 0;    // and the stars the table gives it
};

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> out;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

// The campaign's stages in table order, each with its place in its mode.
std::vector<CampaignStage> Campaign() {
    std::ifstream in(testing::SourceRoot() / "tools" / "stagegen" / "campaign.csv");
    std::string line;
    std::getline(in, line);
    const std::vector<std::string> header = Fields(line);
    std::map<std::string, size_t> column;
    for (size_t i = 0; i < header.size(); ++i) column[header[i]] = i;
    std::vector<CampaignStage> stages;
    std::map<std::string, int> counts;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const std::vector<std::string> f = Fields(line);
        if (f.size() < header.size()) continue;
        const std::string mode = f[column["mode"]] == "normal" ? "Normal" : "Challenge";
        CampaignStage s;
        s.name = f[column["name"]];
        s.ref = mode + ":" + std::to_string(counts[mode]++);
        s.percent = std::stoi(f[column["solution_percent"]]);
        s.stars = std::stoi(f[column["solution_stars"]]);
        stages.push_back(s);
    }
    return stages;
}

class CampaignReplayTest : public testing::EngineTest, public ::testing::WithParamInterface<int> {};

TEST_P(CampaignReplayTest, EveryStageOfTheShardIsWonWithTheStarsTheTablePromises) {
    const std::vector<CampaignStage> stages = Campaign();
    ASSERT_GE(stages.size(), 400u) << "the campaign file lists " << stages.size() << " stages";
    for (size_t i = static_cast<size_t>(GetParam()); i < stages.size(); i += kShards) {
        const CampaignStage& stage = stages[i];
        SCOPED_TRACE(stage.name + " (" + stage.ref + ")");
        HeadlessOptions run;
        run.stage = stage.ref;
        run.scriptFile = testing::SourceRoot() / "tests" / "solutions" / (stage.name + ".script");
        run.dataDir = testing::BuiltDataDir();
        run.seed = 1;
        run.inMemoryStore = true;
        run.timeLimit = 120.0f;
        run.registerContent = RegisterAllContent;
        ASSERT_TRUE(fs::is_regular_file(run.scriptFile)) << "no solution " << run.scriptFile;
        // On the fresh store each run plays on, a challenge stage is the first
        // ever: its tutorial runs before the solution.
        if (stage.ref.starts_with("Challenge:")) {
            std::ifstream solution(run.scriptFile);
            std::stringstream text;
            text << testing::kChallengeTutorialTaps << solution.rdbuf();
            run.scriptText = text.str();
        }
        const HeadlessReport report = RunHeadless(run);
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        EXPECT_TRUE(report.win) << HeadlessReportJson(report);
        EXPECT_TRUE(report.newRecord) << HeadlessReportJson(report);
        EXPECT_TRUE(report.refusals.empty()) << HeadlessReportJson(report);
        ASSERT_FALSE(report.percent.empty());
        EXPECT_EQ(report.percent.front().value, stage.percent) << HeadlessReportJson(report);
        EXPECT_EQ(report.stars, stage.stars) << HeadlessReportJson(report);
    }
}

INSTANTIATE_TEST_SUITE_P(Shards, CampaignReplayTest, ::testing::Range(0, kShards));

}  // namespace
}  // namespace lc
