#pragma once
// A 2D affine map (rotation, scale, translation) from a widget's own space to
// canvas units: x' = a*x + c*y + tx, y' = b*x + d*y + ty.

#include <cmath>

#include "platform/math.h"
#include "platform/ui/rect.h"

namespace lc {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2 Translate(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    // Rotation by `degrees` counter-clockwise, then scale, as a Transform applies them.
    static Affine2 RotateScale(float degrees, Vector2 s) {
        if (degrees == 0.0f && !std::signbit(degrees)) return {s.x, 0.0f * s.x, -0.0f * s.y, s.y};  // cos 0, sin 0
        const float r = degrees * Mathf::Deg2Rad;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, 0, 0};
    }
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    bool Invertible() const { return std::fabs(a * d - b * c) > 1e-12f; }
    // The inverse map; only meaningful when Invertible().
    Affine2 Inverse() const {
        const float det = a * d - b * c;
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    // Bounding box of a rectangle's four mapped corners.
    Rect Bounds(const Rect& r) const {
        const Vector2 p[4] = {Apply(r.min()), Apply({r.xMax(), r.y}), Apply(r.max()), Apply({r.x, r.yMax()})};
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (const Vector2& q : p) {
            x0 = std::fmin(x0, q.x); x1 = std::fmax(x1, q.x);
            y0 = std::fmin(y0, q.y); y1 = std::fmax(y1, q.y);
        }
        return Rect::MinMax(x0, y0, x1, y1);
    }
};

}  // namespace lc
