// Headless play: a stage of the table plays as from the lobby, runs are
// repeatable, and bad input is refused with a clear message.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "frame/CommandLine.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameTextManager.h"
#include "platform/assets.h"
#include "platform/time.h"
#include "support/DataCopy.h"
#include "support/EngineFixture.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

const fs::path& SourceRoot() {
    static const fs::path root = fs::path(__FILE__).parent_path().parent_path().parent_path();
    return root;
}

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

HeadlessOptions MapRun(const std::string& stage) {
    HeadlessOptions run = testing::SolutionRun(stage, DataDir());
    run.timeLimit = 120.0f;
    return run;
}

class HeadlessRunTest : public testing::EngineTest {};

// Every shipped stage won by its solution: CampaignReplayTest (chosen from the
// stage table, with the stars it promises) and OutcomeHashTest (played from its
// map file, to the recorded outcome), both dealt to shards run side by side.

TEST_F(HeadlessRunTest, TheSameScriptAndSeedGiveTheSameResult) {
    const HeadlessOptions run = MapRun("Stage_Normal_03");
    const std::string first = HeadlessReportJson(RunHeadless(run));
    const std::string second = HeadlessReportJson(RunHeadless(run));
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\"win\":true"), std::string::npos) << first;
}

TEST_F(HeadlessRunTest, AStageOfTheTablePlaysAsFromTheLobbyAndIsStored) {
    HeadlessOptions run = MapRun("Stage_Normal_01");
    run.mapFile.clear();
    run.stage = "Normal:0";
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(report.stage, "Normal:0");
    EXPECT_TRUE(report.win);
    EXPECT_TRUE(report.newRecord);
    EXPECT_GT(report.stars, 0);
    ASSERT_FALSE(report.percent.empty());
    EXPECT_EQ(report.toolsUsed, (std::vector<std::string>{"Put_In"}));
}

TEST_F(HeadlessRunTest, RefusalNoticesAndToolsAreReportedInOrder) {
    HeadlessOptions run = MapRun("Stage_Normal_09");
    // The first stroke crosses the spine where a tooth joins it: no cut there.
    run.scriptText = "wait 0.5\ndrag 0.8 2.7 0.8 1.4 0.3\nwait 1.5\ndrag 1.1 2.7 1.1 1.4 0.3\nuntil-end\n";
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(report.refusals, (std::vector<std::string>{"NotCut"}));
    EXPECT_EQ(report.toolsUsed, (std::vector<std::string>{"Cut"}));
    EXPECT_NE(HeadlessReportJson(report).find("\"refusals\":[\"NotCut\"]"), std::string::npos);
}

TEST_F(HeadlessRunTest, BadInputIsRefusedWithAMessage) {
    struct Case {
        const char* name;
        std::string stage;
        std::string script;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"UnknownStage", "Normal:999", "until-end\n", "unknown stage Normal:999"},
        {"BadStageRef", "Hard:1", "until-end\n", "TYPE:INDEX"},
        {"BadScriptLine", "Normal:0", "wait 1\ndrag 1 2 3 4\n", "line 2: drag takes 5 numbers, got 4"},
        {"PressOfAPopupThatIsNotOpen", "Normal:0", "wait 0.1\npress NotCut\n", "line 2: popup NotCut is not open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessOptions run = MapRun("Stage_Normal_01");
        run.mapFile.clear();
        run.stage = c.stage;
        run.scriptText = c.script;
        const HeadlessReport report = RunHeadless(run);
        EXPECT_EQ(report.status, HeadlessReport::Status::BadInput);
        EXPECT_EQ(report.ExitCode(), 2);
        EXPECT_NE(report.error.find(c.message), std::string::npos) << report.error;
        EXPECT_NE(HeadlessReportJson(report).find("\"error\""), std::string::npos);
    }
}

// Two tap lines with no wait between them, right after the stage's only tool:
// the second press comes in the frame the first is released, and the stage
// must still play to its end.
TEST_F(HeadlessRunTest, TapsWithoutAWaitAfterTheLastToolStillFinish) {
    // Stage 5 has no tutorial: its tool is usable at once.
    HeadlessOptions run = MapRun("Stage_Normal_05");
    run.scriptText = "wait 0.5\ntap 0.019 0.011\ntap 0.019 0.011\ntap 1 1\nuntil-end\n";
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_TRUE(report.win);
    EXPECT_EQ(report.toolsUsed, std::vector<std::string>{"Put_In"});
}

