#include "platform/sdl/coverage_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace lc {
namespace {

// Corners are placed to 1/256 pixel; far-off corners are held this many pixels out.
constexpr int64_t kSub = 256;
constexpr float kFar = 1.0e6f;

struct Fixed {
    int64_t x, y;
};

bool ToFixed(Vector2 p, Fixed& out) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
    out.x = std::llround(std::clamp(p.x, -kFar, kFar) * static_cast<float>(kSub));
    out.y = std::llround(std::clamp(p.y, -kFar, kFar) * static_cast<float>(kSub));
    return true;
}

// Which side of a -> b point p lies on, times twice the triangle's area.
int64_t EdgeValue(Fixed a, Fixed b, int64_t px, int64_t py) { return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x); }

// A pixel centre exactly on an edge goes to one of the two triangles that share
// the edge: they run it in opposite directions, and only one direction owns it.
int64_t OwnerBias(Fixed a, Fixed b) {
    const int64_t dx = b.x - a.x, dy = b.y - a.y;
    return (dy > 0 || (dy == 0 && dx < 0)) ? 1 : 0;
}

uint8_t Channel(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f); }

// A share of a pixel, 0..1, in 255ths.
uint8_t Share(float coverage) { return Channel(coverage * 255.0f); }

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
    return {Channel(a.r + (b.r - a.r) * t), Channel(a.g + (b.g - a.g) * t), Channel(a.b + (b.b - a.b) * t),
            Channel(a.a + (b.a - a.a) * t)};
}

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The x range (pixel centres) where base + slope * x lies within [lo, hi].
void Narrow(float base, float slope, float lo, float hi, float& x0, float& x1) {
    if (std::fabs(slope) < 1e-6f) {
        if (base < lo || base > hi) x1 = x0 - 1;
        return;
    }
    float a = (lo - base) / slope, b = (hi - base) / slope;
    if (a > b) std::swap(a, b);
    x0 = std::max(x0, a);
    x1 = std::min(x1, b);
}

}  // namespace

void ShapeScratch::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_), Pixel{});
    touched_.clear();
}

void CoverageCanvas::Resize(int width, int height, SDL_Color ground) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rgba_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    ground_ = ground;
    Fill({0, 0, width_, height_});
    drawn_ = {0, 0, 0, 0};
}

void CoverageCanvas::SetGround(SDL_Color ground) {
    if (SameColor(ground, ground_)) return;
    ground_ = ground;
    Fill({0, 0, width_, height_});
    drawn_ = {0, 0, 0, 0};
}

void CoverageCanvas::DrawShape(const ShapeGeometry& shape, ShapeScratch& scratch) {
    if (width_ == 0 || height_ == 0 || scratch.width() != width_ || scratch.height() != height_) return;
    scratch_ = &scratch;
    for (size_t t = 0; t + 2 < shape.triangles.size(); t += 3) FillTriangle(shape, &shape.triangles[t]);
    for (const OutlineEdge& e : shape.outline) SmoothEdge(shape, e);
    Composite();
    scratch_ = nullptr;
}

void CoverageCanvas::Reach(int x0, int y0, int x1, int y1) {
    reachX0_ = std::min(reachX0_, x0);
    reachY0_ = std::min(reachY0_, y0);
    reachX1_ = std::max(reachX1_, x1);
    reachY1_ = std::max(reachY1_, y1);
}

