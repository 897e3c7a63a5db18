// The stroke tools: cut lays a block across the first line a stroke crosses,
// join adds a straight line between two crossings.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "StageTestFixture.h"
#include "gameplay/Acting_Cut.h"
#include "gameplay/Acting_Join.h"
#include "gameplay/ToolFeedback.h"
#include "platform/game_object.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {
namespace {

constexpr Vector3 kParked{1000, 1000, 1000};

class ActingStrokeTest : public testing::StageTest {
protected:
    // Two lines along x, at y = 0 and y = gap.
    void Open(std::vector<eActing> tools, float gap = 1.0f) {
        MakeManager(false);
        MakeMap({{{-1, 0, 0}, {-0.5f, 0, 0}, {0, 0, 0}, {0.5f, 0, 0}, {1, 0, 0}},
                 {{-1, gap, 0}, {-0.5f, gap, 0}, {0, gap, 0}, {0.5f, gap, 0}, {1, gap, 0}}},
                std::move(tools));
        Frames(1);
        total = map->TotalDistance;
    }
    Acting_Cut* Cut() const { return Tool<Acting_Cut>(); }
    Acting_Join* Join(int i = 0) const { return Tool<Acting_Join>(i); }
    Vector3 BlockAt() const { return Cut()->blockObject->transform()->position(); }
    Vector3 PreviewAt() const { return Cut()->blockPreviewObject->transform()->position(); }
    bool HasNewLine(Vector3 a, Vector3 b) const {
        auto at = [&](Vector3 p) {
            return std::any_of(map->LinePointList.begin(), map->LinePointList.end(),
                               [&](const LinePoint& lp) { return lp.bNewLinePoint && lp.CurrentPoint == p; });
        };
        return at(a) && at(b);
    }
    float total = 0.0f;
};

TEST_F(ActingStrokeTest, ACutAcrossTwoLinesBlocksOnlyTheOneNearestTheStart) {
    Open({eActing::Cut});
    ASSERT_EQ(PreviewAt(), kParked);
    ASSERT_EQ(BlockAt(), kParked);
    Stroke({0.25f, -0.5f, 0}, {{0.25f, 0.5f, 0}, {0.25f, 1.5f, 0}});
    EXPECT_NEAR(BlockAt().x, 0.25f, 1e-3f);
    EXPECT_NEAR(BlockAt().y, 0.0f, 1e-4f);
    EXPECT_EQ(Cut()->blockObject->name(), "CuttingBlock");
    EXPECT_EQ(Cut()->blockObject->layer(), Layers::CuttingBlock);
    EXPECT_EQ(PreviewAt(), kParked);
    EXPECT_NEAR(map->TotalDistance, total - 0.7f * manager->LineWidth, 1e-5f);
    EXPECT_FALSE(Cut()->bActive);
    EXPECT_EQ(Plays("Eff_Cut"), 1);
}

TEST_F(ActingStrokeTest, MovingBackBeforeTheLineHidesThePreviewAndTheReleaseDoesNothing) {
    Open({eActing::Cut});
    Down({0.25f, -0.5f, 0});
    Move({0.25f, 0.3f, 0});
    EXPECT_TRUE(Cut()->bLineCut);
    EXPECT_NEAR(PreviewAt().y, 0.0f, 1e-4f);
    EXPECT_NEAR(Cut()->CutLine->GetPosition(1).y, 0.0f, 1e-4f);  // the preview line ends at the crossing
    Move({0.25f, -0.2f, 0});
    EXPECT_FALSE(Cut()->bLineCut);
    EXPECT_EQ(PreviewAt(), kParked);
    EXPECT_EQ(Cut()->CutLine->GetPosition(1), Cut()->CutLine->GetPosition(0));
    Up({0.25f, -0.2f, 0});
    EXPECT_TRUE(Cut()->bActive);
    EXPECT_EQ(BlockAt(), kParked);
    EXPECT_FLOAT_EQ(map->TotalDistance, total);
    EXPECT_FALSE(NoticeOpen(eButton::NotCut));
}

TEST_F(ActingStrokeTest, ACutStrokeStartedOnTheLinesStartsNothing) {
    Open({eActing::Cut});
    Stroke({0.25f, 0.0f, 0}, {{0.25f, 0.5f, 0}, {0.25f, 1.5f, 0}});
    EXPECT_TRUE(Cut()->bActive);
    EXPECT_EQ(BlockAt(), kParked);
}

TEST_F(ActingStrokeTest, ACutWhereAnObjectForbidsItIsRefusedOnRelease) {
    Open({eActing::Cut});
    test_support::AddBlocker({0.25f, 0.0f, -0.5f}, Layers::NoCut, 0.2f);
    Down({0.25f, -0.5f, 0});
    Move({0.25f, 0.5f, 0});
    EXPECT_FALSE(Cut()->bLineCut);
    EXPECT_FALSE(NoticeOpen(eButton::NotCut));
    Up({0.25f, 0.5f, 0});
    EXPECT_TRUE(NoticeOpen(eButton::NotCut));
    EXPECT_TRUE(Cut()->bActive);
    EXPECT_EQ(BlockAt(), kParked);
}

TEST_F(ActingStrokeTest, ASecondFingerDropsACutStrokeAndTheNextStartsFresh) {
    Open({eActing::Cut});
    Down({0.25f, -0.5f, 0});
    Move({0.25f, 0.5f, 0});
    Down({-0.8f, 1.5f, 0}, 1);
    EXPECT_FALSE(Cut()->IsLineSelect());
    Up({-0.8f, 1.5f, 0}, 1);
    Up({0.25f, 0.5f, 0});
    EXPECT_TRUE(Cut()->bActive);
    EXPECT_EQ(BlockAt(), kParked);
    Stroke({-0.25f, 1.5f, 0}, {{-0.25f, 0.5f, 0}});
    EXPECT_NEAR(BlockAt().y, 1.0f, 1e-4f);
    EXPECT_FALSE(Cut()->bActive);
}

TEST_F(ActingStrokeTest, AJoinFromEmptySpaceAcrossOneLineDoesNothing) {
    Open({eActing::Join});
    const size_t points = map->LinePointList.size();
    Stroke({0.1f, -0.5f, 0}, {{0.1f, 0.5f, 0}});
    EXPECT_TRUE(Join()->bActive);
    EXPECT_EQ(map->LinePointList.size(), points);
    EXPECT_FALSE(NoticeOpen(eButton::NotJoin));
}

TEST_F(ActingStrokeTest, AJoinAcrossTwoLinesConnectsTheirNearestPoints) {
    Open({eActing::Join});
    Down({0.1f, -0.5f, 0});
    Move({0.1f, 1.5f, 0});
    EXPECT_TRUE(Join()->IsLineConnect());
    Up({0.1f, 1.5f, 0});
    EXPECT_TRUE(HasNewLine({0, 0, 0}, {0, 1, 0}));
    EXPECT_NEAR(map->TotalDistance, total + 1.0f, 1e-5f);
    EXPECT_EQ(Join()->ConnectLine->GetPosition(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(Join()->ConnectLine->GetPosition(1), (Vector3{0, 1, 0}));
    EXPECT_EQ(Join()->ConnectLine->material->color, manager->MeshColor);
    EXPECT_FALSE(Join()->bActive);
    EXPECT_EQ(Plays("Eff_Join"), 1);
}

TEST_F(ActingStrokeTest, AJoinStartedOnALinePointReachesTheLineItCrosses) {
    Open({eActing::Join});
    Stroke({0.52f, 0.05f, 0}, {{0.52f, 0.6f, 0}, {0.52f, 1.5f, 0}});
    EXPECT_TRUE(HasNewLine({0.5f, 0, 0}, {0.5f, 1, 0}));
    EXPECT_NEAR(map->TotalDistance, total + 1.0f, 1e-5f);
    EXPECT_FALSE(Join()->bActive);
}

TEST_F(ActingStrokeTest, AJoinTooShortIsRefused) {
    Open({eActing::Join}, 0.24f);  // two crossings 0.24 apart: a line of 0.25 or less
    const size_t points = map->LinePointList.size();
    Stroke({0.1f, -0.5f, 0}, {{0.1f, 0.8f, 0}});
    EXPECT_TRUE(NoticeOpen(eButton::NotJoin));
    EXPECT_TRUE(Join()->bActive);
    EXPECT_EQ(map->LinePointList.size(), points);
    EXPECT_FLOAT_EQ(map->TotalDistance, total);
}

TEST_F(ActingStrokeTest, AJoinAcrossAJoinedLineIsRefused) {
    Open({eActing::Join, eActing::Join});
    Stroke({0.1f, -0.5f, 0}, {{0.1f, 1.5f, 0}});
    ASSERT_TRUE(HasNewLine({0, 0, 0}, {0, 1, 0}));
    ASSERT_TRUE(Join(1)->bActive);
    const float joined = map->TotalDistance;
    Stroke({-0.3f, 0.5f, 0}, {{0.3f, 0.5f, 0}});
    EXPECT_TRUE(NoticeOpen(eButton::NotJoin));
    EXPECT_TRUE(Join(1)->bActive);
    EXPECT_FLOAT_EQ(map->TotalDistance, joined);
}

TEST_F(ActingStrokeTest, ASecondFingerDropsAJoinStroke) {
    Open({eActing::Join});
    Down({0.1f, -0.5f, 0});
    Move({0.1f, 1.5f, 0});
    Down({-0.8f, 1.5f, 0}, 1);
    EXPECT_FALSE(Join()->IsLineSelect());
    Up({-0.8f, 1.5f, 0}, 1);
    Up({0.1f, 1.5f, 0});
    EXPECT_TRUE(Join()->bActive);
    EXPECT_FLOAT_EQ(map->TotalDistance, total);
    Stroke({-0.4f, -0.5f, 0}, {{-0.4f, 1.5f, 0}});
    EXPECT_TRUE(HasNewLine({-0.5f, 0, 0}, {-0.5f, 1, 0}));
}

// The join preview tells before the release whether it would be taken, as the
// cut's preview block does: marks on both ends, light when it would join, red
// (with a red guide line) when it would be refused.
struct VerdictCase {
    const char* name;
    float gap;
    bool accepted;
};

class JoinVerdictTest : public ActingStrokeTest, public ::testing::WithParamInterface<VerdictCase> {};

TEST_P(JoinVerdictTest, TheJoinPreviewMarksBothEndsWithItsVerdict) {
    const VerdictCase& c = GetParam();
    Open({eActing::Join}, c.gap);
    Down({0.1f, -0.5f, 0});
    Move({0.1f, c.gap + 0.5f, 0});
    for (size_t i = 0; i < 2; ++i) {
        const SpriteRenderer* mark = Join()->EndMarks[i].Get();
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->transform()->position().x, Join()->CrossPoint[i].x, 1e-4f);
        EXPECT_NEAR(mark->transform()->position().y, Join()->CrossPoint[i].y, 1e-4f);
        EXPECT_EQ(mark->color.g > 0.9f, c.accepted);
    }
    EXPECT_EQ(Join()->BlanktLineRenderer->startColor.g > 0.9f, c.accepted);
    Move({0.1f, -0.2f, 0});  // back before the first line: no verdict
    EXPECT_EQ(Join()->EndMarks[0]->transform()->position(), kParked);
    EXPECT_GT(Join()->BlanktLineRenderer->startColor.g, 0.9f);
    Up({0.1f, -0.2f, 0});
    EXPECT_EQ(Join()->EndMarks[1]->transform()->position(), kParked);
}

INSTANTIATE_TEST_SUITE_P(Strokes, JoinVerdictTest,
                         ::testing::Values(VerdictCase{"Joins", 1.0f, true}, VerdictCase{"TooShort", 0.24f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActingStrokeTest, AMadeJoinDrawsItselfFromEndToEnd) {
    Open({eActing::Join});
    Stroke({0.1f, -0.5f, 0}, {{0.1f, 1.5f, 0}});
    ASSERT_TRUE(HasNewLine({0, 0, 0}, {0, 1, 0}));
    const LineRenderer* drawing = Join()->DrawLine.Get();
    ASSERT_NE(drawing, nullptr);
    EXPECT_EQ(drawing->GetPosition(0), (Vector3{0, 0, 0}));
    EXPECT_LT(drawing->GetPosition(1).y, 1.0f);
    EXPECT_FLOAT_EQ(Join()->ConnectLine->startColor.a, 0.0f);
    Seconds(ToolFeedback::kJoinDrawSeconds + 0.1f);
    EXPECT_EQ(drawing->GetPosition(1), kParked);
    EXPECT_FLOAT_EQ(Join()->ConnectLine->startColor.a, 1.0f);
    EXPECT_EQ(Join()->ConnectLine->GetPosition(1), (Vector3{0, 1, 0}));
}

TEST_F(ActingStrokeTest, AMadeCutSnapsIntoPlace) {
    Open({eActing::Cut});
    Stroke({0.25f, -0.5f, 0}, {{0.25f, 0.5f, 0}});
    GameObject* snap = GameObject::Find("CutSnap");
    ASSERT_NE(snap, nullptr);
    EXPECT_NEAR(snap->transform()->position().x, BlockAt().x, 1e-4f);
    EXPECT_GT(snap->transform()->localScale().x, Cut()->blockObject->transform()->localScale().x);
    Seconds(ToolFeedback::kSnapSeconds + 0.1f);
    EXPECT_EQ(GameObject::Find("CutSnap"), nullptr);
}

}  // namespace
}  // namespace lc
