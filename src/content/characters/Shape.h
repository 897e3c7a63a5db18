#pragma once
// Shapes for the characters' pictures, as signed distances (negative inside) in
// the character's own frame: x right, y up, the character's box from -1 to 1.
// Every shape knows a box it stays inside, so the rasteriser only visits the
// pixels a shape can touch.

#include <functional>
#include <memory>
#include <vector>

#include "platform/math.h"

namespace lc::characters {

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Box Grown(float d) const { return {x0 - d, y0 - d, x1 + d, y1 + d}; }
    Box Moved(Vector2 o) const { return {x0 + o.x, y0 + o.y, x1 + o.x, y1 + o.y}; }
    Box Union(const Box& o) const;
    Box Intersect(const Box& o) const;
};

class Shape {
public:
    using Distance = std::function<float(Vector2)>;
    Shape() = default;
    Shape(Distance distance, Box box);

    float operator()(Vector2 p) const { return (*distance_)(p); }
    const Box& box() const { return box_; }
    bool valid() const { return distance_ != nullptr; }

private:
    std::shared_ptr<const Distance> distance_;
    Box box_;
};

// Primitives.
Shape Circle(Vector2 c, float r);
Shape Ellipse(Vector2 c, Vector2 radii);
Shape RoundRect(Vector2 c, Vector2 half, float radius);
// A stroke from a to b of radius r (round ends).
Shape Capsule(Vector2 a, Vector2 b, float r);
// A round end of radius ra at a joined smoothly to one of radius rb at b: drops, horns, leaves.
Shape Taper(Vector2 a, Vector2 b, float ra, float rb);
// Any simple polygon, in either winding.
Shape Polygon(std::vector<Vector2> points);
// A stroke of half-width t along the circle of radius r from angle a0 to a1
// (degrees, anticlockwise from +x).
Shape Arc(Vector2 c, float r, float a0, float a1, float t);
// A star of `points` tips between radii inner and outer, tips rounded by `round`,
// the first tip at `rotation` degrees (90 is straight up).
Shape Star(Vector2 c, int points, float outer, float inner, float round, float rotation = 90.0f);
// A pointed oval between a and b (a leaf, a lemon), `width` across at the middle.
Shape Lens(Vector2 a, Vector2 b, float width);
// A three-cornered shape with rounded corners.
Shape Triangle(Vector2 a, Vector2 b, Vector2 c, float round = 0.0f);

// Combinations.
Shape operator|(const Shape& a, const Shape& b);   // union
Shape operator&(const Shape& a, const Shape& b);   // intersection
Shape operator-(const Shape& a, const Shape& b);   // a without b
Shape Blend(const Shape& a, const Shape& b, float k);  // union with a soft joint of size k
Shape Grow(const Shape& a, float d);
Shape Moved(const Shape& a, Vector2 offset);
Shape Rotated(const Shape& a, Vector2 pivot, float degrees);
Shape Scaled(const Shape& a, Vector2 pivot, Vector2 scale);
// The shape and its mirror image across x = 0.
Shape Mirrored(const Shape& a);
// The left-right mirror image alone.
Shape Flipped(const Shape& a);

}  // namespace lc::characters
