#pragma once
// Turns a stage source into map data: generates the mesh, runs the game's
// line-graph construction on it (Release) and checks the graph against the
// source. Works in the current world and leaves nothing behind in it.

#include <string>
#include <vector>

#include "linemap/MapFile.h"
#include "linemap/authoring/StageCheck.h"
#include "linemap/authoring/StageSource.h"

namespace lc {

struct StageCompileResult {
    MapFileData map;
    StageMesh mesh;
    std::vector<StageProblem> problems;  // empty when the graph is as drawn
    bool ok() const { return problems.empty(); }
};

// The width of the drawn lines (GameManager.LineWidth).
inline constexpr float kStageLineWidth = 0.15f;

StageCompileResult CompileStage(const StageSource& source);

}  // namespace lc
