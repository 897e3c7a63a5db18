#pragma once
// The parts of a frame that must be drawn again: a few disjoint rectangles.
// Rectangles that overlap are joined; past a handful, the two whose join
// wastes the least area are joined, so that drawing them stays cheap however
// many small changes a frame brings.

#include <SDL.h>

#include <vector>

namespace lc {

class DamageRegion {
public:
    static constexpr size_t kMaxRects = 12;

    void Clear() { rects_.clear(); }
    // Adds `r` (clamped to width x height, the frame's size).
    void Add(SDL_Rect r, int width, int height);
    // Every rectangle grown by `margin` pixels on each side (inside the frame),
    // joined again where they then overlap.
    void Grow(int margin, int width, int height);
    bool empty() const { return rects_.empty(); }
    const std::vector<SDL_Rect>& rects() const { return rects_; }
    long long Area() const;

private:
    void Insert(SDL_Rect r);
    std::vector<SDL_Rect> rects_;
};

// `r` shrunk by `margin` on the sides that do not lie on the frame's edge.
SDL_Rect ShrinkInside(const SDL_Rect& r, int margin, int width, int height);

// The pixels a set of points (in pixels, y down) may reach, `margin` around them.
SDL_Rect PixelBounds(const float* xy, size_t stride, size_t count, float margin);

}  // namespace lc
