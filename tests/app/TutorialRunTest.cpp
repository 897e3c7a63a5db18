// The tutorial stages played headless: each script shows its steps in order,
// taps shorten the waits they may, the bonus script waits for the bonus button,
// the tools refuse touches on the touch areas, a retry runs the tutorial again
// and the challenge tutorial runs once per device.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"
#include "support/TutorialTaps.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

std::string Solution(const std::string& stage) {
    std::ifstream in(testing::SourceRoot() / "tests" / "solutions" / (stage + ".script"));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using testing::kChallengeTutorialTaps;

HeadlessOptions StageRun(const std::string& stage, std::string script, float timeLimit = 60.0f) {
    HeadlessOptions run;
    run.stage = stage;
    run.scriptFile = "tutorial.script";
    run.scriptText = std::move(script);
    run.dataDir = testing::BuiltDataDir();
    run.registerContent = RegisterAllContent;
    run.seed = 1;
    run.inMemoryStore = true;
    run.timeLimit = timeLimit;
    return run;
}

// The game time at which each step first showed.
class StepTimes {
public:
    StepTimes()
        : subscription_(TutorialManager::StepShown().Subscribe([this](const TutorialStepShown& shown) {
              if (!shown.step.empty()) at_.try_emplace(shown.step, Time::time());
          })) {}
    float At(const std::string& step) const {
        auto it = at_.find(step);
        return it == at_.end() ? -1.0f : it->second;
    }

private:
    std::map<std::string, float> at_;
    Subscription subscription_;
};

using Steps = std::vector<std::string>;

class TutorialRunTest : public testing::EngineTest {};

TEST_F(TutorialRunTest, EachScriptShowsItsStepsInOrder) {
    struct Case {
        const char* stage;
        std::string script;
        const char* type;
        Steps steps;
    };
    const Steps tool{"Step_1", "Step_2", "Step_3", "Step_4", "Step_5"};
    const Case cases[] = {
        {"Normal:0", Solution("Stage_Normal_01"), "PutIn",
         {"Step_1", "Step_2", "Step_3", "Step_3_1", "Step_4", "Step_4_1", "Step_5"}},
        {"Normal:1", Solution("Stage_Normal_02"), "PutOut", tool},
        {"Normal:2", Solution("Stage_Normal_03"), "Cut", tool},
        {"Normal:3", Solution("Stage_Normal_04"), "Join", tool},
        {"Normal:5", Solution("Stage_Normal_06"), "Ads", {"Step_1", "Step_2", "Step_3", "Step_4", "Step_5", "Step_6"}},
        {"Normal:7", Solution("Stage_Normal_08"), "CamControll",
         {"Step_1", "Step_2", "Step_3", "Step_4", "Step_5", "Step_6", "Step_7"}},
        {"Challenge:0", std::string(kChallengeTutorialTaps) + Solution("Stage_Challenge_01"), "Challenge",
         {"Step_1", "Step_2", "Step_3", "Step_4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Staying on after the result shows the closing step too.
        const HeadlessReport report = RunHeadless(StageRun(c.stage, c.script + "wait 2.5\n"));
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        EXPECT_TRUE(report.win);
        ASSERT_TRUE(report.tutorial.has_value());
        EXPECT_EQ(report.tutorial->type, c.type);
        EXPECT_EQ(report.tutorial->steps, c.steps);
    }
}

// The closing card shows over the victory panel: the character standing on the
// panel must stay in sight beside it, in a left-to-right and a right-to-left
// language.
TEST_F(TutorialRunTest, TheClosingCardLeavesTheVictorysCharacterInSight) {
    const auto bounds = [](const GameObject* go) {
        const UiSpace space = RectTransform::ResolveObject(go);
        return space.CanvasBounds();
    };
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        HeadlessOptions run = StageRun("Normal:0", Solution("Stage_Normal_01") + "wait 2.5\n");
        run.lang = lang;
        int checked = 0;
        run.afterFrame = [&](float) {
            const GameObject* card = GameObject::Find("PutIn");
            const Transform* step = card ? card->transform()->Find("Step_5/Panel") : nullptr;
            const GameObject* character = GameObject::Find("Ch_Transform");
            if (!step || !step->gameObject()->activeInHierarchy() || !character || !character->activeInHierarchy())
                return false;
            const Rect a = bounds(step->gameObject()), b = bounds(character);
            EXPECT_FALSE(a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax())
                << "card " << a.x << "," << a.y << " .. " << a.xMax() << "," << a.yMax() << " over the character " << b.x
                << "," << b.y << " .. " << b.xMax() << "," << b.yMax();
            EXPECT_GE(a.y, 0.0f);  // on the screen
            ++checked;
            return true;
        };
        const HeadlessReport report = RunHeadless(run);
        EXPECT_GT(checked, 0) << "the card and the character were never shown together; " << report.error;
    }
}

TEST_F(TutorialRunTest, TapsShortenTheWaitsExceptThePutInTutorialsMarkedOnes) {
    std::string taps = "wait 0.3\n";
    for (int i = 0; i < 40; ++i) taps += "tap 3.5 -5.5\nwait 0.15\n";
    struct Case {
        const char* stage;
        float tappedBy;  // Step_3 shows by then when taps shorten every wait
        float notBefore;  // and not before then
    };
    // Put out: the opening and all three waits before Step_3 give way to taps.
    // Put in: only the opening does; Step_2 stays 3 s and the pause after it 0.8 s.
    for (const Case& c : {Case{"Normal:1", 1.6f, 0.0f}, Case{"Normal:0", 99.0f, 3.8f}}) {
        SCOPED_TRACE(c.stage);
        StepTimes times;
        RunHeadless(StageRun(c.stage, taps, 8.0f));
        const float step2 = times.At("Step_2"), step3 = times.At("Step_3");
        ASSERT_GT(step2, 0.0f);
        ASSERT_GT(step3, 0.0f);
        EXPECT_LT(step2, 1.0f) << "the opening waits give way to taps";
        EXPECT_LT(step3, c.tappedBy);
        EXPECT_GE(step3 - step2, c.notBefore);
    }
    // The keys that press a focused button move the hints on as taps do.
    std::string keys = "wait 0.3\n";
    for (int i = 0; i < 8; ++i) keys += std::string(i % 2 ? "key Space\n" : "key Enter\n") + "wait 0.15\n";
    StepTimes byKeys;
    RunHeadless(StageRun("Normal:1", keys, 3.0f));
    EXPECT_GT(byKeys.At("Step_3"), 0.0f);
    EXPECT_LT(byKeys.At("Step_3"), 1.6f);
    // Without taps every wait runs its time: 1.2 + 1.5 + 3 + 0.8 s.
    StepTimes untouched;
    RunHeadless(StageRun("Normal:1", "wait 7\n", 8.0f));
    EXPECT_NEAR(untouched.At("Step_3"), 6.5f, 0.1f);
}

TEST_F(TutorialRunTest, TheBonusScriptWaitsForTheBonusButton) {
    // The bonus tutorial's taps and both joins, but the bonus button is never pressed.
    std::string script = "wait 0.5\n";
    for (int i = 0; i < 12; ++i) script += "tap 3.5 -5.5\nwait 0.3\n";
    script += "drag 0.3 1.0 0.3 4.5 0.4\nwait 1\n";
    const HeadlessReport report = RunHeadless(StageRun("Normal:5", script, 15.0f));
    EXPECT_EQ(report.status, HeadlessReport::Status::NeverSettled);
    ASSERT_TRUE(report.tutorial.has_value());
    EXPECT_EQ(report.tutorial->steps, (Steps{"Step_1", "Step_2"}));
    EXPECT_TRUE(report.toolsUsed.empty()) << "the tools wait with the script";
}

TEST_F(TutorialRunTest, ToolsRefuseTouchesOnTheTouchAreas) {
    const std::string taps = "wait 0.5\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\nwait 0.2\ntap 3.5 -5.5\n"
                             "wait 0.2\ntap 3.5 -5.5\nwait 5\n";
    struct Case {
        const char* stage;
        const char* outside;  // a use that would work without the touch area
        const char* inside;   // the use the opening is there for
        std::vector<std::string> refusals;  // a cut says why; the other tools stay silent
    };
    const Case cases[] = {
        {"Normal:0", "tap 2.6 -2.0\n", "tap 0.013 2.5\n", {}},
        {"Normal:1", "tap 2.1 2.375\n", "tap -1.17 1.18\n", {}},
        {"Normal:2", "drag -1.0 3.6 -1.0 2.4 0.3\n", "drag 1.0 3.6 1.0 2.4 0.3\n", {"NotCut"}},
        {"Normal:3", "drag -1.7 0.8 1.1 2.4 0.4\n", "drag -1.7 -0.8 1.1 -2.43 0.4\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        const HeadlessReport refused = RunHeadless(StageRun(c.stage, taps + c.outside + "wait 1\n", 10.0f));
        EXPECT_EQ(refused.status, HeadlessReport::Status::NeverSettled);
        EXPECT_TRUE(refused.toolsUsed.empty());
        EXPECT_EQ(refused.refusals, c.refusals);
        const HeadlessReport taken =
            RunHeadless(StageRun(c.stage, taps + c.outside + "wait 2\n" + c.inside + "until-end\n"));
        ASSERT_EQ(taken.status, HeadlessReport::Status::Finished) << taken.error;
        EXPECT_EQ(taken.toolsUsed.size(), 1u);
    }
}

TEST_F(TutorialRunTest, ARetryInTheSameVisitRunsTheTutorialAgainAfterAWin) {
    const std::string solution = Solution("Stage_Normal_02");
    HeadlessOptions run = StageRun("Normal:1", solution + "wait 2.5\nclick RetryButton\n" + solution + "wait 2.5\n");
    int entered = 0;
    Subscription count = TutorialManager::StepShown().Subscribe([&entered](const TutorialStepShown& shown) {
        if (shown.step.empty()) ++entered;
    });
    const HeadlessReport report = RunHeadless(run);
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(entered, 2);
    ASSERT_TRUE(report.tutorial.has_value());
    EXPECT_EQ(report.tutorial->steps, (Steps{"Step_1", "Step_2", "Step_3", "Step_4", "Step_5"}));
    EXPECT_EQ(report.toolsUsed.size(), 2u);
}

TEST_F(TutorialRunTest, TheChallengeTutorialRunsOnTheFirstChallengeStageOnly) {
    const fs::path saves = fs::temp_directory_path() / ("lc_tutorial_once_" + std::to_string(::getpid()));
    fs::remove_all(saves);
    HeadlessOptions first = StageRun("Challenge:0", std::string(kChallengeTutorialTaps) + Solution("Stage_Challenge_01"));
    first.inMemoryStore = false;
    first.saveDir = saves;
    const HeadlessReport shown = RunHeadless(first);
    ASSERT_EQ(shown.status, HeadlessReport::Status::Finished) << shown.error;
    ASSERT_TRUE(shown.tutorial.has_value());
    EXPECT_EQ(shown.tutorial->type, "Challenge");

    HeadlessOptions later = StageRun("Challenge:1", Solution("Stage_Challenge_02"));
    later.inMemoryStore = false;
    later.saveDir = saves;
    const HeadlessReport again = RunHeadless(later);
    ASSERT_EQ(again.status, HeadlessReport::Status::Finished) << again.error;
    EXPECT_FALSE(again.tutorial.has_value());
    fs::remove_all(saves);
}

}  // namespace
}  // namespace lc