namespace {

// Narrows [lo, hi] to the steps x at which value + step * x >= need. The bound
// is estimated in floating point (a division per row and edge in integers
// costs more than the pixels of a small triangle) and then made exact.
void Span(int64_t value, int64_t step, double inverseStep, int64_t need, int64_t& lo, int64_t& hi) {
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

}  // namespace

void CoverageCanvas::FillTriangle(const ShapeGeometry& shape, const int* corners) {
    Fixed p[3];
    SDL_Color c[3];
    for (int k = 0; k < 3; ++k) {
        const size_t v = static_cast<size_t>(corners[k]);
        if (!ToFixed(shape.pixels[v], p[k])) return;
        c[k] = shape.colors[v];
    }
    int64_t area = EdgeValue(p[0], p[1], p[2].x, p[2].y);
    if (area == 0) return;
    if (area < 0) {
        std::swap(p[1], p[2]);
        std::swap(c[1], c[2]);
        area = -area;
    }
    const int64_t minX = std::min({p[0].x, p[1].x, p[2].x}), maxX = std::max({p[0].x, p[1].x, p[2].x});
    const int64_t minY = std::min({p[0].y, p[1].y, p[2].y}), maxY = std::max({p[0].y, p[1].y, p[2].y});
    const double sub = static_cast<double>(kSub);
    const int x0 = std::max(0, static_cast<int>(std::ceil(static_cast<double>(minX) / sub - 0.5)));
    const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(static_cast<double>(maxX) / sub - 0.5)));
    const int y0 = std::max(0, static_cast<int>(std::ceil(static_cast<double>(minY) / sub - 0.5)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::floor(static_cast<double>(maxY) / sub - 0.5)));
    if (x0 > x1 || y0 > y1) return;
    Reach(x0, y0, x1, y1);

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
    Pixel* pixels = scratch_->pixels_.data();
    for (int y = y0; y <= y1; ++y, row[0] += stepY[0], row[1] += stepY[1], row[2] += stepY[2]) {
        int64_t lo = 0, hi = x1 - x0;
        for (int k = 0; k < 3; ++k) Span(row[k], stepX[k], inverseStepX[k], need[k], lo, hi);
        if (lo > hi) continue;
        const int rowStart = y * width_;
        int64_t e0 = row[0] + stepX[0] * lo, e1 = row[1] + stepX[1] * lo;
        for (int x = x0 + static_cast<int>(lo); x <= x0 + static_cast<int>(hi); ++x, e0 += stepX[0], e1 += stepX[1]) {
            SDL_Color color = c[0];
            if (!uniform) {
                const float w0 = static_cast<float>(e0) * inv, w1 = static_cast<float>(e1) * inv;
                const float w2 = 1.0f - w0 - w1;
                color = {Channel(w0 * c[0].r + w1 * c[1].r + w2 * c[2].r), Channel(w0 * c[0].g + w1 * c[1].g + w2 * c[2].g),
                         Channel(w0 * c[0].b + w1 * c[1].b + w2 * c[2].b), Channel(w0 * c[0].a + w1 * c[1].a + w2 * c[2].a)};
            }
            const int index = rowStart + x;
            Pixel& px = pixels[index];
            if (px.hits == 0 && px.cover == 0) scratch_->touched_.push_back(index);
            px.cover = 255;
            px.color = color;
            if (px.hits < 255) ++px.hits;
        }
    }
}

void CoverageCanvas::Cover(int index, float coverage, SDL_Color color) {
    Pixel& px = scratch_->pixels_[static_cast<size_t>(index)];
    const uint8_t share = Share(coverage);
    if (share <= px.cover) return;
    if (px.cover == 0 && px.hits == 0) scratch_->touched_.push_back(index);
    px.cover = share;
    px.color = color;
}

// A straight edge covers a pixel whose centre lies d pixels inside it by about
// 0.5 + d; pixels beyond an end of the edge, by their distance from the end.
void CoverageCanvas::SmoothEdge(const ShapeGeometry& shape, const OutlineEdge& edge) {
    const Vector2 pa = shape.pixels[static_cast<size_t>(edge.a)], pb = shape.pixels[static_cast<size_t>(edge.b)];
    const Vector2 along = pb - pa;
    const float length = along.magnitude();
    if (!(length > 1e-4f) || !std::isfinite(length)) return;
    const Vector2 dir = along / length;
    Vector2 out{-dir.y, dir.x};
    const Vector2 toInner = shape.pixels[static_cast<size_t>(edge.inner)] - pa;
    if (out.x * toInner.x + out.y * toInner.y > 0) out = out * -1.0f;
    const SDL_Color ca = shape.colors[static_cast<size_t>(edge.a)], cb = shape.colors[static_cast<size_t>(edge.b)];

    const int y0 = std::max(0, static_cast<int>(std::floor(std::min(pa.y, pb.y) - 1.0f)));
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(std::max(pa.y, pb.y) + 1.0f)));
    for (int y = y0; y <= y1; ++y) {
        const float cy = static_cast<float>(y) + 0.5f - pa.y;
        // Pixel centres x + 0.5 near the edge: within the band across it and along its length.
        float lo = -1e9f, hi = 1e9f;
        Narrow(cy * out.y - pa.x * out.x, out.x, -0.5f, 0.5f, lo, hi);
        Narrow(cy * dir.y - pa.x * dir.x, dir.x, -0.5f, length + 0.5f, lo, hi);
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int x1 = std::min(width_ - 1, static_cast<int>(std::floor(hi - 0.5f)));
        if (x0 <= x1) Reach(x0, y, x1, y);
        for (int x = x0; x <= x1; ++x) {
            const float vx = static_cast<float>(x) + 0.5f - pa.x;
            const float inside = -(vx * out.x + cy * out.y);
            const float t = vx * dir.x + cy * dir.y;
            const int index = y * width_ + x;
            const uint32_t hits = scratch_->pixels_[static_cast<size_t>(index)].hits;
            if (t >= 0.0f && t <= length) {
                if (inside > 0.0f) {
                    // Only where the shape really ends here: not where another part
                    // of it covers the pixel too or goes on across the edge.
                    uint8_t& cover = scratch_->pixels_[static_cast<size_t>(index)].cover;
                    if (hits == 1 && !CoveredAt(static_cast<float>(x) + 0.5f + out.x, static_cast<float>(y) + 0.5f + out.y))
                        cover = std::min(cover, Share(0.5f + inside));
                } else if (hits == 0) {
                    Cover(index, 0.5f + inside, Mix(ca, cb, t / length));
                }
            } else if (inside <= 0.0f && hits == 0) {
                const bool nearA = t < 0.0f;
                const float dx = vx - (nearA ? 0.0f : along.x), dy = cy - (nearA ? 0.0f : along.y);
                Cover(index, 0.5f - std::sqrt(dx * dx + dy * dy), nearA ? ca : cb);
            }
        }
    }
}

