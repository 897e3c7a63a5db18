// The in-game display: labels per colour, stars, the bonus text, the back key,
// the grade guide, tools held while a pop-up is open and the advertisement bonus.

#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "StageTestFixture.h"
#include "content/GameHud.h"
#include "content/PopupPrefabs.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameUIManager.h"
#include "platform/link_opener.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/scene.h"
#include "screens/VictoryPresenter.h"
#include "services/AdMobManager.h"
#include "services/AdsManager.h"
#include "services/LocalRewardedAdNetwork.h"
#include "services/RewardedVideoOverlay.h"
#include "support/ScriptedAdNetwork.h"

namespace lc {
namespace {

using test::ScriptedAdNetwork;

class GameUIManagerTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        RegisterPopupContent();
        RegisterHudPrefabs();
        // Ownership moves to AdMobManager, so the raw pointer is taken before the move. It stays
        // usable only while this network is installed; a test that installs another must not use
        // ads afterwards.
        auto network = std::make_unique<ScriptedAdNetwork>();
        ads = network.get();
        AdMobManager::Instance().SetNetwork(std::move(network));
        // The same pattern as for the network: Links owns the opener, and the test keeps a plain
        // pointer to read which addresses were opened.
        auto opener = std::make_unique<RecordingLinkOpener>();
        links = opener.get();
        Links::SetOpener(std::move(opener));
        GameInfo::Instance().InitNumberTexts();
    }
    void TearDown() override {
        StageTest::TearDown();
        // Drops the manager together with the network installed in SetUp, so that the next test
        // begins with a new one. The pointer in ads is dead from here on.
        AdMobManager::ResetInstance();
    }

    // A game screen with its display, a map of one line and the given tools, opened.
    void Open(std::vector<eActing> tools = {eActing::Put_In}) {
        // Builds the hierarchy by hand as GameUI, then Canvas, then InGame. The display component
        // sits on the root and is given both inner transforms before BuildGameHud adds its
        // contents under InGame.
        GameObject* root = GameObject::Create("GameUI");
        GameObject* canvas = GameObject::Create("Canvas", root->transform());
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* inGame = GameObject::Create("InGame", canvas->transform());
        inGame->AddComponent<RectTransform>();
        hud = root->AddComponent<GameUIManager>();
        hud->Canvas_ = canvas->transform();
        hud->InGameParent = inGame->transform();
        BuildGameHud(*hud, inGame->transform());
        MakeManager(false);
        // The manager has to know the display before the map is made and the first frames run.
        manager->GameUI = root;
        MakeMap({{{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}}}, std::move(tools));
        Frames(3);
    }
    // Replaces the manager's results with the given shares, so a test can set percentages without
    // running any dots. The order matters, because the first entry goes to the first label slot,
    // the second to the next.
    void Shares(std::vector<std::pair<eActor, float>> shares) {
        manager->ActorDistInfo.clear();
        for (const auto& [actor, percent] : shares) {
            manager->ActorDistInfo.emplace_back(actor);
            manager->ActorDistInfo.back().Percent = percent;
        }
    }
    GameObject* Shown(const char* name) const { return hud->FindDisplayObject(name); }
    // The key press is only recorded by the tracker; the frame that follows lets the display react
    // to it.
    void BackKey() {
        input.tracker().Back();
        Frames(1);
    }

    GameUIManager* hud = nullptr;
    ScriptedAdNetwork* ads = nullptr;
    RecordingLinkOpener* links = nullptr;
};

// Two shares fill the first two of five slots. An unused slot is hidden, has no text object in
// TextList and holds eActor::None in ActorList, so code that walks these lists must expect empty
// entries.
TEST_F(GameUIManagerTest, EachColourHasALabelAndTheOtherSlotsAreHidden) {
    Open();
    Shares({{eActor::MyActor_SkyBlue01, 42.0f}, {eActor::Enemy_Red_01, 17.0f}});
    hud->StartCoroutine(hud->InitPercentText_Cor());
    Frames(2);
    EXPECT_TRUE(Shown("Mark_1")->activeSelf());
    EXPECT_TRUE(Shown("Mark_2")->activeSelf());
    for (const char* slot : {"Mark_3", "Mark_4", "Mark_5"}) EXPECT_FALSE(Shown(slot)->activeSelf()) << slot;
    ASSERT_NE(hud->TextList[0].Get(), nullptr);
    EXPECT_EQ(hud->TextList[0]->text(), "42 %");
    EXPECT_EQ(hud->TextList[1]->text(), "17 %");
    EXPECT_EQ(hud->TextList[2].Get(), nullptr);
    EXPECT_EQ(hud->ActorList[1], eActor::Enemy_Red_01);
    EXPECT_EQ(hud->ActorList[2], eActor::None);
}

