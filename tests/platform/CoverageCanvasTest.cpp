// Shapes drawn on the CPU canvas: pieces meet without seams, each shape covers
// its own area (smoothly along the outline) and parts of one shape blend once.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/sdl/coverage_canvas.h"
#include "platform/sdl/mesh_outline.h"

namespace lc {
namespace {

constexpr int kW = 120, kH = 120;

// Triangles, colours and outline of one shape, as the renderer hands them over.
struct Shape {
    std::vector<Vector2> pixels;
    std::vector<SDL_Color> colors;
    std::vector<int> triangles;

    // A strip of quads along a polyline, `width` pixels wide, two triangles a
    // quad sharing their corners, like the line strips of a stage map.
    static Shape Strip(const std::vector<Vector2>& line, float width, SDL_Color c) {
        Shape s;
        for (size_t i = 0; i < line.size(); ++i) {
            const Vector2 d = line[std::min(i + 1, line.size() - 1)] - line[i > 0 ? i - 1 : 0];
            const Vector2 n = Vector2{-d.y, d.x} / d.magnitude() * (width * 0.5f);
            s.Add(line[i] + n, c);
            s.Add(line[i] - n, c);
        }
        for (int k = 0; k + 3 < static_cast<int>(s.pixels.size()); k += 2) s.triangles.insert(s.triangles.end(), {k, k + 1, k + 2, k + 1, k + 3, k + 2});
        return s;
    }
    static Shape Quad(Vector2 a, Vector2 b, Vector2 c, Vector2 d, SDL_Color col) {
        Shape s;
        for (Vector2 p : {a, b, c, d}) s.Add(p, col);
        s.triangles = {0, 1, 2, 0, 2, 3};
        return s;
    }
    // Appends another shape's pieces with corners of their own.
    void Append(const Shape& o) {
        const int base = static_cast<int>(pixels.size());
        pixels.insert(pixels.end(), o.pixels.begin(), o.pixels.end());
        colors.insert(colors.end(), o.colors.begin(), o.colors.end());
        for (int t : o.triangles) triangles.push_back(base + t);
    }
    void Add(Vector2 p, SDL_Color c) {
        pixels.push_back(p);
        colors.push_back(c);
    }
    void DrawOn(CoverageCanvas& canvas) const {
        static ShapeScratch scratch;
        if (scratch.width() != canvas.width() || scratch.height() != canvas.height()) scratch.Resize(canvas.width(), canvas.height());
        MeshEdges edges;
        edges.Update(triangles, static_cast<int>(pixels.size()));
        std::vector<OutlineEdge> outline;
        edges.Outline(pixels, outline);
        canvas.DrawShape({pixels, colors, triangles, outline}, scratch);
    }
};

constexpr SDL_Color kRed{255, 0, 0, 255};

class CoverageCanvasTest : public ::testing::Test {
protected:
    void SetUp() override { canvas.Resize(kW, kH); }
    int Alpha(int x, int y) const { return canvas.data()[(static_cast<size_t>(y) * kW + static_cast<size_t>(x)) * 4 + 3]; }
    double CoveredArea() const {
        double sum = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) sum += Alpha(x, y) / 255.0;
        return sum;
    }
    int PartialPixels() const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += Alpha(x, y) > 0 && Alpha(x, y) < 255;
        return n;
    }
    CoverageCanvas canvas;
};

