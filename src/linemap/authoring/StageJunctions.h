#pragma once
// Where the lines of a stage source meet: crossings of two lines, and open
// ends that stop on another line (T junctions).

#include <vector>

#include "linemap/authoring/StageSource.h"

namespace lc {

struct StageJunction {
    Vector2 at;
    int a = 0, b = 0;  // source line indices; for a T, b is the line that ends
    bool tee = false;
};

// An end closer than this to a line stops on it.
inline constexpr float kTeeTolerance = 0.01f;

// A line's points with a closed line's first point repeated at the end.
std::vector<Vector2> ClosedPolyline(const StageLine& line);

std::vector<StageJunction> FindJunctions(const StageSource& source);

}  // namespace lc
