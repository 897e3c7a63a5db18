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

class CoverageCanvas {
public:
    // Transparent, `width` x `height` pixels.
    void Resize(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void DrawShape(const ShapeGeometry& shape);

    // RGBA bytes, row 0 at the top, straight alpha.
    const uint8_t* data() const { return rgba_.data(); }
    int pitch() const { return width_ * 4; }
    // The area drawn on since the last Clear; w == 0 when nothing was.
    const SDL_Rect& drawn() const { return drawn_; }
    // Back to transparent (only where drawn, so a clear canvas costs nothing).
    void Clear();

private:
    void FillTriangle(const ShapeGeometry& shape, const int* corners);
    void SmoothEdge(const ShapeGeometry& shape, const OutlineEdge& edge);
    void Cover(int index, float coverage, SDL_Color color);
    // Whether a triangle of the shape covers the pixel at (x, y).
    bool CoveredAt(float x, float y) const;
    void Composite();
    void Touch(int index);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> rgba_;
    SDL_Rect drawn_{0, 0, 0, 0};
    // The shape being drawn, per pixel: colour, share covered and how many of
    // its triangles cover the centre; `touched_` lists the pixels to composite.
    std::vector<SDL_Color> shapeColor_;
    std::vector<float> shapeCover_;
    std::vector<uint8_t> shapeHits_;
    std::vector<int> touched_;
};

}  // namespace lc
