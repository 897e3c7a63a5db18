/*
 * Keeps the changed parts of a frame as a short list of rectangles that do not overlap. Add cuts a
 * rectangle to the frame, and Insert merges it with whatever it overlaps, then merges the cheapest
 * pair if the list has grown past kMaxRects. Grow sends the whole list through Add again, so both
 * rules hold afterwards too. The free functions work on a single rectangle or a run of points and
 * share no state with the list.
 */
#include "platform/sdl/damage_region.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lc {
namespace {

long long AreaOf(const SDL_Rect& r) { return static_cast<long long>(r.w) * static_cast<long long>(r.h); }

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Strict comparisons: {0, 0, 10, 10} and {10, 0, 10, 10} only touch, so they stay apart.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

SDL_Rect Clamp(const SDL_Rect& r, int width, int height) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
    // All zeros when nothing is left, so Add need test the width alone.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

void DamageRegion::Add(SDL_Rect r, int width, int height) {
    r = Clamp(r, width, height);
    if (r.w > 0) Insert(r);
}

void DamageRegion::Insert(SDL_Rect r) {
    // Joining two rectangles may make the join overlap a third: go round again.
    for (size_t i = 0; i < rects_.size();) {
        if (Overlap(rects_[i], r)) {
            r = Join(rects_[i], r);
            rects_[i] = rects_.back();
            rects_.pop_back();
            i = 0;
        } else {
            ++i;
        }
    }
    rects_.push_back(r);
    if (rects_.size() <= kMaxRects) return;
    size_t best = 0, other = 1;
    long long waste = std::numeric_limits<long long>::max();
    for (size_t i = 0; i < rects_.size(); ++i)
        for (size_t j = i + 1; j < rects_.size(); ++j) {
            // The list is disjoint here, so this is never negative. Two 10 x 10 rectangles side by
            // side with a gap of 10 join to 30 x 10: 300 - 100 - 100 = 100.
            const long long w = AreaOf(Join(rects_[i], rects_[j])) - AreaOf(rects_[i]) - AreaOf(rects_[j]);
            if (w < waste) {
                waste = w;
                best = i;
                other = j;
            }
        }
    const SDL_Rect joined = Join(rects_[best], rects_[other]);
    // `other` is the larger index, so erasing it first leaves `best` valid.
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(other));
    rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(best));
    // Eleven rectangles remain, so this call ends with twelve at most and recurses no further.
    Insert(joined);
}

void DamageRegion::Grow(int margin, int width, int height) {
    std::vector<SDL_Rect> grown;
    // Add writes to rects_, so the old list is moved out before it is walked.
    grown.swap(rects_);
    for (const SDL_Rect& r : grown) Add({r.x - margin, r.y - margin, r.w + 2 * margin, r.h + 2 * margin}, width, height);
}

long long DamageRegion::Area() const {
    long long total = 0;
    for (const SDL_Rect& r : rects_) total += AreaOf(r);
    return total;
}

SDL_Rect ShrinkInside(const SDL_Rect& r, int margin, int width, int height) {
    // With margin 2 in a 100 x 100 frame, {0, 10, 50, 20} becomes {0, 12, 48, 16}: the left side
    // lies on the edge and stays.
    const int x0 = r.x > 0 ? r.x + margin : r.x, y0 = r.y > 0 ? r.y + margin : r.y;
    const int x1 = r.x + r.w < width ? r.x + r.w - margin : r.x + r.w;
    const int y1 = r.y + r.h < height ? r.y + r.h - margin : r.y + r.h;
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

SDL_Rect PixelBounds(const float* xy, size_t stride, size_t count, float margin) {
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
    for (size_t i = 0; i < count; ++i, xy += stride) {
        // A corner that is no number reaches nothing (the rasteriser leaves its triangles out).
        if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) continue;
        x0 = std::min(x0, xy[0]);
        x1 = std::max(x1, xy[0]);
        y0 = std::min(y0, xy[1]);
        y1 = std::max(y1, xy[1]);
    }
    // Still inverted, as it started, when no point was finite.
    if (x0 > x1) return {0, 0, 0, 0};
    constexpr float kFar = 1.0e7f;  // far-off corners: the frame is far smaller
    // Clamped before the cast, since a float outside int's range has no defined conversion.
    const auto lo = [&](float v) { return static_cast<int>(std::floor(std::clamp(v - margin, -kFar, kFar))); };
    const auto hi = [&](float v) { return static_cast<int>(std::ceil(std::clamp(v + margin, -kFar, kFar))); };
    const int ix0 = lo(x0), iy0 = lo(y0);
    return {ix0, iy0, hi(x1) - ix0, hi(y1) - iy0};
}

}  // namespace lc