TEST_F(HeadlessRunTest, AStageThatNeverStartsGivesUpAtTheTimeLimit) {
    HeadlessOptions run = MapRun("Stage_Normal_01");
    run.scriptText = "until-end\n";  // no tool is used, so play never starts
    run.timeLimit = 5.0f;
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_NE(report.error.find("did not settle within 5 game seconds"), std::string::npos) << report.error;
}

TEST_F(HeadlessRunTest, AMapFileThatIsNoMapIsRefused) {
    HeadlessOptions run = MapRun("Stage_Normal_01");
    run.mapFile = run.scriptFile;  // a text file
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.ExitCode(), 2);
    EXPECT_FALSE(report.error.empty());
}

TEST_F(HeadlessRunTest, BytesThatAreNotUtf8GiveAReportThatIsStillJson) {
    struct Case {
        const char* name;
        std::string scriptFile;
        std::string script;
    };
    const std::vector<Case> cases = {
        {"InTheScript", "", "tap \xff\xfe 1\n"},
        {"InTheScriptName", "/tmp/bad\xff\xfe.script", "tap x 1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessOptions run = MapRun("Stage_Normal_01");
        run.scriptFile = c.scriptFile;
        run.scriptText = c.script;
        const HeadlessReport report = RunHeadless(run);
        ASSERT_EQ(report.status, HeadlessReport::Status::BadInput);
        std::string json;
        ASSERT_NO_THROW(json = HeadlessReportJson(report));
        const nlohmann::json doc = nlohmann::json::parse(json, nullptr, false);
        ASSERT_FALSE(doc.is_discarded()) << json;
        const std::string error = doc.at("error").get<std::string>();
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
        EXPECT_NE(error.find("\xEF\xBF\xBD"), std::string::npos) << "the bad bytes are shown replaced: " << error;
    }
}

TEST_F(HeadlessRunTest, AMissingStageMapIsNamedWithTheFileItWasLookedFor) {
    const testing::DataCopy data(DataDir(), {"maps"});
    HeadlessOptions run = MapRun("Stage_Normal_01");
    run.mapFile.clear();
    run.stage = "Normal:0";
    run.dataDir = data.dir();
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.status, HeadlessReport::Status::NeverSettled);
    EXPECT_NE(report.error.find("the stage's map could not be loaded"), std::string::npos) << report.error;
    EXPECT_NE(report.error.find((data.dir() / "maps" / "Stage_Normal_01.map").string()), std::string::npos)
        << report.error;
    EXPECT_NE(report.error.find("no such file"), std::string::npos) << report.error;
}

// Window, headless and screenshot runs start through one start-up: the frame
// rate, the sound files and the chosen language are there in a headless run too.
TEST_F(HeadlessRunTest, AHeadlessRunStartsTheGameAsTheWindowDoes) {
    Time::SetTargetFrameRate(-1);
    AudioClipAssets::Clear();
    const CommandLineResult parsed =
        ParseCommandLine({"--headless", "--stage", "Normal:0", "--script", "s", "--lang", "ko", "--seed", "1"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    HeadlessOptions run = HeadlessOptionsFrom(parsed.options);
    run.scriptText = "wait 0.1\n";
    run.dataDir = DataDir();
    run.registerContent = RegisterAllContent;
    run.timeLimit = 1.0f;
    int frameRate = 0;
    bool bSoundLoads = false;
    ELanguage language = ELanguage::None;
    run.afterFrame = [&](float) {
        frameRate = Time::targetFrameRate();
        bSoundLoads = AudioClipAssets::Load("Sound/BGM_GameScene") != nullptr;
        language = GameTextManager::Instance()._language;
        return true;
    };
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(frameRate, 120);
    EXPECT_TRUE(bSoundLoads);
    EXPECT_EQ(language, ELanguage::Korean);
    AudioClipAssets::Clear();
}

}  // namespace
}  // namespace lc