bool CoverageCanvas::CoveredAt(float x, float y) const {
    if (!(x >= 0.0f && y >= 0.0f && x < static_cast<float>(width_) && y < static_cast<float>(height_))) return false;
    return scratch_->pixels_[static_cast<size_t>(static_cast<int>(y) * width_ + static_cast<int>(x))].hits > 0;
}

void CoverageCanvas::Composite() {
    for (int index : scratch_->touched_) {
        Pixel& px = scratch_->pixels_[static_cast<size_t>(index)];
        const uint8_t cover = px.cover;
        const SDL_Color c = px.color;
        px = Pixel{};
        uint8_t* d = &rgba_[static_cast<size_t>(index) * 4];
        if (cover == 255 && c.a == 255) {
            d[0] = c.r;
            d[1] = c.g;
            d[2] = c.b;
            d[3] = 255;
            continue;
        }
        const float a = static_cast<float>(cover) * static_cast<float>(c.a) / (255.0f * 255.0f);
        if (a <= 0.0f) continue;
        const float rgb[3] = {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
        if (d[3] == 255) {
            for (int k = 0; k < 3; ++k) d[k] = Channel(static_cast<float>(d[k]) + (rgb[k] - static_cast<float>(d[k])) * a);
            continue;
        }
        const float below = static_cast<float>(d[3]) / 255.0f * (1.0f - a);
        const float total = a + below;
        for (int k = 0; k < 3; ++k) d[k] = Channel((rgb[k] * a + static_cast<float>(d[k]) * below) / total);
        d[3] = Channel(total * 255.0f);
    }
    scratch_->touched_.clear();
    if (reachX1_ < reachX0_ || reachY1_ < reachY0_) return;
    const SDL_Rect reach{reachX0_, reachY0_, reachX1_ - reachX0_ + 1, reachY1_ - reachY0_ + 1};
    if (drawn_.w == 0) {
        drawn_ = reach;
    } else {
        SDL_Rect both;
        SDL_UnionRect(&drawn_, &reach, &both);
        drawn_ = both;
    }
    reachX0_ = width_;
    reachY0_ = height_;
    reachX1_ = reachY1_ = -1;
}

void CoverageCanvas::Fill(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    uint32_t pattern = 0;
    const uint8_t bytes[4] = {ground_.r, ground_.g, ground_.b, ground_.a};
    std::memcpy(&pattern, bytes, 4);
    for (int y = area.y; y < area.y + area.h; ++y) {
        uint8_t* row = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(area.x)) * 4];
        if (pattern == 0) {
            std::memset(row, 0, static_cast<size_t>(area.w) * 4);
            continue;
        }
        for (int x = 0; x < area.w; ++x) std::memcpy(row + 4 * x, &pattern, 4);
    }
}

void CoverageCanvas::Clear() {
    Fill(drawn_);
    drawn_ = {0, 0, 0, 0};
}

}  // namespace lc
