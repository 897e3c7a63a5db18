// The whole game without a window: from the cold start (logo included) through
// the lobby into stages and back, with `click` by name and `at` counted from
// the entry of the current scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameInfo.h"
#include "platform/ScopedTempDir.h"
#include "platform/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"
#include "screens/StagePresenter.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

HeadlessOptions FromStart(std::string script) {
    HeadlessOptions run;
    run.fromStart = true;
    run.scriptText = std::move(script);
    run.dataDir = DataDir();
    run.seed = 1;
    run.timeLimit = 60.0f;
    run.registerContent = RegisterAllContent;
    return run;
}

// The first stage's solution, once its stage has opened: two taps through the
// opening of its tutorial, whose other steps take their time, then the tool.
constexpr const char* kFirstStage =
    "wait 0.5\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 4.6\ntap 0.013 2.5\nuntil-end\n";

class HeadlessFromStartTest : public testing::EngineTest {};

TEST_F(HeadlessFromStartTest, LobbyStageNextAndHomeAreReportedAndTheFirstSlotReadsCleared) {
    HeadlessOptions run = FromStart(std::string("click Button_Start\nclick StageSlot_0\n") + kFirstStage +
                                    "click NextStageButton\n"
                                    "wait 0.5\n"  // the second stage's tutorial, then its solution
                                    "tap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 0.2\n"
                                    "tap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 0.2\n"
                                    "tap -1.17 1.18\n"
                                    "until-end\n"
                                    "click HomeButton\n"
                                    "press GoLobby\n"
                                    "wait 1\n");
    // What the player sees once the script has played: the stage list, its first slot cleared.
    bool bLooked = false;
    eLobbyType page = eLobbyType::None;
    bool bClearSlot = false;
    int starsLit = 0;
    std::string progress;
    bool bStored = false;
    run.afterScript = [&](float) {
        bLooked = true;
        if (const LobbyUIManager* lobby = LobbyUIManager::Instance()) page = lobby->GetLobbyType();
        if (GameObject* slot = GameObject::Find("StageSlot_0")) {
            if (const auto* cleared = slot->GetComponent<StagePresenter_Clear>()) {
                bClearSlot = true;
                for (const Ref<Image>& star : cleared->StarRating)
                    if (star && star->gameObject()->activeInHierarchy()) ++starsLit;
                if (cleared->Progress) progress = cleared->Progress->text();
            }
        }
        const StageInfoPtr stage = GameInfo::Instance().GetStageInfo(eStageType::Normal, 0);
        bStored = stage && stage->bClear && stage->StarCnt == 3;
        return true;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    const nlohmann::json doc = nlohmann::json::parse(HeadlessReportJson(report));
    EXPECT_EQ(doc["scenes"], nlohmann::json({"GS_LOGO", "GS_LOBBY", "GS_GAME", "GS_LOBBY"}));
    // The return from a stage opens the stage list.
    EXPECT_EQ(doc["pages"], nlohmann::json({"Main", "StageSelect", "Main", "StageSelect"}));
    ASSERT_EQ(doc["stages"].size(), 2u);
    const nlohmann::json& stage = doc["stages"][0];
    EXPECT_EQ(stage["stage"], "Normal:0");
    EXPECT_TRUE(stage["win"].get<bool>());
    EXPECT_EQ(stage["stars"], 3);
    EXPECT_EQ(stage["toolsUsed"], nlohmann::json({"Put_In"}));
    EXPECT_EQ(doc["stages"][1]["stage"], "Normal:1");
    EXPECT_EQ(doc["stages"][1]["toolsUsed"], nlohmann::json({"Put_Out"}));
    EXPECT_GT(doc["coins"].get<int>(), 0);  // the wins paid
    // Home went to the lobby, with no NoLobby notice.
    EXPECT_EQ(doc["popups"], nlohmann::json({"Victory", "Victory", "GoLobby"}));

    ASSERT_TRUE(bLooked);
    EXPECT_EQ(page, eLobbyType::StageSelect);
    EXPECT_TRUE(bClearSlot);
    EXPECT_EQ(starsLit, 3);
    EXPECT_EQ(progress, std::to_string(stage["percent"][0]["value"].get<int>()) + "%");
    EXPECT_TRUE(bStored);
}

// A development launch straight into the stage has no lobby to go home to.
TEST_F(HeadlessFromStartTest, HomeFromAStageLaunchedAloneSaysThereIsNoLobby) {
    HeadlessOptions run = FromStart(std::string(kFirstStage) + "click HomeButton\npress GoLobby\nwait 0.5\n");
    run.fromStart = false;
    run.stage = "Normal:0";
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    ASSERT_FALSE(report.popups.empty());
    EXPECT_EQ(report.popups.back(), "NoLobby");
}

// The lobby is entered about 3.5 s in; `at 4` then counts from there, not from
// the start, and `wait` stays relative. Entering a stage starts the count again.
TEST_F(HeadlessFromStartTest, AtCountsFromTheEntryOfTheCurrentScene) {
    struct Case {
        const char* script;
        float ends;
    };
    for (const Case& c : {Case{"at 4\n", 7.5f}, Case{"wait 4\n", 4.0f},
                          Case{"click Button_Start\nclick StageSlot_0\nat 0.5\n", 4.55f}}) {
        SCOPED_TRACE(c.script);
        const HeadlessReport report = RunHeadless(FromStart(c.script));
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        EXPECT_NEAR(report.gameSeconds, c.ends, 0.1f);
    }
}

TEST_F(HeadlessFromStartTest, AClickOnAnObjectThatNeverShowsFailsWithItsLine) {
    // A locked slot is not there to press, and the stage list is not open anyway.
    const HeadlessReport report = RunHeadless(FromStart("wait 1\nclick StageSlot_3\n"));
    EXPECT_EQ(report.status, HeadlessReport::Status::BadInput);
    EXPECT_EQ(report.ExitCode(), 2);
    EXPECT_EQ(report.error, "line 2: no active, visible UI object named StageSlot_3 within 5 seconds");
}

TEST_F(HeadlessFromStartTest, AFirstStageIsEnteredFromTheLobbyOnceItIsUp) {
    HeadlessOptions run = FromStart(std::string("wait 4\n") + kFirstStage);
    run.stage = "Normal:0";
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(report.scenes, (std::vector<std::string>{"GS_LOGO", "GS_LOBBY", "GS_GAME"}));
    ASSERT_EQ(report.stages.size(), 1u);
    EXPECT_TRUE(report.stages[0].win);
}

// GameExit confirmed on the main page ends the run there, as it ends the
// window's loop: nothing after it is played, and the progress made before it
// is in the store when the game starts again.
TEST_F(HeadlessFromStartTest, QuittingFromTheLobbyEndsTheRunAndKeepsTheProgress) {
    ScopedTempDir saves;
    HeadlessOptions run = FromStart(std::string("click Button_Start\nclick StageSlot_0\n") + kFirstStage +
                                    "click HomeButton\n"
                                    "press GoLobby\n"
                                    "wait 1\n"
                                    "key Escape\n"  // the stage list back to the main page
                                    "wait 0.5\n"
                                    "key Escape\n"  // asks whether to quit
                                    "wait 0.5\n"
                                    "press GameExit\n"
                                    "wait 2\n"
                                    "click Button_Start\n");
    run.saveDir = saves.Path();
    const HeadlessReport quit = RunHeadless(run);
    ASSERT_EQ(quit.status, HeadlessReport::Status::Finished) << quit.error;
    EXPECT_EQ(quit.ExitCode(), 0);
    const nlohmann::json doc = nlohmann::json::parse(HeadlessReportJson(quit));
    EXPECT_TRUE(doc["quit"].get<bool>());
    EXPECT_EQ(doc["pages"], nlohmann::json({"Main", "StageSelect", "Main", "StageSelect", "Main"}));
    EXPECT_EQ(doc["popups"].back(), "GameExit");
    EXPECT_NE(HeadlessReportSummary(quit).find("the game was quit"), std::string::npos);

    HeadlessOptions again = FromStart("wait 0.1\n");
    again.saveDir = saves.Path();
    bool bCleared = false;
    again.afterScript = [&](float) {
        const StageInfoPtr stage = GameInfo::Instance().GetStageInfo(eStageType::Normal, 0);
        bCleared = stage && stage->bClear;
        return true;
    };
    const HeadlessReport next = RunHeadless(again);
    ASSERT_EQ(next.status, HeadlessReport::Status::Finished) << next.error;
    EXPECT_EQ(next.store, "opened");
    EXPECT_FALSE(next.bQuit);  // an earlier run's quit does not end this one
    EXPECT_TRUE(bCleared);
}

}  // namespace
}  // namespace lc
