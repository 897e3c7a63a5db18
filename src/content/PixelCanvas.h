#pragma once
// A small RGBA picture drawn in code (the promotion banners' frames): filled
// shapes with soft one-pixel edges, blended over what is there.

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"

namespace lc {

class PixelCanvas {
public:
    PixelCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Vertical gradient from `top` to `bottom`.
    void Clear(Color top, Color bottom);
    // Coordinates in pixels from the top-left corner.
    void FillRect(float x, float y, float w, float h, Color c, float radius = 0.0f);
    void FillCircle(float cx, float cy, float r, Color c);
    void FillRing(float cx, float cy, float r, float thickness, Color c);
    // A convex quadrilateral given clockwise or anticlockwise.
    void FillQuad(const Vector2 (&corners)[4], Color c);

    SpritePtr ToSprite(const char* name) const;

private:
    // Blends `c` at `coverage` (0..1) into one pixel.
    void Blend(int x, int y, Color c, float coverage);
    template <typename Distance>
    void FillShape(float x0, float y0, float x1, float y1, Color c, Distance signedDistance);
    int width_, height_;
    std::vector<float> rgba_;
};

}  // namespace lc
