// The in-game retry button: usable once a tool has been used and play has not
// started, it takes every placement back and the stage waits at its first tool.

#include <gtest/gtest.h>

#include <vector>

#include "StageTestFixture.h"
#include "content/GameHud.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/TutorialManager.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace lc {
namespace {

class InGameRetryTest : public testing::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        RegisterHudPrefabs();
    }

    // A game screen with its display and one straight line; `bTutorial` enters a
    // tutorial as the stage opens.
    void Open(std::vector<eActing> tools, bool bTutorial = false, bool bCamera = false) {
        GameObject* root = GameObject::Create("GameUI");
        GameObject* canvasObject = GameObject::Create("Canvas", root->transform());
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        GameObject* inGame = GameObject::Create("InGame", canvasObject->transform());
        inGame->AddComponent<RectTransform>();
        hud = root->AddComponent<GameUIManager>();
        hud->Canvas_ = canvasObject->transform();
        hud->InGameParent = inGame->transform();
        BuildGameHud(*hud, inGame->transform());
        MakeManager(bCamera);
        manager->GameUI = root;
        if (bTutorial) {
            auto* tutorial = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
            tutorial->TutorialParent = GameObject::Create("TutorialParent", tutorial->transform());
            manager->TutorialType = eTutorialType::PutIn;
        }
        MakeMap({{{-1, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}}}, std::move(tools));
        Frames(3);
    }

    // A finger on the retry button's centre, as a player taps it.
    void TapRetry() {
        const Vector2 at =
            canvas->CanvasToScreen(hud->RetryButton->gameObject()->GetComponent<RectTransform>()->CanvasRect().center());
        input.tracker().FingerDown(0, at);
        Frames(1);
        input.tracker().FingerUp(0, at);
        Frames(1);
    }
    bool RetryUsable() const { return hud->RetryButton->interactable; }
    int Sources() const { return static_cast<int>(map->ActorList.size()); }
    float MarkScale(int i) const {
        return hud->GetActingMarks().at(static_cast<size_t>(i))->transform()->localScale().x;
    }

    GameUIManager* hud = nullptr;
    Canvas* canvas = nullptr;
};

TEST_F(InGameRetryTest, AWrongFirstToolIsTakenBackAndTheStageWaitsAtItsFirstTool) {
    Open({eActing::Put_In, eActing::Cut});
    ASSERT_EQ(hud->GetActingMarks().size(), 2u);
    EXPECT_FALSE(RetryUsable()) << "nothing to take back yet";
    TapRetry();
    EXPECT_TRUE(Tool()->bActive);

    Tap({0.5f, 0.03f, 0});  // a source in the wrong place
    ASSERT_EQ(Sources(), 1);
    ASSERT_TRUE(Tool(1)->bActive);
    ASSERT_EQ(hud->GetActingMarks().size(), 1u);
    EXPECT_TRUE(RetryUsable());

    TapRetry();
    EXPECT_EQ(Sources(), 0) << "the placed source is gone";
    ASSERT_EQ(map->ActingList.size(), 2u);
    EXPECT_EQ(Tool()->ActingType, eActing::Put_In);
    EXPECT_TRUE(Tool()->bActive);
    EXPECT_FALSE(Tool(1)->bActive);
    ASSERT_EQ(hud->GetActingMarks().size(), 2u);
    EXPECT_FLOAT_EQ(MarkScale(0), 1.2f);
    EXPECT_FLOAT_EQ(MarkScale(1), 0.9f);
    EXPECT_FALSE(RetryUsable()) << "back at the first tool there is nothing to take back";
    EXPECT_FALSE(manager->IsGameStart());

    // The stage plays on from its first tool.
    Tap({-0.5f, 0.03f, 0});
    ASSERT_EQ(Sources(), 1);
    EXPECT_EQ(map->ActorList[0]->transform()->position().x, -0.5f);
    EXPECT_TRUE(Tool(1)->bActive);
}

TEST_F(InGameRetryTest, TheTutorialKeepsRetryOff) {
    Open({eActing::Put_In, eActing::Cut}, true);
    ASSERT_TRUE(TutorialManager::Instance()->IsTutorialView());
    TutorialManager::Instance()->ActingAble.SetValue(true);  // the script's tool step
    Tap({0.5f, 0.03f, 0});
    ASSERT_EQ(Sources(), 1);
    EXPECT_FALSE(RetryUsable());
    TapRetry();
    EXPECT_EQ(Sources(), 1);
}

TEST_F(InGameRetryTest, TheLastToolStartsPlayAndNothingCanBeTakenBackThen) {
    Open({eActing::Put_In}, false, true);
    camera->transform()->SetPosition({1.0f, 1.0f, -10.0f});  // panned: play waits for the view to return
    Tap({0.5f, 0.03f, 0});
    ASSERT_EQ(Sources(), 1);
    ASSERT_TRUE(manager->IsGameStart());
    ASSERT_FALSE(manager->IsCamControllEnd());
    EXPECT_FALSE(RetryUsable());
    TapRetry();
    EXPECT_EQ(Sources(), 1);
    manager->RetryActing();  // even a direct request is refused once play is due
    EXPECT_EQ(Sources(), 1);
}

}  // namespace
}  // namespace lc
