/*
 * Pins down the geometry and text helpers of UtilFunc, including results that are easy to change
 * by accident, such as ties, shared end points and unfinished fields. The first tests call pure
 * geometry; the mesh tests build a small mesh triangle by triangle, place it on a layer and probe
 * it with rays. SearchCenterPoint and the mesh line test leave results in static members,
 * CenterPoint and HitTriangleList, so what one call leaves behind can be seen by the next.
 */
#include "linemap/UtilFunc.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/camera.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// SearchCenterPoint ------------------------------------------------------------

TEST(SearchCenterPointTest, PicksTheStrictlyLargestSmallestOrMiddleSide) {
    // Sides: P1P2 = 3 (sq 9), P1P3 = 4 (sq 16), P2P3 = 5 (sq 25).
    const Vector3 p1{0, 0, 0}, p2{3, 0, 0}, p3{0, 4, 0};
    // The expected points are middles of sides: P2P3 gives (1.5, 2, 0), P1P2 gives (1.5, 0, 0) and
    // P1P3 gives (0, 2, 0).
    struct Case {
        eTriangleLineType type;
        Vector3 expected;
    };
    for (const Case& c : {Case{eTriangleLineType::LARGEST, {1.5f, 2, 0}},
                          Case{eTriangleLineType::SMALLEST, {1.5f, 0, 0}},
                          Case{eTriangleLineType::MIDDLE, {0, 2, 0}}}) {
        EXPECT_EQ(UtilFunc::SearchCenterPoint(p1, p2, p3, c.type), c.expected) << static_cast<int>(c.type);
        // The result is also kept in the static member, which is what a later tie falls back on.
        EXPECT_EQ(UtilFunc::CenterPoint, c.expected);
    }
}

TEST(SearchCenterPointTest, MiddleOfSquaredLengthsOneFourNine) {
    // |P1P2|^2 = 1, |P2P3|^2 = 4, |P1P3|^2 = 9: the middle side is P2P3.
    EXPECT_EQ(UtilFunc::SearchCenterPoint({0, 0, 0}, {1, 0, 0}, {3, 0, 0}, eTriangleLineType::MIDDLE),
              Vector3(2, 0, 0));
}

TEST(SearchCenterPointTest, TiesKeepThePreviousCentre) {
    // The squared sides are 10, 10 and 4, so neither long side is strictly larger than the other
    // and no new centre is chosen.
    const Vector3 apex{0, 3, 0}, left{-1, 0, 0}, right{1, 0, 0};  // two equal longest sides
    // The member keeps its value from earlier tests in the same process, so it is set by hand to
    // make the first tie predictable.
    UtilFunc::CenterPoint = Vector3{0, 0, 0};  // as at start-up
    EXPECT_EQ(UtilFunc::SearchCenterPoint(apex, left, right, eTriangleLineType::LARGEST), Vector3(0, 0, 0));

    // This call has a clear longest side and leaves (1.5, 2, 0) behind, which the two ties below
    // must return unchanged.
    const Vector3 previous = UtilFunc::SearchCenterPoint({0, 0, 0}, {3, 0, 0}, {0, 4, 0}, eTriangleLineType::LARGEST);
    EXPECT_EQ(UtilFunc::SearchCenterPoint(apex, left, right, eTriangleLineType::LARGEST), previous);
    // Squared sides 4, 0, 4: no side lies strictly between the others.
    const Vector3 a{0, 0, 0}, b{2, 0, 0};
    EXPECT_EQ(UtilFunc::SearchCenterPoint(a, b, a, eTriangleLineType::MIDDLE), previous);
}

// GetIntersectPoint -------------------------------------------------------------

struct CrossCase {
    const char* name;
    Vector3 a1, a2, b1, b2;
    bool crosses;
    Vector3 at;
};

