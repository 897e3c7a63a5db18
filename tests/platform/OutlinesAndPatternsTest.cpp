// The outlines that tell dot colours apart, rasterised as the renderers draw
// them, and the marks of a patterned trail.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

#include "platform/render.h"
#include "platform/sdl/shape_raster.h"
#include "platform/sdl/trail_pattern.h"

namespace lc {
namespace {

constexpr int kSide = 24;  // about the size of a dot head on a phone

// Reduces the rasterised shape to one flag per pixel, row by row. Alpha is every fourth byte
// starting at index 3, and a pixel counts as inside from 128 up, about half opaque, so soft edge
// pixels fall on one side or the other.
std::vector<bool> Silhouette(Sprite::Shape shape) {
    std::vector<uint8_t> rgba;
    RasterizeShape(shape, 0.12f, kSide, kSide, rgba);
    std::vector<bool> inside;
    for (size_t i = 3; i < rgba.size(); i += 4) inside.push_back(rgba[i] >= 128);
    return inside;
}

// Row-major index: (12, 2) is entry 2 * 24 + 12 = 60; x and y must lie in 0..23.
bool Covered(const std::vector<bool>& s, int x, int y) { return s[static_cast<size_t>(y * kSide + x)]; }

TEST(OutlineRasterTest, EachOutlineCoversWhereItsShapeLies) {
    struct Probe {
        int x, y;  // pixels, row 0 at the top
        bool covered;
    };
    // Each probe list pairs points the outline must cover with points it must leave free. For the
    // triangle, the middle of row 2 is covered but its ends are not, while row 21 is covered near
    // both ends: the tip points up.
    struct Case {
        const char* name;
        Sprite::Shape shape;
        std::vector<Probe> probes;
    } cases[] = {
        {"triangle", Sprite::Shape::Triangle, {{12, 2, true}, {1, 2, false}, {22, 2, false}, {1, 21, true}, {22, 21, true}}},
        {"diamond", Sprite::Shape::Diamond, {{12, 1, true}, {1, 12, true}, {2, 2, false}, {21, 21, false}}},
        {"cross", Sprite::Shape::Cross, {{12, 1, true}, {1, 12, true}, {2, 2, false}, {21, 21, false}, {12, 12, true}}},
        {"hexagon", Sprite::Shape::Hexagon, {{12, 1, true}, {0, 1, false}, {2, 12, true}}},
        {"octagon", Sprite::Shape::Octagon, {{12, 1, true}, {0, 0, false}, {23, 23, false}, {1, 12, true}}},
        {"pentagon", Sprite::Shape::Pentagon, {{12, 1, true}, {1, 2, false}, {12, 22, true}}},
    };
    for (const Case& c : cases) {
        const std::vector<bool> s = Silhouette(c.shape);
        for (const Probe& p : c.probes) EXPECT_EQ(Covered(s, p.x, p.y), p.covered) << c.name << " at " << p.x << "," << p.y;
    }
}

TEST(OutlineRasterTest, NoTwoOutlinesLookAlikeAtDotSize) {
    const Sprite::Shape shapes[] = {Sprite::Shape::Circle,  Sprite::Shape::RoundedRect, Sprite::Shape::Triangle,
                                    Sprite::Shape::Diamond, Sprite::Shape::Pentagon,    Sprite::Shape::Hexagon,
                                    Sprite::Shape::Octagon, Sprite::Shape::Cross};
    // j starts after i, so each of the 8 * 7 / 2 = 28 pairs is compared once.
    for (size_t i = 0; i < std::size(shapes); ++i)
        for (size_t j = i + 1; j < std::size(shapes); ++j) {
            const std::vector<bool> a = Silhouette(shapes[i]), b = Silhouette(shapes[j]);
            int differ = 0;
            for (size_t k = 0; k < a.size(); ++k) differ += a[k] != b[k];
            // Out of 24 * 24 = 576 pixels at least 12 must differ; the indices in the message
            // refer to the shapes array.
            EXPECT_GE(differ, 12) << "outlines " << i << " and " << j;
        }
}

// Owns the buffers that BuildTrailPattern fills: Out() hands it the four vectors, and the results
// are read here afterwards, so this object must outlive the call.
struct Built {
    std::vector<Vector2> pixels;
    std::vector<SDL_Color> colors;
    std::vector<int> triangles;
    std::vector<OutlineEdge> outline;
    PatternGeometry Out() { return {pixels, colors, triangles, outline}; }
};

// Centres of the marks: the mean of each piece's corners.
std::vector<Vector2> MarkCentres(const Built& b, int corners) {
    std::vector<Vector2> centres;
    // Relies on each mark having the same number of points, stored one after the other; a shorter
    // remainder at the end is left out.
    for (size_t i = 0; i + static_cast<size_t>(corners) <= b.pixels.size(); i += static_cast<size_t>(corners)) {
        Vector2 sum{0, 0};
        for (int k = 0; k < corners; ++k) sum = sum + b.pixels[i + static_cast<size_t>(k)];
        centres.push_back(sum / static_cast<float>(corners));
    }
    return centres;
}

TEST(TrailPatternTest, MarksKeepTheirPlacesAsTheTrailGrows) {
    TrailRenderer trail;
    trail.pattern = TrailPattern::Dashes;
    trail.patternPeriod = 0.5f;
    trail.startWidth = 0.15f;
    trail.patternColor = {0.2f, 0.4f, 0.6f, 1.0f};
    // Newest first, 100 pixels to a world unit: 2 then 3 units of straight line.
    Built shorter, longer;
    const std::vector<Vector2> grown2{{200, 0}, {0, 0}}, grown3{{300, 0}, {200, 0}, {0, 0}};
    BuildTrailPattern(trail, grown2, 100.0f, shorter.Out());
    BuildTrailPattern(trail, grown3, 100.0f, longer.Out());
    const std::vector<Vector2> a = MarkCentres(shorter, 4), b = MarkCentres(longer, 4);
    // The period is 0.5 * 100 = 50 pixels, so 200 pixels hold 4 marks and 300 hold 6, each centred
    // in its period.
    ASSERT_EQ(a.size(), 4u);  // at 25, 75, 125, 175
    ASSERT_EQ(b.size(), 6u);
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].x, 25.0f + 50.0f * static_cast<float>(i), 1e-3f);
        // The extra unit is added at the newest end, so the first marks, counted from the old end,
        // must not move.
        EXPECT_NEAR(b[i].x, a[i].x, 1e-3f);
    }
    // Four quads of two triangles with three indices each, and below four edges per quad.
    EXPECT_EQ(shorter.triangles.size(), 4u * 2u * 3u);
    EXPECT_EQ(shorter.outline.size(), 4u * 4u);
    EXPECT_EQ(shorter.colors.front().b, 153);
}

