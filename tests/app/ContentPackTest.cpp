// Downloadable challenge stages end to end: two stages published with packc,
// served from a loopback server, fetched with the command line's update, then
// drawn by the challenge mode at start-up and played to a win headless; without
// the cache the game is back to its built-in stages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "content/Content.h"
#include "frame/GameBoot.h"
#include "frame/HeadlessRun.h"
#include "frame/packages/ContentUpdateRun.h"
#include "frame/packages/PackagePublisher.h"
#include "gamedata/GameInfo.h"
#include "linemap/MapFile.h"
#include "linemap/authoring/StageCompiler.h"
#include "linemap/authoring/StageSource.h"
#include "platform/ScopedTempDir.h"
#include "platform/archive/package_cache.h"
#include "platform/net/reachability.h"
#include "platform/paths.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/TutorialTaps.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A shipped stage's source compiled again under a new name: the same lines, so
// the shipped stage's solution wins it too.
void CompileAs(const std::string& shipped, const std::string& name, const fs::path& mapsFolder) {
    std::string text = ReadText(SourceRoot() / "data" / "stages" / (shipped + ".stage"));
    const std::string was = "name = \"" + shipped + "\"";
    text.replace(text.find(was), was.size(), "name = \"" + name + "\"");
    StageSource source;
    std::string error;
    ASSERT_TRUE(ParseStageSource(text, name + ".stage", source, error)) << error;
    const StageCompileResult compiled = CompileStage(source);
    ASSERT_TRUE(compiled.ok());
    fs::create_directories(mapsFolder);
    ASSERT_TRUE(MapFile::Write(mapsFolder / (name + ".map"), compiled.map, error)) << error;
}

class ContentPackTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Network::SetReachabilitySource(
            std::make_unique<FixedReachability>(NetworkReachability::ReachableViaLocalAreaNetwork));
    }
    int ChallengeStagesAfterBoot(const fs::path& saves) {
        BootOptions boot;
        boot.dataDir = DataDir();
        boot.saveDir = saves;
        boot.seed = 5;
        boot.registerContent = RegisterAllContent;
        std::string error;
        EXPECT_TRUE(BootGame(boot, error)) << error;
        return static_cast<int>(GameInfo::Instance().ChallengeStageInfoList.size());
    }
    ScopedTempDir dir_;
};

TEST_F(ContentPackTest, PublishedChallengeStagesAreDownloadedDrawnAndPlayed) {
    const fs::path source = dir_.Path() / "source" / "challenge_stages";
    CompileAs("Stage_Challenge_01", "Stage_Challenge_Extra_01", source / "maps");
    CompileAs("Stage_Challenge_02", "Stage_Challenge_Extra_02", source / "maps");
    fs::create_directories(source / "csv");
    std::ofstream(source / "csv" / "StageLevelTable.csv", std::ios::binary)
        << "TID,Stage_ModeType,Stage_Tutorial,Stage_ChallengeLevelGroup,Stage_LevelPath,Stage_BounsCount,"
           "Stage_StarPercent_1,Stage_StarPercent_2,Stage_StarPercent_3,Stage_Icon\r\n"
           "int,int,int,int,string,int,int,int,int,string\r\n"
           "row id,mode,tutorial,challenge level,map,bonus,one star,two stars,three stars,icon\r\n"
           "2001,2,0,1,Stage_Challenge_Extra_01,0,47,59,67,UI/StageIcon/Stage_Challenge_Extra_01\r\n"
           "2002,2,0,1,Stage_Challenge_Extra_02,0,52,65,73,UI/StageIcon/Stage_Challenge_Extra_02\r\n";
    std::ofstream(source / "package.json") << R"({"desc": "Two extra challenge stages"})";

    testing::LoopbackServer server;
    ASSERT_TRUE(server.running());
    const fs::path published = dir_.Path() / "published";
    std::ostringstream packcOut, packcErr;
    ASSERT_EQ(RunPackc({(dir_.Path() / "source").string(), "-o", published.string(), "--url", server.Url("/pack")},
                       packcOut, packcErr),
              0)
        << packcErr.str();
    EXPECT_NE(packcOut.str().find("challenge_stages: 3 files"), std::string::npos) << packcOut.str();
    EXPECT_NE(packcOut.str().find("2 challenge stages"), std::string::npos) << packcOut.str();
    server.ServeFolder(published, "/pack/");

    const fs::path saves = dir_.Path() / "saves";
    const int builtIn = ChallengeStagesAfterBoot(saves);
    EXPECT_GT(builtIn, 0) << "before the update: the built-in stages";

    ContentUpdateOptions update;
    update.url = server.Url("/pack/content.json");
    update.yes = true;
    update.dataDir = DataDir();
    update.saveDir = saves;
    std::istringstream noAnswers;
    std::ostringstream out, err;
    ASSERT_EQ(RunContentUpdate(update, noAnswers, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("[1/1] challenge_stages - Two extra challenge stages"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("100%"), std::string::npos) << out.str();
    ResetEngine();
    Network::SetReachabilitySource(
        std::make_unique<FixedReachability>(NetworkReachability::ReachableViaLocalAreaNetwork));

    // Start-up adds the two stages to level 1; the draw of level 1 reaches one of them.
    ASSERT_EQ(ChallengeStagesAfterBoot(saves), builtIn + 2);
    GameInfo& info = GameInfo::Instance();
    StageInfoPtr drawn;
    for (int draw = 0; draw < 1000 && !drawn; ++draw) {
        info.ClearChallengeModeStageInfo();
        StageInfoPtr pick = info.RandomChallengeModeStage();
        ASSERT_NE(pick, nullptr);
        if (pick->StageName.find("Extra") != std::string::npos) drawn = pick;
    }
    ASSERT_NE(drawn, nullptr) << "the challenge draw never picked a downloaded stage";
    EXPECT_EQ(drawn->Level, 1);
    const std::string shipped = drawn->StageName == "Stage_Challenge_Extra_01" ? "Stage_Challenge_01" : "Stage_Challenge_02";
    const std::string stage = "Challenge:" + std::to_string(drawn->StageIdx);
    std::cout << "the challenge draw picked " << drawn->StageName << " (" << stage << ")\n";
    ResetEngine();

    HeadlessOptions run;
    run.stage = stage;
    run.scriptFile = SourceRoot() / "tests" / "solutions" / (shipped + ".script");
    {
        // The device's first challenge stage runs the challenge tutorial first.
        std::ifstream solution(run.scriptFile);
        std::stringstream text;
        text << testing::kChallengeTutorialTaps << solution.rdbuf();
        run.scriptText = text.str();
    }
    run.dataDir = DataDir();
    run.saveDir = saves;
    run.seed = 1;
    run.timeLimit = 120.0f;
    run.registerContent = RegisterAllContent;
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_TRUE(report.win) << HeadlessReportSummary(report);

    // Without the cache the game is back to its built-in stages.
    fs::remove_all(saves / "cache");
    EXPECT_EQ(ChallengeStagesAfterBoot(saves), builtIn);
}

}  // namespace
}  // namespace lc
