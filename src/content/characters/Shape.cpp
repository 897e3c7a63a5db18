/*
 * Builds two-dimensional shapes as functions that return a signed distance: negative inside, zero
 * on the outline, positive outside. Each shape pairs that function with a box, which the
 * rasteriser uses to choose the pixels it visits. Primitives compute the distance directly, while
 * operators and transforms wrap copies of their operands in a new function and derive a new box.
 * Some results only estimate the distance away from the outline, so callers should rely on the
 * sign and on values near zero more than on large ones.
 */
#include "content/characters/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lc::characters {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kUnbounded = 1e6f;

float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Length(Vector2 a) { return std::sqrt(Dot(a, a)); }

// Turns counterclockwise for positive degrees, with y pointing up.
Vector2 Turn(Vector2 v, float degrees) {
    const float a = degrees * kPi / 180.0f, c = std::cos(a), s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Box BoxOf(const std::vector<Vector2>& points, float grow) {
    // Starts inside out so that the first point sets all four sides; with no points it stays
    // inside out.
    Box b{kUnbounded, kUnbounded, -kUnbounded, -kUnbounded};
    for (Vector2 p : points) b = {std::min(b.x0, p.x), std::min(b.y0, p.y), std::max(b.x1, p.x), std::max(b.y1, p.y)};
    return b.Grown(grow);
}

}  // namespace

