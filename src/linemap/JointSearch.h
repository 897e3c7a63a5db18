#pragma once
// Where lines meet (steps 5 and 6 of the line-graph build): a true crossing of
// two segments, or a run that stops short of another line and would meet it if
// continued. Each joint carries the list index it is to be inserted at; the
// outer end points of runs whose first or last segment crosses a line are
// overshoots to be removed.

#include <vector>

#include "linemap/LinkTests.h"

namespace lc::construction {

struct JointSearchResult {
    std::vector<Vector3> positions;
    std::vector<int> insertAt;
    std::vector<Vector3> overshoots;
};

// `halfWidth` is the reach of a run continued past its end (fast evaluation
// only uses it to bound where such an extension can go).
JointSearchResult FindJoints(const std::vector<Vector3>& points, LinkTests& links, float halfWidth);

// Later joints overwrite nearby earlier ones, so that one joint found from two
// sides ends up with identical coordinates.
void MergeJoints(std::vector<Vector3>& joints);

}  // namespace lc::construction
