// The whole game without a pointer: from the cold start through the lobby to
// the stage list and into a stage, and a pop-up confirmed, with keys only —
// and the same with a game controller's buttons, whose shoulder buttons zoom.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameInfo.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/selectable.h"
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
    run.afterScript = [](float) { return true; };  // the frame after the last line ends it
    return run;
}

std::string Focused() {
    const FocusNavigator* nav = FocusNavigator::current();
    const Selectable* widget = nav ? nav->focused() : nullptr;
    return widget ? widget->gameObject()->name() : "";
}

class HeadlessKeysTest : public testing::EngineTest {};

// The same walk by keyboard and by controller: Play, the first stage, the
// in-game back and its confirmation.
struct Walk {
    const char* name;
    const char* script;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.name; }

class HeadlessWalkTest : public HeadlessKeysTest, public ::testing::WithParamInterface<Walk> {};

const Walk kWalks[] = {
    {"Keys",
     "wait 5\n"
     "key Down\n"    // the ring comes out on the main page's Play
     "key Enter\n"   // the stage list, the focus on the first stage
     "key Space\n"   // into it
     "wait 1.5\n"
     "key Escape\n"  // the in-game back: going home asks first
     "wait 0.5\n"
     "key Right\n"   // from Cancel to OK
     "key Enter\n"
     "wait 1.5\n"},
    {"Pad",
     "wait 5\n"
     "pad down\n"
     "pad a\n"
     "pad a\n"
     "wait 1.5\n"
     "pad b\n"
     "wait 0.5\n"
     "pad right\n"
     "pad a\n"
     "wait 1.5\n"},
};

TEST_P(HeadlessWalkTest, ReachesTheStageListAStageAndConfirmsAPopupWithoutAPointer) {
    HeadlessOptions run = FromStart(GetParam().script);
    std::vector<std::string> focus;  // each change of focus
    run.afterFrame = [&](float) {
        if (const std::string f = Focused(); focus.empty() || focus.back() != f) focus.push_back(f);
        return false;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    const nlohmann::json doc = nlohmann::json::parse(HeadlessReportJson(report));
    EXPECT_EQ(doc["scenes"], nlohmann::json({"GS_LOGO", "GS_LOBBY", "GS_GAME", "GS_LOBBY"}));
    EXPECT_EQ(doc["pages"], nlohmann::json({"Main", "StageSelect", "Main", "StageSelect"}));
    EXPECT_EQ(doc["popups"], nlohmann::json({"GoLobby"}));
    EXPECT_TRUE(report.stages.empty());  // left before it was played

    // The focus went through these, in this order (the in-game display between).
    const std::vector<std::string> expected = {"Button_Start", "StageSlot_0", "Cancel", "OK"};
    auto it = focus.begin();
    for (const std::string& name : expected) {
        it = std::find(it, focus.end(), name);
        ASSERT_NE(it, focus.end()) << name << " never had the focus";
    }
}

INSTANTIATE_TEST_SUITE_P(KeysAndPad, HeadlessWalkTest, ::testing::ValuesIn(kWalks),
                         [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// Tab reads a pop-up's buttons from the right in Arabic, from the left in English.
TEST_F(HeadlessKeysTest, TabReadsFromTheRightInArabic) {
    for (const char* lang : {"en", "ar"}) {
        HeadlessOptions run = FromStart("wait 5\nkey Escape\nwait 0.5\nkey Tab\nkey Tab\n");  // the quit question
        run.lang = lang;
        std::vector<float> xs;  // the centre of each button the focus went to
        const Selectable* last = nullptr;
        run.afterFrame = [&](float) {
            const FocusNavigator* nav = FocusNavigator::current();
            const Selectable* widget = nav ? nav->focused() : nullptr;
            if (!widget || widget == last) return false;
            last = widget;
            for (const auto& c : FocusNavigator::CandidatesInReadingOrder(false))
                if (c.widget == widget) xs.push_back(c.screen.center().x);
            return false;
        };
        const HeadlessReport report = RunHeadless(run);
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        EXPECT_EQ(report.popups, std::vector<std::string>{"GameExit"}) << lang;
        ASSERT_EQ(xs.size(), 2u) << lang;
        EXPECT_EQ(xs[1] < xs[0], std::string(lang) == "ar") << lang;
    }
}

// A result screen is a pop-up like any other: the victory's Next by keys.
TEST_F(HeadlessKeysTest, TheVictoryScreenGoesOnToTheNextStageByKeys) {
    std::ifstream solution(fs::path(__FILE__).parent_path().parent_path() / "solutions" / "Stage_Normal_01.script");
    ASSERT_TRUE(solution) << "the first stage's solution";
    std::stringstream text;
    text << solution.rdbuf();
    HeadlessOptions run = FromStart("wait 5\nkey Down\nkey Enter\nkey Enter\n" + text.str() +
                                    "wait 1.5\n"
                                    "key Tab\n"    // the ring comes out on the first of Home, Retry and Next
                                    "key Tab\n"
                                    "key Tab\n"
                                    "key Enter\n"
                                    "wait 1\n");
    int stageShown = -1;
    run.afterScript = [&](float) {
        if (const StageInfoPtr& stage = GameInfo::Instance().CurrentStageInfo) stageShown = stage->StageIdx;
        return true;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    ASSERT_EQ(report.stages.size(), 1u);
    EXPECT_TRUE(report.stages[0].win);
    EXPECT_EQ(report.scenes, (std::vector<std::string>{"GS_LOGO", "GS_LOBBY", "GS_GAME"}));
    EXPECT_EQ(stageShown, 1);  // the second stage is open
}

// The shoulder buttons zoom the stage as the wheel does: in, then back out.
TEST_F(HeadlessKeysTest, TheShoulderButtonsZoomTheStage) {
    HeadlessOptions run = FromStart("wait 5\npad down\npad a\npad a\nwait 1.5\npad rb\nwait 0.5\npad lb\nwait 0.5\n");
    std::vector<float> sizes;  // the camera's half height between zooms
    float lastChange = -1.0f;
    run.afterFrame = [&](float now) {
        const Camera* cam = Camera::main();
        if (!cam) return false;
        if (sizes.empty() || std::fabs(sizes.back() - cam->orthographicSize) > 1e-4f) {
            if (now - lastChange > 0.3f) sizes.push_back(cam->orthographicSize);
            else sizes.back() = cam->orthographicSize;
            lastChange = now;
        }
        return false;
    };
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    ASSERT_GE(sizes.size(), 3u);
    const float opened = sizes[sizes.size() - 3], in = sizes[sizes.size() - 2], out = sizes.back();
    EXPECT_LT(in, opened * 0.95f);
    // Out by about the step it went in (the stage reads the fingers at its
    // physics rate, so the last part of a gesture may go unseen).
    EXPECT_GT(out - in, (opened - in) * 0.75f);
    EXPECT_LE(out, opened + 1e-4f);
}

}  // namespace
}  // namespace lc
