#pragma once
// The game's icon as a few shapes in a square from -1 to 1 (y up): a dark
// rounded tile, a small network of grey lines, two stretches already claimed
// in the player's and an opponent's colour, and the two dots that claimed them.
// The same shapes are drawn by the offscreen renderer (PNG) and written as SVG.

#include <string>
#include <vector>

#include "platform/math.h"

namespace lc::icon {

struct Stroke {
    std::vector<Vector2> points;
    Color color;
    float width;  // icon units at the largest sizes
};

struct Dot {
    Vector2 centre;
    float radius;
    Color color;
    Color rim;
    float rimWidth;
};

struct Art {
    Color tile;
    float tileHalfSide;     // the tile's half side, leaving a margin around it
    float tileCornerRadius;
    std::vector<Stroke> strokes;  // drawn in order
    std::vector<Dot> dots;        // drawn over the strokes
};

Art LineclaimIcon();

// The art as an SVG document of the given pixel side.
std::string ToSvg(const Art& art, int side);

// How much of the pixel square [x0,x1]x[y0,y1] (icon units) the tile covers.
float TileCoverage(const Art& art, float x0, float y0, float x1, float y1);

}  // namespace lc::icon