// A share equal to a threshold already counts as reaching it: 40 passes 20 and 40 but not 60, so
// two stars light. Five frames run, yet only two sounds are expected, so a star that is already
// lit must not play its sound again.
TEST_F(GameUIManagerTest, ReachingTheSecondThresholdLightsTwoStarsWithOneSoundEach) {
    Open();
    hud->StarIdxList = {20, 40, 60};
    // Called after the thresholds are set and before the share arrives, so the stars start unlit.
    hud->InitBlinkStar();
    Shares({{eActor::MyActor_SkyBlue01, 40.0f}});
    Frames(5);
    EXPECT_TRUE(hud->BlinkStar[0]->activeSelf());
    EXPECT_TRUE(hud->BlinkStar[1]->activeSelf());
    EXPECT_FALSE(hud->BlinkStar[2]->activeSelf());
    EXPECT_EQ(Plays("Eff_StarGet"), 2);
    EXPECT_NEAR(hud->FillImage->fillAmount, 0.4f, 1e-6f);
    // The character rides the gauge: 40 % of its 440 units from the start.
    EXPECT_NEAR(hud->CharacterModelTransForm->localPosition().x, hud->ModelInitXOpet + 176.0f, 1e-3f);
}

TEST_F(GameUIManagerTest, TheGaugeFillsInThePlayersColour) {
    Open();
    EXPECT_EQ(hud->FillImage->color, GameInfo::Instance().GetActorColor_Simple(manager->eMyActor));
}

// StarMarkXs is static, so no display is needed. The gauge is 440 units wide and centred on 0, so
// a mark at 20 % belongs at -220 + 0.2 * 440 = -132. Where marks would overlap they may leave
// their percentage, but each must keep a full gap from the one before and half a gap from the ends
// of the bar.
TEST(GameUIStarMarksTest, MarksKeepApartAndInsideTheBar) {
    struct Case {
        std::vector<int> thresholds;
        std::vector<float> expected;  // empty: only the rules below
    } cases[] = {
        {{20, 40, 60}, {-132.0f, -44.0f, 44.0f}},  // far apart: at their percentages
        {{40, 41, 42}, {}},
        {{98, 99, 100}, {}},
        {{0, 0, 0}, {}},
        {{60, 30, 61}, {}},
    };
    // Thresholds of 98, 99 and 100 show why the marks cannot simply be pushed to the right: the
    // last may not pass the right end less half a gap, so the earlier ones have to move left. The
    // unordered set 60, 30, 61 must still give positions that rise from left to right.
    const float gap = GameUIManager::kStarMarkGap;
    for (const Case& c : cases) {
        const std::vector<float> xs = GameUIManager::StarMarkXs(c.thresholds);
        ASSERT_EQ(xs.size(), c.thresholds.size());
        for (size_t i = 0; i < xs.size(); ++i) {
            if (!c.expected.empty()) {
                EXPECT_NEAR(xs[i], c.expected[i], 1e-3f);
            }
            EXPECT_GE(xs[i], GameUIManager::GaugeX(0) + gap * 0.5f - 1e-3f) << c.thresholds[i];
            EXPECT_LE(xs[i], GameUIManager::GaugeX(100) - gap * 0.5f + 1e-3f) << c.thresholds[i];
            if (i > 0) {
                EXPECT_GE(xs[i] - xs[i - 1], gap - 1e-3f) << c.thresholds[i];
            }
        }
    }
}

// Among children of one parent, a later sibling is drawn over an earlier one. The character moves
// inside its own rail object, so it is enough that every star has a higher sibling index than the
// rail.
TEST_F(GameUIManagerTest, TheRiderPassesBehindTheStarMarks) {
    Open();
    Transform* rail = hud->CharacterModelTransForm->parent();
    ASSERT_NE(rail, nullptr);
    // Pins the rail directly under the gauge, since sibling indices can only be compared between
    // children of the same parent.
    ASSERT_EQ(rail->parent(), hud->MyPercentMainGauge->transform());
    for (const Ref<GameObject>& star : hud->StarList)
        EXPECT_GT(star->transform()->GetSiblingIndex(), rail->GetSiblingIndex()) << star->name();
}

