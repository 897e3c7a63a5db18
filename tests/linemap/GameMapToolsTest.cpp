/*
 * Checks how a map turns its list of tool kinds into tools and passes the active flag along as
 * they end. Tests go through Init, which stores the kinds on the map and has it build the tools,
 * then end tools through the map's ActionEnd or a tool's own ActingEnd and read the flags back.
 * The second fixture adds a display and follows its row of marks as the list changes. GameInfo is
 * a shared instance, so the fixture resets it before making the map.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/ActingPrefabs.h"
#include "gamedata/GameInfo.h"
#include "gameplay/Acting.h"
#include "gameplay/Acting_Cut.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "linemap/GameMap.h"
#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "platform/store/device_store.h"
#include "support/EngineFixture.h"
#include "support/QueryFixtures.h"

namespace lc {
namespace {

class GameMapToolsTest : public testing::EngineTest {
protected:
    // The order counts: resetting GameInfo lets tests expect exact tool counts, and the tool
    // prefabs are registered before the map exists because its first frame already builds a tool
    // list.
    void SetUp() override {
        EngineTest::SetUp();
        InstallDeviceStore(nullptr);
        GameInfo::ResetInstance();
        RegisterActingPrefabs();
        map = test_support::MakeEmptyMap();
        // The map's first frame (graph set-up, a first tool list) is behind us before a test starts.
        LogCapture quiet;
        driver.RunFrames(1);
    }
    // InitActingList works from eActingList, so the kinds are replaced first. It also drops the
    // tools of an earlier build.
    void Init(std::vector<eActing> kinds) {
        map->eActingList = std::move(kinds);
        map->InitActingList();
    }
    // at() throws on a position outside the list, and a negative i becomes a huge size_t and
    // throws too. Get() may still give null for a destroyed tool.
    Acting* Tool(int i) const { return map->ActingList.at(static_cast<size_t>(i)).Get(); }
    // A destroyed tool reads as false, the same as an idle one, so the length of the result tells
    // how many entries the list has.
    std::vector<bool> ActiveFlags() const {
        std::vector<bool> flags;
        for (const Ref<Acting>& a : map->ActingList) flags.push_back(a.Get() && a->bActive);
        return flags;
    }
    GameMap* map = nullptr;
};

TEST_F(GameMapToolsTest, ToolsAreMadeInListOrderAndTheFirstIsActive) {
    Init({eActing::Join, eActing::Put_In, eActing::Cut, eActing::Put_Out});
    ASSERT_EQ(map->ActingList.size(), 4u);
    const std::vector<eActing> kinds{eActing::Join, eActing::Put_In, eActing::Cut, eActing::Put_Out};
    for (int k = 0; k < 4; ++k) {
        ASSERT_NE(Tool(k), nullptr);
        EXPECT_EQ(Tool(k)->OrderIdx, k);
        EXPECT_EQ(Tool(k)->ActingType, kinds[static_cast<size_t>(k)]);
    }
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(map->GetActiveActingType(), eActing::Join);
    EXPECT_NE(Tool(2)->gameObject()->transform()->Find("BlankLine"), nullptr);
}

TEST_F(GameMapToolsTest, EndingToolsWalksTheListAndAfterTheLastNoneIsActive) {
    Init({eActing::Put_In, eActing::Cut, eActing::Join});
    // ActionEnd(i) only activates tool i + 1. It leaves the flag of tool i alone, which is why
    // tools 0 and 1 are both active here.
    map->ActionEnd(0);
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, true, false}));  // ActingEnd clears its own flag
    Tool(1)->ActingEnd();
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true, false, true}));
    // Tools 0 and 2 are both active now, and the lower position wins. Once tool 0 is cleared by
    // hand, the answer becomes tool 2.
    EXPECT_EQ(map->GetActiveActingType(), eActing::Put_In);
    Tool(0)->bActive = false;
    EXPECT_EQ(map->GetActiveActingType(), eActing::Join);
    LogCapture log;
    // Past the last tool the map turns to the stage controller. This test creates none, so the map
    // logs that and carries on.
    Tool(2)->ActingEnd();
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(log.Contains("no stage controller"));
    // Counting happens in ActingEnd, not in ActionEnd: Put_In was passed over with ActionEnd(0)
    // and so is missing from the reserved list below.
    EXPECT_EQ(GameInfo::Instance().GetActingCnt(eActing::Cut), 1);
    EXPECT_EQ(GameInfo::Instance().GetActingCnt(eActing::Join), 1);
    EXPECT_EQ(GameInfo::Instance().ReservedActingAchieveMentList,
              (std::vector<eActing>{eActing::Cut, eActing::Join}));
}

TEST_F(GameMapToolsTest, TheLastToolStartsPlayOnceTheStartIsReleased) {
    auto* gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
    driver.RunFrames(1);  // the controller's first frame sets up the attempt
    gm->bPause = true;    // the tutorial holds the start
    Init({eActing::Put_In, eActing::Cut, eActing::Join});
    map->ActionEnd(0);
    map->ActionEnd(1);
    driver.RunFrames(2);
    EXPECT_FALSE(gm->bGameStart);
    // This ends the last tool while the pause is held. The request to start must outlive the
    // pause, since nothing repeats it after bPause is cleared.
    map->ActionEnd(2);
    driver.RunFrames(2);
    EXPECT_FALSE(gm->bGameStart);
    gm->bPause = false;
    driver.RunFrames(2);
    EXPECT_TRUE(gm->bGameStart);
}

TEST_F(GameMapToolsTest, ActionEndPastTheListIsIgnored) {
    Init({eActing::Put_In});
    LogCapture log;
    map->ActionEnd(5);
    map->ActionEnd(-3);
    EXPECT_EQ(ActiveFlags(), (std::vector<bool>{true}));
}

TEST_F(GameMapToolsTest, AddActingWithMinusOneAppends) {
    Init({eActing::Put_In, eActing::Cut});
    // The appended tool gets position 2 and joins the same chain: ActionEnd(1) activates it.
    map->AddActing(eActing::Put_Out, -1);
    ASSERT_EQ(map->ActingList.size(), 3u);
    EXPECT_EQ(Tool(2)->OrderIdx, 2);
    EXPECT_EQ(Tool(2)->ActingType, eActing::Put_Out);
    EXPECT_FALSE(Tool(2)->bActive);
    map->ActionEnd(0);
    map->ActionEnd(1);
    EXPECT_TRUE(Tool(2)->bActive);
}

TEST_F(GameMapToolsTest, RebuildingTheListDropsToolsGainedSinceAndDestroysTheOldOnes) {
    Init({eActing::Cut, eActing::Join});
    // AddActing adds a tool but no entry to eActingList, so the rebuild below goes back to two
    // tools.
    map->AddActing(eActing::Cut, -1);
    Ref<Acting> old = Tool(0);
    auto* cut = static_cast<Acting_Cut*>(Tool(0));
    Ref<GameObject> block = GameObject::Create("CuttingBlock");
    cut->blockObject = block.Get();
    map->InitActingList();
    EXPECT_EQ(map->ActingList.size(), 2u);
    // The old objects are checked only after a frame has run, which gives their destruction time
    // to take effect.
    driver.RunFrames(1);
    EXPECT_FALSE(old);
    EXPECT_FALSE(block);  // the cut tool takes its block along
    EXPECT_TRUE(Tool(0)->bActive);
}

TEST_F(GameMapToolsTest, AnEmptyToolListActivatesNothing) {
    Init({});
    EXPECT_TRUE(map->ActingList.empty());
    LogCapture log;
    map->ActionEnd(0);  // nothing to activate and nothing to crash on
    EXPECT_TRUE(log.Contains("no tool at position 1"));
}

TEST_F(GameMapToolsTest, TemplatesAreLoadedOnceAndABrokenOneIsReportedAndSkipped) {
    Init({eActing::Join, eActing::Cut});
    // Replaces the prefab behind a path already loaded. The rebuild still gives two tools because
    // the map keeps its templates.
    Resources::RegisterPrefab("Acting/Acting_Join", [] { return GameObject::Create("NotATool"); });
    map->InitActingList();  // still the templates loaded first
    EXPECT_EQ(map->ActingList.size(), 2u);

    // This one empty template makes the map load the whole set again, so Join now comes from the
    // object without a tool and is left out.
    map->Resource_Acting_PutIn.reset();  // as on a fresh map: all four are loaded again
    LogCapture log;
    map->InitActingList();
    ASSERT_EQ(map->ActingList.size(), 1u);
    EXPECT_EQ(Tool(0)->ActingType, eActing::Cut);
    EXPECT_EQ(Tool(0)->OrderIdx, 0);  // no gap: ending it still ends the sequence
    EXPECT_TRUE(Tool(0)->bActive);
    EXPECT_TRUE(log.Contains("AddActing"));
}

TEST_F(GameMapToolsTest, PauseAndResumeHideAndShowTheTools) {
    Init({eActing::Put_In, eActing::Cut});
    // Pausing works on the game objects' own active state, which is separate from the bActive flag
    // that marks whose turn it is.
    map->PauseActingList();
    EXPECT_FALSE(Tool(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Tool(1)->gameObject()->activeSelf());
    map->ResumeActingList();
    EXPECT_TRUE(Tool(0)->gameObject()->activeSelf());
    EXPECT_TRUE(Tool(1)->gameObject()->activeSelf());
}

// ---- the tool marks of the display ------------------------------------------------

class GameMapToolMarksTest : public GameMapToolsTest {
protected:
    // The mark prefabs must be registered before a tool list is built with the display present.
    // Each mark object is named after its path, so MarkNames can tell the kinds apart.
    void SetUp() override {
        GameMapToolsTest::SetUp();
        for (eActing kind : {eActing::Put_In, eActing::Put_Out, eActing::Cut, eActing::Join}) {
            const std::string path(GameUIManager::ActingMarkName(kind));
            Resources::RegisterPrefab(path, [path] { return GameObject::Create(path); });
        }
        hud = GameObject::Create("GameUI")->AddComponent<GameUIManager>();
    }
    // Marks already destroyed are skipped, so the result holds just the live ones in display
    // order.
    std::vector<std::string> MarkNames() const {
        std::vector<std::string> names;
        for (const Ref<GameObject>& m : hud->GetActingMarks())
            if (m) names.push_back(m->name());
        return names;
    }
    GameUIManager* hud = nullptr;
};

TEST_F(GameMapToolMarksTest, OneMarkPerToolAndTheFirstGoesAtEachEnd) {
    Init({eActing::Put_In, eActing::Cut});
    EXPECT_EQ(MarkNames(), (std::vector<std::string>{"UI/InGame/Mark_Tools_PutIn", "UI/InGame/Mark_Tools_Cut"}));
    // The mark at the front is enlarged to 1.2 and the one behind it is shrunk to 0.9.
    EXPECT_FLOAT_EQ(hud->GetActingMarks()[0]->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(hud->GetActingMarks()[1]->transform()->localScale().x, 0.9f);

    map->AddActing(eActing::Join, -1);
    EXPECT_EQ(MarkNames().size(), 3u);
    // Ending tool 0 removes the front mark, so the Cut mark moves up and grows from 0.9 to 1.2.
    Tool(0)->ActingEnd();
    EXPECT_EQ(MarkNames(), (std::vector<std::string>{"UI/InGame/Mark_Tools_Cut", "UI/InGame/Mark_Tools_Join"}));
    EXPECT_FLOAT_EQ(hud->GetActingMarks()[0]->transform()->localScale().x, 1.2f);

    map->ClearActingList();
    EXPECT_TRUE(MarkNames().empty());
    EXPECT_TRUE(map->ActingList.empty());
}

}  // namespace
}  // namespace lc