Vector2 Rotated(Vector2 v, float degrees) {
    const float r = degrees * Mathf::Deg2Rad;
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

Shape RotatedRect(Vector2 centre, float w, float h, float degrees) {
    const Vector2 c[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    return Shape::Quad(centre + Rotated(c[0], degrees), centre + Rotated(c[1], degrees), centre + Rotated(c[2], degrees),
                       centre + Rotated(c[3], degrees), kRed);
}

struct AreaCase {
    const char* name;
    Shape shape;
    double area;
};

TEST_F(CoverageCanvasTest, AShapeCoversItsOwnAreaWithSmoothEdges) {
    const std::vector<AreaCase> cases = {
        {"upright box off the pixel grid", RotatedRect({50.3f, 40.7f}, 61.4f, 23.2f, 0), 61.4 * 23.2},
        {"box at 30 degrees", RotatedRect({60, 60}, 70, 14, 30), 70.0 * 14.0},
        {"strip at 17 degrees", Shape::Strip({{10, 20}, {30, 26.1f}, {50, 32.2f}, {70, 38.3f}, {90, 44.4f}}, 11.3f, kRed),
         Vector2::Distance({10, 20}, {90, 44.4f}) * 11.3},
        {"vertical strip", Shape::Strip({{40.5f, 10.2f}, {40.5f, 17.9f}, {40.5f, 25.6f}, {40.5f, 33.3f}, {40.5f, 101.1f}}, 9.6f, kRed),
         (101.1 - 10.2) * 9.6},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.name);
        canvas.Clear();
        c.shape.DrawOn(canvas);
        EXPECT_NEAR(CoveredArea(), c.area, c.area * 0.01 + 2.0);
    }
}

TEST_F(CoverageCanvasTest, SlantedEdgesArePartlyCoveredAndTheInsideIsSolid) {
    RotatedRect({60, 60}, 80, 30, 20).DrawOn(canvas);
    // About one partly covered pixel per pixel of outline (2 x (80 + 30) long).
    EXPECT_GT(PartialPixels(), 150);
    EXPECT_LT(PartialPixels(), 400);
    for (float along = -35; along <= 35; along += 5)
        for (float across = -10; across <= 10; across += 5) {
            const Vector2 p = Vector2{60, 60} + Rotated({along, across}, 20);
            EXPECT_EQ(Alpha(static_cast<int>(p.x), static_cast<int>(p.y)), 255) << along << " " << across;
        }
}

TEST_F(CoverageCanvasTest, PiecesOfAStripMeetWithoutGaps) {
    // Pieces of uneven length off the pixel grid, and a second strip that starts
    // where the first ends with corners of its own (the seam of a closed loop).
    Shape s = Shape::Strip({{30.37f, 5.1f}, {30.37f, 12.93f}, {30.37f, 19.4f}, {30.37f, 27.77f}, {30.37f, 60.25f}}, 12.2f, kRed);
    s.Append(Shape::Strip({{30.37f, 60.25f}, {30.37f, 66.6f}, {30.37f, 110.0f}}, 12.2f, kRed));
    s.DrawOn(canvas);
    for (int y = 6; y < 109; ++y)
        for (int x = 25; x <= 35; ++x) ASSERT_EQ(Alpha(x, y), 255) << x << "," << y;
    EXPECT_EQ(Alpha(23, 50), 0);
    EXPECT_EQ(Alpha(37, 50), 0);
    // A shared edge through pixel centres belongs to exactly one of its triangles.
    canvas.Clear();
    Shape::Quad({60.5f, 10.5f}, {100.5f, 10.5f}, {100.5f, 50.5f}, {60.5f, 50.5f}, kRed).DrawOn(canvas);
    for (int k = 1; k < 39; ++k) ASSERT_EQ(Alpha(60 + k, 10 + k), 255) << k;
}

TEST_F(CoverageCanvasTest, OverlappingPartsOfOneShapeBlendOnce) {
    const SDL_Color half{0, 0, 255, 128};
    Shape two = Shape::Quad({10, 10}, {70, 10}, {70, 40}, {10, 40}, half);
    two.Append(Shape::Quad({40, 20}, {100, 20}, {100, 60}, {40, 60}, half));
    two.DrawOn(canvas);
    EXPECT_EQ(Alpha(55, 30), 128);  // inside both parts
    canvas.Clear();
    // Two shapes, though, lie one over the other.
    Shape::Quad({10, 10}, {70, 10}, {70, 40}, {10, 40}, half).DrawOn(canvas);
    Shape::Quad({40, 20}, {100, 20}, {100, 60}, {40, 60}, half).DrawOn(canvas);
    EXPECT_NEAR(Alpha(55, 30), 192, 1);
}

TEST_F(CoverageCanvasTest, TheDrawnAreaIsTrackedAndClearedBack) {
    EXPECT_EQ(canvas.drawn().w, 0);
    Shape::Quad({20, 30}, {40, 30}, {40, 50}, {20, 50}, kRed).DrawOn(canvas);
    Shape::Quad({70, 80}, {90, 80}, {90, 90}, {70, 90}, kRed).DrawOn(canvas);
    // Both shapes, and at most the pixel next to them that their edges may reach.
    const SDL_Rect r = canvas.drawn();
    EXPECT_TRUE(r.x <= 20 && r.x >= 19) << r.x;
    EXPECT_TRUE(r.y <= 30 && r.y >= 29) << r.y;
    EXPECT_TRUE(r.x + r.w >= 90 && r.x + r.w <= 91) << r.x + r.w;
    EXPECT_TRUE(r.y + r.h >= 90 && r.y + r.h <= 91) << r.y + r.h;
    canvas.Clear();
    EXPECT_EQ(canvas.drawn().w, 0);
    EXPECT_EQ(CoveredArea(), 0.0);
}

TEST_F(CoverageCanvasTest, CornersFarOffOrNotANumberDrawNothingWrong) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Shape::Quad({nan, 10}, {50, 10}, {50, 50}, {10, 50}, kRed).DrawOn(canvas);
    // A sliver from far away that crosses the canvas, and a flat one.
    Shape::Quad({-1e9f, 59}, {1e9f, 59}, {1e9f, 61}, {-1e9f, 61}, kRed).DrawOn(canvas);
    Shape::Quad({10, 100}, {50, 100}, {90, 100}, {30, 100}, kRed).DrawOn(canvas);
    for (int x = 0; x < kW; ++x) EXPECT_EQ(Alpha(x, 60), 255) << x;
    EXPECT_EQ(Alpha(30, 30), 0);  // both triangles of the first quad have the bad corner
    EXPECT_EQ(Alpha(50, 30), 0);  // and leave no smoothed outline behind either
    EXPECT_EQ(Alpha(51, 30), 0);
    EXPECT_EQ(Alpha(40, 100), 0);
}

}  // namespace
}  // namespace lc
