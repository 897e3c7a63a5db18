#pragma once
// The applications of one tool worth trying on a map as it stands before the
// dots start, drawn from the map's own points and segments:
//   Put_In   a tap on line points at least `putInStep` apart along each run,
//            on every junction and on every open end;
//   Put_Out  a tap on each opponent's source;
//   Cut      a short stroke across each segment midway, at least `cutStep`
//            apart along each run, from whichever side lies off the lines;
//   Join     a stroke through two line points of the `joinStep` sampling (and
//            the junctions and ends), `joinMinLength` to `joinMaxLength` apart,
//            from empty space across both.
// Each one is first checked with the same map queries the tool asks (so that
// no tool refuses it) and kept once per distinct result: the point a source
// lands on, the source removed, the place a cut blocks, the two points a
// join links.

#include <vector>

#include "SolverWorld.h"

namespace lc::solver {

struct Resolution {
    float putInStep = 0.3f;
    float cutStep = 0.3f;
    float joinStep = 0.75f;
    float joinMinLength = 0.3f;
    float joinMaxLength = 4.5f;
    // A map whose lines give more candidates than this for one tool is
    // sampled coarser, a quarter wider at a time, until they fit.
    int maxCandidates = 120;
    int maxJoinCandidates = 160;
};

// `step`, when given, receives the spacing used (wider than asked on a big map).
std::vector<ToolUse> ListCandidates(const SolverWorld& world, eActing kind, const Resolution& resolution,
                                    float* step = nullptr);

// "tap X Y" and "drag X1 Y1 X2 Y2 0" with the coordinates to 0.001, the
// precision the evaluation and the written solution share.
ToolUse TapAt(eActing kind, float x, float y);
ToolUse StrokeFrom(eActing kind, float x1, float y1, float x2, float y2);

}  // namespace lc::solver
