#pragma once
// Reports of solved stages for a person: one stage's result, and the table of
// solve times that closes a run of the solver or the generator.

#include <ostream>
#include <vector>

#include "StageSolve.h"

namespace lc::solver {

// The best application, its margin, the share of winning applications, the
// stars they give, the replay's verdict and the solution script.
void PrintSolve(const StageSolve& solve, std::ostream& out);

// One row a stage (tools, evaluations, evaluations per second, seconds), then
// the median and the worst solve time and the evaluations per second overall.
void PrintSolveTimes(const std::vector<StageSolve>& solves, std::ostream& out);

}  // namespace lc::solver
