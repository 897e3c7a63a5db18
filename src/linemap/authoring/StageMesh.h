#pragma once
// The map mesh of an authored stage: each line becomes a strip of quads along
// its centreline, two triangles per quad in drawing order, subdivided so that
// the centres of successive quads lie 0.04 to 0.08 apart (the line-graph build
// takes one point per quad). A second, wider set of strips is the touch area.
//
// Lines are emitted in an order and direction in which the end of one line and
// the start of the next can never be taken for neighbours: they lie at least
// 0.3 apart and the straight way between them leaves the mesh.

#include <vector>

#include "linemap/authoring/StageSource.h"
#include "platform/render.h"

namespace lc {

struct EmittedLine {
    int source = 0;                   // index into StageSource::lines
    bool closed = false;
    std::vector<Vector2> centreline;  // subdivided, in emission order; a loop repeats its first point last
};

struct StageMesh {
    MeshPtr map;    // the line strips (collider layer "MapMesh")
    MeshPtr touch;  // the touch strips (collider layer "MapCollision")
    std::vector<EmittedLine> lines;
};

namespace stage_mesh {
inline constexpr float kMinSpacing = 0.04f;
inline constexpr float kMaxSpacing = 0.08f;
inline constexpr float kTargetSpacing = 0.06f;
inline constexpr float kTouchWidth = 0.5f;
// End of one emitted line to the start of the next, at least.
inline constexpr float kLineGap = 0.3f;
}  // namespace stage_mesh

// `variant` picks other seams for loops (at their corners) and other
// directions: a stage whose graph does not come out as drawn may with another.
StageMesh BuildStageMesh(const std::vector<StageLine>& lines, float lineWidth, int variant = 0,
                         float touchWidth = stage_mesh::kTouchWidth);

// The centreline subdivided into pieces of kMinSpacing..kMaxSpacing; a closed
// line starts at `first` (a vertex index) and ends there again.
std::vector<Vector2> SubdivideLine(const StageLine& line, bool reversed, size_t first);

// One strip along a subdivided centreline, appended to `mesh`.
void AppendStrip(Mesh& mesh, const std::vector<Vector2>& centreline, bool closed, float width);

}  // namespace lc