TEST(TrailPatternTest, EachPatternHasItsOwnMarksAndNoneHasNone) {
    // The line runs along y, so a mark's extent in x is its extent across the trail.
    const std::vector<Vector2> line{{0, 100}, {0, 0}};
    auto build = [&](TrailPattern pattern) {
        TrailRenderer trail;
        trail.pattern = pattern;
        trail.patternPeriod = 0.25f;
        trail.startWidth = 0.2f;
        Built b;
        BuildTrailPattern(trail, line, 100.0f, b.Out());
        return b;
    };
    EXPECT_TRUE(build(TrailPattern::None).pixels.empty());
    const Built dots = build(TrailPattern::Dots), bands = build(TrailPattern::Bands), stripe = build(TrailPattern::Stripe);
    EXPECT_EQ(dots.pixels.size() % 10, 0u);  // round marks
    // Zero points would also pass the multiple-of-ten check above, so emptiness is tested
    // separately.
    EXPECT_FALSE(dots.pixels.empty());
    // Bands cross the whole width (20 px) of the trail; a stripe keeps to its middle.
    auto across = [](const Built& b) {
        float lo = 1e9f, hi = -1e9f;
        for (const Vector2& p : b.pixels) {
            lo = std::min(lo, p.x);
            hi = std::max(hi, p.x);
        }
        return hi - lo;
    };
    EXPECT_GT(across(bands), 18.0f);
    EXPECT_LT(across(stripe), 8.0f);
}

}  // namespace
}  // namespace lc
