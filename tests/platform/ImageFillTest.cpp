/*
 * Measures the triangles produced for a partly filled rectangle instead of comparing vertex lists,
 * so the way a fill is cut into triangles may change freely. Area tells how much is filled and
 * Centroid tells on which side the filled part lies. The tests combine the two over fill methods,
 * origins, directions and amounts, including amounts that are out of range or not a number.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/ui/image.h"

namespace lc {
namespace {

// Sums half the absolute cross product of each triple of points, so winding does not matter.
// Overlapping triangles would count twice and show up as too large an area.
float Area(const std::vector<Vector2>& tris) {
    float a = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
        a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

// Weights each triangle's mean corner by its area. With no area at all, the sum is returned
// undivided to avoid dividing by zero.
Vector2 Centroid(const std::vector<Vector2>& tris) {
    Vector2 c;
    float total = 0;
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector2 u = tris[i + 1] - tris[i], v = tris[i + 2] - tris[i];
        const float a = std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
        c = c + (tris[i] + tris[i + 1] + tris[i + 2]) * (a / 3.0f);
        total += a;
    }
    return total > 0 ? c / total : c;
}

TEST(ImageFill, TheFilledAreaIsTheFillAmountOfTheRectangle) {
    using M = Image::FillMethod;
    const Rect r{-100, -50, 200, 100};
    // A radial fill sweeps a clock face: its area grows with the amount at every eighth.
    for (M method : {M::Horizontal, M::Vertical, M::Radial360})
        for (float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.875f, 1.0f}) {
            std::vector<Vector2> tris;
            ImageFillTriangles(r, method, 0, true, amount, tris);
            // The amounts are multiples of an eighth, where a radial sweep ends at a corner or at
            // the middle of an edge. At 0.125 it is one triangle of 0.5 * 100 * 50 = 2500, which
            // is 0.125 * 20000.
            EXPECT_NEAR(Area(tris), amount * 200 * 100, 1.0f)
                << "method " << static_cast<int>(method) << " amount " << amount;
        }
}

TEST(ImageFill, OriginsAndDirectionsDecideWhichPartShows) {
    const Rect r{0, 0, 100, 100};
    struct Case {
        Image::FillMethod method;
        int origin;
        bool clockwise;
        Vector2 centroidSide;  // sign of the centroid's offset from the centre
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, Image::kOriginLeft, true, {-1, 0}},
        {Image::FillMethod::Horizontal, Image::kOriginRight, true, {1, 0}},
        {Image::FillMethod::Vertical, Image::kOriginTop, true, {0, 1}},
        {Image::FillMethod::Radial360, Image::kRadialTop, true, {1, 1}},   // a quarter clockwise from 12 o'clock
        {Image::FillMethod::Radial360, Image::kRadialTop, false, {-1, 1}},
        {Image::FillMethod::Radial360, Image::kRadialBottom, true, {-1, -1}},
    };
    for (const Case& c : cases) {
        std::vector<Vector2> tris;
        ImageFillTriangles(r, c.method, c.origin, c.clockwise, 0.25f, tris);
        // A quarter fill from the left covers x 0 to 25, so its centroid is at x = 12.5 and d.x is
        // -37.5. A zero in centroidSide leaves that axis unchecked.
        const Vector2 d = Centroid(tris) - r.center();
        SCOPED_TRACE(std::to_string(static_cast<int>(c.method)) + "/" + std::to_string(c.origin));
        if (c.centroidSide.x != 0) {
            EXPECT_GT(d.x * c.centroidSide.x, 1.0f);
        }
        if (c.centroidSide.y != 0) {
            EXPECT_GT(d.y * c.centroidSide.y, 1.0f);
        }
    }
}

TEST(ImageFill, LinearFillsFollowTheAmountExactly) {
    for (float amount : {0.1f, 0.33f, 0.8f}) {
        std::vector<Vector2> tris;
        ImageFillTriangles({0, 0, 200, 100}, Image::FillMethod::Horizontal, Image::kOriginRight, true, amount, tris);
        EXPECT_NEAR(Area(tris), amount * 20000, 0.5f);
    }
}

TEST(ImageFill, OutOfRangeAmountsAreClamped) {
    std::vector<Vector2> tris;
    ImageFillTriangles({0, 0, 10, 10}, Image::FillMethod::Radial360, 0, true, 7.0f, tris);
    EXPECT_NEAR(Area(tris), 100.0f, 1e-3f);
    // Emptied so that the last check sees nothing but what the NaN call produced.
    tris.clear();
    ImageFillTriangles({0, 0, 10, 10}, Image::FillMethod::Horizontal, 0, true, std::nanf(""), tris);
    EXPECT_TRUE(tris.empty());
}

}  // namespace
}  // namespace lc
