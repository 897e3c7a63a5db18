/*
 * Checks the shape code by hand-worked geometry: whether spheres and turned boxes overlap, how a
 * transform becomes a box or a sphere, and where a line segment first meets a shape. Most tests
 * walk a table of named cases, so a failure prints the case it came from. Overlaps are asked in
 * both argument orders, and the linecast tables go through one shared checker. Touching counts as
 * contact throughout.
 */
#include "platform/physics/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lc {
namespace {

// Distance from the centre of a square of side 2 to its corner, used for the diamond's corner
// positions along x.
constexpr float kRoot2 = 1.41421356f;

// A 2x2x2 box turned 45 degrees about z: a diamond in x-y reaching sqrt(2)
// from its centre, whose axis-aligned bounds would wrongly cover (1.2, 1.2).
OrientedBox Diamond(Vector3 center = {}) {
    return OrientedBox::FromTRS(center, Quaternion::Euler(0, 0, 45), Vector3::one(), {}, {2, 2, 2});
}

// FromTRS takes full edge lengths, so the half size is doubled here; the default gives a cube from
// -1 to 1 about its centre.
OrientedBox Cube(Vector3 center, float half = 1) {
    return OrientedBox::FromTRS(center, Quaternion::identity(), Vector3::one(), {},
                                {2 * half, 2 * half, 2 * half});
}

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// Contact means centre distance at most the sum of radii: (1,1,1) is 1.73 away, under 2. A zero
// radius is still a point that can touch, but a negative one is empty. That case is concentric on
// purpose: the radii sum to 0 and so does the distance, so a bare sum test would report a hit.
TEST(ShapeOverlap, SphereSphere) {
    struct Case {
        const char* name;
        Sphere a, b;
        bool overlap;
    } cases[] = {
        {"apart", {{0, 0, 0}, 1}, {{3, 0, 0}, 1}, false},
        {"touching", {{0, 0, 0}, 1}, {{0, 2, 0}, 1}, true},
        {"overlapping", {{0, 0, 0}, 1}, {{1, 1, 1}, 1}, true},
        {"one inside the other", {{0, 0, 0}, 5}, {{1, 0, 0}, 0.5f}, true},
        {"points at one place", {{2, 2, 2}, 0}, {{2, 2, 2}, 0}, true},
        {"negative radius is empty", {{0, 0, 0}, -1}, {{0, 0, 0}, 1}, false},
        {"NaN radius is empty", {{0, 0, 0}, std::numeric_limits<float>::quiet_NaN()}, {{0, 0, 0}, 1}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.a, c.b), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.b, c.a), c.overlap) << c.name << " (swapped)";
    }
}

TEST(ShapeOverlap, SphereBoxUsesTheTurnedBoxNotItsBounds) {
    struct Case {
        const char* name;
        Sphere sphere;
        bool overlap;
    } cases[] = {
        {"near the corner", {{1.6f, 0, 0}, 0.2f}, true},
        {"short of the corner", {{1.6f, 0, 0}, 0.15f}, false},
        {"in the bounds, off the face", {{1.2f, 1.2f, 0}, 0.5f}, false},
        {"reaching the face", {{1.2f, 1.2f, 0}, 0.75f}, true},
        {"centre inside", {{0.3f, -0.2f, 0.5f}, 0.01f}, true},
        {"above the top face", {{0, 0, 1.5f}, 0.4f}, false},
        {"touching the top face", {{0, 0, 1.5f}, 0.5f}, true},
    };
    OrientedBox box = Diamond();
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(c.sphere, box), c.overlap) << c.name;
        EXPECT_EQ(Overlap(box, c.sphere), c.overlap) << c.name;
    }
}

