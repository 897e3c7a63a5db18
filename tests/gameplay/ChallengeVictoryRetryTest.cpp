// Retry on the victory screen of a challenge stage, pressed as a player presses
// it: the map just won is played again and is the stage its result goes to;
// the run's pending move to its next stage is dropped, and the run goes on from
// the replay.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "frame/GameObjectExtensionMethods.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/ui_text.h"
#include "support/EngineFixture.h"
#include "support/TutorialTaps.h"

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

std::string ChallengeHeader() {
    GameUIManager* hud = GameUIManager::Instance();
    GameObject* header = hud ? hud->FindDisplayObject("ChallengeInfo") : nullptr;
    GameObject* stage = GameObjectExtensionMethods::FindInChildren(header, "Stage");
    Text* text = stage ? stage->GetComponentInChildren<Text>(true) : nullptr;
    return text ? text->text() : "";
}

std::vector<int> ClearedChallengeStages() {
    std::vector<int> cleared;
    for (const StageInfoPtr& stage : GameInfo::Instance().ChallengeStageInfoList)
        if (stage->bClear) cleared.push_back(stage->StageIdx);
    return cleared;
}

// What a frame of the run showed: a map loaded for a stage, or a result.
struct Sighting {
    enum Kind { Load, Result } kind;
    int stage;        // the stage the controller plays
    float at;         // game seconds
    std::string header;
};

class ChallengeVictoryRetryTest : public testing::EngineTest {
protected:
    // A run boots the game, which loads every table; the tests after this one load their own.
    void TearDown() override {
        GameDataGenerator().Unload();
        EngineTest::TearDown();
    }
};

TEST_F(ChallengeVictoryRetryTest, TheReplayedStageIsTheOneCreditedAndTheRunMovesOnOnlyAfterIt) {
    const std::string solution = ReadFile(SourceRoot() / "tests" / "solutions" / "Stage_Challenge_01.script");
    ASSERT_FALSE(solution.empty());
    constexpr float kAfterSecondWin = 2.5f;  // past the 1.5 s continuation
    HeadlessOptions run;
    run.stage = "Challenge:0";
    // The challenge tutorial runs on the first attempt only.
    run.scriptText = std::string(testing::kChallengeTutorialTaps) + solution + "\nwait 0.2\npress Victory_Challenge\n" + solution;
    run.dataDir = DataDir();
    run.seed = 1;
    run.timeLimit = 120.0f;
    run.registerContent = RegisterAllContent;

    std::vector<Sighting> seen;
    std::vector<int> clearedAfterSecondWin;
    int framesCreditingAnotherStage = 0;
    Ref<GameMap> loaded;
    bool bResultShown = false;
    int results = 0;
    float lastResultAt = 0.0f;
    run.afterFrame = [&](float now) {
        const GameManager* manager = GameManager::Instance();
        if (!manager || !manager->CurrentStageInfo) return false;
        const int stage = manager->CurrentStageInfo->StageIdx;
        // While a stage is played, the run is on it: its result is credited there.
        if (!manager->LastResult.bShown && GameInfo::Instance().CurrentStageInfo != manager->CurrentStageInfo)
            ++framesCreditingAnotherStage;
        if (GameMap* map = GameMap::Instance(); map && map != loaded.Get()) {
            loaded = map;
            seen.push_back({Sighting::Load, stage, now, ChallengeHeader()});
        }
        if (manager->LastResult.bShown && !bResultShown) {
            seen.push_back({Sighting::Result, stage, now, ChallengeHeader()});
            lastResultAt = now;
            if (++results == 2) clearedAfterSecondWin = ClearedChallengeStages();
        }
        bResultShown = manager->LastResult.bShown;
        return results == 2 && now > lastResultAt + kAfterSecondWin;
    };
    const HeadlessReport report = RunHeadless(run);
    EXPECT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(report.popups, (std::vector<std::string>{"Victory_Challenge", "Victory_Challenge"}))
        << HeadlessReportJson(report);

    // Loaded Challenge_01, won it, replayed it in place and won it again: only
    // then was a second map loaded, for the stage the run had drawn.
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, Sighting::Load);
    EXPECT_EQ(seen[0].stage, 0);
    EXPECT_EQ(seen[0].header, "STAGE 1");
    EXPECT_EQ(seen[1].kind, Sighting::Result);
    EXPECT_EQ(seen[1].stage, 0);
    ASSERT_EQ(seen[2].kind, Sighting::Result) << "the dropped continuation loaded stage " << seen[2].stage;
    EXPECT_EQ(seen[2].stage, 0);
    EXPECT_GT(seen[2].at, seen[1].at + 1.5f) << "the replay outlasted the dropped continuation";
    EXPECT_EQ(framesCreditingAnotherStage, 0);
    EXPECT_EQ(clearedAfterSecondWin, std::vector<int>{0}) << "a stage never played was credited";
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[3].kind, Sighting::Load);
    EXPECT_NE(seen[3].stage, 0);
    EXPECT_EQ(seen[3].header, "STAGE 2");
}

}  // namespace
}  // namespace lc
