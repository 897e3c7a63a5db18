/*
 * Drives the pop-up manager over an open game screen and checks what a show builds, how and when a
 * pop-up leaves, and which screen a press reaches. A pop-up lives as an object on the screen's
 * canvas and as an entry under its id; the two can part for a while, because an animated close
 * keeps the entry until the animation is over. The count is watched through a subscription that
 * writes into a shared list, so tests clear that list just before the step they measure. Time
 * moves only when a test runs seconds or frames.
 */
#include <vector>

#include "ScreensFixture.h"
#include "platform/application.h"
#include "platform/log.h"
#include "platform/ui/animator.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/PopupPresenter.h"
#include "screens/VictoryPresenter.h"

namespace lc {
namespace {

// Neither of these two sets holds AllPopupHide, so a pop-up shown with them joins those already
// open.
constexpr ePopupType kTwoButtons = ePopupType::TwoButton | ePopupType::NoTitle;
constexpr ePopupType kOneButton = ePopupType::OneButton | ePopupType::NoTitle;

class PopupManagerTest : public test::ScreensTest {
protected:
    // The base set-up has to come first, and the subscription comes after the screen is open.
    void SetUp() override {
        ScreensTest::SetUp();
        hud = OpenGameScreen();
        counts = Popups().PopupCnt.Subscribe([this](const int& n) { seen.push_back(n); });
        // Drops whatever arrived while subscribing, so the expected lists hold just the changes a
        // test causes itself.
        seen.clear();
    }
    // The animator may sit below the pop-up's root, while PresenterOf expects the presenter on the
    // root itself.
    static Animator* AnimatorOf(GameObject* popup) { return popup->GetComponentInChildren<Animator>(true); }
    static PopupPresenter* PresenterOf(GameObject* popup) { return popup->GetComponent<PopupPresenter>(); }

    GameUIManager* hud = nullptr;
    Subscription counts;
    std::vector<int> seen;  // every PopupCnt notification after set-up
};

// The notice opened first makes the order visible: the second pop-up must come after it among the
// canvas children. Both have stay time 0 and so remain open for the checks.
TEST_F(PopupManagerTest, ShowBuildsTheLayoutFillsItsTextAndPlacesItLastOnTheScreenCanvas) {
    GameObject* first = Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 0.0f);
    GameObject* popup = Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    ASSERT_NE(popup, nullptr);
    Transform* canvas = hud->Canvas_.Get();
    EXPECT_EQ(popup->transform()->parent(), canvas);
    EXPECT_EQ(canvas->children().back(), popup->transform());
    EXPECT_EQ(first->transform()->parent(), canvas);

