// Diagnostic markers of the line points.

#include <gtest/gtest.h>

#include <algorithm>

#include "linemap/GameMap.h"
#include "linemap/GameMapDebugNames.h"
#include "linemap/TestLinePointSphere.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/transform.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

class GameMapDebugTest : public testing::EngineTest {};

// An empty link list prints as -1, the same text a list holding a single -1 gives, so a name alone
// cannot tell the two apart.
TEST(LinePointMarkerNameTest, ListsIndexRawIndexAndNextLinks) {
    EXPECT_EQ(LinePointMarkerName(12, 10, {13, 40}), "12:10:Link:13,40");
    EXPECT_EQ(LinePointMarkerName(5, 2, {-1, 7}), "5:2:Link:-1,7");
    EXPECT_EQ(LinePointMarkerName(3, -1, {}), "3:-1:Link:-1");
}

// Joins one marker to its line point through Current and then compares everything else the marker
// copied from that point.
TEST_F(GameMapDebugTest, OneMarkerPerPointJointsRedAndLarge) {
    testing::TGraph t = testing::MakeTGraph(2, 3, 1.0f);
    testing::DotStage stage(t.points);
    stage.Open();
    GameMap& map = stage.map();
    map.JointPoint = {{0, 0, 0}};
    // RawPosList has to be filled before drawing. Leaving out stemStart gives that point raw index
    // -1 and shifts the raw index of the points after it down by one.
    for (int i = 0; i < map.GetLinePointCnt(); ++i)
        if (i != t.stemStart) map.RawPosList.push_back(map.LinePointList[static_cast<size_t>(i)].CurrentPoint);
    map.DrawLinePointToShere();

    auto markers = GameObject::FindObjectsOfType<TestLinePointSphere>();
    ASSERT_EQ(static_cast<int>(markers.size()), map.GetLinePointCnt());
    for (TestLinePointSphere* m : markers) {
        // Current is the index into LinePointList, so the check does not depend on the order in
        // which the search returns the markers.
        const LinePoint& p = map.LinePointList[static_cast<size_t>(m->Current)];
        EXPECT_EQ(m->transform()->position(), p.CurrentPoint);
        EXPECT_EQ(m->NextLinkPointList, p.NextLinkPointIdx);
        EXPECT_EQ(m->PreLinkPointList, p.PreLinkPointIdx);
        EXPECT_EQ(m->LinkedVertexIdxList, p.LinkedVertexIdxList);
        EXPECT_EQ(m->gameObject()->name(), LinePointMarkerName(m->Current, m->RawIdx, p.NextLinkPointIdx));
        // The joint was set at the origin, so points standing exactly there are expected in red at
        // scale 0.08 and the rest in black at 0.01.
        const bool joint = p.CurrentPoint == Vector3::zero();
        EXPECT_EQ(m->GetComponent<SpriteRenderer>()->color, joint ? Color::red() : Color::black());
        EXPECT_FLOAT_EQ(m->transform()->localScale().x, joint ? 0.08f : 0.01f);
    }
    auto byPoint = [&](int i) {
        return *std::find_if(markers.begin(), markers.end(), [i](auto* m) { return m->Current == i; });
    };
    EXPECT_EQ(byPoint(t.stemStart)->RawIdx, -1);
    // The bar's last point has no next link.
    const int barEnd = map.GetLinePointCnt() - 1;
    // The raw index is barEnd - 1 because the skipped stemStart comes earlier in the list.
    EXPECT_EQ(byPoint(barEnd)->gameObject()->name(), std::to_string(barEnd) + ":" +
                                                         std::to_string(barEnd - 1) + ":Link:-1");
}

// With RawPosList left empty, DrawLinePointToShere creates no marker at all. DrawDebugPoint does
// not need that list.
TEST_F(GameMapDebugTest, NothingIsDrawnWithoutTheRawPointList) {
    testing::DotStage stage(testing::ChainGraph(4, 1.0f));
    stage.Open();
    stage.map().DrawLinePointToShere();
    EXPECT_TRUE(GameObject::FindObjectsOfType<TestLinePointSphere>().empty());
    // The size argument becomes a uniform scale, and the one marker found afterwards must come
    // from this call.
    stage.map().DrawDebugPoint({1, 2, 3}, 0.5f);
    auto markers = GameObject::FindObjectsOfType<TestLinePointSphere>();
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0]->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(markers[0]->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace lc
