// A scripted run presses the result pop-up's button as a player would: the
// victory's next-stage button opens the following stage.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class HeadlessResultPressTest : public testing::EngineTest {
protected:
    // A run boots the game, which loads every table; the tests after this one load their own.
    void TearDown() override {
        GameDataGenerator().Unload();
        EngineTest::TearDown();
    }
};

TEST_F(HeadlessResultPressTest, PressingVictoryOpensTheNextStage) {
    HeadlessOptions run;
    run.stage = "Normal:0";
    run.scriptText = ReadFile(SourceRoot() / "tests" / "solutions" / "Stage_Normal_01.script") + "\npress Victory\nwait 0.5\n";
    run.dataDir = DataDir();
    run.seed = 1;
    run.timeLimit = 120.0f;
    run.registerContent = RegisterAllContent;
    int stageSeen = -1;
    bool bPressed = false;
    run.afterFrame = [&](float) {
        const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo;
        if (stage) stageSeen = stage->StageIdx;
        const GameManager* manager = GameManager::Instance();
        if (stageSeen == 1 && manager && !manager->IsGameEnd()) bPressed = true;
        return bPressed;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_TRUE(report.win);
    EXPECT_TRUE(bPressed) << "the next stage never opened";
    ASSERT_FALSE(report.popups.empty());
    EXPECT_EQ(report.popups.front(), "Victory") << HeadlessReportJson(report);
    EXPECT_NE(HeadlessReportJson(report).find("\"popups\":[\"Victory\""), std::string::npos);
}

}  // namespace
}  // namespace lc
