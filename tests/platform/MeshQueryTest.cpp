/*
 * Tests segment casts against a triangle mesh through TriangleMeshIndex, which must report the
 * nearest triangle and, among hits at practically equal distance, the one with the lowest index.
 * Small hand-made meshes fix the single rules: ties, shared edges, touching ends, misses and
 * refused input. The last part builds large strip meshes and compares the index with BruteForce,
 * which tries every usable triangle, over many kinds of random casts. Tie-breaking matters
 * throughout because the search meets triangles in an order that depends on the cast and not on
 * their numbering.
 */
#include "platform/physics/mesh_query.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/StripMesh.h"

namespace lc {
namespace {

// Collects loose triangles for a mesh. No vertices are shared, so triangle n owns vertices 3n to
// 3n + 2, and Add can work out the triangle's index from the vertex count.
struct Soup {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    // Appends a triangle; returns its index.
    int Add(Vector3 a, Vector3 b, Vector3 c) {
        int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {a, b, c});
        indices.insert(indices.end(), {base, base + 1, base + 2});
        return base / 3;
    }
    // A large triangle in the plane z, around (0, 0).
    int AddFlat(float z, float size = 4) {
        return Add({-size, -size, z}, {size, -size, z}, {0, size, z});
    }
};

// A failed build is reported, but the index is still returned, so later checks in the same test
// may fail as a consequence.
TriangleMeshIndex BuildOrFail(const Soup& soup) {
    TriangleMeshIndex index;
    std::string error;
    EXPECT_TRUE(index.Build(soup.vertices, soup.indices, error)) << error;
    return index;
}

// Checks triangle, point and distance together. A failed ASSERT leaves this helper alone and the
// calling test continues, so callers in loops add a SCOPED_TRACE to tell which case failed.
void ExpectHit(const TriangleMeshIndex& index, Vector3 from, Vector3 to, int triangle,
               Vector3 point) {
    RayHit hit;
    ASSERT_TRUE(index.Linecast(from, to, hit));
    EXPECT_EQ(hit.triangleIndex, triangle);
    EXPECT_NEAR(hit.point.x, point.x, 1e-5f);
    EXPECT_NEAR(hit.point.y, point.y, 1e-5f);
    EXPECT_NEAR(hit.point.z, point.z, 1e-5f);
    EXPECT_NEAR(hit.distance, Vector3::Distance(from, point), 1e-5f);
}

TEST(MeshLinecast, FirstHitAmongStackedTrianglesInBothDirections) {
    // The listing order differs from the order in depth, so neither the first nor the last
    // triangle in the list is right by accident.
    Soup soup;
    soup.AddFlat(3);   // 0
    soup.AddFlat(1);   // 1
    soup.AddFlat(2);   // 2
    soup.AddFlat(-2);  // 3
    TriangleMeshIndex index = BuildOrFail(soup);
    struct Case {
        Vector3 from, to;
        int triangle;
        float z;
    } cases[] = {
        {{0.5f, 0.2f, -1}, {0.5f, 0.2f, 5}, 1, 1},
        {{0.5f, 0.2f, 5}, {0.5f, 0.2f, -5}, 0, 3},
        {{0.5f, 0.2f, 2.5f}, {0.5f, 0.2f, -5}, 2, 2},
        {{0.5f, 0.2f, -5}, {0.5f, 0.2f, 5}, 3, -2},
        // Slanted through the stack.
        {{-1, 0, 0}, {1, 0, 4}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.triangle);
        // Finds the point where the cast crosses the expected plane. For the slanted case this is
        // (1 - 0) / (4 - 0) = 0.25 of the way, giving (-0.5, 0, 1).
        Vector3 point = Vector3::LerpUnclamped(c.from, c.to, (c.z - c.from.z) / (c.to.z - c.from.z));
        ExpectHit(index, c.from, c.to, c.triangle, point);
    }
}

TEST(MeshLinecast, OverlappingCoplanarTrianglesTieToLowestIndexInAnyOrder) {
    Vector3 big[3] = {{-4, -4, 0}, {4, -4, 0}, {0, 4, 0}};
    Vector3 small[3] = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    // Swapping the order shows that the index alone settles the tie; neither size nor the cast's
    // direction may.
    for (bool bigFirst : {true, false}) {
        SCOPED_TRACE(bigFirst);
        Soup soup;
        const Vector3* first = bigFirst ? big : small;
        const Vector3* second = bigFirst ? small : big;
        soup.Add(first[0], first[1], first[2]);
        soup.Add(second[0], second[1], second[2]);
        TriangleMeshIndex index = BuildOrFail(soup);
        ExpectHit(index, {0, 0, -1}, {0, 0, 1}, 0, {0, 0, 0});
        ExpectHit(index, {0, 0, 1}, {0, 0, -1}, 0, {0, 0, 0});
        // Only the big one reaches here.
        ExpectHit(index, {3, -3.5f, -1}, {3, -3.5f, 1}, bigFirst ? 0 : 1, {3, -3.5f, 0});
    }
}

TEST(MeshLinecast, HitsWithinRoundingOfEachOtherAreTies) {
    // Triangle 1 is met first; triangle 0 a hair later is still the same distance,
    // unless the gap is real.
    struct Case {
        float gap;
        int triangle;
    } cases[] = {{1e-7f, 0}, {2e-6f, 0}, {1e-3f, 1}, {0.1f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Soup soup;
        // Triangle 0 lies gap behind triangle 1 as seen from the cast's start at z = -1, so the
        // distances are 1 + gap and 1. With a gap of 2e-6 the lower index still wins; with 1e-3
        // the nearer triangle does.
        soup.AddFlat(c.gap);
        soup.AddFlat(0);
        TriangleMeshIndex index = BuildOrFail(soup);
        RayHit hit;
        ASSERT_TRUE(index.Linecast({0.3f, 0.1f, -1}, {0.3f, 0.1f, 1}, hit));
        EXPECT_EQ(hit.triangleIndex, c.triangle);
    }
}

TEST(MeshLinecast, ManyTiedTrianglesStillPickLowestIndex) {
    // Twenty large coplanar triangles are met in the first cells of a long slanted
    // cast; the small triangle 0 at the crossing point is met only in a later cell.
    Soup soup;
    // Added first to get index 0, which must win although the search finds other hits before it.
    // Stopping at the first cell with a hit would return one of the large triangles.
    soup.Add({-0.2f, -0.2f, 0}, {0.2f, -0.2f, 0}, {0, 0.2f, 0});
    for (int i = 0; i < 20; ++i) soup.Add({-6, -6, 0}, {6, -6, 0}, {-6, 6, 0});
    // Small triangles elsewhere keep the cells fine.
    for (int i = 0; i < 400; ++i) {
        // Lays them out as 20 by 20 at a spacing of 0.6. At z = 5 they are out of reach of the
        // casts, which stay between -1 and 1.
        float x = -6 + 0.6f * (i % 20), y = -6 + 0.6f * (i / 20);
        soup.Add({x, y, 5}, {x + 0.1f, y, 5}, {x, y + 0.1f, 5});
    }
    TriangleMeshIndex index = BuildOrFail(soup);
    // Both directions pass z = 0 halfway, at x = 0, inside triangle 0 and the twenty large ones
    // alike.
    ExpectHit(index, {-5, -0.05f, -1}, {5, -0.05f, 1}, 0, {0, -0.05f, 0});
    ExpectHit(index, {5, -0.05f, 1}, {-5, -0.05f, -1}, 0, {0, -0.05f, 0});
}

TEST(MeshLinecast, SharedEdgesAndVerticesHitBothSidesAndTieLow) {
    // Unit square split along its diagonal; either listing order.
    Vector3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst);
        Soup soup;
        // The index of the half below the diagonal. Cases on a shared edge or vertex expect 0 in
        // either order, while cases that touch one half alone expect that half's index, wherever
        // it was listed.
        int lower = lowerFirst ? 0 : 1, upper = 1 - lower;
        if (lowerFirst) {
            soup.Add(a, b, c);
            soup.Add(a, c, d);
        } else {
            // Starts from other corners than the first order does, so the result can't depend on
            // which edge of a triangle is tested first.
            soup.Add(c, d, a);
            soup.Add(b, c, a);
        }
        TriangleMeshIndex index = BuildOrFail(soup);
        struct Case {
            float x, y;
            int triangle;
        } cases[] = {
            {0.5f, 0.5f, 0},       // the shared diagonal
            {0.25f, 0.25f, 0},     // the shared diagonal
            {0, 0, 0},             // shared vertex
            {1, 1, 0},             // shared vertex
            {0.5f, 0, lower},      // outer edge of one triangle only
            {1, 0, lower},         // vertex of one triangle only
            {0, 0.5f, upper},      // outer edge of the other
            {0.7f, 0.2f, lower},   // inside
        };
        for (const Case& k : cases) {
            SCOPED_TRACE(::testing::Message() << k.x << "," << k.y);
            ExpectHit(index, {k.x, k.y, -2}, {k.x, k.y, 3}, k.triangle, {k.x, k.y, 0});
        }
    }
}

