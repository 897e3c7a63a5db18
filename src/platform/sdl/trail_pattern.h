#pragma once
// The marks of a patterned trail (TrailPattern), built as one shape of small
// convex pieces in pixels, to be laid over the trail's own ribbon.

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"
#include "platform/sdl/mesh_outline.h"

namespace lc {

struct PatternGeometry {
    std::vector<Vector2>& pixels;
    std::vector<SDL_Color>& colors;
    std::vector<int>& triangles;
    std::vector<OutlineEdge>& outline;
};

// `centreline` is the trail in pixels, newest point first, as its ribbon was
// built; marks are placed from the oldest end, so the ones already laid keep
// their places while the trail grows. `ppu` is pixels per world unit.
void BuildTrailPattern(const TrailRenderer& trail, std::span<const Vector2> centreline, float ppu,
                       PatternGeometry out);

}  // namespace lc