TEST(GetIntersectPointTest, Cases) {
    // Touching counts as crossing when A's end meets B's start or B's end lies on A, but not when
    // both segments begin at the same point. Parallel, collinear and zero-length input has no
    // single crossing and gives false.
    const CrossCase cases[] = {
        {"x crossing", {-1, 0, 0}, {1, 0, 0}, {0, -1, 0}, {0, 1, 0}, true, {0, 0, 0}},
        {"shared start point", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}, false, {0, 0, 0}},
        {"A ends where B starts", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}, true, {1, 0, 0}},
        {"B ends on A", {0, 0, 0}, {2, 0, 0}, {1, 1, 0}, {1, 0, 0}, true, {1, 0, 0}},
        {"apart", {0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {2, 1, 0}, false, {0, 0, 0}},
        {"parallel", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, false, {0, 0, 0}},
        {"collinear overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false, {0, 0, 0}},
        {"degenerate", {0, 0, 0}, {0, 0, 0}, {0, -1, 0}, {0, 1, 0}, false, {0, 0, 0}},
        {"z is ignored and dropped", {-1, 0, 5}, {1, 0, -3}, {0, -1, 2}, {0, 1, 7}, true, {0, 0, 0}},
    };
    for (const CrossCase& c : cases) {
        // Starts from a value no case expects, so the check below proves that the output is
        // written even when there is no crossing: it becomes zero.
        Vector3 at{9, 9, 9};
        EXPECT_EQ(UtilFunc::GetIntersectPoint(c.a1, c.a2, c.b1, c.b2, at), c.crosses) << c.name;
        EXPECT_EQ(at, c.at) << c.name;
        EXPECT_EQ(at.z, 0.0f) << c.name;
    }
}

TEST(GetIntersectPointTest, ReportsThePointAlongAInDoublePrecision) {
    Vector3 at;
    // By hand: the denominator is about 15.12 and the numerator about 6.09, so t is about 0.403
    // and the point is near (1.147, 0.944).
    ASSERT_TRUE(UtilFunc::GetIntersectPoint({0.1f, 0.3f, 1}, {2.7f, 1.9f, 1}, {1.0f, -2.0f, 0}, {1.3f, 4.0f, 0}, at));
    // Recomputed the documented way: single-precision denominator, double divisions.
    const float den = (2.7f - 0.1f) * (4.0f + 2.0f) - (1.9f - 0.3f) * (1.3f - 1.0f);
    const float numA = (1.3f - 1.0f) * (0.3f + 2.0f) - (4.0f + 2.0f) * (0.1f - 1.0f);
    const double t = static_cast<double>(numA) / den;
    // Compared exactly, so a change in the precision of a single step can fail the test even if
    // the point looks the same.
    EXPECT_EQ(at.x, static_cast<float>(0.1f + (2.7f - 0.1f) * t));
    EXPECT_EQ(at.y, static_cast<float>(0.3f + (1.9f - 0.3f) * t));
}

// Probes of the map mesh ---------------------------------------------------------

class MeshProbeTest : public testing::EngineTest {
protected:
    // Triangles are added in index order; each call returns the new index.
    int Triangle(Vector3 a, Vector3 b, Vector3 c) {
        // Triangles share no vertices, so the vertex count is three times the triangle count: with
        // 6 vertices present, the new triangle is number 2.
        int base = static_cast<int>(mesh_->vertices.size());
        mesh_->vertices.insert(mesh_->vertices.end(), {a, b, c});
        mesh_->triangles.insert(mesh_->triangles.end(), {base, base + 1, base + 2});
        return base / 3;
    }
    // A unit square [x, x+1] x [0, 1] as two triangles; returns the first.
    int Square(float x) {
        // The square is cut from (x + 1, 0) to (x, 1), so a level line at height 0.2 passes from
        // the first triangle to the second at x + 0.8.
        int first = Triangle({x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0});
        Triangle({x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0});
        return first;
    }
    // Triangles nobody hits, to space out the indices of the others.
    void Filler(int count) {
        // Placed around (100, 100), far from the segments under test. They only push up the index
        // of whatever is added next.
        for (int i = 0; i < count; ++i) Triangle({100, 100, 0}, {101, 100, 0}, {100, 101, 0});
    }
    // Tests add their triangles before calling this, and choose the layer that the ray masks must
    // match.
    void Place(int layer = Layers::MapMesh) {
        GameObject* go = GameObject::Create("MapMesh");
        go->SetLayer(layer);
        go->AddComponent<MeshCollider>()->SetSharedMesh(mesh_);
    }
    bool ColTest(Vector3 from, Vector3 to, bool& bColTest, int loops = 20, bool nearby = false) {
        return UtilFunc::IsLineToMeshColTest(from, to, bColTest, loops, nearby, 0, 0);
    }
    MeshPtr mesh_ = std::make_shared<Mesh>();
};