TEST(MeshLinecast, Misses) {
    Soup soup;
    // Covers the half of the unit square where y is at most x, so (0.7, 0.2) is inside and (0.2,
    // 0.5) is beside it.
    soup.Add({0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    TriangleMeshIndex index = BuildOrFail(soup);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A segment running within the triangle's plane is a miss although it crosses the triangle; a
    // single point on the surface is a hit, as the next test shows. Ends that are NaN or infinite
    // must give a plain miss.
    struct Case {
        const char* name;
        Vector3 from, to;
    } cases[] = {
        {"beside", {0.2f, 0.5f, -1}, {0.2f, 0.5f, 1}},
        {"just outside an edge", {0.5f, -1e-3f, -1}, {0.5f, -1e-3f, 1}},
        {"outside the grid", {50, 50, -1}, {50, 50, 1}},
        {"ends before the plane", {0.7f, 0.2f, -1}, {0.7f, 0.2f, -0.01f}},
        {"starts after the plane", {0.7f, 0.2f, 0.01f}, {0.7f, 0.2f, 1}},
        {"lies in the plane across the triangle", {-1, 0.2f, 0}, {2, 0.2f, 0}},
        {"parallel above", {-1, 0.2f, 0.5f}, {2, 0.2f, 0.5f}},
        {"point beside", {0.2f, 0.5f, 0}, {0.2f, 0.5f, 0}},
        {"point above", {0.7f, 0.2f, 1e-3f}, {0.7f, 0.2f, 1e-3f}},
        {"NaN end", {0.7f, 0.2f, -1}, {nan, 0.2f, 1}},
        {"infinite end", {0.7f, 0.2f, -1}, {0.7f, 0.2f, inf}},
    };
    for (const Case& c : cases) {
        RayHit hit;
        EXPECT_FALSE(index.Linecast(c.from, c.to, hit)) << c.name;
    }
    RayHit hit;
    // An index that was never built must answer with a miss too.
    EXPECT_FALSE(TriangleMeshIndex().Linecast({0, 0, -1}, {0, 0, 1}, hit)) << "empty index";
}

TEST(MeshLinecast, PointsAndEndsTouchingTheSurfaceHit) {
    Soup soup;
    soup.Add({0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    TriangleMeshIndex index = BuildOrFail(soup);
    // A cast whose ends coincide asks whether that point lies on the surface. A gap of 2e-6 still
    // counts as touching, and the reported point is the query point itself; the 1e-3 gap in the
    // test above is too far.
    struct Case {
        const char* name;
        Vector3 from, to, point;
    } cases[] = {
        {"point on the triangle", {0.7f, 0.2f, 0}, {0.7f, 0.2f, 0}, {0.7f, 0.2f, 0}},
        {"point a hair above", {0.7f, 0.2f, 2e-6f}, {0.7f, 0.2f, 2e-6f}, {0.7f, 0.2f, 2e-6f}},
        {"point on an edge", {0.5f, 0, 0}, {0.5f, 0, 0}, {0.5f, 0, 0}},
        {"point on a vertex", {1, 1, 0}, {1, 1, 0}, {1, 1, 0}},
        {"ends on the plane", {0.7f, 0.2f, -1}, {0.7f, 0.2f, 0}, {0.7f, 0.2f, 0}},
        {"starts on the plane", {0.7f, 0.2f, 0}, {0.7f, 0.2f, 1}, {0.7f, 0.2f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectHit(index, c.from, c.to, 0, c.point);
    }
}

TEST(MeshLinecast, TiltedTriangleIsHitAsTrue3DGeometry) {
    // A triangle rising along x: a z cast hits it at its own height.
    Soup soup;
    // These corners lie in the plane z = x, so a cast along z at x = 0.5 meets it at z = 0.5. The
    // next cast starts at 0.6, already past it, and misses.
    soup.Add({0, 0, 0}, {2, 0, 2}, {0, 2, 0});
    TriangleMeshIndex index = BuildOrFail(soup);
    ExpectHit(index, {0.5f, 0.5f, -3}, {0.5f, 0.5f, 3}, 0, {0.5f, 0.5f, 0.5f});
    RayHit hit;
    EXPECT_FALSE(index.Linecast({0.5f, 0.5f, 0.6f}, {0.5f, 0.5f, 3}, hit));
    // In its plane: no hit.
    EXPECT_FALSE(index.Linecast({0.1f, 1, 0.1f}, {1.5f, 0.2f, 1.5f}, hit));
}

// Build must check the whole input before it replaces anything, because a caller whose new mesh is
// refused goes on using the old one.
TEST(MeshIndexBuild, RefusesBadMeshesAndKeepsThePreviousOne) {
    Soup good;
    good.Add({0, 0, 0}, {1, 0, 0}, {1, 1, 0});
    good.Add({0, 0, 0}, {1, 1, 0}, {0, 1, 0});
    TriangleMeshIndex index = BuildOrFail(good);
    std::vector<Vector3> v = {{0, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Vector3> badVertex = {{0, 0, 0}, {5, nan, 0}, {5, 5, 0}};
    std::vector<Vector3> farVertex = {{0, 0, 0}, {5, 0, 3e9f}, {5, 5, 0}};
    struct Case {
        const char* name;
        std::vector<Vector3> vertices;
        std::vector<int> indices;
        // A part of the expected message, searched for within the whole, so the entries need not
        // spell out how coordinates are printed.
        const char* message;
    } cases[] = {
        {"count", v, {0, 1, 2, 0}, "mesh has 4 triangle indices, not a multiple of 3"},
        {"too high", v, {0, 1, 3}, "triangle 0 uses vertex 3, but the mesh has 3 vertices"},
        {"negative", v, {0, 1, 2, 2, -1, 0}, "triangle 1 uses vertex -1, but the mesh has 3 vertices"},
        {"NaN", badVertex, {0, 1, 2}, "vertex 1 ("},
        {"too far", farVertex, {0, 1, 2}, "is not finite or lies beyond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(index.Build(c.vertices, c.indices, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(index.TriangleCount(), 2);
        RayHit hit;
        // The point (0.2, 0.7) is above the diagonal, inside triangle 1 alone, so this hit shows
        // that the earlier triangles still answer after the refusal.
        EXPECT_TRUE(index.Linecast({0.2f, 0.7f, -1}, {0.2f, 0.7f, 1}, hit));
        EXPECT_EQ(hit.triangleIndex, 1);
    }
}

TEST(MeshIndexBuild, CountsAndBoundsIncludeDegenerateTriangles) {
    Soup soup;
    soup.Add({0, 0, 0}, {1, 0, 0}, {2, 0, 0});  // no area: counted, never hit
    soup.Add({0, 0, -1}, {3, 0, 2}, {0, 4, 0.5f});
    TriangleMeshIndex index = BuildOrFail(soup);
    // A triangle without area keeps its number. If it were left out of the numbering, every later
    // triangle would be reported under a wrong index.
    EXPECT_EQ(index.TriangleCount(), 2);
    EXPECT_EQ(index.bounds().min, (Vector3{0, 0, -1}));
    EXPECT_EQ(index.bounds().max, (Vector3{3, 4, 2}));
    // The point lies on both; only the triangle with an area counts.
    ExpectHit(index, {1, 0, 0}, {1, 0, 0}, 1, {1, 0, 0});
    RayHit hit;
    float t;
    // The single-triangle test has to refuse it as well, though the segment passes right through
    // the line its corners lie on.
    EXPECT_FALSE(SegmentTriangle({1, 0, -1}, {1, 0, 1}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, t));

    std::string error;
    // An empty mesh is valid input: unlike a refused one, it replaces the old triangles, and each
    // cast then misses.
    ASSERT_TRUE(index.Build({}, {}, error));
    EXPECT_EQ(index.TriangleCount(), 0);
    EXPECT_FALSE(index.Linecast({0, 0, -1}, {0, 0, 1}, hit));
}

// ---- Agreement with a scan of every triangle, on map-sized strip meshes ----

// The narrow phase on every usable triangle, then the nearest-then-lowest-index rule.
struct BruteForce {
    // Keeps the mesh's own triangle number beside each entry, because skipping degenerate
    // triangles makes the position in this list differ from it.
    std::vector<std::pair<triangle_cast::Triangle, int>> triangles;

    explicit BruteForce(const test_support::StripMesh& mesh) {
        const auto& v = mesh.vertices;
        const auto& ix = mesh.indices;
        for (size_t i = 0; i < ix.size(); i += 3) {
            auto tri = triangle_cast::MakeTriangle(v[ix[i]], v[ix[i + 1]], v[ix[i + 2]]);
            if (!triangle_cast::IsDegenerate(tri)) triangles.push_back({tri, static_cast<int>(i / 3)});
        }
    }

    // Collects all hits first and chooses afterwards, since the tie window is measured from the
    // smallest t, which is not known until the scan is done. It fills in the triangle and the
    // point but not the distance, which the test works out from the point.
    bool Cast(Vector3 from, Vector3 to, RayHit& out) const {
        triangle_cast::Segment seg = triangle_cast::MakeSegment(from, to);
        std::vector<std::pair<float, int>> hits;
        float best = std::numeric_limits<float>::infinity();
        for (const auto& [tri, index] : triangles) {
            float t;
            if (triangle_cast::Hit(seg, tri, t)) {
                hits.push_back({t, index});
                best = std::min(best, t);
            }
        }
        if (hits.empty()) return false;
        float length = Vector3::Distance(from, to);
        bool point = length < MeshQuery::kSurfaceEpsilon;
        // Here t is a fraction of the cast, so the tie distance is divided by the length. A cast
        // of length 4 gets kTieEpsilon * 4 / 4 = kTieEpsilon, and one of length 0.5 gets 2 *
        // kTieEpsilon. A point cast gets no window, as its length may be zero.
        float window = point ? 0 : MeshQuery::kTieEpsilon * std::max(1.0f, length) / length;
        // Higher than any real index, so the first hit within the window is taken and later ones
        // must have a lower index to replace it. The nearest hit is within the window by
        // definition.
        out.triangleIndex = INT_MAX;
        for (auto [t, triangle] : hits) {
            if (t <= best + window && triangle < out.triangleIndex) {
                out.triangleIndex = triangle;
                out.point = Vector3::LerpUnclamped(from, to, t);
            }
        }
        return true;
    }
};

// One way of laying a cast through a chosen point. The make functions capture nothing, so they fit
// in plain function pointers, and any randomness comes from the generator passed in.
struct CastKind {
    const char* name;
    // Makes a cast from a random point of the mesh area.
    void (*make)(std::mt19937& rng, Vector3 p, Vector3& from, Vector3& to);
};

const CastKind kCastKinds[] = {
    {"along +z", [](std::mt19937&, Vector3 p, Vector3& f, Vector3& t) {
         f = {p.x, p.y, -1};
         t = {p.x, p.y, 1};
     }},
    {"along -z", [](std::mt19937&, Vector3 p, Vector3& f, Vector3& t) {
         f = {p.x, p.y, 10};
         t = {p.x, p.y, -10};
     }},
    {"nearly along z", [](std::mt19937& rng, Vector3 p, Vector3& f, Vector3& t) {
         std::uniform_real_distribution<float> tilt(-0.05f, 0.05f);
         f = {p.x, p.y, -1};
         t = {p.x + tilt(rng), p.y + tilt(rng), 1};
     }},
    {"short slanted", [](std::mt19937& rng, Vector3 p, Vector3& f, Vector3& t) {
         std::uniform_real_distribution<float> d(-1.5f, 1.5f);
         f = {p.x, p.y, -0.1f};
         t = {p.x + d(rng), p.y + d(rng), 0.1f};
     }},
    {"long slanted", [](std::mt19937& rng, Vector3 p, Vector3& f, Vector3& t) {
         // Crosses the plane at p, over strips on the way.
         std::uniform_real_distribution<float> d(-8, 8);
         // The point p is the middle of the cast, so the plane z = 0 is crossed exactly there,
         // with up to 8 units on either side in x and y.
         Vector3 half{d(rng), d(rng), 0.4f};
         f = p - half;
         t = p + half;
     }},
    {"point", [](std::mt19937&, Vector3 p, Vector3& f, Vector3& t) { f = t = p; }},
};

// Half the casts start on a strip's centre line, where hits and shared edges are.
Vector3 RandomCastPoint(std::mt19937& rng, const test_support::StripMesh& mesh, Vector3 o) {
    std::uniform_real_distribution<float> unit(0, 1);
    if (rng() % 2 == 0) {
        // The area reaches one unit beyond the mesh on every side, so some casts fall outside it
        // altogether.
        return {o.x - 1 + unit(rng) * (mesh.width + 2), o.y - 1 + unit(rng) * (mesh.height + 2), 0};
    }
    // Picks an even vertex index, so v and v + 1 are a pair and both are in range. Their midpoint
    // is then shifted by up to 0.15 in x and y, to land near the centre line rather than exactly
    // on it.
    size_t v = 2 * (rng() % (mesh.vertices.size() / 2));
    Vector3 mid = (mesh.vertices[v] + mesh.vertices[v + 1]) * 0.5f;
    return mid + Vector3{unit(rng) - 0.5f, unit(rng) - 0.5f, 0} * 0.3f;
}

TEST(MeshLinecast, AgreesWithScanningEveryTriangleOnStripMeshes) {
    struct MeshCase {
        const char* name;
        // Near 5000 neighbouring floats are about 0.0005 apart, so the far mesh shows whether the
        // index and the scan still agree when coordinates are coarse. It is also why points may
        // differ by 1e-3 below.
        Vector3 offset;
    } meshes[] = {{"near origin", {0, 0, 0}}, {"far from origin", {3000, -5000, 0}}};
    for (const MeshCase& m : meshes) {
        test_support::StripMesh mesh = test_support::MakeStripMesh(25, 100, 0.12f, 7);
        for (Vector3& v : mesh.vertices) v += m.offset;
        // 15,000 indices are 5,000 triangles; a much smaller mesh would hardly exercise the
        // search.
        ASSERT_EQ(mesh.indices.size(), 15000u);
        TriangleMeshIndex index;
        std::string error;
        ASSERT_TRUE(index.Build(mesh.vertices, mesh.indices, error)) << error;
        BruteForce scan(mesh);
        // A fixed seed makes a failing cast number reproducible. It is set anew for each mesh, so
        // both get the same sequence of draws.
        std::mt19937 rng(11);
        for (const CastKind& kind : kCastKinds) {
            int hitCount = 0;
            for (int i = 0; i < 350; ++i) {
                Vector3 from, to;
                kind.make(rng, RandomCastPoint(rng, mesh, m.offset), from, to);
                RayHit expected, actual;
                bool want = scan.Cast(from, to, expected);
                bool got = index.Linecast(from, to, actual);
                // Compared before anything else, because triangle and point mean something just
                // when both sides report a hit.
                ASSERT_EQ(got, want) << m.name << ", " << kind.name << " cast " << i;
                if (!want) continue;
                ++hitCount;
                ASSERT_EQ(actual.triangleIndex, expected.triangleIndex) << m.name << ", " << kind.name << " cast " << i;
                ASSERT_NEAR(Vector3::Distance(actual.point, expected.point), 0, 1e-3f) << kind.name;
                ASSERT_NEAR(actual.distance, Vector3::Distance(from, expected.point), 1e-3f) << kind.name;
            }
            // The sample must exercise hits as well as misses.
            EXPECT_GT(hitCount, 50) << m.name << ", " << kind.name;
            // Out of 350 casts of each kind, more than 50 must hit and more than 20 must miss.
            // Otherwise the comparison could pass while hardly testing one of the two outcomes.
            EXPECT_LT(hitCount, 330) << m.name << ", " << kind.name;
        }
    }
}

}  // namespace
}  // namespace lc
