#include <string>
#include <vector>

#include "LobbyFixture.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "screens/StagePresenter.h"

namespace lc {
namespace {

class LobbyStageListTest : public test::LobbyTest {
protected:
    void OpenStages() {
        Click("Button_Start");
        ASSERT_EQ(Lobby().GetLobbyType(), eLobbyType::StageSelect);
    }
    static int SlotsIn(int group) {
        const GameObject* g = Lobby().StageGroupList.at(static_cast<size_t>(group)).Get();
        int n = 0;
        for (const Transform* child : g->transform()->children())
            n += child->gameObject()->GetComponent<StagePresenter>() ? 1 : 0;
        return n;
    }
    template <typename T>
    static T* Slot(int idx) {
        GameObject* go = GameObject::Find("StageSlot_" + std::to_string(idx));
        return go ? go->GetComponent<T>() : nullptr;
    }
    static float GroupScale(int group) {
        return Lobby().StageGroupList.at(static_cast<size_t>(group))->transform()->localScale().y;
    }
};

TEST_F(LobbyStageListTest, SlotsShowTheirKindStarsAndBestPercentage) {
    Info().SaveStage(eStageType::Normal, 0, true, false, 3, 85.0f);
    Info().SaveStage(eStageType::Normal, 1, true, false, 1, 42.0f);
    LoadLobby(30);
    OpenStages();

    auto* three = Slot<StagePresenter_Clear>(0);
    auto* one = Slot<StagePresenter_Clear>(1);
    ASSERT_NE(three, nullptr);
    ASSERT_NE(one, nullptr);
    auto lit = [](const StagePresenter_Clear* slot) {
        std::vector<bool> on;
        for (const Ref<Image>& star : slot->StarRating) on.push_back(star->enabled());
        return on;
    };
    EXPECT_EQ(lit(three), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(lit(one), (std::vector<bool>{true, false, false}));  // the first as the resource has it
    EXPECT_EQ(three->Progress->text(), "85%");
    EXPECT_EQ(one->Progress->text(), "42%");
    EXPECT_NE(Slot<StagePresenter_Open>(2), nullptr);  // the stage after the cleared ones
    EXPECT_NE(Slot<StagePresenter_Lock>(3), nullptr);
    EXPECT_EQ(Slot<StagePresenter>(3)->StageNumber->text(), "4");
}

TEST_F(LobbyStageListTest, TheLastSelectedStageIsMarkedOnlyWhileItIsUnlocked) {
    StoreClearedNormal(2);
    Info().SaveLastSelectStageIdx(eStageType::Normal, 2);
    LoadLobby(30);
    OpenStages();
    auto marked = [] {
        std::vector<int> out;
        for (int i = 0; i < 30; ++i) {
            const GameObject* slot = GameObject::Find("StageSlot_" + std::to_string(i));
            if (slot && slot->transform()->GetChild(0)->gameObject()->name() == "SelectMark") out.push_back(i);
        }
        return out;
    };
    EXPECT_EQ(marked(), std::vector<int>{2});

    Info().SaveLastSelectStageIdx(eStageType::Normal, 10);  // locked
    Lobby().StageReInit();
    EXPECT_TRUE(marked().empty());
}

// The list's mask clips what sticks out of it: the selection frame and the
// number and tutorial badges of the top and bottom rows must lie inside it.
TEST_F(LobbyStageListTest, TheMarksOfTheTopAndBottomRowsAreNotCutOff) {
    StoreClearedNormal(19);
    for (int selected : {0, 18}) {
        SCOPED_TRACE(selected);
        Info().SaveLastSelectStageIdx(eStageType::Normal, selected);
        if (selected == 0) {
            LoadLobby(30);
            OpenStages();
        } else {
            Lobby().StageReInit();
        }
        const Rect view = RectTransform::ResolveObject(GameObject::Find("Scroll View")).CanvasBounds();
        const Transform* slot = GameObject::Find("StageSlot_" + std::to_string(selected))->transform();
        for (const char* part : {"SelectMark", "Number", "TutorialMark"}) {
            const Transform* mark = slot->Find(part);
            if (!mark) continue;  // a cleared stage has no tutorial mark
            const Rect r = RectTransform::ResolveObject(mark->gameObject()).CanvasBounds();
            EXPECT_GE(r.y, view.y) << part;
            EXPECT_LE(r.yMax(), view.yMax()) << part;
        }
        EXPECT_NE(slot->Find("SelectMark"), nullptr);
    }
}

// The option page's colours apply to pictures already made and on show; the
// patterns do not change a picture, so it is kept.
TEST_F(LobbyStageListTest, SwitchingTheColoursRedrawsTheStagePicturesAtOnce) {
    // Shipped maps, which have rivals' sources to show.
    std::vector<std::string> rows;
    for (int i = 1; i <= 3; ++i)
        rows.push_back(std::to_string(i) + ",1,0,0,Stage_Normal_0" + std::to_string(i) + ",0,40,60,80,Icon,");
    LoadStages(rows);
    ASSERT_TRUE(SceneManager::LoadSceneAdditive(kLobbySceneName));
    driver.RunFrames(1);
    OpenStages();
    driver.RunFrames(3);
    const Ref<Image> picture = Slot<StagePresenter_EnterAble>(0)->MapImage;  // the slot is kept, not built again
    const SpritePtr standard = picture->sprite;
    ASSERT_NE(standard, nullptr);
    auto switchOn = [this](const char* toggle) {
        Back();
        Click("Button_Option");
        Click(toggle);
        Back();
        OpenStages();
        driver.RunFrames(3);
    };

    switchOn("Toggle_ColourBlind");
    ASSERT_TRUE(Info().bColourBlindColours);
    ASSERT_TRUE(picture);
    const SpritePtr colourBlind = picture->sprite;
    ASSERT_NE(colourBlind, nullptr);
    EXPECT_TRUE(colourBlind->rgba != standard->rgba);  // the opponents' sources in the other palette

    switchOn("Toggle_LinePatterns");
    ASSERT_TRUE(Info().bLinePatterns);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->sprite, colourBlind);

    switchOn("Toggle_ColourBlind");
    ASSERT_FALSE(Info().bColourBlindColours);
    ASSERT_TRUE(picture);
    ASSERT_NE(picture->sprite, nullptr);
    EXPECT_TRUE(picture->sprite->rgba == standard->rgba);
    Info().SaveLinePatterns(false);
}

TEST_F(LobbyStageListTest, TappingASlotChoosesItsStageUnlessItIsLocked) {
    StoreClearedNormal(1);
    LoadLobby(30);
    OpenStages();
    Click("StageSlot_5");  // locked
    EXPECT_EQ(Info().CurrentStageInfo, nullptr);
    Click("StageSlot_1");
    ASSERT_NE(Info().CurrentStageInfo, nullptr);
    EXPECT_EQ(Info().CurrentStageInfo->StageIdx, 1);
    EXPECT_EQ(Info().GetSaveLastSelectStageIdx(eStageType::Normal), 1);
}

// 45 stages: two groups of 20 and a last one of 5.
TEST_F(LobbyStageListTest, FarGroupsAreBuiltWhenTheListHeadsForThemAndEntryIsNeverLeftOff) {
    LoadLobby(45);
    OpenStages();
    ASSERT_EQ(Lobby().StageGroupList.size(), 3u);
    EXPECT_EQ(SlotsIn(0), 20);
    EXPECT_EQ(SlotsIn(1), 20);  // the neighbour, at once
    EXPECT_EQ(SlotsIn(2), 0);
    EXPECT_EQ(GroupScale(0), 1.0f);
    EXPECT_EQ(GroupScale(1), 0.0f);

    Key(KeyCode::RightArrow);
    EXPECT_EQ(Lobby().ReservedSelectedGroup, 1);
    EXPECT_EQ(Info().GetSaveLastSelectStagePage(eStageType::Normal), 1);
    RunSeconds(0.4f);
    EXPECT_EQ(SlotsIn(2), 0);  // waits for a touch or 0.6 s
    RunSeconds(0.4f);
    EXPECT_EQ(SlotsIn(2), 5);
    EXPECT_TRUE(Lobby().bStageEnterAble);  // its last slot is not the 20th of a group
    RunSeconds(1.0f);
    EXPECT_EQ(GroupScale(1), 1.0f);  // the list has stopped on page 1
    EXPECT_EQ(GroupScale(0), 0.0f);

    // The list opens on the saved page next time, built once.
    Back();
    OpenStages();
    EXPECT_EQ(Lobby().CurrentSelectedGroup, 1);
    EXPECT_EQ(SlotsIn(2), 5);
}

TEST_F(LobbyStageListTest, ATouchBuildsAnApproachedGroupAtOnce) {
    Info().SaveLastSelectStagePage(eStageType::Normal, 0);
    LoadLobby(65);  // groups 0-3, the last of 5
    OpenStages();
    EXPECT_EQ(SlotsIn(2), 0);
    Click("StagePage_1");  // the page toggle pages the list
    EXPECT_EQ(Lobby().CurrentSelectedGroup, 1);
    EXPECT_EQ(SlotsIn(2), 0);
    input.tracker().FingerDown(0, {540, 100});
    driver.RunFrames(1);
    EXPECT_EQ(SlotsIn(2), 20);
    EXPECT_EQ(SlotsIn(3), 0);  // two pages away
    EXPECT_TRUE(Lobby().bStageEnterAble);
    input.tracker().FingerUp(0, {540, 100});
}

}  // namespace
}  // namespace lc
