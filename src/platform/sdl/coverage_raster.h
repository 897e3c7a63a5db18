#pragma once
// The pixel walks behind CoverageCanvas: pixel centres inside a triangle, with
// ties on shared edges going to exactly one of the triangles, and pixel centres
// within half a pixel of an edge.

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "platform/math.h"

namespace lc::coverage {

// Corners are placed to 1/256 pixel; far-off corners are held this many pixels out.
inline constexpr int64_t kSub = 256;
inline constexpr float kFar = 1.0e6f;

inline uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }
// A share of a pixel, 0..1, in 255ths.
inline uint8_t Share(float coverage) { return Channel(coverage * 255.0f); }
inline bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
inline SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t),
            Channel(a.a + (b.a - a.a) * t)};
}

// `top` with opacity `a` (0..1) over the straight-alpha pixel `d`.
inline void Over(uint8_t* d, SDL_Color top, float a) {
    const float rgb[3] = {static_cast<float>(top.r), static_cast<float>(top.g), static_cast<float>(top.b)};
    if (d[3] == 255) {
        for (int k = 0; k < 3; ++k) d[k] = Channel(static_cast<float>(d[k]) + (rgb[k] - static_cast<float>(d[k])) * a);
        return;
    }
    const float below = static_cast<float>(d[3]) / 255.0f * (1.0f - a);
    const float total = a + below;
    if (total <= 0.0f) return;
    for (int k = 0; k < 3; ++k) d[k] = Channel((rgb[k] * a + static_cast<float>(d[k]) * below) / total);
    d[3] = Channel(total * 255.0f);
}

struct Fixed {
    int64_t x, y;
};

inline bool ToFixed(Vector2 p, Fixed& out) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    out.x = std::llround(std::clamp(p.x, -kFar, kFar) * static_cast<float>(kSub));
    out.y = std::llround(std::clamp(p.y, -kFar, kFar) * static_cast<float>(kSub));
    return true;
}

// Which side of a -> b point p lies on, times twice the triangle's area.
inline int64_t EdgeValue(Fixed a, Fixed b, int64_t px, int64_t py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// A pixel centre exactly on an edge goes to one of the two triangles that share
// the edge: they run it in opposite directions, and only one direction owns it.
inline int64_t OwnerBias(Fixed a, Fixed b) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    return (dy > 0 || (dy == 0 && dx < 0)) ? 1 : 0;
}

// Narrows [lo, hi] to the steps x at which value + step * x >= need. The bound
// is estimated in floating point and then made exact.
inline void Span(int64_t value, int64_t step, double inverseStep, int64_t need, int64_t& lo, int64_t& hi) {
    if (lo > hi) return;
    if (step == 0) {
        if (value < need) hi = lo - 1;
        return;
    }
    const auto meets = [&](int64_t x) { return value + step * x >= need; };
    const double estimate = static_cast<double>(need - value) * inverseStep;
    if (step > 0) {
        int64_t x = static_cast<int64_t>(std::clamp(std::ceil(estimate), static_cast<double>(lo), static_cast<double>(hi + 1)));
        while (x > lo && meets(x - 1)) --x;
        while (x <= hi && !meets(x)) ++x;
        lo = x;
    } else {
        int64_t x = static_cast<int64_t>(std::clamp(std::floor(estimate), static_cast<double>(lo - 1), static_cast<double>(hi)));
        while (x < hi && meets(x + 1)) ++x;
        while (x >= lo && !meets(x)) --x;
        hi = x;
    }
}

// The x range (pixel centres) where base + slope * x lies within [lo, hi].
inline void Narrow(float base, float slope, float lo, float hi, float& x0, float& x1) {
    if (std::fabs(slope) < 1e-6f) {
        if (base < lo || base > hi) x1 = x0 - 1;
        return;
    }
    float a = (lo - base) / slope, b = (hi - base) / slope;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, a);
    x1 = std::min(x1, b);
}