    PopupPresenter* presenter = PresenterOf(popup);
    ASSERT_NE(presenter, nullptr);
    EXPECT_EQ(presenter->Button, eButton::GoLobby);
    // The key and the resolved text are checked apart, since a right key could still show a wrong
    // or empty text.
    EXPECT_EQ(presenter->Body_Localize->stringId, "Game_GoLobby");
    EXPECT_TRUE(presenter->Body_Localize->enabled());
    EXPECT_EQ(presenter->Body_Text->text(), "Go back to the lobby?");
    EXPECT_EQ(presenter->Body_Text->fontSize, 54);  // -1 keeps the layout's size
    EXPECT_NE(presenter->OK.Get(), nullptr);
    EXPECT_NE(presenter->Cancel.Get(), nullptr);
    EXPECT_EQ(AnimatorOf(popup)->currentState(), "open");
    EXPECT_EQ(Popups().PopupCnt.Value(), 2);
    // One notification per opened pop-up, each carrying the new count.
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

// A positive size replaces the layout's own, here 70 instead of 54. The notice layout leaves OK
// empty, which is why a confirming press is refused.
TEST_F(PopupManagerTest, BodyTextSizeAndTheNoticeLayout) {
    GameObject* notice = Popups().PopupShow(eButton::ChallengeMode_Open, ePopupType::OnlyText, 70, 0.0f);
    PopupPresenter* presenter = PresenterOf(notice);
    EXPECT_EQ(presenter->Body_Text->fontSize, 70);
    EXPECT_EQ(presenter->Body_Text->text(), "Challenge mode is now open!");
    EXPECT_EQ(presenter->OK.Get(), nullptr);
    EXPECT_FALSE(Popups().PressPopupButton(eButton::ChallengeMode_Open, true));  // a notice has no button
}

// Showing an id that is already open swaps the pop-up under that id. Removing and adding as two
// counted steps would send 0 and then 1 to observers; the swap must send neither.
TEST_F(PopupManagerTest, ReopeningAnOpenIdReplacesItAtOnceAndTheCountNeverMoves) {
    GameObject* old = Popups().PopupShow(eButton::NotJoin, ePopupType::OnlyText, 54, 0.0f);
    // The first show has already reported 1, which must not be mistaken for a change made by the
    // swap.
    seen.clear();
    GameObject* fresh = Popups().PopupShow(eButton::NotJoin, ePopupType::OnlyText, 54, 0.0f);
    EXPECT_NE(fresh, old);
    // The old object is only marked for destruction at this point, so its animator can still be
    // read on the next line.
    EXPECT_TRUE(old->IsDestroyPending());
    EXPECT_NE(AnimatorOf(old)->currentState(), "close");  // no close animation
    EXPECT_EQ(Popups().PopupDic.size(), 1u);
    EXPECT_EQ(Popups().Popup(eButton::NotJoin), fresh);
    EXPECT_EQ(Popups().PopupCnt.Value(), 1);
    EXPECT_TRUE(seen.empty());  // observers (the tools' pause) see no change at all
}

// Timeline for a stay of 1.2 s: still open at 1.16, closing at 1.22, still registered at 1.42,
// gone at 1.50. Removal falls due at about 1.2 + 0.25 = 1.45 s, and the checks stand a little to
// either side to leave room for frame steps.
TEST_F(PopupManagerTest, StayTimeClosesWithTheAnimationAndRemovesAQuarterSecondLater) {
    GameObject* kept = Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    GameObject* notice = Popups().PopupShow(eButton::ActingAdd, ePopupType::OnlyText, 54, 1.2f);
    RunSeconds(1.16f);
    EXPECT_EQ(AnimatorOf(notice)->currentState(), "open");
    RunSeconds(0.06f);
    EXPECT_EQ(AnimatorOf(notice)->currentState(), "close");
    // A closing pop-up still counts as open, so code that asks IsOpen or reads the count sees it
    // until the animation has ended.
    EXPECT_TRUE(Popups().IsOpen(eButton::ActingAdd));
    EXPECT_EQ(Popups().PopupCnt.Value(), 2);
    RunSeconds(0.2f);
    EXPECT_TRUE(Popups().IsOpen(eButton::ActingAdd));
    RunSeconds(0.08f);
    EXPECT_FALSE(Popups().IsOpen(eButton::ActingAdd));
    EXPECT_EQ(Popups().PopupCnt.Value(), 1);
    RunSeconds(5.0f);
    EXPECT_EQ(Popups().Popup(eButton::GoLobby), kept);  // stay time 0 keeps it
}

// The first showing would end at 1.0 s. The second starts at 0.8 s and so ends at 1.8 s: at 1.3 s
// it must be open, and at 2.1 s, past 1.8 + 0.25, it must be gone. A timer that went by id alone
// would close it too early.
TEST_F(PopupManagerTest, AnEarlierStayTimeDoesNotCutShortTheSameNoticeShownAgain) {
    Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 1.0f);
    RunSeconds(0.8f);
    GameObject* again = Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 1.0f);
    RunSeconds(0.5f);  // past the first notice's time
    EXPECT_EQ(AnimatorOf(again)->currentState(), "open");
    RunSeconds(0.8f);
    EXPECT_FALSE(Popups().IsOpen(eButton::NotCut));
}

// Both ways of closing accept an unknown id silently: no notification, no log line, and other
// pop-ups stay.
TEST_F(PopupManagerTest, ClosingAnIdThatIsNotOpenDoesNothing) {
    Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    seen.clear();
    LogCapture log;
    Popups().PopupDestroy(eButton::NotCut);
    Popups().PopupimmediateDestroy(eButton::NotCut);
    // Longer than the quarter-second close wait, so a removal put off by mistake would show up
    // here.
    RunSeconds(0.5f);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(Popups().IsOpen(eButton::GoLobby));
}

// With no animation to wait for, the close drops the entry, the count and the object within the
// same call.
TEST_F(PopupManagerTest, APopUpWithoutAnAnimatorGoesAtOnce) {
    GameObject* popup = Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    // Removed immediately, so that the close below no longer finds an animator.
    GameObject::DestroyImmediate(AnimatorOf(popup));
    Popups().PopupDestroy(eButton::GoLobby);
    EXPECT_FALSE(Popups().IsOpen(eButton::GoLobby));
    EXPECT_TRUE(popup->IsDestroyPending());
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
}

// The first close is due to finish at 0.25 s, but the id is taken by a new pop-up at 0.1 s. The
// checks run at 0.5 s, when the old wait is over; it must remove the pop-up it was started for,
// not whatever now holds the id.
TEST_F(PopupManagerTest, TheCloseWaitSparesAPopUpOfTheSameIdOpenedMeanwhile) {
    Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    Popups().PopupDestroy(eButton::GoLobby);
    RunSeconds(0.1f);
    GameObject* reopened = Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    RunSeconds(0.4f);
    EXPECT_EQ(Popups().Popup(eButton::GoLobby), reopened);
    EXPECT_EQ(Popups().PopupCnt.Value(), 1);
}