// Cutting instead of rounding means that 2.96 shows as 2.9 and never as 3, so the text does not
// promise more than was earned. A whole number loses its decimal, and 0.05 falls to +0%.
TEST(GameUIAddedPercentTest, TheBonusIsTruncatedToOneDecimal) {
    const std::vector<std::pair<float, const char*>> cases = {
        {2.96f, "+2.9%"}, {2.0f, "+2%"}, {2.34f, "+2.3%"}, {0.05f, "+0%"}, {10.99f, "+10.9%"}};
    for (const auto& [bonus, text] : cases) EXPECT_EQ(GameUIManager::AddedPercentText(bonus), text) << bonus;
}

// The defeat pop-up is of the Fixed type, so the back key does not close it. It stays open and the
// lobby question is added to it.
TEST_F(GameUIManagerTest, BackKeyAfterTheEndWithOnlyADefeatOpenOffersTheLobby) {
    Open();
    manager->bGameStart = manager->bGameEnd = true;
    PopupManager::Instance()->PopupShow(eButton::Defeat, ePopupType::Fixed, -1, 0.0f);
    BackKey();
    EXPECT_TRUE(NoticeOpen(eButton::Defeat));
    EXPECT_TRUE(NoticeOpen(eButton::GoLobby));
}

// The key press is used up by closing the notice; the same press must not go on to ask about the
// lobby.
TEST_F(GameUIManagerTest, BackKeyClosesAShortNoticeAndOffersNothingElse) {
    Open();
    PopupManager::Instance()->PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 1.0f);
    BackKey();
    EXPECT_FALSE(NoticeOpen(eButton::NotCut));
    EXPECT_FALSE(NoticeOpen(eButton::GoLobby));
}

// Here the game has started but not ended, unlike the defeat case above, so no pop-up may open at
// all.
TEST_F(GameUIManagerTest, BackKeyDuringPlayDoesNothing) {
    Open();
    manager->bGameStart = true;
    BackKey();
    EXPECT_EQ(PopupManager::Instance()->PopupCnt.Value(), 0);
}

class GradeGuideTest : public GameUIManagerTest {
protected:
    // Stage indices start at 0, so index 29 is the thirtieth stage. Call this before Open so that
    // the display comes up with the stage already chosen.
    void SelectNormalStage(int idx) {
        auto stage = std::make_shared<StageInfo>();
        stage->StageType = eStageType::Normal;
        stage->StageIdx = idx;
        GameInfo::Instance().CurrentStageInfo = stage;
    }
};

// The guide takes the place of the retry: the retry is stored in ReservedType, and runs only after
// the guide has been answered. Accepting opens the market page once and then performs the stored
// action.
TEST_F(GradeGuideTest, AfterTheThirtiethStageTheFirstRetryAsksForARatingOnce) {
    SelectNormalStage(29);
    Open();
    // bGameEnd serves as the probe in these tests, because a retry that really runs sets it back
    // to false.
    manager->bGameEnd = true;
    hud->DoButtonProcess(eButton::Retry, eButtonActingType::Exe);
    EXPECT_TRUE(NoticeOpen(eButton::ShowGradeGuide));
    EXPECT_EQ(hud->ReservedType, eReservedNextProcess_Type::GradeAfter_Retry);
    EXPECT_TRUE(manager->bGameEnd) << "the retry waits behind the guide";
    EXPECT_FALSE(hud->ShowGradeGuide()) << "shown once only";

    // The second argument is the answer: true accepts the guide, false declines it, as in the next
    // test.
    ASSERT_TRUE(PopupManager::Instance()->PressPopupButton(eButton::ShowGradeGuide, true));
    Frames(2);
    EXPECT_EQ(links->opened, std::vector<std::string>{GameInfo::Instance().aosMarketUrl});
    EXPECT_FALSE(manager->bGameEnd) << "the reserved retry ran";
    EXPECT_EQ(hud->ReservedType, eReservedNextProcess_Type::None);
}

// Same path as above with the other answer. No page may be opened, but the stored retry must still
// run, or the player would be stuck on the ended game.
TEST_F(GradeGuideTest, DecliningTheGuideStillPerformsTheReservedAction) {
    SelectNormalStage(29);
    Open();
    manager->bGameEnd = true;
    hud->DoButtonProcess(eButton::Retry, eButtonActingType::Exe);
    ASSERT_TRUE(PopupManager::Instance()->PressPopupButton(eButton::ShowGradeGuide, false));
    Frames(2);
    EXPECT_TRUE(links->opened.empty());
    EXPECT_FALSE(manager->bGameEnd);
    EXPECT_EQ(hud->ReservedType, eReservedNextProcess_Type::None);
}