struct Bounds {
    int x0, y0, x1, y1;  // inclusive; x0 > x1 when empty
};

// Calls plot(index, color) for every pixel of a width x height grid inside
// `clip` whose centre the triangle covers, with the corners' colours
// interpolated; returns the pixels it may have reached. A pixel comes out the
// same whatever the clip, as long as the clip holds it.
template <typename Plot>
Bounds FillTriangle(const Vector2* corners, const SDL_Color* colors, int width, int height, const Bounds& clip, Plot&& plot) {
    Fixed p[3];
    SDL_Color c[3];
    for (int k = 0; k < 3; ++k) {
        if (!ToFixed(corners[k], p[k])) return {0, 0, -1, -1};
        c[k] = colors[k];
    }
    int64_t area = EdgeValue(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return {0, 0, -1, -1};
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(c[1], c[2]);
        area = -area;
    }
    const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const double sub = static_cast<double>(kSub);
    const int x0 = std::max({0, clip.x0, static_cast<int>(std::ceil(static_cast<double>(minX) / sub - 0.5))});
    const int x1 = std::min({width - 1, clip.x1, static_cast<int>(std::floor(static_cast<double>(maxX) / sub - 0.5))});
    const int y0 = std::max({0, clip.y0, static_cast<int>(std::ceil(static_cast<double>(minY) / sub - 0.5))});
    const int y1 = std::min({height - 1, clip.y1, static_cast<int>(std::floor(static_cast<double>(maxY) / sub - 0.5))});
    if (x0 > x1 || y0 > y1) return {0, 0, -1, -1};

    // Edge k is the one facing corner k; its value is corner k's weight times `area`.
    const Fixed from[3] = {p[1], p[2], p[0]}, to[3] = {p[2], p[0], p[1]};
    int64_t row[3], stepX[3], stepY[3], need[3];
    double inverseStepX[3];
    const int64_t cx = static_cast<int64_t>(x0) * kSub + kSub / 2, cy = static_cast<int64_t>(y0) * kSub + kSub / 2;
    for (int k = 0; k < 3; ++k) {
        row[k] = EdgeValue(from[k], to[k], cx, cy);
        stepX[k] = -(to[k].y - from[k].y) * kSub;
        stepY[k] = (to[k].x - from[k].x) * kSub;
        need[k] = 1 - OwnerBias(from[k], to[k]);
        inverseStepX[k] = stepX[k] != 0 ? 1.0 / static_cast<double>(stepX[k]) : 0.0;
    }
    const bool uniform = SameColor(c[0], c[1]) && SameColor(c[1], c[2]);
    const float inv = 1.0f / static_cast<float>(area);
    for (int y = y0; y <= y1; ++y, row[0] += stepY[0], row[1] += stepY[1], row[2] += stepY[2]) {
        int64_t lo = 0, hi = x1 - x0;
        for (int k = 0; k < 3; ++k) Span(row[k], stepX[k], inverseStepX[k], need[k], lo, hi);
        if (lo > hi) continue;
        const int rowStart = y * width + x0;
        if (uniform) {
            for (int64_t x = lo; x <= hi; ++x) plot(rowStart + static_cast<int>(x), c[0]);
            continue;
        }
        int64_t e0 = row[0] + stepX[0] * lo, e1 = row[1] + stepX[1] * lo;
        for (int64_t x = lo; x <= hi; ++x, e0 += stepX[0], e1 += stepX[1]) {
            const float w0 = static_cast<float>(e0) * inv, w1 = static_cast<float>(e1) * inv;
            const float w2 = 1.0f - w0 - w1;
            plot(rowStart + static_cast<int>(x),
                 SDL_Color{Channel(w0 * c[0].r + w1 * c[1].r + w2 * c[2].r), Channel(w0 * c[0].g + w1 * c[1].g + w2 * c[2].g),
                           Channel(w0 * c[0].b + w1 * c[1].b + w2 * c[2].b), Channel(w0 * c[0].a + w1 * c[1].a + w2 * c[2].a)});
        }
    }
    return {x0, y0, x1, y1};
}

