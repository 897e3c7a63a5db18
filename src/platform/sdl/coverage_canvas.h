#pragma once
// Solid shapes (meshes, ribbons) drawn on the CPU, so that they come out the
// same on every renderer and without the faults of triangles sent to SDL: the
// GPU renderers leave stair-stepped edges, and SDL's software renderer moves
// every corner to a whole pixel and fills some pairs of triangles as rectangles
// with gaps between them.
//
// A shape is the union of its triangles. A pixel whose centre a triangle covers
// takes that triangle's interpolated colour (edges shared by two triangles go to
// exactly one of them, so pieces meet without seams or double blending); along
// the shape's outline a pixel is covered by about the share of it that lies
// inside. Shapes are laid one over the other, straight alpha.
//
// Opaque shapes (the map, trails) are written straight into the canvas and only
// the pixels along their outline are kept aside; a shape with any translucent
// corner is gathered in full first, so that its overlapping parts blend once.

#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/coverage_raster.h"
#include "platform/sdl/mesh_outline.h"

namespace lc {

struct ShapeGeometry {
    std::span<const Vector2> pixels;    // corners in pixels, y down
    std::span<const SDL_Color> colors;  // one per corner
    std::span<const int> triangles;     // three corner indices each, all valid
    std::span<const OutlineEdge> outline;
};

// An outline edge as it is walked: its ends, the outward unit normal, the
// colours at the ends and its length.
struct ShapeEdge {
    Vector2 a, b, out;
    SDL_Color ca, cb;
    float length;
};
ShapeEdge EdgeOf(const ShapeGeometry& shape, const OutlineEdge& e);

// Per-pixel state of the shape being drawn; one serves every canvas of its size.
class ShapeScratch {
public:
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend class CoverageCanvas;
    // A translucent shape: colour, share covered (255: all) and how many of its
    // triangles cover the centre.
    struct Pixel {
        SDL_Color color{0, 0, 0, 0};
        uint8_t cover = 0;
        uint8_t hits = 0;
    };
    // An opaque shape's pixel near its outline: what lay under it, how much of it
    // the shape covers from inside (255: all) or from outside, in which colour,
    // and the pixel across the nearest edge.
    struct Rim {
        int index = 0, across = -1;
        SDL_Color under{0, 0, 0, 0}, outerColor{0, 0, 0, 0};
        uint8_t innerCover = 255, outerCover = 0;
    };
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    std::vector<int> touched_;  // the translucent shape's pixels, to composite and reset
    // Which shape last covered each pixel's centre (opaque shapes).
    std::vector<uint16_t> stamp_;
    uint16_t shape_ = 0;
    std::vector<int> rimOf_;  // index into rim_, -1 for none
    std::vector<Rim> rim_;
};

class CoverageCanvas {
public:
    // `width` x `height` pixels of `ground` (clear by default).
    void Resize(int width, int height, SDL_Color ground = {0, 0, 0, 0});
    // What an empty canvas holds; changing it clears the canvas.
    void SetGround(SDL_Color ground);
    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Color ground() const { return ground_; }

    // `scratch` must have the canvas's size.
    void DrawShape(const ShapeGeometry& shape, ShapeScratch& scratch);
    // Limits drawing to `rects` (disjoint; none: the whole canvas). A pixel comes
    // out as drawing the whole canvas makes it wherever its neighbours lie inside
    // the rectangles too.
    void SetClip(std::span<const SDL_Rect> rects);

    // RGBA bytes, row 0 at the top, straight alpha.
    const uint8_t* data() const { return rgba_.data(); }
    int pitch() const { return width_ * 4; }
    // The area drawn on since the last Clear; w == 0 when nothing was.
    const SDL_Rect& drawn() const { return drawn_; }
    // Back to the ground (only where drawn, so a clear canvas costs nothing).
    void Clear();

private:
    using Pixel = ShapeScratch::Pixel;
    using Rim = ShapeScratch::Rim;
    void DrawOpaque(const ShapeGeometry& shape, ShapeScratch& scratch);
    void DrawTranslucent(const ShapeGeometry& shape, ShapeScratch& scratch);
    Rim& RimAt(ShapeScratch& scratch, int index);
    void Reach(int x0, int y0, int x1, int y1);
    // Calls fn(clip) for every clip rectangle that pixels within `reach` of the
    // box of `points` may fall in.
    template <typename Fn>
    void ForClips(std::initializer_list<Vector2> points, float reach, Fn&& fn) const;
    void Fill(const SDL_Rect& area);

    int width_ = 0, height_ = 0;
    SDL_Color ground_{0, 0, 0, 0};
    std::vector<uint8_t> rgba_;
    SDL_Rect drawn_{0, 0, 0, 0};
    std::vector<coverage::Bounds> clips_;  // empty: the whole canvas
};

template <typename Fn>
void CoverageCanvas::ForClips(std::initializer_list<Vector2> points, float reach, Fn&& fn) const {
    if (clips_.empty()) {
        fn(coverage::Bounds{0, 0, width_ - 1, height_ - 1});
        return;
    }
    float x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool first = true;
    for (Vector2 p : points) {
        x0 = first ? p.x : std::min(x0, p.x);
        x1 = first ? p.x : std::max(x1, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    const bool known = x0 <= x1 && y0 <= y1;  // false for corners that are not numbers
    for (const coverage::Bounds& c : clips_)
        if (!known || (x1 + reach >= static_cast<float>(c.x0) && x0 - reach <= static_cast<float>(c.x1 + 1) &&
                       y1 + reach >= static_cast<float>(c.y0) && y0 - reach <= static_cast<float>(c.y1 + 1)))
            fn(c);
}

}  // namespace lc
