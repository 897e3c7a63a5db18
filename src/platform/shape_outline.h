#pragma once
// The outlines of the procedural sprite shapes as signed distances, for code
// that draws them into its own pixels (the lobby's stage pictures) and must
// match what the renderers show.

#include "platform/render.h"

namespace lc {

// Distance in the caller's units from (px, py) to the edge of `shape` filling a
// box of half sizes hw x hh centred on the origin, y up; negative inside.
// cornerRadius is the rounded rectangle's radius as a fraction of the smaller side.
float ShapeOutlineDistance(Sprite::Shape shape, float cornerRadius, float px, float py, float hw, float hh);

}  // namespace lc
