/*
 * Turns shapes and colours into stacks of flat layers on a Picture. Outlines are made by adding a
 * slightly grown copy in the line colour and then the shape itself on top, so the order of the Add
 * calls decides what stays visible. Lit parts add a shaded side and a shine over that fill, and
 * the small props are built from the same outlined part.
 */
#include "content/characters/Paint.h"

#include <algorithm>

namespace lc::characters {

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Caps each channel at 1 but has no lower bound, and leaves alpha as it is.
Color Times(Color c, float k) { return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), c.a}; }

Color WithAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

void Part(Picture& p, const Shape& s, Color fill, const Palette& pal, float line) {
    if (line > 0.0f) p.Add(Grow(s, line), pal.line);
    p.Add(s, fill);
}

void LitPart(Picture& p, const Shape& s, Color fill, const Palette& pal, float shadeShift) {
    p.Add(Grow(s, kLine), pal.line);
    p.Add(s, fill);
    // The shaded side: what the part would not cover moved up and to the left.
    p.Add(s - Moved(s, {-shadeShift * 0.7f, shadeShift}), Mix(fill, Times(fill, 0.62f), 0.55f));
    const Box& b = s.box();
    const float w = b.x1 - b.x0, h = b.y1 - b.y0;
    // Placed from the bounding box, 30% in from the left and 20% down from the top, so it scales
    // with the part.
    const Shape shine = Rotated(Ellipse({b.x0 + w * 0.30f, b.y1 - h * 0.20f}, {w * 0.11f, h * 0.055f}),
                                {b.x0 + w * 0.30f, b.y1 - h * 0.20f}, 35.0f);
    // The clip keeps the shine at least an outline's width inside the edge; on a shape that leaves
    // that corner of its box bare, little or none of it shows.
    p.Add(shine & Grow(s, -kLine), WithAlpha(Mix(fill, Color::white(), 0.7f), 0.85f));
}

void LitBody(Picture& p, const Shape& s, const Palette& pal, float shadeShift) { LitPart(p, s, pal.body, pal, shadeShift); }

void Inside(Picture& p, const Shape& detail, const Shape& clip, Color colour) { p.Add(detail & clip, colour); }

void Leaf(Picture& p, Vector2 base, float degrees, float length, float width, Color fill, const Palette& pal) {
    // Built upright and then turned about its base, so 0 degrees points right and 90 straight up;
    // the vein needs the same pivot and angle to stay on the leaf.
    const Shape leaf = Rotated(Lens(base, base + Vector2{0, length}, width), base, degrees - 90.0f);
    Part(p, leaf, fill, pal);
    const Shape vein = Rotated(Capsule(base + Vector2{0, length * 0.15f}, base + Vector2{0, length * 0.75f}, 0.012f),
                               base, degrees - 90.0f);
    p.Add(vein, Mix(fill, pal.line, 0.35f));
}

void Stalk(Picture& p, Vector2 from, Vector2 to, float radius, Color fill, const Palette& pal) {
    Part(p, Capsule(from, to, radius), fill, pal);
}

void Shine(Picture& p, Vector2 at, float size) {
    p.Add(Circle(at, size), WithAlpha(Color::white(), 0.9f));
    p.Add(Circle(at + Vector2{size * 1.5f, -size * 1.4f}, size * 0.45f), WithAlpha(Color::white(), 0.8f));
}

}  // namespace lc::characters