// Index 5 has no guide, so the retry runs inside the call itself; no frame passes before bGameEnd
// is checked.
TEST_F(GradeGuideTest, OtherStagesRetryAtOnce) {
    SelectNormalStage(5);
    Open();
    manager->bGameEnd = true;
    hud->DoButtonProcess(eButton::Retry, eButtonActingType::Exe);
    EXPECT_FALSE(NoticeOpen(eButton::ShowGradeGuide));
    EXPECT_FALSE(manager->bGameEnd);
}

// The two directions differ in timing. The tool is paused as soon as PopupShow returns, while its
// release is only checked one frame after the pop-up is destroyed.
TEST_F(GameUIManagerTest, ToolsArePausedWhileAPopupIsOpen) {
    Open();
    ASSERT_NE(Tool(), nullptr);
    EXPECT_FALSE(Tool()->bPause);
    PopupManager::Instance()->PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 0.0f);
    EXPECT_TRUE(Tool()->bPause);
    PopupManager::Instance()->PopupimmediateDestroy(eButton::NotCut);
    Frames(1);
    EXPECT_FALSE(Tool()->bPause);
}

// Checks that the result reaches the presenter inside the pop-up: IsInitialized must be true as
// soon as ResultUIShow returns. The values it displays are not compared here.
TEST_F(GameUIManagerTest, TheVictoryPopupIsGivenTheResult) {
    Open();
    hud->ResultUIShow(eStageType::Normal, true, 64, 2, true);
    GameObject* popup = PopupManager::Instance()->Popup(eButton::Victory);
    ASSERT_NE(popup, nullptr);
    auto* victory = popup->GetComponentInChildren<VictoryPresenter>(true);
    ASSERT_NE(victory, nullptr);
    EXPECT_TRUE(victory->IsInitialized());
}

// The scripted network lets the test play both parts of a video by hand: the press starts it,
// rewarded reports that it was watched, and closed ends it. The bonus is checked one frame later.
TEST_F(GameUIManagerTest, AWatchedAdvertisementAddsOneUseOfTheActiveTool) {
    Open({eActing::Cut});
    ASSERT_TRUE(hud->AdBonusButton->IsInteractable());
    hud->AdBonusButton->Press();
    // The button is blocked from the press onwards, so the same offer cannot be taken a second
    // time while the video is showing.
    EXPECT_FALSE(hud->AdBonusButton->IsInteractable());
    ASSERT_TRUE(ads->Showing());
    ads->rewarded();
    ads->closed();
    Frames(1);
    // The extra Cut goes only into ActingList, the uses left in this attempt, which grows from 1
    // to 2. eActingList keeps the map's own single tool.
    ASSERT_EQ(map->ActingList.size(), 2u);
    EXPECT_EQ(map->eActingList.size(), 1u) << "a retry drops the extra use";
    EXPECT_TRUE(hud->bActingAdd);
    EXPECT_TRUE(NoticeOpen(eButton::ActingAdd));
    EXPECT_EQ(hud->GetActingMarks().size(), 2u);
}

// Only closed is reported, without rewarded before it, so closing alone must not add a use or open
// the notice.
TEST_F(GameUIManagerTest, AnAdvertisementClosedEarlyGrantsNothing) {
    Open({eActing::Cut});
    hud->AdBonusButton->Press();
    ads->closed();
    Frames(1);
    EXPECT_EQ(map->ActingList.size(), 1u);
    EXPECT_FALSE(hud->bActingAdd);
    EXPECT_FALSE(NoticeOpen(eButton::ActingAdd));
}

TEST_F(GameUIManagerTest, WithoutALoadedAdvertisementTheBonusIsNotOffered) {
    // Changed before Open so that the display never sees a loaded video.
    ads->loaded = false;
    Open();
    EXPECT_FALSE(hud->AdBonusButton->IsInteractable());
    // A press that slips through anyway asks for nothing and grants nothing.
    hud->DoButtonProcess(eButton::ActingAdd, eButtonActingType::Exe);
    Frames(1);
    EXPECT_EQ(map->ActingList.size(), 1u);
}

