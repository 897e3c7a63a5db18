// The map's start-up, reset of the graph, mesh colours and joint queries.

#include <gtest/gtest.h>

#include "frame/GameSceneManager.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/transform.h"
#include "support/DotStage.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"

namespace lc {
namespace {

using testing::DotStage;

class GameMapModelTest : public testing::EngineTest {
protected:
    // Gives the live mesh shared with the map, not a copy, so a test can both read what the map
    // wrote and plant its own colours.
    static Mesh& MapMesh(const DotStage& stage) { return *stage.map().MeshList->sharedMesh; }
};

// Before the first frame the map has its star percentages but is not loaded. Opening the stage
// loads the graph, creates the mesh object at z 1 and sets the total: five points at spacing 1
// give 4.
TEST_F(GameMapModelTest, FirstFrameLoadsTheStoredGraphAndMovesTheMeshBack) {
    DotStage stage(testing::ChainGraph(5, 1.0f));
    GameMap& map = stage.map();
    EXPECT_FALSE(map.bMapLoadEnd);
    EXPECT_EQ(map.StarPercentList, (std::vector<int>{20, 40, 60}));
    stage.Open();
    EXPECT_TRUE(map.bMapLoadEnd);
    ASSERT_TRUE(map.GameMapObject);
    EXPECT_EQ(map.GameMapObject->transform()->position(), Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(map.TotalDistance, 4.0f);
    EXPECT_EQ(map.GetLinePointCnt(), 5);
}

TEST_F(GameMapModelTest, RetryAfterEditsRestoresTheConstructedGraph) {
    DotStage stage(testing::ChainGraph(10, 1.0f));
    stage.Open();
    GameMap& map = stage.map();
    // Two edits the way a join adds them, plus claims of a played attempt.
    testing::GraphBuilder edit;
    // The builder works on a copy of the points, so the joined graph takes effect when it is
    // assigned back to the map.
    edit.points() = map.LinePointList;
    edit.Join(2, 7);
    edit.Join(4, 9);
    map.LinePointList = edit.Build();
    for (LinePoint& p : map.LinePointList) {
        p.bSelected = true;
        p.eActor = eActor::Enemy_Cyan_01;
    }
    // A value no walk over this graph gives, so the 9 expected below proves that Retry restored
    // the total.
    map.TotalDistance = 99.0f;

    map.Retry();

    ASSERT_EQ(map.GetLinePointCnt(), 10);
    for (const LinePoint& p : map.LinePointList) {
        EXPECT_FALSE(p.bSelected);
        EXPECT_EQ(p.eActor, eActor::None);
        // Any link of 10 or more would lead to a point the reset has removed.
        for (int n : p.NextLinkPointIdx) EXPECT_LT(n, 10) << "point " << p.PointIdx;
    }
    // The join from point 2 had given it an extra link; just its own successor may remain.
    EXPECT_EQ(map.LinePointList[2].NextLinkPointIdx, std::vector<int>{3});
    EXPECT_FLOAT_EQ(map.TotalDistance, 9.0f);
}

TEST_F(GameMapModelTest, ResetWithFewerPointsThanConstructedRemovesNothing) {
    DotStage stage(testing::ChainGraph(6, 1.0f));
    stage.Open();
    GameMap& map = stage.map();
    // Pretends that more points were constructed than exist. The surplus is then 6 - 8 = -2, which
    // must count as nothing to remove and not as a huge unsigned number.
    map.InitLinePointListCnt = 8;
    map.RecoverLinPointListInfo();
    EXPECT_EQ(map.GetLinePointCnt(), 6);
}

TEST_F(GameMapModelTest, ClearMeshColorFillsAMeshWithoutColoursAndOverwritesOneWithColours) {
    DotStage stage(testing::ChainGraph(4, 1.0f));
    stage.Open();
    GameMap& map = stage.map();
    Mesh& mesh = MapMesh(stage);
    // The first frame reset a mesh that had no colours: one per vertex.
    ASSERT_EQ(mesh.colors.size(), 4u);
    for (const Color& c : mesh.colors) EXPECT_EQ(c, stage.manager().MeshColor);

    // Mixed colours show that the whole mesh is overwritten, not just entries that still have the
    // default colour.
    mesh.colors = {Color::red(), Color::white(), Color::black(), Color::red()};
    const Color blue{0, 0, 1, 1};
    map.ClearMeshColor(blue);
    EXPECT_EQ(mesh.colors, std::vector<Color>(4, blue));
    // ColorList must match the mesh after a clear, since SetPointColor edits this list and
    // MeshColorApply later carries it to the mesh.
    EXPECT_EQ(map.ColorList, mesh.colors);
}

// Splitting colouring from applying lets several points be coloured with one mesh update. The mesh
// version shows whether an update happened.
TEST_F(GameMapModelTest, PointColourReachesTheMeshOnlyWithTheNextApply) {
    DotStage stage(testing::ChainGraph(4, 1.0f));
    stage.Open();
    GameMap& map = stage.map();
    Mesh& mesh = MapMesh(stage);
    const uint64_t version = mesh.version;
    // A copy, so the vertex list set on the next line does not alter the graph. SetPointColor uses
    // the vertices of the point it is given.
    LinePoint point = map.LinePointList[2];
    point.LinkedVertexIdxList = {1, 2, 17, -3};  // indices outside the mesh are skipped
    map.SetPointColor(point, Color::red());
    EXPECT_EQ(mesh.version, version);
    EXPECT_EQ(mesh.colors[2], stage.manager().MeshColor);
    EXPECT_EQ(map.ColorList[1], Color::red());
    EXPECT_EQ(map.ColorList[2], Color::red());

    map.MeshColorApply();
    EXPECT_GT(mesh.version, version);
    EXPECT_EQ(mesh.colors[1], Color::red());
    EXPECT_EQ(mesh.colors[2], Color::red());
    // Vertex 3 was not in the list and keeps its old colour, so applying does not repaint the mesh
    // as a whole.
    EXPECT_EQ(mesh.colors[3], stage.manager().MeshColor);
}

// The running GameSceneManager makes the difference to the next test: the same object name with a
// manager removes the map, without one it loads.
TEST_F(GameMapModelTest, PrototypeRemovesItselfInNormalPlayOnly) {
    GameObject::Create("GameSceneManager")->AddComponent<GameSceneManager>();
    DotStage stage(testing::ChainGraph(4, 1.0f));
    // A Ref turns false once its object is destroyed, so it can be tested after the frame where a
    // plain reference would dangle.
    Ref<GameMap> map(&stage.map());
    map->gameObject()->SetName("MapProtoType");
    stage.RunFrames(1);
    EXPECT_FALSE(map);
    EXPECT_EQ(GameObject::Find("MapMesh"), nullptr);
}

TEST_F(GameMapModelTest, PrototypeLoadsWhenNoSceneManagerRuns) {
    DotStage stage(testing::ChainGraph(4, 1.0f));
    stage.map().gameObject()->SetName("MapProtoType");
    stage.Open();
    EXPECT_TRUE(stage.map().bMapLoadEnd);
    EXPECT_NE(GameObject::Find("MapMesh"), nullptr);
}

TEST_F(GameMapModelTest, ToolsFollowTheTutorialsActingPermission) {
    auto* tutorial = GameObject::Create("Tutorial")->AddComponent<TutorialManager>();
    DotStage stage(testing::ChainGraph(4, 1.0f));
    // Set before the stage opens, because that is when the tools in ActingList are made from these
    // entries.
    stage.map().eActingList = {eActing::Put_In, eActing::Cut};
    tutorial->ActingAble.SetValue(false);
    stage.Open();
    ASSERT_EQ(stage.map().ActingList.size(), 2u);
    for (const Ref<Acting>& a : stage.map().ActingList) EXPECT_TRUE(a->bPause);
    // No frame runs between the change and the check, so existing tools must follow the permission
    // at once. The first loop covers tools created while it was already off.
    tutorial->ActingAble.SetValue(true);
    for (const Ref<Acting>& a : stage.map().ActingList) EXPECT_FALSE(a->bPause);
}

TEST_F(GameMapModelTest, JointPointsAreThoseExactlyAtAJointPosition) {
    testing::XGraph x = testing::MakeXGraph(3, 0.5f);
    DotStage stage(x.points);
    stage.map().JointPoint = {{0, 0, 0}, {0, 0, 0}};
    // Off by 0.00001 from the joint, and still not a joint point: the comparison allows no
    // tolerance. Index -1 is answered with false as well.
    stage.map().LinePointList[1].CurrentPoint = {0.0f, 0.00001f, 0.0f};
    EXPECT_TRUE(stage.map().IsJointPoint(x.crossA));
    EXPECT_TRUE(stage.map().IsJointPoint(x.crossB));
    EXPECT_FALSE(stage.map().IsJointPoint(1));
    EXPECT_FALSE(stage.map().IsJointPoint(-1));
    EXPECT_EQ(stage.map().GetJointPointCnt(), 2);
}

TEST_F(GameMapModelTest, DestroyingTheMapTakesItsMeshObjectAlong) {
    DotStage stage(testing::ChainGraph(4, 1.0f));
    stage.Open();
    // Both handles are taken before the destruction, since the stage's map may not be used after
    // the objects are gone.
    Ref<GameObject> mesh = stage.map().GameMapObject;
    Ref<GameMap> map(&stage.map());
    map->DestoryMap();
    // The map lets go of its mesh object at once, but both objects live until the next frame runs.
    // That is why the map can still be read here.
    EXPECT_FALSE(map->GameMapObject);
    stage.RunFrames(1);
    EXPECT_FALSE(mesh);
    EXPECT_FALSE(map);
    EXPECT_EQ(GameMap::Instance(), nullptr);
}

}  // namespace
}  // namespace lc
