#include "content/PixelCanvas.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lc {

PixelCanvas::PixelCanvas(int width, int height)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0.0f) {}

void PixelCanvas::Clear(Color top, Color bottom) {
    for (int y = 0; y < height_; ++y) {
        const Color row = Color::Lerp(top, bottom, height_ > 1 ? static_cast<float>(y) / static_cast<float>(height_ - 1) : 0.0f);
        for (int x = 0; x < width_; ++x) {
            float* p = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
            p[0] = row.r, p[1] = row.g, p[2] = row.b, p[3] = row.a;
        }
    }
}

void PixelCanvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0.0f) return;
    const float a = std::clamp(coverage, 0.0f, 1.0f) * c.a;
    float* p = &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    p[0] = p[0] * (1 - a) + c.r * a;
    p[1] = p[1] * (1 - a) + c.g * a;
    p[2] = p[2] * (1 - a) + c.b * a;
    p[3] = p[3] * (1 - a) + a;
}

// Signed distance (negative inside) at each pixel centre turns into coverage
// over a one-pixel band, which softens every edge.
template <typename Distance>
void PixelCanvas::FillShape(float x0, float y0, float x1, float y1, Color c, Distance signedDistance) {
    const int ix0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int iy0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int ix1 = std::min(width_ - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int iy1 = std::min(height_ - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x)
            Blend(x, y, c, 0.5f - signedDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f));
}

void PixelCanvas::FillRect(float x, float y, float w, float h, Color c, float radius) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const float hx = w * 0.5f - radius, hy = h * 0.5f - radius;
    FillShape(x, y, x + w, y + h, c, [=](float px, float py) {
        const float dx = std::max(std::fabs(px - cx) - hx, 0.0f), dy = std::max(std::fabs(py - cy) - hy, 0.0f);
        const float outside = std::sqrt(dx * dx + dy * dy);
        const float inside = std::min(std::max(std::fabs(px - cx) - hx, std::fabs(py - cy) - hy), 0.0f);
        return outside + inside - radius;
    });
}

void PixelCanvas::FillCircle(float cx, float cy, float r, Color c) {
    FillShape(cx - r, cy - r, cx + r, cy + r, c,
              [=](float px, float py) { return std::hypot(px - cx, py - cy) - r; });
}

void PixelCanvas::FillRing(float cx, float cy, float r, float thickness, Color c) {
    const float mid = r - thickness * 0.5f;
    FillShape(cx - r, cy - r, cx + r, cy + r, c,
              [=](float px, float py) { return std::fabs(std::hypot(px - cx, py - cy) - mid) - thickness * 0.5f; });
}

void PixelCanvas::FillQuad(const Vector2 (&q)[4], Color c) {
    float x0 = q[0].x, x1 = q[0].x, y0 = q[0].y, y1 = q[0].y;
    for (const Vector2& v : q) x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    const float turn = (q[1].x - q[0].x) * (q[2].y - q[0].y) - (q[1].y - q[0].y) * (q[2].x - q[0].x);
    const float side = turn >= 0.0f ? 1.0f : -1.0f;
    float lengths[4];  // of the edges, the same for every pixel
    for (int i = 0; i < 4; ++i) lengths[i] = std::hypot(q[(i + 1) % 4].x - q[i].x, q[(i + 1) % 4].y - q[i].y);
    FillShape(x0, y0, x1, y1, c, [&q, &lengths, side](float px, float py) {
        float d = -1e9f;
        for (int i = 0; i < 4; ++i) {
            const Vector2 a = q[i], b = q[(i + 1) % 4];
            const float ex = b.x - a.x, ey = b.y - a.y, len = lengths[i];
            if (len <= 0.0f) continue;
            // Distance outside the edge's half plane (positive outside).
            d = std::max(d, -side * (ex * (py - a.y) - ey * (px - a.x)) / len);
        }
        return d;
    });
}

SpritePtr PixelCanvas::ToSprite(const char* name) const {
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = Sprite::Shape::Image;
    sprite->name = name;
    sprite->width = width_;
    sprite->height = height_;
    sprite->size = {static_cast<float>(width_), static_cast<float>(height_)};
    sprite->rgba.resize(rgba_.size());
    // Rounds half away from zero as lround does (the value is never negative;
    // in double the half is added exactly), without a library call a channel.
    for (size_t i = 0; i < rgba_.size(); ++i)
        sprite->rgba[i] =
            static_cast<uint8_t>(static_cast<double>(std::clamp(rgba_[i], 0.0f, 1.0f) * 255.0f) + 0.5);
    return sprite;
}

}  // namespace lc