// The button looks usable (full colour) exactly while a press would give the
// bonus: it waits for a video that loads after the opening, and gives the offer
// back when the video goes.
TEST_F(GameUIManagerTest, TheBonusButtonFollowsWhetherAVideoIsThere) {
    ads->loaded = false;
    Open();
    Button* bonus = hud->AdBonusButton.Get();
    EXPECT_FALSE(bonus->IsInteractable());
    EXPECT_LT(bonus->fadeGroup->alpha, 1.0f);
    ads->loaded = true;
    // No call tells the button that a video has arrived; one frame must be enough for it to
    // notice. The same holds below when the video goes away.
    Frames(1);
    EXPECT_TRUE(bonus->IsInteractable());
    EXPECT_FLOAT_EQ(bonus->fadeGroup->alpha, 1.0f);
    ads->loaded = false;
    Frames(1);
    EXPECT_FALSE(bonus->IsInteractable());
    manager->bGameStart = true;  // once play starts nothing brings it back
    ads->loaded = true;
    Frames(1);
    EXPECT_FALSE(bonus->IsInteractable());
}

// The local network's video is kept across scenes, so it can outlive the game
// screen that asked for it and even the network that showed it.
class LocalVideoTest : public GameUIManagerTest {
protected:
    // Half a second longer than the video, so that it has surely been watched to the end when a
    // test closes it.
    static constexpr float kWatched = LocalRewardedAdNetwork::kVideoSeconds + 0.5f;

    void SetUp() override {
        GameUIManagerTest::SetUp();
        // Installing another network gives up the scripted one that SetUp of the base class made,
        // which is why ads is cleared right after.
        AdMobManager::Instance().SetNetwork(nullptr);  // back to the local network
        ads = nullptr;
        // As in the game, a video is kept loading in the background.
        AdsManager::Instance()->StartCoroutine(GameInfo::CheckRewardAd());
        // The scene needs no contents of its own. It is made active before Open so that the
        // display is created in it and is destroyed when a test unloads the scene.
        SceneManager::RegisterScene("Game", [] {});
        ASSERT_TRUE(SceneManager::LoadSceneAdditive("Game"));
        SceneManager::SetActiveScene("Game");
        Open({eActing::Cut});
        // The local network needs time to load a video, so the test runs up to 30 seconds of
        // frames until one is ready.
        ASSERT_TRUE(driver.RunUntil([] { return AdMobManager::Instance().RewardADEnabled(); }, 30.0f));
        hud->DoButtonProcess(eButton::ActingAdd, eButtonActingType::Exe);
        video = GameObject::FindObjectOfType<RewardedVideoOverlay>();
        ASSERT_TRUE(video);
    }

    // A Ref and not a plain pointer, because the tests check that the overlay is gone after it has
    // been closed.
    Ref<RewardedVideoOverlay> video;
};

TEST_F(LocalVideoTest, AVideoWatchedAfterTheGameSceneIsGoneGrantsNothing) {
    const int adsLeft = GameInfo::Instance().CurrentAdsCnt.Value();
    // The plain pointer hud cannot tell that its object has been destroyed; this reference turns
    // false when the scene takes the display with it.
    const Ref<GameUIManager> screen(hud);
    ASSERT_TRUE(SceneManager::UnloadScene("Game"));
    Frames(1);
    ASSERT_FALSE(screen);
    Seconds(kWatched);
    ASSERT_TRUE(video) << "the video stays when the scene goes";
    video->Close();  // the reward is due: both callbacks run
    Frames(2);
    EXPECT_FALSE(video);
    // With no screen left to receive the bonus, the player's advertisement count must not change
    // either.
    EXPECT_EQ(GameInfo::Instance().CurrentAdsCnt.Value(), adsLeft);
    EXPECT_TRUE(driver.RunUntil([] { return AdMobManager::Instance().RewardADEnabled(); }, 30.0f))
        << "the network loads its next video";
}

// Replacing the network gives up the one that opened the video while the video is still playing.
// The reward must therefore reach the display without going through that network, and ActingList
// grows from 1 to 2 as usual.
TEST_F(LocalVideoTest, AVideoOutlivingItsNetworkStillRewardsTheScreen) {
    AdMobManager::Instance().SetNetwork(std::make_unique<ScriptedAdNetwork>());
    Seconds(kWatched);
    ASSERT_TRUE(video);
    video->Close();
    Frames(2);
    EXPECT_FALSE(video);
    EXPECT_TRUE(hud->bActingAdd);
    EXPECT_EQ(map->ActingList.size(), 2u);
}

}  // namespace
}  // namespace lc
