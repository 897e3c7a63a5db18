#pragma once
// The search for a stage's best tool application. The tools are applied in
// the stage's order; level k tries every candidate of tool k (ToolCandidates)
// after each of the best plans of level k-1 and scores each plan by playing
// it out with the dots starting right after it (tools left over unused). A
// beam of the `beamWidth` best plans, one per distinct outcome, goes on to
// the next level; the best plan of the last level is the result, or the best
// of the applications tried (below) when that does better.
//
// How hard the stage is comes from the applications "tried": with one tool,
// every candidate; with more, `sampleSize` complete applications drawn at
// random from the candidates of each tool on the untouched map (every
// combination when there are fewer), a draw that a tool refuses drawn again.
// The draw is seeded by the stage's name, so a stage always gives the same
// figures.

#include <functional>
#include <string>
#include <vector>

#include "SolverWorld.h"
#include "ToolCandidates.h"

namespace lc::solver {

struct SearchResult;

struct SearchOptions {
    Resolution resolution;
    int beamWidth = 6;
    int sampleSize = 200;
    // Asked once the untouched play and the applications tried are known,
    // before the beam (with more than one tool: with one, the applications
    // tried are the search); false ends the search there.
    std::function<bool(const SearchResult&)> worthSearching;
    // Asked before the applications are drawn and after every 25 of them
    // (more than one tool): false stops the drawing and the search, when the
    // figures so far already tell that the stage is not wanted.
    std::function<bool(const Evaluation& untouched, int tried, int winning)> keepDrawing;
};

struct SearchResult {
    bool found = false;             // some complete application was valid
    std::vector<ToolUse> best;      // the best complete application
    Evaluation bestEval;
    Evaluation untouched;           // the dots started without any tool
    int tried = 0;                  // applications tried (see above)
    int winning = 0;                // of those, the ones that win
    int medianWinning = 0;          // median player percentage of the winning ones
    long long evaluations = 0;      // every evaluation of the search, partial plans included
    double seconds = 0;             // wall time of the search
    bool abandoned = false;         // worthSearching said no
    Resolution used;                // the resolution asked, with each spacing as wide as a big map made it
    double share() const { return tried > 0 ? static_cast<double>(winning) / tried : 0.0; }
};

SearchResult SearchStage(SolverWorld& world, const SearchOptions& options);

// Star thresholds from a search: three stars at the best found minus 2, one
// star at the median of the winning applications, two halfway; kept rising
// and within 1..100.
struct StarThresholds {
    int one = 0, two = 0, three = 0;
};
StarThresholds StarsFrom(const SearchResult& result);

// Whether `a` is a better result than `b` for the player: a higher rounded
// percentage, then a wider margin, then a larger share before rounding.
bool Better(const Evaluation& a, const Evaluation& b);

}  // namespace lc::solver
