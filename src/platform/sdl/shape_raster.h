#pragma once
// Procedural sprite shapes drawn once into white RGBA pixels with anti-aliased
// edges; renderers tint them with vertex colours.

#include <cstdint>
#include <vector>

#include "platform/render.h"

namespace lc {

// Fraction of the smaller side that a ring's band takes.
inline constexpr float kRingThickness = 0.14f;

// White pixels (R, G, B, A bytes, row 0 at the top) of `shape` filling w x h;
// cornerRadius is the rounded rectangle's radius as a fraction of the smaller side.
void RasterizeShape(Sprite::Shape shape, float cornerRadius, int w, int h, std::vector<uint8_t>& rgba);

}  // namespace lc