Box Box::Union(const Box& o) const {
    // An empty box is skipped, since its coordinates would otherwise pull the result towards a
    // place where nothing is drawn.
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that do not meet give a result with a low side above its high side; there is no clamping
// here.
Box Box::Intersect(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

// The function is held through a shared pointer to const, so copying a shape into another shape's
// lambda or into a picture layer does not copy the whole tree beneath it.
Shape::Shape(Distance distance, Box box)
    : distance_(std::make_shared<const Distance>(std::move(distance))), box_(box) {}

Shape Circle(Vector2 c, float r) {
    return Shape([c, r](Vector2 p) { return Length(p - c) - r; }, Box{c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Ellipse(Vector2 c, Vector2 radii) {
    if (std::fabs(radii.x - radii.y) < 1e-4f) return Circle(c, radii.x);
    // A close estimate that stays exact on the outline, which is what the edge needs.
    return Shape(
        [c, radii](Vector2 p) {
            const Vector2 q = p - c;
            const float k0 = Length({q.x / radii.x, q.y / radii.y});
            const float k1 = Length({q.x / (radii.x * radii.x), q.y / (radii.y * radii.y)});
            // With radii 0.2 and 0.1, the point (0.3, 0) gives k0 = 1.5 and k1 = 7.5, hence 1.5 *
            // 0.5 / 7.5 = 0.1. At the centre both terms are 0, so the smaller radius is returned
            // as the depth instead of dividing.
            return k1 > 1e-6f ? k0 * (k0 - 1.0f) / k1 : -std::min(radii.x, radii.y);
        },
        Box{c.x - radii.x, c.y - radii.y, c.x + radii.x, c.y + radii.y});
}

Shape RoundRect(Vector2 c, Vector2 half, float radius) {
    // A radius above either half side would turn the straight edges inside out. Passing 0 gives
    // sharp corners.
    radius = std::min({radius, half.x, half.y});
    return Shape(
        [c, half, radius](Vector2 p) {
            const float qx = std::fabs(p.x - c.x) - half.x + radius, qy = std::fabs(p.y - c.y) - half.y + radius;
            // The first term counts outside the inner rectangle, near the corners as a true
            // diagonal; the second is the negative depth within it. Subtracting the radius then
            // rounds the result.
            return Length({std::max(qx, 0.0f), std::max(qy, 0.0f)}) + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        Box{c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y});
}

Shape Capsule(Vector2 a, Vector2 b, float r) {
    return Shape(
        [a, b, r](Vector2 p) {
            const Vector2 pa = p - a, ba = b - a;
            const float len2 = Dot(ba, ba);
            // Position of the nearest point along the segment, held between its ends to form the
            // round caps. If both ends coincide it is 0 and the capsule becomes a circle.
            const float h = len2 > 0.0f ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
            return Length(pa - ba * h) - r;
        },
        BoxOf({a, b}, r));
}

Shape Taper(Vector2 a, Vector2 b, float ra, float rb) {
    const float h = Dot(b - a, b - a);
    const float gap = ra - rb;
    // `h` is the squared distance between the centres. If it does not exceed the squared
    // difference of the radii, one circle contains the other and no straight sides exist;
    // returning the larger circle also keeps the root further down above zero.
    if (h <= gap * gap + 1e-6f) return ra >= rb ? Circle(a, ra) : Circle(b, rb);
    return Shape(
        [a, b, ra, rb, h, gap](Vector2 p) {
            const Vector2 pb = b - a, pp = p - a;
            // Moves the point into a frame where `a` is the origin and `b` is (0, 1); folding x to
            // its absolute value lets one side stand for both.
            Vector2 q{Dot(pp, {pb.y, -pb.x}) / h, Dot(pp, pb) / h};
            q.x = std::fabs(q.x);
            const Vector2 c{std::sqrt(h - gap * gap), gap};
            // `k` is the position along the slanted side: below 0 the cap at `a` is nearest,
            // beyond `c.x` the cap at `b`, and in between the side itself, whose normal is `c`.
            const float k = c.x * q.y - c.y * q.x;
            const float m = Dot(c, q), n = Dot(q, q);
            if (k < 0.0f) return std::sqrt(h * n) - ra;
            if (k > c.x) return std::sqrt(h * (n + 1.0f - 2.0f * q.y)) - rb;
            return m - ra;
        },
        BoxOf({a}, ra).Union(BoxOf({b}, rb)));
}

Shape Polygon(std::vector<Vector2> v) {
    const Box box = BoxOf(v, 0.0f);
    return Shape(
        [v = std::move(v)](Vector2 p) {
            const size_t n = v.size();
            // Fewer than three corners enclose nothing, so every point counts as far outside.
            if (n < 3) return kUnbounded;
            float d = Dot(p - v[0], p - v[0]);
            float s = 1.0f;
            for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
                const Vector2 e = v[j] - v[i], w = p - v[i];
                const float t = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
                const Vector2 bb = w - e * t;
                // Squared distances are compared, and a single root is taken after the loop.
                d = std::min(d, Dot(bb, bb));
                // Each edge that crosses the horizontal line through the point on one side of it
                // flips the sign, so an odd number of crossings means inside. The corners may
                // therefore run in either direction.
                const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
                if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
            }
            return s * std::sqrt(d);
        },
        box);
}

// `t` is half the stroke's thickness, and both ends are round. The box is that of the full ring,
// however short the arc.
Shape Arc(Vector2 c, float r, float a0, float a1, float t) {
    if (a1 < a0) std::swap(a0, a1);
    const float span = a1 - a0;
    const Vector2 e0 = c + Turn({r, 0}, a0), e1 = c + Turn({r, 0}, a1);
    return Shape(
        [c, r, a0, span, t, e0, e1](Vector2 p) {
            const Vector2 q = p - c;
            float rel = std::atan2(q.y, q.x) * 180.0f / kPi - a0;
            // Brings the angle past the start into 0 to 360, also for negative input. With a0 =
            // -60, a point at -70 degrees gives -10 and then 350, which lies beyond a span of 240
            // and so is measured to the ends.
            rel = std::fmod(std::fmod(rel, 360.0f) + 360.0f, 360.0f);
            if (rel <= span) return std::fabs(Length(q) - r) - t;
            return std::min(Length(p - e0), Length(p - e1)) - t;
        },
        Box{c.x - r, c.y - r, c.x + r, c.y + r}.Grown(t));
}

Shape Star(Vector2 c, int points, float outer, float inner, float round, float rotation) {
    std::vector<Vector2> v;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, 180 / points degrees apart, with the first tip at
        // `rotation`. Radii are reduced by `round` because Grow adds it back: the tips return to
        // `outer`, while the notches end slightly beyond `inner`.
        const float radius = (i % 2 == 0 ? outer : inner) - round;
        v.push_back(c + Turn({radius, 0}, rotation + 180.0f * static_cast<float>(i) / static_cast<float>(points)));
    }
    return round > 0.0f ? Grow(Polygon(std::move(v)), round) : Polygon(std::move(v));
}

Shape Lens(Vector2 a, Vector2 b, float width) {
    const Vector2 m = (a + b) * 0.5f, along = b - a;
    const float half = Length(along) * 0.5f, h = width * 0.5f;
    // Without length or width the divisions below would fail, so a circle of half the width stands
    // in.
    if (half <= 0.0f || h <= 0.0f) return Circle(m, h);
    const Vector2 n = Vector2{-along.y, along.x} / (half * 2.0f);
    // Radius of the circle through both tips that bulges by `h` in the middle. A lens 0.8 long and
    // 0.4 wide gives (0.16 + 0.04) / 0.4 = 0.5, with the two centres 0.3 to either side of the
    // middle.
    const float radius = (half * half + h * h) / (2.0f * h);
    const Shape lens = Circle(m + n * (radius - h), radius) & Circle(m - n * (radius - h), radius);
    return Shape([lens](Vector2 p) { return lens(p); }, BoxOf({a, b, m + n * h, m - n * h}, 0.0f));
}

// Unlike in Star, the corners are not pulled in first, so a rounded triangle reaches `round`
// beyond the lines between the given points.
Shape Triangle(Vector2 a, Vector2 b, Vector2 c, float round) {
    const Shape core = Polygon({a, b, c});
    return round > 0.0f ? Grow(core, round) : core;
}

Shape operator|(const Shape& a, const Shape& b) {
    return Shape([a, b](Vector2 p) { return std::min(a(p), b(p)); }, a.box().Union(b.box()));
}

Shape operator&(const Shape& a, const Shape& b) {
    return Shape([a, b](Vector2 p) { return std::max(a(p), b(p)); }, a.box().Intersect(b.box()));
}

Shape operator-(const Shape& a, const Shape& b) {
    // Negating `b` swaps its inside and outside. Cutting cannot add area, so the box of `a` is
    // enough.
    return Shape([a, b](Vector2 p) { return std::max(a(p), -b(p)); }, a.box());
}

// A union whose seam is filled in smoothly; `k` is the difference in distance over which the two
// mix and must be above 0. The fill is deepest where both distances are equal, at k / 4, which is
// why the box grows by that much: 0.0375 for k = 0.15.
Shape Blend(const Shape& a, const Shape& b, float k) {
    return Shape(
        [a, b, k](Vector2 p) {
            const float da = a(p), db = b(p);
            const float h = std::clamp(0.5f + 0.5f * (db - da) / k, 0.0f, 1.0f);
            return db + (da - db) * h - k * h * (1.0f - h);
        },
        a.box().Union(b.box()).Grown(k * 0.25f));
}

// A negative `d` shrinks the shape, but the box then keeps its size, which is merely looser than
// needed.
Shape Grow(const Shape& a, float d) {
    return Shape([a, d](Vector2 p) { return a(p) - d; }, a.box().Grown(std::max(d, 0.0f)));
}

Shape Moved(const Shape& a, Vector2 o) {
    return Shape([a, o](Vector2 p) { return a(p - o); }, a.box().Moved(o));
}

Shape Rotated(const Shape& a, Vector2 pivot, float degrees) {
    const Box& b = a.box();
    std::vector<Vector2> corners;
    for (Vector2 k : {Vector2{b.x0, b.y0}, Vector2{b.x1, b.y0}, Vector2{b.x0, b.y1}, Vector2{b.x1, b.y1}})
        corners.push_back(pivot + Turn(k - pivot, degrees));
    // The point is turned back by the opposite angle and looked up in the unturned shape. The box
    // surrounds the four turned corners, so it can be looser than the shape.
    return Shape([a, pivot, degrees](Vector2 p) { return a(pivot + Turn(p - pivot, -degrees)); }, BoxOf(corners, 0.0f));
}

Shape Scaled(const Shape& a, Vector2 pivot, Vector2 s) {
    const Box& b = a.box();
    const Vector2 lo = pivot + Vector2{(b.x0 - pivot.x) * s.x, (b.y0 - pivot.y) * s.y};
    const Vector2 hi = pivot + Vector2{(b.x1 - pivot.x) * s.x, (b.y1 - pivot.y) * s.y};
    // Stretching by different factors distorts distances. Multiplying by the smaller factor keeps
    // them from being overstated: with factors 2 and 0.5 all are halved. Both factors must be
    // nonzero; a negative one mirrors the shape, and BoxOf puts the swapped corners back in order.
    const float least = std::min(std::fabs(s.x), std::fabs(s.y));
    return Shape(
        [a, pivot, s, least](Vector2 p) {
            return a(pivot + Vector2{(p.x - pivot.x) / s.x, (p.y - pivot.y) / s.y}) * least;
        },
        BoxOf({lo, hi}, 0.0f));
}

Shape Flipped(const Shape& a) {
    const Box& b = a.box();
    // Mirroring at x = 0 swaps the left and right sides, so the new x0 is -x1.
    return Shape([a](Vector2 p) { return a({-p.x, p.y}); }, Box{-b.x1, b.y0, -b.x0, b.y1});
}

// The axis is x = 0 of the character's frame and not the shape's own middle, so a shape drawn on
// one side appears on both.
Shape Mirrored(const Shape& a) { return a | Flipped(a); }

}  // namespace lc::characters
