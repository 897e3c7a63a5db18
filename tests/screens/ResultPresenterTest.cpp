/*
 * Opens the win and defeat pop-ups over a lobby and checks what they display, what follows as time
 * passes, and which presses they send. A test shows a pop-up, passes the result through Init where
 * the presenter has one, and then advances the time. Two channels make the effects visible: a fake
 * audio backend notes each sound start in a list owned by the fixture, and the lobby logs the
 * presses it receives.
 */
#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "frame/GameObjectExtensionMethods.h"
#include "frame/SoundManager.h"
#include "gamedata/EffectSoundTable.h"
#include "gameplay/TutorialManager.h"
#include "platform/audio.h"
#include "platform/log.h"
#include "platform/time.h"
#include "screens/DefeatChallengePresenter.h"
#include "screens/DefeatPresenter.h"
#include "screens/PopupPresenter.h"
#include "screens/VictoryChallengePresenter.h"
#include "screens/VictoryPresenter.h"

namespace lc {
namespace {

// Notes the game time of every sound started.
class RecordingAudio : public AudioBackend {
public:
    // Keeps a reference to the caller's list, so the list must outlive the backend.
    explicit RecordingAudio(std::vector<float>& starts) : starts_(starts) {}
    std::string_view name() const override { return "recording"; }
    AudioVoice Play(const AudioClipPtr&, float, bool) override {
        starts_.push_back(Time::time());
        // Counts up from 1, so each start gets its own voice and 0 is not handed out.
        return ++next_;
    }
    void Stop(AudioVoice) override {}
    void SetVolume(AudioVoice, float) override {}
    bool IsPlaying(AudioVoice) const override { return false; }
    float PlaybackTime(AudioVoice) const override { return 0.0f; }

private:
    std::vector<float>& starts_;
    AudioVoice next_ = 0;
};

class ResultPresenterTest : public test::ScreensTest {
protected:
    // The sound table and the clip have to be in place, and the recording backend set, before the
    // sound manager is initialised.
    void SetUp() override {
        ScreensTest::SetUp();
        OpenLobby();  // presses are logged by the lobby, which makes them visible here
        // The row that matters is the fourth; its path must match the name under which the clip is
        // registered below.
        Resources::RegisterText("csv/EffectSoundTable", "a\r\nb\r\nc\r\nEff_ResultCoinGet,Sound/C,1,0.9,1,0\r\n");
        ASSERT_TRUE(EffectSoundTable::LoadFile(CsvTextLoader()));
        auto clip = std::make_shared<AudioClip>();
        // Silence is enough, because the tests look at when a sound starts and not at what it
        // plays.
        clip->samples.assign(4410, 0);
        AudioClipAssets::Register("Sound/C", clip);
        Audio::SetBackend(std::make_unique<RecordingAudio>(soundStarts));
        SoundManager::Instance()->Init();
        SoundManager::Instance()->InitForGame();
    }
    void TearDown() override {
        // Goes first, so the recorder is let go while the list it writes to still exists.
        Audio::SetBackend(nullptr);
        AudioClipAssets::Clear();
        EffectSoundTable::UnloadFile();
        Resources::UnregisterText("csv/EffectSoundTable");
        ScreensTest::TearDown();
    }
    // Gives null when no pop-up opens or when its root has no presenter of type T, so a test can
    // tell a wrong layout from a wrong value.
    template <typename T>
    T* Show(eButton id) {
        GameObject* popup = Popups().PopupShow(id, ePopupType::Fixed, -1, 0.0f);
        return popup ? popup->GetComponent<T>() : nullptr;
    }
    // A TutorialManager with a TutorialParent below it is enough for the result pop-ups to treat
    // the tutorial as running. Call it before the pop-up is shown.
    static void ShowTutorial() {
        GameObject* go = GameObject::Create("TutorialManager");
        auto* tutorial = go->AddComponent<TutorialManager>();
        tutorial->TutorialParent = GameObject::Create("TutorialParent", go->transform());
    }
    // Looks at each star's own active flag, so a hidden parent would not change the number.
    static int LitStars(const VictoryPresenter& victory) {
        int n = 0;
        for (const Ref<GameObject>& star : victory.StarList) n += star->activeSelf() ? 1 : 0;
        return n;
    }
    // Found by its object name, so renaming that child in the layout breaks this helper.
    static bool NewRecordShown(const VictoryPresenter& victory) {
        return GameObjectExtensionMethods::FindInChildren(victory.gameObject(), "NewRecord")->activeSelf();
    }
    std::vector<float> soundStarts;
};

// Star number i, counted from 0, sounds at 0.5 + 0.3 * i seconds after Init: 0.5, 0.8 and 1.1. The
// stars are active as soon as Init returns, so the spacing has to be read from the sound starts.
TEST_F(ResultPresenterTest, ThreeStarsLightAndSoundAtHalfASecondAndEveryThreeTenthsAfter) {
    auto* victory = Show<VictoryPresenter>(eButton::Victory);
    ASSERT_NE(victory, nullptr);
    ASSERT_EQ(victory->StarList.size(), 3u);
    EXPECT_EQ(LitStars(*victory), 0);
    const float opened = Time::time();
    victory->Init(3, 67, true);
    EXPECT_EQ(LitStars(*victory), 3);
    EXPECT_EQ(victory->MyPercentText->text(), "67 %");
    EXPECT_TRUE(NewRecordShown(*victory));
    // Well past the last expected start, so an extra sound would be counted as well.
    RunSeconds(2.0f);
    ASSERT_EQ(soundStarts.size(), 3u);
    const float expected[] = {0.5f, 0.8f, 1.1f};
    // The tolerance allows for sounds starting on a frame and not at the exact moment.
    for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(soundStarts[i] - opened, expected[i], 0.021f) << i;
}

// The lower edge: with zero stars not even the first sound at 0.5 s may start.
TEST_F(ResultPresenterTest, NoStarsNoSoundAndNoRecordMarkWithoutARecord) {
    auto* victory = Show<VictoryPresenter>(eButton::Victory);
    victory->Init(0, 51, false);
    RunSeconds(2.0f);
    EXPECT_EQ(LitStars(*victory), 0);
    EXPECT_TRUE(soundStarts.empty());
    EXPECT_EQ(victory->MyPercentText->text(), "51 %");
    EXPECT_FALSE(NewRecordShown(*victory));
}

// Init is told of a record, yet the mark stays hidden while the tutorial runs. The pointer has to
// appear between 1.56 and 1.62 s after Init.
TEST_F(ResultPresenterTest, DuringTheTutorialTheRecordMarkStaysHiddenAndTheRetryPointerComesLate) {
    ShowTutorial();
    auto* victory = Show<VictoryPresenter>(eButton::Victory);
    victory->Init(2, 80, true);
    EXPECT_FALSE(NewRecordShown(*victory));
    RunSeconds(1.56f);
    EXPECT_FALSE(victory->Retry->activeSelf());
    RunSeconds(0.06f);
    EXPECT_TRUE(victory->Retry->activeSelf());
}

// Two stars leave one to win, so the caption shows; with three the pointer still appears, but
// without it.
TEST_F(ResultPresenterTest, TheRetryPointerAsksForMoreStarsOnlyWhileSomeAreMissing) {
    ShowTutorial();
    for (const int stars : {2, 3}) {
        auto* victory = Show<VictoryPresenter>(eButton::Victory);
        victory->Init(stars, 90, false);
        RunSeconds(1.7f);
        ASSERT_TRUE(victory->Retry->activeSelf());
        const GameObject* caption = GameObjectExtensionMethods::FindInChildren(victory->Retry.Get(), "Caption");
        ASSERT_NE(caption, nullptr);
        // Asks for visibility through the parents too, since the caption may be hidden by an
        // object above it.
        EXPECT_EQ(caption->activeInHierarchy(), stars < 3) << stars;
        // Removed without the animation, so the next round starts from a fresh pop-up.
        Popups().PopupimmediateDestroy(eButton::Victory);
    }
}

TEST_F(ResultPresenterTest, OutsideTheTutorialTheRetryPointerNeverShows) {
    auto* victory = Show<VictoryPresenter>(eButton::Victory);
    victory->Init(1, 45, false);
    // Far beyond the 1.6 s or so at which the tutorial's pointer would appear.
    RunSeconds(3.0f);
    EXPECT_FALSE(victory->Retry->activeSelf());
}

// Retry and next stage go straight to the screen and leave the result open. Home opens a question
// on top instead.
TEST_F(ResultPresenterTest, VictoryButtonsReportTheirPressesAndHomeAsksFirst) {
    auto* victory = Show<VictoryPresenter>(eButton::Victory);
    LogCapture log;
    victory->RetryButton->Press();
    victory->NextStageButton->Press();
    EXPECT_EQ(log.Count("press of Retry (flags 1)"), 1);
    EXPECT_EQ(log.Count("press of NextStage (flags 1)"), 1);
    EXPECT_FALSE(Popups().IsOpen(eButton::GoLobby));
    victory->HomeButton->Press();
    EXPECT_TRUE(Popups().IsOpen(eButton::GoLobby));
    EXPECT_TRUE(Popups().IsOpen(eButton::Victory));  // the result stays under the question
}

// The same pop-up stays open throughout, so the mark must follow changes made after it was shown.
// After three visits nothing is due, even with the promotion switched on.
TEST_F(ResultPresenterTest, TheGiftMarkFollowsWhetherAPromotionRewardIsDue) {
    PromotionState(false, 0);
    auto* defeat = Show<DefeatPresenter>(eButton::Defeat);
    ASSERT_NE(defeat, nullptr);
    EXPECT_FALSE(defeat->Gift->activeSelf());
    PromotionState(true, 1);
    EXPECT_TRUE(defeat->Gift->activeSelf());
    PromotionState(true, 3);  // every visit rewarded already
    EXPECT_FALSE(defeat->Gift->activeSelf());
}

TEST_F(ResultPresenterTest, DefeatRetriesAtOnceAndGoesHomeAfterAQuestion) {
    auto* defeat = Show<DefeatPresenter>(eButton::Defeat);
    LogCapture log;
    defeat->RetryButton->Press();
    EXPECT_EQ(log.Count("press of Retry (flags 1)"), 1);
    defeat->HomeButton->Press();
    EXPECT_TRUE(Popups().IsOpen(eButton::GoLobby));
}

// The figure is the leader's share minus the player's. 49 - 44 = 5 still counts as close and 50 -
// 44 = 6 does not, so the limit lies at 5; a tie of 40 to 40 counts as close too.
TEST_F(ResultPresenterTest, TheDefeatLineTellsHowCloseItWasAndSaysSoCloseOnlyWhenItWas) {
    struct Case {
        int mine, leader;
        bool close;
        const char* figure;  // the points behind, as the line writes them
    } cases[] = {
        {38, 41, true, "3 %"}, {44, 49, true, "5 %"}, {44, 50, false, "6 %"}, {20, 45, false, "25 %"}, {40, 40, true, ""},
    };
    for (const Case& c : cases) {
        auto* defeat = Show<DefeatPresenter>(eButton::Defeat);
        ASSERT_NE(defeat, nullptr);
        defeat->Init(c.mine, c.leader);
        RunSeconds(0.1f);  // the label's own text lookup must not take the line back
        const std::string line = defeat->Hint->text();
        // True only when the line begins with the phrase, not when it appears further on.
        EXPECT_EQ(line.rfind("So close!", 0) == 0, c.close) << line;
        EXPECT_NE(line.find(c.figure), std::string::npos) << line;
        Popups().ClearAllPopup();
        RunSeconds(0.1f);
    }
}

// With no stage cleared both sums must read as a written zero and not stay blank.
TEST_F(ResultPresenterTest, ChallengeDefeatWithNothingClearedReadsXZeroAndZero) {
    LoadStages(2, {1, 1, 2});
    auto* defeat = Show<DefeatChallengePresenter>(eButton::Defeat_Challenge);
    ASSERT_NE(defeat, nullptr);
    EXPECT_EQ(defeat->TotalStart->text(), "X 0");
    EXPECT_EQ(defeat->Straightvictories->text(), "0");
}

// The stars add up to 3 + 2 = 5. The second figure counts cleared stages, not an unbroken run:
// stage 1 between the two is not cleared and the result is still 2.
TEST_F(ResultPresenterTest, ChallengeDefeatSumsTheClearedStagesOfTheRunAndAsksBeforeANewRun) {
    LoadStages(2, {1, 1, 2});
    // Set before the pop-up is shown, because this presenter takes its figures from the stage list
    // and gets no Init call here.
    Info().ChallengeStageInfoList[0]->bClear = true;
    Info().ChallengeStageInfoList[0]->StarCnt = 3;
    Info().ChallengeStageInfoList[2]->bClear = true;
    Info().ChallengeStageInfoList[2]->StarCnt = 2;
    auto* defeat = Show<DefeatChallengePresenter>(eButton::Defeat_Challenge);
    EXPECT_EQ(defeat->TotalStart->text(), "X 5");
    EXPECT_EQ(defeat->Straightvictories->text(), "2");
    // Unlike the ordinary defeat, retrying here opens a question first.
    defeat->RetryButton->Press();
    EXPECT_TRUE(Popups().IsOpen(eButton::Retry_Challenge));
    EXPECT_EQ(Popups().Popup(eButton::Retry_Challenge)->GetComponent<PopupPresenter>()->Body_Text->text(), "Try again?");
}

// This layout leaves the next-stage button empty, so the confirm button falls to retry.
TEST_F(ResultPresenterTest, ChallengeVictoryHasNoNextStageButton) {
    auto* victory = Show<VictoryChallengePresenter>(eButton::Victory_Challenge);
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->NextStageButton.Get(), nullptr);
    EXPECT_EQ(victory->ConfirmButton(), victory->RetryButton.Get());
    victory->Init(2, 74, false);
    RunSeconds(1.0f);  // no stage controller: the first frame leaves what Init showed
    EXPECT_EQ(LitStars(*victory), 2);
    EXPECT_EQ(victory->MyPercentText->text(), "74 %");
    // One second covers the starts at 0.5 and 0.8 s, one for each of the two stars.
    EXPECT_EQ(soundStarts.size(), 2u);
}

}  // namespace
}  // namespace lc
