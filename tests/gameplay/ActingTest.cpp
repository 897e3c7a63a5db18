#include <gtest/gtest.h>

#include "gameplay/Acting_Cut.h"
#include "gameplay/Acting_Join.h"
#include "gameplay/Acting_PutIn.h"
#include "gameplay/Acting_PutOut.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class ActingTest : public testing::EngineTest {
protected:
    template <typename T>
    T* MakeTool() {
        return GameObject::Create("Tool")->AddComponent<T>();
    }
    LineRenderer* MakeLine(Vector3 a, Vector3 b) {
        auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
        line->SetPositionCount(2);
        line->SetPosition(0, a);
        line->SetPosition(1, b);
        return line;
    }
};

TEST_F(ActingTest, InitTakesTheKindFromTheClass) {
    Acting* tools[] = {MakeTool<Acting_PutIn>(), MakeTool<Acting_PutOut>(), MakeTool<Acting_Cut>(),
                       MakeTool<Acting_Join>()};
    const eActing kinds[] = {eActing::Put_In, eActing::Put_Out, eActing::Cut, eActing::Join};
    for (int i = 0; i < 4; ++i) {
        tools[i]->ActingType = eActing::Put_In;
        tools[i]->Init(i + 3);
        EXPECT_EQ(tools[i]->ActingType, kinds[i]);
        EXPECT_EQ(tools[i]->OrderIdx, i + 3);
        EXPECT_FALSE(tools[i]->bActive);
        EXPECT_FALSE(tools[i]->bPause);
        EXPECT_FALSE(tools[i]->bActIn);
    }
}

TEST_F(ActingTest, OnlyAnActiveUnpausedToolIsUpdated) {
    auto* tool = MakeTool<Acting_PutIn>();
    EXPECT_FALSE(tool->IsUpdateState());
    tool->bActive = true;
    EXPECT_TRUE(tool->IsUpdateState());
    tool->SetPause(true);
    EXPECT_FALSE(tool->IsUpdateState());
    tool->SetPause(false);
    EXPECT_TRUE(tool->IsUpdateState());
}

TEST_F(ActingTest, PausingAStrokeToolDropsTheStrokeInProgress) {
    auto* cut = MakeTool<Acting_Cut>();
    cut->FirstSelectPoint = {1, 2, 0};
    ASSERT_TRUE(cut->IsLineSelect());
    cut->SetPause(true);
    EXPECT_FALSE(cut->IsLineSelect());

    auto* join = MakeTool<Acting_Join>();
    join->TouchPoint = {1, 2, 0.1f};
    ASSERT_TRUE(join->IsLineSelect());
    join->SetPause(true);
    EXPECT_FALSE(join->IsLineSelect());
    EXPECT_EQ(join->CrossPoint.size(), 2u);
}

TEST_F(ActingTest, LineHelpers) {
    LineRenderer* line = MakeLine({1, 2, 3}, {4, 5, 6});
    Acting::HideLineRenderer(*line);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 3}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{1, 2, 3}));

    Acting::SetLinePos(*line, {0, 0, 0}, {7, 8, 0}, 0.5f);  // a zero point keeps that end
    EXPECT_EQ(line->GetPosition(0), (Vector3{1, 2, 3.5f}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{7, 8, 0.5f}));

    Acting::ClearLineRenderer(*line);
    EXPECT_EQ(line->GetPosition(0), (Vector3{1000, 1000, 1000}));
    EXPECT_EQ(line->GetPosition(1), (Vector3{1000, 1000, 1000}));

    auto* bare = GameObject::Create("Bare")->AddComponent<LineRenderer>();  // no points yet
    Acting::HideLineRenderer(*bare);
    EXPECT_EQ(bare->positionCount(), 2);
}

TEST_F(ActingTest, ClearingACutToolTakesItsBlockAndPreviewAlong) {
    auto* cut = MakeTool<Acting_Cut>();
    Ref<GameObject> tool = cut->gameObject();
    Ref<GameObject> block = GameObject::Create("CuttingBlock");
    Ref<GameObject> preview = GameObject::Create("CuttingPreview");
    cut->blockObject = block.Get();
    cut->blockPreviewObject = preview.Get();
    cut->CutLine = MakeLine({1, 1, 0}, {2, 2, 0});
    cut->FirstSelectPoint = {1, 1, 0};
    cut->ClearCutAction();
    EXPECT_EQ(cut->CutLine->GetPosition(1), (Vector3{1000, 1000, 1000}));
    EXPECT_FALSE(cut->IsLineSelect());

    cut->Clear();
    driver.RunFrames(1);
    EXPECT_FALSE(tool);
    EXPECT_FALSE(block);
    EXPECT_FALSE(preview);
}

}  // namespace
}  // namespace lc
