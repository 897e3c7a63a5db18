// The fast evaluation of the line-graph build must give exactly the graph of
// the plain one, field by field, on maps of every shape.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "linemap/GameMap.h"
#include "platform/world.h"
#include "support/EngineFixture.h"
#include "support/MapBuild.h"
#include "support/StripMesh.h"

namespace lc {
namespace {

using test_support::Polyline;

// Builds the same mesh with the plain and the fast evaluation, copies each resulting graph out of
// its GameMap, and compares the two copies. The copies are taken before the world is reset, so
// both graphs can be held side by side. Equality is asked for throughout, floats included, so a
// fast result that is only close fails. The meshes run from drawn polylines to random strips, and
// a separate test puts a foreign collider on the map-mesh layer.
struct BuiltGraph {
    std::vector<LinePoint> points;
    std::vector<Vector3> joints, raw, pos;
    int initCount = 0, vertexCount = 0;
    float total = 0;
};

BuiltGraph Build(const MeshPtr& mesh, eMapBuild_Type type, GameMap::eConstructionEval eval) {
    // Start from an empty world, so that no collider left by an earlier build can be hit by this
    // one's casts.
    World::Reset();
    // Each build gets its own copy: construction writes the mesh colours.
    GameMap* map = test_support::BuildMap(std::make_shared<Mesh>(*mesh), type, eval);
    // The fields are filled by position. joints, raw and pos share one type, so a swapped order
    // would still compile; keep this list, the struct and the copy in the shared-layer test in
    // step.
    BuiltGraph g{map->LinePointList, map->JointPoint, map->RawPosList, map->PosList,
                 map->InitLinePointListCnt, map->VertexListCnt, map->TotalInitDistance};
    World::Reset();
    return g;
}

void ExpectSameGraph(const BuiltGraph& plain, const BuiltGraph& fast, const std::string& name) {
    // The loop indexes both lists by the plain count, so unequal sizes must stop here. The assert
    // leaves only this function, and the caller goes on with the next build.
    ASSERT_EQ(plain.points.size(), fast.points.size()) << name;
    for (size_t i = 0; i < plain.points.size(); ++i) {
        const LinePoint& a = plain.points[i];
        const LinePoint& b = fast.points[i];
        EXPECT_EQ(a.CurrentPoint, b.CurrentPoint) << name << " point " << i;
        EXPECT_EQ(a.PointIdx, b.PointIdx) << name << " point " << i;
        EXPECT_EQ(a.bSelected, b.bSelected) << name << " point " << i;
        EXPECT_EQ(a.bDistanceCal, b.bDistanceCal) << name << " point " << i;
        EXPECT_EQ(a.bNewLinePoint, b.bNewLinePoint) << name << " point " << i;
        EXPECT_EQ(a.eActor, b.eActor) << name << " point " << i;
        // Order counts as well: slot 0 is the next point of the run and later slots are joint
        // links, so the same links in another order fail.
        EXPECT_EQ(a.NextLinkPointIdx, b.NextLinkPointIdx) << name << " point " << i;
        EXPECT_EQ(a.PreLinkPointIdx, b.PreLinkPointIdx) << name << " point " << i;
        EXPECT_EQ(a.LinkedVertexIdxList, b.LinkedVertexIdxList) << name << " point " << i;
    }
    EXPECT_EQ(plain.joints, fast.joints) << name;
    // Only debug builds fill this list; for release builds two empty lists are compared.
    EXPECT_EQ(plain.raw, fast.raw) << name;
    EXPECT_EQ(plain.pos, fast.pos) << name;
    EXPECT_EQ(plain.initCount, fast.initCount) << name;
    EXPECT_EQ(plain.vertexCount, fast.vertexCount) << name;
    EXPECT_EQ(plain.total, fast.total) << name;
}

// The seed comes first here but fourth in MakeStripMesh.
MeshPtr RandomStrips(unsigned seed, int lines, int segments) {
    test_support::StripMesh m = test_support::MakeStripMesh(lines, segments, 0.15f, seed, 6, 9);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = m.vertices;
    mesh->triangles = m.indices;
    return mesh;
}

// Holds a maker instead of a mesh, so each mesh is made inside the running test when its turn
// comes.
struct MapCase {
    std::string name;
    std::function<MeshPtr()> make;
};

std::vector<MapCase> Maps() {
    return {
        {"loop and chord", [] {
             // The chord crosses the loop's sides at x = -2 and x = 2 and sticks out by 1 at both
             // ends.
             return test_support::StageMeshOf({Polyline({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, true),
                                               Polyline({{-3, 0.013f}, {3, 0.013f}})});
         }},
        {"tee and open ends", [] {
             // The second line ends at (0.017, 0.011), on the first one, which makes the tee; the
             // third line touches neither.
             return test_support::MeshInOrder({Polyline({{-1.03f, 0.011f}, {1.07f, 0.011f}}),
                                               Polyline({{0.017f, -1.05f}, {0.017f, 0.011f}}),
                                               Polyline({{-1.5f, 1.5f}, {0.5f, 2.5f}, {1.5f, 1.0f}})});
         }},
        {"nested loops", [] {
             // The connecting line starts on the outer loop's bottom side. At x = 0.05 the inner
             // loop's slanted side is at y = -1.109, so the line's end at -1.1 passes it by about
             // 0.009.
             return test_support::StageMeshOf({Polyline({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}, true),
                                               Polyline({{-1, -1.2f}, {1.3f, -1}, {1, 1}, {-1.1f, 1}}, true),
                                               Polyline({{0.05f, -3}, {0.05f, -1.1f}})});
         }},
        {"grid", [] { return test_support::StageMeshOf(test_support::GridLines(4, 4.0f)); }},
        // Wide-spaced points that overlap and cross at random: every link needs casts.
        {"random strips 1", [] { return RandomStrips(1, 3, 15); }},
        {"random strips 2", [] { return RandomStrips(7, 4, 12); }},
        {"random strips 3", [] { return RandomStrips(42, 2, 25); }},
    };
}

class ConstructionEvalTest : public testing::EngineTest {};

TEST_F(ConstructionEvalTest, FastBuildGivesThePlainGraph) {
    for (const MapCase& c : Maps()) {
        MeshPtr mesh = c.make();
        // Both build types run, since only the debug one gives a raw list to compare.
        for (eMapBuild_Type type : {eMapBuild_Type::Release, eMapBuild_Type::Debug}) {
            BuiltGraph plain = Build(mesh, type, GameMap::eConstructionEval::Plain);
            BuiltGraph fast = Build(mesh, type, GameMap::eConstructionEval::Fast);
            // Two empty graphs would compare equal, so an empty result must fail by itself.
            ASSERT_FALSE(plain.points.empty()) << c.name;
            ExpectSameGraph(plain, fast, c.name + (type == eMapBuild_Type::Debug ? " (debug)" : ""));
        }
    }
}

TEST_F(ConstructionEvalTest, FastBuildFallsBackWhenOtherCollidersShareTheLayer) {
    // A second collider on the map-mesh layer: casts may hit either, so the
    // fast build may not cast into the map mesh alone.
    MeshPtr mesh = RandomStrips(3, 3, 15);
    // Repeats the steps of Build because the extra collider has to be added after the reset and
    // before the map is built.
    auto build = [&](GameMap::eConstructionEval eval) {
        World::Reset();
        GameObject* other = GameObject::Create("Other");
        other->SetLayer(Layers::MapMesh);
        auto box = other->AddComponent<BoxCollider>();
        box->size = {1, 1, 1};
        other->transform()->SetPosition({3, 4, 0});
        GameMap* map = test_support::BuildMap(std::make_shared<Mesh>(*mesh), eMapBuild_Type::Release, eval);
        BuiltGraph g{map->LinePointList, map->JointPoint, map->RawPosList, map->PosList,
                     map->InitLinePointListCnt, map->VertexListCnt, map->TotalInitDistance};
        World::Reset();
        return g;
    };
    // C++ does not fix which argument is built first; the order is harmless because each call
    // resets the world before and after its build.
    ExpectSameGraph(build(GameMap::eConstructionEval::Plain), build(GameMap::eConstructionEval::Fast), "shared layer");
}

}  // namespace
}  // namespace lc