TEST(ShapeOverlap, BoxBoxSeparatingAxes) {
    OrientedBox cube = Cube({});
    // Turned so that only an edge-edge axis separates it from the unit cube at
    // the far position; moved in to 85 % it overlaps.
    Quaternion skew = Quaternion::Euler(45, 30, 45);
    // The factor scales only the position; the turn and the size stay the same, so the two skewed
    // cases differ in distance alone.
    auto skewed = [&](float s) {
        return OrientedBox::FromTRS(Vector3{-2.4f, 0.7f, 1.8f} * s, skew, Vector3::one(), {}, {2, 2, 2});
    };
    // The diamond at x = 2.3 reaches back to 0.886, inside the cube's face at 1; at 2.5 it stops
    // at 1.086. At (2.3, 2.3) the bounds still cross, but along the diagonal the centres are 3.25
    // apart and the reaches add up to only 1.414 + 1.
    struct Case {
        const char* name;
        OrientedBox other;
        bool overlap;
    } cases[] = {
        {"same place", Cube({}), true},
        {"apart along x", Cube({2.1f, 0, 0}), false},
        {"faces touching", Cube({2, 0, 0}), true},
        {"small one inside", Cube({0.2f, 0.2f, 0.2f}, 0.1f), true},
        {"diamond corner in", Diamond({2.3f, 0, 0}), true},
        {"diamond corner short", Diamond({2.5f, 0, 0}), false},
        {"diamond in the cube's bounds only", Diamond({2.3f, 2.3f, 0}), false},
        {"edge-edge separated", skewed(1), false},
        {"edge-edge overlapping", skewed(0.85f), true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Overlap(cube, c.other), c.overlap) << c.name;
        EXPECT_EQ(Overlap(c.other, cube), c.overlap) << c.name << " (swapped)";
    }
}

TEST(ShapeTransforms, MatrixAndTrsGiveTheSameBox) {
    Vector3 position{3, -1, 2}, scale{2, 0.5f, -3}, localCenter{0.5f, 1, -1}, localSize{1, 2, 3};
    Quaternion rotation = Quaternion::Euler(20, 70, -35);
    OrientedBox a = OrientedBox::FromTRS(position, rotation, scale, localCenter, localSize);
    OrientedBox b = OrientedBox::FromTransform(Matrix4x4::TRS(position, rotation, scale), localCenter,
                                               localSize);
    ExpectNear(a.center, b.center);
    ExpectNear(a.halfExtents, b.halfExtents);
    // Each half extent is size times absolute scale over two: 1*2/2, 2*0.5/2 and 3*3/2. The -3
    // scale must not leave a negative extent.
    ExpectNear(a.halfExtents, {1, 0.5f, 4.5f});
    for (int i = 0; i < 2; ++i) ExpectNear(a.axes[i], b.axes[i]);
    // The third axis may point either way under a mirroring scale.
    EXPECT_NEAR(std::fabs(Vector3::Dot(a.axes[2], b.axes[2])), 1, 1e-5f);
}

TEST(ShapeTransforms, ShearedAndFlatMatricesGiveOrthonormalBoxes) {
    // Turning the child inside a parent stretched only along x leaves the product's columns no
    // longer perpendicular, so normalising them one by one would not give box axes. The flat
    // matrix has a zero second column, which has no direction to normalise at all.
    Matrix4x4 parent = Matrix4x4::TRS({}, Quaternion::Euler(0, 0, 45), {3, 1, 1});
    Matrix4x4 child = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 0, 30), {1, 1, 1});
    Matrix4x4 flat = Matrix4x4::TRS({}, Quaternion::Euler(10, 0, 0), {2, 0, 1});
    for (const Matrix4x4& m : {parent * child, flat}) {
        OrientedBox box = OrientedBox::FromTransform(m, {}, {1, 1, 1});
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(box.axes[i].magnitude(), 1, 1e-5f);
            for (int j = i + 1; j < 3; ++j) EXPECT_NEAR(Vector3::Dot(box.axes[i], box.axes[j]), 0, 1e-5f);
        }
        ExpectNear(box.center, m.MultiplyPoint({}));
    }
    // The flattened direction keeps a unit axis but has no thickness.
    EXPECT_FLOAT_EQ(OrientedBox::FromTransform(flat, {}, {1, 1, 1}).halfExtents.y, 0);
}

// The largest absolute scale is 3, giving 0.5 * 3 = 1.5. The local centre (0, 1, 0) scales to (0,
// -3, 0), is unmoved by a turn about y, and lands at (1, -1, 3).
TEST(ShapeTransforms, SphereRadiusFollowsTheLargestScale) {
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {1, -3, 2});
    Sphere s = Sphere::FromTransform(m, {0, 1, 0}, 0.5f);
    EXPECT_FLOAT_EQ(s.radius, 1.5f);
    ExpectNear(s.center, {1, -1, 3});
}

// The point is read only for cases that hit; misses leave it empty.
struct CastCase {
    const char* name;
    Vector3 from, to;
    bool hit;
    Vector3 point;
};