template <typename Plot>
Bounds FillTriangle(const Vector2* corners, const SDL_Color* colors, int width, int height, Plot&& plot) {
    return FillTriangle(corners, colors, width, height, Bounds{0, 0, width - 1, height - 1}, std::forward<Plot>(plot));
}

// One pixel near an edge: how far its centre lies inside (negative: outside),
// where along the edge it lies (0 at a, `length` at b) and the pixel across the
// edge from it (-1 off the grid).
struct EdgePixel {
    int index, across;
    float inside, along;
};

// Calls visit(EdgePixel) for every pixel centre inside `clip` within half a
// pixel of the edge a -> b, along it and half a pixel beyond its ends; `out` is
// the outward unit normal. Returns the pixels it reached.
template <typename Visit>
Bounds WalkEdge(Vector2 a, Vector2 b, Vector2 out, int width, int height, const Bounds& clip, Visit&& visit) {
    const Vector2 along = b - a;
    const float length = along.magnitude();
    Bounds reached{width, height, -1, -1};
    if (!(length > 1e-4f) || !std::isfinite(length)) return reached;
    const Vector2 dir = along / length;
    const int y0 = std::max({0, clip.y0, static_cast<int>(std::floor(std::min(a.y, b.y) - 1.0f))});
    const int y1 = std::min({height - 1, clip.y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + 1.0f))});
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - a.y;
        float lo = -1e9f, hi = 1e9f;
        Narrow(cy * out.y - a.x * out.x, out.x, -0.5f, 0.5f, lo, hi);
        Narrow(cy * dir.y - a.x * dir.x, dir.x, -0.5f, length + 0.5f, lo, hi);
        const int x0 = std::max({0, clip.x0, static_cast<int>(std::ceil(lo - 0.5f))});
        const int x1 = std::min({width - 1, clip.x1, static_cast<int>(std::floor(hi - 0.5f))});
        if (x0 > x1) continue;
        reached = {std::min(reached.x0, x0), std::min(reached.y0, y), std::max(reached.x1, x1), std::max(reached.y1, y)};
        for (int x = x0; x <= x1; ++x) {
            const float vx = static_cast<float>(x) + 0.5f - a.x;
            const float ax = static_cast<float>(x) + 0.5f + out.x, ay = static_cast<float>(y) + 0.5f + out.y;
            const bool onGrid = ax >= 0.0f && ay >= 0.0f && ax < static_cast<float>(width) && ay < static_cast<float>(height);
            visit(EdgePixel{y * width + x, onGrid ? static_cast<int>(ay) * width + static_cast<int>(ax) : -1,
                            -(vx * out.x + cy * out.y), vx * dir.x + cy * dir.y});
        }
    }
    return reached;
}

template <typename Visit>
Bounds WalkEdge(Vector2 a, Vector2 b, Vector2 out, int width, int height, Visit&& visit) {
    return WalkEdge(a, b, out, width, height, Bounds{0, 0, width - 1, height - 1}, std::forward<Visit>(visit));
}

// The outward unit normal of edge a -> b of a shape whose inside holds `inner`.
inline Vector2 OutwardNormal(Vector2 a, Vector2 b, Vector2 inner) {
    const Vector2 d = b - a;
    const float len = d.magnitude();
    if (!(len > 0.0f)) return {0, 0};
    Vector2 out{-d.y / len, d.x / len};
    if (out.x * (inner.x - a.x) + out.y * (inner.y - a.y) > 0) out = out * -1.0f;
    return out;
}

// The share of a pixel beyond an end of an edge `length` long that the end covers.
inline float EndCover(const EdgePixel& p, float length) {
    const float beyond = p.along < 0.0f ? -p.along : p.along - length;
    const float outside = -p.inside;
    return 0.5f - std::sqrt(beyond * beyond + outside * outside);
}

}  // namespace lc::coverage
