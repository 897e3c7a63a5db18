#include "platform/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace lc {
namespace {

// Fraction of the smaller side that a ring's band takes, as the renderers draw it.
constexpr float kRingBand = 0.14f;

float Len(float x, float y) { return std::sqrt(x * x + y * y); }

float Ellipse(float px, float py, float rx, float ry) {
    if (std::fabs(rx - ry) < 1e-3f) return Len(px, py) - rx;
    const float k0 = Len(px / rx, py / ry);
    const float k1 = Len(px / (rx * rx), py / (ry * ry));
    return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(rx, ry);
}

float RoundBox(float px, float py, float hw, float hh, float r) {
    const float qx = std::fabs(px) - hw + r, qy = std::fabs(py) - hh + r;
    return Len(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// A five-pointed star with a point up, outer radius r.
float Star5(float px, float py, float r) {
    const float an = Mathf::PI / 5.0f, en = Mathf::PI / 2.6f;
    const float acx = std::cos(an), acy = std::sin(an), ecx = std::cos(en), ecy = std::sin(en);
    const float bn = std::fmod(std::atan2(px, py) + 2.0f * Mathf::PI, 2.0f * an) - an;
    const float l = Len(px, py);
    float qx = l * std::cos(bn) - r * acx, qy = l * std::fabs(std::sin(bn)) - r * acy;
    const float t = std::clamp(-(qx * ecx + qy * ecy), 0.0f, r * acy / ecy);
    qx += ecx * t;
    qy += ecy * t;
    return Len(qx, qy) * (qx < 0 ? -1.0f : 1.0f);
}

// A convex outline of `n` corners, the first straight up, turned by `turn`
// radians and scaled to fill the box.
float Polygon(float px, float py, float hw, float hh, int n, float turn) {
    constexpr int kMaxCorners = 8;
    float vx[kMaxCorners], vy[kMaxCorners];
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (int i = 0; i < n; ++i) {
        const float a = Mathf::PI * 0.5f + turn + 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(n);
        vx[i] = std::cos(a);
        vy[i] = std::sin(a);
        minX = std::min(minX, vx[i]);
        maxX = std::max(maxX, vx[i]);
        minY = std::min(minY, vy[i]);
        maxY = std::max(maxY, vy[i]);
    }
    const float scale = std::min(2.0f * hw / (maxX - minX), 2.0f * hh / (maxY - minY));
    const float cx = (minX + maxX) * 0.5f, cy = (minY + maxY) * 0.5f;
    float nearest = 1e9f;
    bool inside = true;
    for (int i = 0; i < n; ++i) {
        const int j = (i + 1) % n;
        const float ax = (vx[i] - cx) * scale, ay = (vy[i] - cy) * scale;
        const float ex = (vx[j] - vx[i]) * scale, ey = (vy[j] - vy[i]) * scale;
        const float wx = px - ax, wy = py - ay;
        const float t = std::clamp((wx * ex + wy * ey) / (ex * ex + ey * ey), 0.0f, 1.0f);
        nearest = std::min(nearest, Len(wx - ex * t, wy - ey * t));
        if (ex * wy - ey * wx < 0) inside = false;  // corners run anticlockwise
    }
    return inside ? -nearest : nearest;
}

}  // namespace

float ShapeOutlineDistance(Sprite::Shape shape, float cornerRadius, float px, float py, float hw, float hh) {
    const float m = std::min(hw, hh);
    switch (shape) {
        case Sprite::Shape::Circle: return Ellipse(px, py, hw, hh);
        case Sprite::Shape::Ring: {
            const float band = kRingBand * 2.0f * m;
            return std::fabs(Ellipse(px, py, hw - band * 0.5f, hh - band * 0.5f)) - band * 0.5f;
        }
        case Sprite::Shape::RoundedRect:
            return RoundBox(px, py, hw, hh, std::clamp(cornerRadius, 0.0f, 0.5f) * 2.0f * m);
        case Sprite::Shape::Star: return Star5(px, py, m);
        case Sprite::Shape::Rect:
        case Sprite::Shape::Image: return RoundBox(px, py, hw, hh, 0);
        case Sprite::Shape::Triangle: return Polygon(px, py, hw, hh, 3, 0.0f);
        case Sprite::Shape::Diamond: return Polygon(px, py, hw, hh, 4, 0.0f);
        case Sprite::Shape::Pentagon: return Polygon(px, py, hw, hh, 5, 0.0f);
        case Sprite::Shape::Hexagon: return Polygon(px, py, hw, hh, 6, 0.0f);
        case Sprite::Shape::Octagon: return Polygon(px, py, hw, hh, 8, Mathf::PI / 8.0f);
        case Sprite::Shape::Cross: {
            const float arm = m / 3.0f;
            return std::min(RoundBox(px, py, hw, arm, 0), RoundBox(px, py, arm, hh, 0));
        }
    }
    return 0;
}

}  // namespace lc