// AllPopupHide clears the open pop-ups without the close animation, and the new one then opens
// alone.
TEST_F(PopupManagerTest, AllPopupHideRemovesEveryOpenPopUpBeforeItOpens) {
    GameObject* a = Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    GameObject* b = Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 0.0f);
    seen.clear();
    GameObject* c = Popups().PopupShow(eButton::Option_Save_Success,
                                       ePopupType::AllPopupHide | ePopupType::OneButton | ePopupType::NoTitle, -1, 0.0f);
    EXPECT_TRUE(a->IsDestroyPending());
    EXPECT_TRUE(b->IsDestroyPending());
    EXPECT_EQ(Popups().PopupDic.size(), 1u);
    // Two pop-ups leave but observers get a single 0, not 1 and then 0; the 1 is the new pop-up.
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    PopupPresenter* presenter = PresenterOf(c);
    EXPECT_NE(presenter->OK.Get(), nullptr);
    EXPECT_EQ(presenter->Cancel.Get(), nullptr);
    EXPECT_EQ(presenter->Body_Text->text(), "Saved to the cloud.");
}

// For a Fixed layout the manager places the object and starts its animator, and leaves the content
// to the layout's own presenter. The size of 80 passed here is ignored: the body keeps 52.
TEST_F(PopupManagerTest, AFixedPopUpGetsNoTextAndNoWiringFromTheManager) {
    GameObject* popup = Popups().PopupShow(eButton::CharacterItem_Buy, ePopupType::Fixed, 80, 0.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GetComponentInChildren<PopupPresenter>(true), nullptr);
    auto* buy = popup->GetComponent<CharacterItemBuyPresenter>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->BodyText->text(), "");  // the body id exists, but only Init fills the body
    EXPECT_EQ(buy->BodyText->fontSize, 52);
    EXPECT_EQ(AnimatorOf(popup)->currentState(), "open");
    OpenLobby();
    buy->Ok->Press();  // its own wiring: removed at once, not animated
    EXPECT_FALSE(Popups().IsOpen(eButton::CharacterItem_Buy));
}

// A failed show returns null, leaves the count alone and sends no notification. Asking twice for
// the same layout still gives one log line.
TEST_F(PopupManagerTest, AMissingLayoutIsLoggedOnceAndNothingOpens) {
    LogCapture log;
    const ePopupType flags = ePopupType::NoButton | ePopupType::Title | ePopupType::BackText;
    EXPECT_EQ(Popups().PopupShow(eButton::GameExit, flags, -1, 1.0f), nullptr);
    EXPECT_EQ(Popups().PopupShow(eButton::GameExit, flags, -1, 1.0f), nullptr);
    EXPECT_EQ(log.Count("UI/Popup/Popup_NoButton_TitleBackText"), 1);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
    EXPECT_TRUE(seen.empty());
    // Outlasts the stay time of 1.0 s passed above, so a timer started for a pop-up that did not
    // open would run out here.
    RunSeconds(1.5f);
}

// One press does two things in the same call: the pop-up starts to close and the game screen acts
// on the id. The new NoLobby pop-up is therefore open while GoLobby is still animating.
TEST_F(PopupManagerTest, OkClosesWithTheAnimationAndTheGameScreenActsOnThePress) {
    Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    ASSERT_TRUE(Popups().PressPopupButton(eButton::GoLobby, true));
    EXPECT_EQ(AnimatorOf(Popups().Popup(eButton::GoLobby))->currentState(), "close");
    // Home without a lobby to go to explains itself.
    EXPECT_TRUE(Popups().IsOpen(eButton::NoLobby));
    RunSeconds(0.3f);
    EXPECT_FALSE(Popups().IsOpen(eButton::GoLobby));
    // The one left is NoLobby.
    EXPECT_EQ(Popups().PopupCnt.Value(), 1);
}

// A press is refused for two different reasons: the pop-up is no longer open, or its layout lacks
// that button. A refused press leaves the pop-up as it was, so the OK press at the end still
// succeeds.
TEST_F(PopupManagerTest, CancelOnlyClosesAndPressesNeedAnOpenPopUpWithThatButton) {
    Popups().PopupShow(eButton::NextStage, kTwoButtons, -1, 0.0f);
    EXPECT_TRUE(Popups().PressPopupButton(eButton::NextStage, false));
    RunSeconds(0.3f);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
    EXPECT_FALSE(Popups().PressPopupButton(eButton::NextStage, true));
    Popups().PopupShow(eButton::NoNextStage, kOneButton, -1, 0.0f);
    EXPECT_FALSE(Popups().PressPopupButton(eButton::NoNextStage, false));
    EXPECT_TRUE(Popups().PressPopupButton(eButton::NoNextStage, true));
}