// A wrong hit-or-miss answer ends this table at once, since the hit data would mean nothing. The
// distance is a length from the start, not a fraction of the segment, and a hit on a plain shape
// carries triangle index -1.
void CheckCasts(const CastCase* begin, const CastCase* end, auto cast) {
    for (const CastCase* c = begin; c != end; ++c) {
        SCOPED_TRACE(c->name);
        RayHit hit;
        ASSERT_EQ(cast(c->from, c->to, hit), c->hit);
        if (!c->hit) continue;
        ExpectNear(hit.point, c->point, 1e-4f);
        EXPECT_NEAR(hit.distance, Vector3::Distance(c->from, c->point), 1e-4f);
        EXPECT_EQ(hit.triangleIndex, -1);
    }
}

TEST(ShapeLinecast, Sphere) {
    Sphere sphere{{0, 0, 0}, 1};
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // A segment starting inside hits at its own start, at distance 0. With equal ends it becomes a
    // point test, and a NaN end must give a miss.
    const CastCase cases[] = {
        {"through", {-5, 0, 0}, {5, 0, 0}, true, {-1, 0, 0}},
        {"along -z", {0, 0, 4}, {0, 0, -4}, true, {0, 0, 1}},
        {"grazing", {-5, 1, 0}, {5, 1, 0}, true, {0, 1, 0}},
        {"beside", {-5, 1.01f, 0}, {5, 1.01f, 0}, false, {}},
        {"ending on the surface", {-5, 0, 0}, {-1, 0, 0}, true, {-1, 0, 0}},
        {"ending short", {-5, 0, 0}, {-1.01f, 0, 0}, false, {}},
        {"going away", {-5, 0, 0}, {-9, 0, 0}, false, {}},
        {"starting inside", {0.2f, 0.3f, 0}, {9, 9, 9}, true, {0.2f, 0.3f, 0}},
        {"point inside", {0.5f, 0, 0}, {0.5f, 0, 0}, true, {0.5f, 0, 0}},
        {"point outside", {1.5f, 0, 0}, {1.5f, 0, 0}, false, {}},
        {"NaN end", {-5, 0, 0}, {nan, 0, 0}, false, {}},
    };
    CheckCasts(std::begin(cases), std::end(cases),
               [&](Vector3 f, Vector3 t, RayHit& h) { return Linecast(f, t, sphere, h); });
    RayHit hit;
    // Squaring the radius would turn -1 into 1 and make this a hit, so the sign has to count.
    EXPECT_FALSE(Linecast({-5, 0, 0}, {5, 0, 0}, Sphere{{0, 0, 0}, -1}, hit)) << "negative radius";
}

TEST(ShapeLinecast, TurnedBox) {
    OrientedBox box = Diamond({10, 0, 0});
    // Centred at x = 10, the box spans 8.586 to 11.414 on x, so a cast ending at 8 falls short.
    // The cast at z = 1.2 has no z movement, so that slab must be decided by position, without
    // dividing by the direction.
    const CastCase cases[] = {
        {"onto the corner", {0, 0, 0}, {20, 0, 0}, true, {10 - kRoot2, 0, 0}},
        {"back onto the other corner", {20, 0, 0}, {0, 0, 0}, true, {10 + kRoot2, 0, 0}},
        {"along z onto the bottom", {10.5f, 0.2f, -5}, {10.5f, 0.2f, 5}, true, {10.5f, 0.2f, -1}},
        {"along z in the bounds, off the box", {11.2f, 1.2f, -5}, {11.2f, 1.2f, 5}, false, {}},
        {"ending short", {0, 0, 0}, {8, 0, 0}, false, {}},
        {"parallel to the top, above it", {5, 0, 1.2f}, {15, 0, 1.2f}, false, {}},
        {"starting inside", {10.2f, 0, 0.5f}, {30, 0, 0}, true, {10.2f, 0, 0.5f}},
        {"point inside", {10, 0.5f, 0}, {10, 0.5f, 0}, true, {10, 0.5f, 0}},
        {"point outside", {10, 1.5f, 0}, {10, 1.5f, 0}, false, {}},
    };
    CheckCasts(std::begin(cases), std::end(cases),
               [&](Vector3 f, Vector3 t, RayHit& h) { return Linecast(f, t, box, h); });
}

}  // namespace
}  // namespace lc
