#pragma once
// Does a compiled line graph come out as the stage source draws it? Every
// crossing of two lines has a joint where both runs list each other as a
// branch; every line that ends on another is joined there; closed lines are
// loops, open ends stay open, and no link joins places the source does not
// join.

#include <string>
#include <string_view>
#include <vector>

#include "linemap/MapFile.h"
#include "linemap/authoring/StageMesh.h"
#include "linemap/authoring/StageSource.h"

namespace lc {

struct StageProblem {
    Vector2 at;
    std::string what;
};

// Faults of the drawing itself, found before anything is built: open ends
// that come close to a line without meeting it, line ends meeting end to end,
// dot sources away from every line.
std::vector<StageProblem> CheckStageLayout(const StageSource& source, float lineWidth);

// The graph in `map` against the lines of `mesh` (as emitted from `source`).
std::vector<StageProblem> CheckStageGraph(const StageSource& source, const StageMesh& mesh, const MapFileData& map);

// "<stage>: at (x, y): <what>".
std::string FormatProblem(std::string_view stage, const StageProblem& problem);

}  // namespace lc