// The first flag closes just the id that is passed. The second ignores the id, so None will do,
// and takes the two remaining pop-ups. Both act without any time passing.
TEST_F(PopupManagerTest, CloseFlagsOfAPress) {
    Popups().PopupShow(eButton::GoLobby, kTwoButtons, -1, 0.0f);
    Popups().PopupShow(eButton::NotCut, ePopupType::OnlyText, 54, 0.0f);
    Popups().ButtonDown(eButton::NotCut, eButtonActingType::PopUpClose_Immediately);
    EXPECT_FALSE(Popups().IsOpen(eButton::NotCut));
    Popups().PopupShow(eButton::NotJoin, ePopupType::OnlyText, 54, 0.0f);
    Popups().ButtonDown(eButton::None, eButtonActingType::AlllPopUpClose);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
}

TEST_F(PopupManagerTest, PressesGoToTheLobbyWhenNoGameScreenIsUp) {
    // From here on hud must not be used.
    GameObject::DestroyImmediate(hud->gameObject());
    LobbyUIManager* lobby = OpenLobby();
    GameObject* popup = Popups().PopupShow(eButton::GameExit, kTwoButtons, -1, 0.0f);
    EXPECT_EQ(popup->transform()->parent(), lobby->Canvas_.Get());
    LogCapture log;
    Popups().PressPopupButton(eButton::GameExit, true);
    EXPECT_TRUE(Application::IsQuitRequested());  // the lobby took it
    // The quit request is static state and would otherwise carry over into later tests.
    Application::ClearQuitRequest();
    // With both screens gone nobody can act on a press, and the manager logs it instead.
    GameObject::DestroyImmediate(lobby->gameObject());
    Popups().ButtonDown(eButton::Retry, eButtonActingType::Exe);
    EXPECT_EQ(log.Count("no screen takes the press of Retry"), 1);
}

// ButtonDown does not need the pop-up to be open, unlike PressPopupButton: no promotion pop-up is
// shown here, yet the visit takes place. A due reward raises the visit count from 1 to 2 and pays
// 20 coins.
TEST_F(PopupManagerTest, APromotionVisitOpensTheStorePageAndShowsTheRewardWhileOneIsDue) {
    LoadPromotions();
    Info().GetRandomPromotionInfo();
    PromotionState(true, 1);
    // Read before the press, so the check does not depend on the starting balance.
    const int coins = Info().GetCoin();
    Popups().ButtonDown(eButton::CrossPromotion, eButtonActingType::Exe | eButtonActingType::PopUpClose);
    EXPECT_EQ(links->opened, (std::vector<std::string>{"https://example.org/enigma"}));
    EXPECT_TRUE(Popups().IsOpen(eButton::CrossPromotionSuccess));
    EXPECT_EQ(Info().GetCrossPromotionCnt(), 2);
    EXPECT_EQ(Info().GetCoin(), coins + 20);
}

// Without a due reward the visit count stays at 1 and no reward pop-up opens, although the link
// does.
TEST_F(PopupManagerTest, APromotionVisitWithoutADueRewardOnlyOpensTheStorePage) {
    LoadPromotions();
    Info().GetRandomPromotionInfo();
    PromotionState(false, 1);
    Popups().ButtonDown(eButton::CrossPromotion, eButtonActingType::Exe | eButtonActingType::PopUpClose);
    EXPECT_EQ(links->opened.size(), 1u);
    EXPECT_EQ(Popups().PopupCnt.Value(), 0);
    EXPECT_EQ(Info().GetCrossPromotionCnt(), 1);
    Popups().ButtonDown(eButton::CrossPromotion, eButtonActingType::Exe_Reverse);
    EXPECT_EQ(links->opened.size(), 1u);  // only the confirming press visits
}

// The manager that came first has to remain the instance, so it gets a frame of its own before the
// copy is made.
TEST_F(PopupManagerTest, ASecondManagerRemovesItselfOnItsFirstFrame) {
    PopupManager* first = &Popups();
    driver.RunFrames(1);
    GameObject* copy = GameObject::Create("PopupManager copy");
    copy->AddComponent<PopupManager>();
    driver.RunFrames(2);
    EXPECT_EQ(GameObject::FindObjectsOfType<PopupManager>().size(), 1u);
    EXPECT_EQ(PopupManager::Instance(), first);
    // The flag is shared by both managers, and the copy's removal must not reset it.
    EXPECT_TRUE(PopupManager::bInit);
}

}  // namespace
}  // namespace lc