TEST_F(MeshProbeTest, OneLoopSamplesOnlyNinetyNinePercent) {
    // Only the place at 0.99 of the way lies on the mesh.
    int tri = Triangle({0.95f, -0.1f, 0}, {1.05f, -0.1f, 0}, {0.99f, 0.1f, 0});
    Place();
    bool bColTest = false;
    // The return value and bColTest say different things: the only sample hit the mesh, so
    // bColTest is true, but a single triangle is not enough for a link.
    EXPECT_FALSE(ColTest({0, 0, 0}, {1, 0, 0}, bColTest, 1));
    EXPECT_TRUE(bColTest);
    EXPECT_EQ(UtilFunc::HitTriangleList, std::vector<int>{tri});
}

TEST_F(MeshProbeTest, FirstMissEndsTheTestAtOnce) {
    Square(0);  // covers the first half of a segment from 0.5 to 2.5
    Place();
    // Set to the opposite of the expected result, so the test shows that the call writes it.
    bool bColTest = true;
    EXPECT_FALSE(ColTest({0.5f, 0.5f, 0}, {2.5f, 0.5f, 0}, bColTest));
    EXPECT_FALSE(bColTest);
    // Samples up to 0.25 of the way (x = 1.0) hit, the next one misses.
    EXPECT_FALSE(UtilFunc::HitTriangleList.empty());
    bColTest = true;
    EXPECT_FALSE(ColTest({5, 5, 0}, {6, 5, 0}, bColTest));
    EXPECT_FALSE(bColTest);
    // The hits of the previous call are gone, so the list is cleared at the start of a call and
    // describes just the latest one.
    EXPECT_TRUE(UtilFunc::HitTriangleList.empty());
}

TEST_F(MeshProbeTest, CountsOfDistinctTriangles) {
    Square(0);  // triangles 0, 1
    Filler(12);
    Square(1);  // triangles 14, 15
    Square(2);  // 16, 17
    Place();
    struct Case {
        const char* name;
        Vector3 from, to;
        bool nearby;
        bool linked;
        size_t triangles;
    };
    // One triangle links only with the nearby flag, two link, and six do not. The case with three
    // runs from x = 0.1 to 1.3 over triangles 0, 1 and 14. Their indices are 14 apart, which is
    // above ten, so it links.
    const Case cases[] = {
        {"one triangle", {0.1f, 0.2f, 0}, {0.6f, 0.2f, 0}, false, false, 1},
        {"one triangle, nearby", {0.1f, 0.2f, 0}, {0.6f, 0.2f, 0}, true, true, 1},
        {"two triangles", {0.1f, 0.3f, 0}, {0.9f, 0.6f, 0}, false, true, 2},
        {"three, far apart in index", {0.1f, 0.2f, 0}, {1.3f, 0.2f, 0}, false, true, 3},
        {"five or more", {0.05f, 0.5f, 0}, {2.95f, 0.5f, 0}, false, false, 6},
    };
    for (const Case& c : cases) {
        bool bColTest = false;
        EXPECT_EQ(ColTest(c.from, c.to, bColTest, 20, c.nearby), c.linked) << c.name;
        EXPECT_TRUE(bColTest) << c.name;
        EXPECT_EQ(UtilFunc::HitTriangleList.size(), c.triangles) << c.name;
    }
}

TEST_F(MeshProbeTest, ThreeOrFourTrianglesNeedAnIndexSpreadAboveTen) {
    Square(0);
    Square(1);  // triangles 2, 3: no spread
    Place();
    bool bColTest = false;
    // The same line as the far-apart case above, but without filler it meets triangles 0, 1 and 2.
    // A spread of 2 is too small, so there is no link although every sample hit.
    EXPECT_FALSE(ColTest({0.1f, 0.2f, 0}, {1.3f, 0.2f, 0}, bColTest));
    EXPECT_TRUE(bColTest);
    EXPECT_EQ(UtilFunc::HitTriangleList.size(), 3u);
}

