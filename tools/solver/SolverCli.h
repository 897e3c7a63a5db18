#pragma once
// The solver's command line, also reached as `stagec --solve`:
//
//   solver [--jobs N] [--data-dir DIR] [--solutions DIR] [--beam N] [--no-replay] STAGE...
//
// STAGE is a stage source (.stage) or a compiled map (.map). For each stage it
// prints the best application found (percentages, margin), how many of the
// applications tried win, the star thresholds they give and the solution
// script; `--solutions DIR` also writes DIR/<stage>.script. A table of solve
// times closes the report. Exit status: 0 every stage won and proved, 1 a
// stage could not be read or played or no application of its tools wins, 2
// wrong use, 3 a replay disagreed with the search (the stage is named, with
// what differed).

#include <ostream>
#include <string>
#include <vector>

namespace lc::solver {

int RunSolverCli(const std::vector<std::string>& args, const std::string& executable, std::ostream& out,
                 std::ostream& err);

}  // namespace lc::solver
