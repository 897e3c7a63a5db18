/*
 * Builds small meshes of known shape and checks the line graph a map makes from them: the runs of
 * points, the joints between runs, and the total length. Most tests turn polylines into a mesh
 * laid in drawing order, so point indices follow the lines as written. The CentrePointTest group
 * lays one tiny triangle per centre instead, to show which centres are kept. In a point's link
 * lists slot 0 is the neighbour on its own run, with -1 or an empty list where the run stops, and
 * later slots lead to the matching point of another run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "platform/log.h"
#include "support/EngineFixture.h"
#include "support/MapBuild.h"

namespace lc {
namespace {

using test_support::BuildMap;
using test_support::MeshInOrder;
using test_support::Polyline;

// `from` is cut to the list's size, so a list of one entry searched from slot 1 is an empty range
// and gives false. The tests pass 1 to skip the run's own link.
bool Contains(const std::vector<int>& v, int x, size_t from = 0) {
    return std::find(v.begin() + static_cast<std::ptrdiff_t>(std::min(from, v.size())), v.end(), x) != v.end();
}

// The points whose positions equal `at`, in index order.
std::vector<int> PointsAt(const GameMap& map, Vector3 at) {
    std::vector<int> out;
    for (const LinePoint& p : map.LinePointList)
        if (p.CurrentPoint == at) out.push_back(p.PointIdx);
    return out;
}

class ConstructionTest : public testing::EngineTest {};

TEST_F(ConstructionTest, ClosedLoopLinksItsLastPointToItsFirst) {
    // The sides are 2.2 and 2 long, so the perimeter is 2 * (2.2 + 2) = 8.4, the length expected
    // below.
    GameMap* map = BuildMap(MeshInOrder({Polyline({{-1, -1}, {1.2f, -1}, {1.2f, 1}, {-1, 1}}, true)}));
    const auto& pts = map->LinePointList;
    // Also guards the indexing below: with an empty list `last` would be -1.
    ASSERT_GT(pts.size(), 100u);
    const int last = static_cast<int>(pts.size()) - 1;
    EXPECT_EQ(pts[last].NextLinkPointIdx, std::vector<int>{0});
    EXPECT_EQ(pts[0].PreLinkPointIdx, std::vector<int>{last});
    // Checks each neighbouring pair in both directions, so a link made one way only fails.
    for (int i = 0; i < last; ++i) {
        EXPECT_EQ(pts[i].NextLinkPointIdx, std::vector<int>{i + 1}) << i;
        EXPECT_EQ(pts[i + 1].PreLinkPointIdx, std::vector<int>{i}) << i;
    }
    EXPECT_TRUE(map->JointPoint.empty());
    EXPECT_EQ(map->InitLinePointListCnt, static_cast<int>(pts.size()));
    // The loop is 8.4 long; the points sit on quad centres, so a little is cut at the corners.
    EXPECT_NEAR(map->TotalInitDistance, 8.4f, 0.15f);
    for (const LinePoint& p : pts) EXPECT_FALSE(p.LinkedVertexIdxList.empty()) << p.PointIdx;
}

TEST_F(ConstructionTest, CrossingLinesShareAJointFoundFromBothSides) {
    GameMap* map = BuildMap(MeshInOrder({Polyline({{-1.03f, 0.011f}, {1.07f, 0.011f}}),
                                         Polyline({{0.017f, -1.05f}, {0.017f, 1.02f}})}));
    // One crossing gives two entries, one for each run, so the size of this list is not the number
    // of crossings.
    ASSERT_EQ(map->JointPoint.size(), 2u);
    EXPECT_EQ(map->JointPoint[0], map->JointPoint[1]);
    const Vector3 x = map->JointPoint[0];
    EXPECT_NEAR(x.x, 0.017f, 1e-4f);
    EXPECT_NEAR(x.y, 0.011f, 1e-4f);
    EXPECT_EQ(x.z, 0.0f);
    // A joint is a pair of points at one place, one in each run, linked to each other.
    std::vector<int> twins = PointsAt(*map, x);
    ASSERT_EQ(twins.size(), 2u);
    const LinePoint& a = map->LinePointList[twins[0]];
    const LinePoint& b = map->LinePointList[twins[1]];
    EXPECT_TRUE(Contains(a.NextLinkPointIdx, b.PointIdx, 1));
    EXPECT_TRUE(Contains(b.NextLinkPointIdx, a.PointIdx, 1));
    // Slot 0 still leads to the next index, so the joint points sit in their runs in index order.
    EXPECT_EQ(a.NextLinkPointIdx[0], a.PointIdx + 1);
    EXPECT_EQ(b.NextLinkPointIdx[0], b.PointIdx + 1);
}

TEST_F(ConstructionTest, LineEndingOnAnotherIsJoinedWithATeeEnd) {
    GameMap* map = BuildMap(MeshInOrder({Polyline({{-1.03f, 0.011f}, {1.07f, 0.011f}}),
                                         Polyline({{0.017f, -1.05f}, {0.017f, 0.011f}})}));
    // The stem is the second run: its last point is the junction.
    const auto& pts = map->LinePointList;
    const int end = static_cast<int>(pts.size()) - 1;
    const LinePoint& stemEnd = pts[end];
    ASSERT_EQ(stemEnd.NextLinkPointIdx.size(), 2u);
    // The stem stops here, so slot 0 holds -1 to keep its meaning, and the link to the bar stays
    // in slot 1.
    EXPECT_EQ(stemEnd.NextLinkPointIdx[0], -1);
    const int k = stemEnd.NextLinkPointIdx[1];
    ASSERT_GE(k, 0);
    EXPECT_EQ(pts[k].CurrentPoint, stemEnd.CurrentPoint);
    // The bar goes on past the junction: slot 0 is its next point and slot 1 leads back to the
    // stem's end.
    EXPECT_EQ(pts[k].NextLinkPointIdx, (std::vector<int>{k + 1, end}));
    EXPECT_TRUE(map->IsJointPoint(end));
    EXPECT_NEAR(stemEnd.CurrentPoint.y, 0.011f, 1e-3f);
}

// The stem starts at y = 0.011 - 0.06 = -0.049, so a start point that was kept would show near x =
// 0.017 with y below 0. The bar's own points are at y = 0.011 and cannot match.
TEST_F(ConstructionTest, RunWhoseFirstSegmentCrossesLosesItsStartPoint) {
    // The stem starts just below the bar: its first segment crosses the bar's centreline.
    GameMap* map = BuildMap(MeshInOrder({Polyline({{-1.03f, 0.011f}, {1.07f, 0.011f}}),
                                         Polyline({{0.017f, 0.011f - 0.06f}, {0.017f, 1.05f}})}),
                            eMapBuild_Type::Debug);
    // The raw list still has the start point, the graph does not.
    auto belowBar = [](const Vector3& p) { return std::fabs(p.x - 0.017f) < 1e-3f && p.y < 0.0f; };
    EXPECT_TRUE(std::any_of(map->RawPosList.begin(), map->RawPosList.end(), belowBar));
    for (const LinePoint& p : map->LinePointList) EXPECT_FALSE(belowBar(p.CurrentPoint)) << p.PointIdx;
    // The stem's run now begins at the crossing.
    int stemStart = -1;
    // The bar's point at the crossing has nearly the same x, but it has a predecessor; only the
    // start of a run passes the second condition.
    for (const LinePoint& p : map->LinePointList)
        if (std::fabs(p.CurrentPoint.x - 0.017f) < 1e-3f && (p.PreLinkPointIdx.empty() || p.PreLinkPointIdx[0] < 0))
            stemStart = p.PointIdx;
    ASSERT_GE(stemStart, 0);
    EXPECT_TRUE(map->IsJointPoint(stemStart));
    EXPECT_NEAR(map->LinePointList[stemStart].CurrentPoint.y, 0.011f, 1e-3f);
}

// Centre points placed one by one: each tiny triangle's longest side has its
// midpoint at the given place; a floor on the map-mesh layer lets every
// centre pass the probe test.
class CentrePointTest : public testing::EngineTest {
protected:
    std::vector<Vector3> RawPoints(const std::vector<Vector2>& centres) {
        GameObject* floor = GameObject::Create("Floor");
        floor->SetLayer(Layers::MapMesh);
        auto floorMesh = std::make_shared<Mesh>();
        // The floor spans -5 to 5 on both axes, so centres have to stay within that square.
        floorMesh->vertices = {{-5, -5, 0}, {5, -5, 0}, {5, 5, 0}, {-5, 5, 0}};
        floorMesh->triangles = {0, 1, 2, 0, 2, 3};
        floor->AddComponent<MeshCollider>()->SetSharedMesh(floorMesh);
        auto mesh = std::make_shared<Mesh>();
        // A centre c gives corners (c.x - 0.004, c.y), (c.x + 0.004, c.y) and (c.x, c.y + 0.002).
        // The base is 0.008 long and the other sides about 0.0045, so the longest side's midpoint
        // is c itself.
        const float h = 0.004f;
        for (Vector2 c : centres) {
            // Taken before the three corners are added, so the indices point at this triangle's
            // own vertices.
            int base = mesh->vertexCount();
            mesh->vertices.insert(mesh->vertices.end(), {{c.x - h, c.y, 0}, {c.x + h, c.y, 0}, {c.x, c.y + h * 0.5f, 0}});
            mesh->triangles.insert(mesh->triangles.end(), {base, base + 1, base + 2});
        }
        // A debug build is needed, as a release build leaves RawPosList empty.
        return BuildMap(mesh, eMapBuild_Type::Debug)->RawPosList;
    }
    static void ExpectPoints(const std::vector<Vector3>& got, const std::vector<Vector2>& want) {
        // The tolerance below has to cover the cut to four decimals, which can take almost 0.0001
        // off a coordinate.
        ASSERT_EQ(got.size(), want.size());
        for (size_t i = 0; i < want.size(); ++i) {
            EXPECT_NEAR(got[i].x, want[i].x, 2e-4f) << i;
            EXPECT_NEAR(got[i].y, want[i].y, 2e-4f) << i;
        }
    }
};

// Traced: 0.01 stays as the second point, 0.115 goes because it is 0.015 from 0.1, and (0.0001,
// 0.0002) goes because it is about 0.00022 from the first point, although it is far from the last
// one kept.
TEST_F(CentrePointTest, SpacingAndDuplicatesAreDropped) {
    // The second point is always kept; then one closer than 0.02 to the last
    // kept point goes, and so does one within 0.0003 of any earlier point.
    ExpectPoints(RawPoints({{0, 0}, {0.01f, 0}, {0.1f, 0}, {0.115f, 0}, {0.2f, 0}, {0.0001f, 0.0002f}, {0.3f, 0}}),
                 {{0, 0}, {0.01f, 0}, {0.1f, 0}, {0.2f, 0}, {0.3f, 0}});
}

TEST_F(CentrePointTest, CoordinatesAreCutTowardZeroAtFourDecimals) {
    // Rounding would give 0.1235 for x and rounding down would give -0.5679 for y, so these two
    // values tell a cut toward zero from both.
    std::vector<Vector3> got = RawPoints({{0.12347f, -0.56789f}, {0.5f, 0.5f}});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NEAR(got[0].x, 0.1234f, 1e-6f);
    EXPECT_NEAR(got[0].y, -0.5678f, 1e-6f);
}

// In the first list the path turns back at (0.4, 0), whose neighbours are 0.2 and about 0.18 away,
// so it goes. In the second it turns at (0.5, 0), 0.3 from one neighbour and about 0.28 from the
// other, so it stays.
TEST_F(CentrePointTest, SharpBackTurnWithinPointThreeIsRemoved) {
    ExpectPoints(RawPoints({{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.4f, 0}, {0.22f, 0.01f}}),
                 {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.22f, 0.01f}});
    // With one neighbour 0.3 or more away the turn stays.
    ExpectPoints(RawPoints({{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.5f, 0}, {0.22f, 0.01f}}),
                 {{0, 0}, {0.1f, 0}, {0.2f, 0}, {0.5f, 0}, {0.22f, 0.01f}});
}

TEST_F(ConstructionTest, OnlyDebugBuildsKeepTheRawList) {
    auto mesh = MeshInOrder({Polyline({{-1, 0.011f}, {1, 0.011f}})});
    EXPECT_TRUE(BuildMap(mesh, eMapBuild_Type::Release)->RawPosList.empty());
    World::Reset();
    GameMap* debug = BuildMap(mesh, eMapBuild_Type::Debug);
    EXPECT_FALSE(debug->RawPosList.empty());
    // The sizes agree here because a single line has no joints; a run that loses its start point
    // at a crossing still has that point in the raw list.
    EXPECT_EQ(debug->RawPosList.size(), debug->LinePointList.size());
}

TEST_F(ConstructionTest, MeshWithoutTrianglesGivesAnEmptyGraph) {
    GameMap* map = BuildMap(std::make_shared<Mesh>());
    EXPECT_TRUE(map->LinePointList.empty());
    EXPECT_TRUE(map->JointPoint.empty());
    EXPECT_EQ(map->InitLinePointListCnt, 0);
    EXPECT_EQ(map->TotalInitDistance, 0.0f);
}

TEST_F(ConstructionTest, ExtensionReachesAtLeastHalfALineWidth) {
    GameObject* holder = GameObject::Create("Map");
    GameMap* map = holder->AddComponent<GameMap>();
    // Without a stage controller the half width is 0.067.
    Vector3 e = map->GetCalculateVector({0, 0, 0}, {0.01f, 0, 0});
    EXPECT_NEAR(e.x, -0.067f, 1e-6f);
    EXPECT_NEAR(map->ColoisionLineDistOpset, 0.067f, 1e-7f);
    // The result points from the second point back through the first, and its length is the larger
    // of the segment and the half width: 0.01 is raised to 0.067, while 0.5 stays.
    e = map->GetCalculateVector({0, 0, 0}, {0, 0.5f, 0});  // a long segment extends by its length
    EXPECT_NEAR(e.y, -0.5f, 1e-6f);
    // The same map answers with the new half width, 0.2 / 2 = 0.1, at its next call, so the width
    // must not be kept from the first one.
    GameObject::Create("GameManager")->AddComponent<GameManager>()->LineWidth = 0.2f;
    e = map->GetCalculateVector({0, 0, 0}, {0.01f, 0, 0});
    EXPECT_NEAR(e.x, -0.1f, 1e-6f);
}

TEST_F(ConstructionTest, MapOutsidePlayIsFinishedForTheEditor) {
    GameObject* holder = GameObject::Create("Map");
    GameMap* map = holder->AddComponent<GameMap>();
    map->GameMapObjectResource = test_support::MeshPrefab(MeshInOrder({Polyline({{-1, 0.011f}, {1, 0.011f}})}));
    // With no current instance the build takes its path for use outside play, which keeps the
    // graph but empties the working lists.
    GameMap::instance_.Reset();
    // Has to exist before the build to catch its message.
    LogCapture log;
    map->MakeLinePointList(eMapBuild_Type::Release);
    EXPECT_TRUE(log.Contains("Make_Success : test/MapMesh"));
    EXPECT_FALSE(map->LinePointList.empty());
    EXPECT_TRUE(map->PosList.empty());
    EXPECT_TRUE(map->VertexList.empty());
    EXPECT_TRUE(map->ColorList.empty());
    ASSERT_TRUE(map->GameMapObject);
    EXPECT_EQ(map->GameMapObject->layer(), Layers::Default);
    // The mesh was reset to the editor's grey.
    ASSERT_FALSE(map->MeshList->sharedMesh->colors.empty());
    EXPECT_EQ(map->MeshList->sharedMesh->colors[0], Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace lc