TEST_F(MeshProbeTest, IntersectTriangleNeedsAllFourProbesOnTheLayer) {
    Square(0);
    Place();
    EXPECT_TRUE(UtilFunc::IsIntersectTriangle({0.5f, 0.5f, 0}, 0.003f, Layers::MapMesh));
    // The probe to the right lands at 0.999 + 0.003 = 1.002, just outside the square, and one miss
    // is enough to fail.
    EXPECT_FALSE(UtilFunc::IsIntersectTriangle({0.999f, 0.5f, 0}, 0.003f, Layers::MapMesh));  // right probe off
    // This function takes a layer number, while the touch queries in the next test take a bit
    // mask.
    EXPECT_FALSE(UtilFunc::IsIntersectTriangle({0.5f, 0.5f, 0}, 0.003f, Layers::MovePointer));
    // The layer number is taken modulo 32.
    EXPECT_TRUE(UtilFunc::IsIntersectTriangle({0.5f, 0.5f, 0}, 0.003f, Layers::MapMesh + 32));
}

TEST_F(MeshProbeTest, TouchQueriesCastThroughTheMap) {
    // The square spans x from -0.5 to 0.5 and y from 0 to 1, so the middle of the view falls on
    // its lower edge.
    Square(-0.5f);
    Place();
    RaycastHit hit;
    // Without a main camera no ray can be made from a screen position, and the query answers
    // false.
    EXPECT_FALSE(UtilFunc::IsMeshCollisionFromMousePos({540, 960, 0}, hit, 1 << Layers::MapMesh));  // no camera yet
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform()->SetPosition({0, 0, -10});
    camObject->AddComponent<Camera>();
    Screen::SetSize(1080, 1920);
    // On a 1080 by 1920 screen the middle is (540, 960). Forty pixels higher moves the ray off the
    // square's edge and inside it.
    ASSERT_TRUE(UtilFunc::IsMeshCollisionFromMousePos({540, 1000, 0}, hit, 1 << Layers::MapMesh));
    EXPECT_EQ(hit.layer(), Layers::MapMesh);
    EXPECT_FALSE(UtilFunc::IsMeshCollisionFromMousePos({540, 1000, 0}, hit, 1 << Layers::MovePointer));
    EXPECT_FALSE(UtilFunc::IsMeshCollisionFromMousePos({1000, 1900, 0}, hit, 1 << Layers::MapMesh));
    // Takes a world position instead of a screen position: y = 0.7 is inside the square, and y =
    // 1.7 below is above its top edge.
    EXPECT_TRUE(UtilFunc::IsMeshCollision({0.2f, 0.7f, 0}, hit, 1 << Layers::MapMesh));
    EXPECT_NEAR(hit.point.x, 0.2f, 1e-5f);
    EXPECT_FALSE(UtilFunc::IsMeshCollision({0.2f, 1.7f, 0}, hit, 1 << Layers::MapMesh));
}

// SplitString ------------------------------------------------------------------------

TEST(SplitStringTest, SpaceEndsAFieldAndTrailingTextIsDropped) {
    struct Case {
        const char* input;
        std::vector<std::string> fields;
    };
    // A field is stored only when a separator or a space ends it, so "a,b" loses its b while "c "
    // keeps its c. Quotes protect a separator. In the last case the space stores x and clears the
    // quotes, the next quote opens them again, and the final comma then counts as text, so y is
    // never stored.
    const Case cases[] = {
        {"a,b", {"a"}},
        {"\"a,b\",c ", {"a,b", "c"}},
        {"a b,", {"a", "b"}},
        {"", {}},
        {"1,2,3,4 ", {"1", "2", "3", "4"}},
        {",,", {"", ""}},
        // The space also clears the quotes: the second quote opens them again.
        {"\"x y\",", {"x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(UtilFunc::SplitString(c.input, ','), c.fields) << c.input;
}

}  // namespace
}  // namespace lc
