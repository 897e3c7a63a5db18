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

#include <SDL.h>

#include <cstdint>
#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/sdl/mesh_outline.h"

namespace lc {

struct ShapeGeometry {
    std::span<const Vector2> pixels;    // corners in pixels, y down
    std::span<const SDL_Color> colors;  // one per corner
    std::span<const int> triangles;     // three corner indices each, all valid
    std::span<const OutlineEdge> outline;
};

// Per-pixel state of the shape being drawn; one serves every canvas of its size.
class ShapeScratch {
public:
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend class CoverageCanvas;
    // Colour, share covered (255: all) and how many of the shape's triangles
    // cover the centre; small, since a large shape's pixels outgrow the caches.
    struct Pixel {
        SDL_Color color{0, 0, 0, 0};
        uint8_t cover = 0;
        uint8_t hits = 0;
    };
    int width_ = 0, height_ = 0;
    std::vector<Pixel> pixels_;
    std::vector<int> touched_;  // the shape's pixels, to composite and reset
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

    // RGBA bytes, row 0 at the top, straight alpha.
    const uint8_t* data() const { return rgba_.data(); }
    int pitch() const { return width_ * 4; }
    // The area drawn on since the last Clear; w == 0 when nothing was.
    const SDL_Rect& drawn() const { return drawn_; }
    // Back to the ground (only where drawn, so a clear canvas costs nothing).
    void Clear();

private:
    using Pixel = ShapeScratch::Pixel;
    void FillTriangle(const ShapeGeometry& shape, const int* corners);
    void SmoothEdge(const ShapeGeometry& shape, const OutlineEdge& edge);
    void Cover(int index, float coverage, SDL_Color color);
    // Whether a triangle of the shape covers the pixel at (x, y).
    bool CoveredAt(float x, float y) const;
    void Composite();
    void Reach(int x0, int y0, int x1, int y1);
    void Fill(const SDL_Rect& area);

    int width_ = 0, height_ = 0;
    SDL_Color ground_{0, 0, 0, 0};
    std::vector<uint8_t> rgba_;
    SDL_Rect drawn_{0, 0, 0, 0};
    ShapeScratch* scratch_ = nullptr;  // while a shape is drawn
    int reachX0_ = 1 << 30, reachY0_ = 1 << 30, reachX1_ = -1, reachY1_ = -1;  // where the shape may have drawn
};

}  // namespace lc
