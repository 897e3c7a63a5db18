#pragma once
// Solving one stage from end to end: compile its source (or read its map),
// search its tool applications in a SolverWorld, write the best one as a
// solution script and prove it through the real headless mode. Used by the
// solver's command line, `stagec --solve` and the stage generator.

#include <filesystem>
#include <string>
#include <vector>

#include "StageSearch.h"
#include "linemap/MapFile.h"

namespace lc::solver {

struct SolveOptions {
    SearchOptions search;
    std::filesystem::path dataDir;  // the game data (tables) the world boots from
    bool replay = true;             // prove the best application headless
    // Give the map the star thresholds of the search before the replay (a
    // new stage); otherwise it keeps its own.
    bool starsFromSearch = false;
};

struct StageSolve {
    std::string name;
    std::string error;          // the stage could not be read, compiled or set up
    std::vector<std::string> tools;  // eActing names in order of use
    SearchResult search;
    StarThresholds stars;
    std::string script;         // the best application as a solution script
    bool replayed = false;
    int replayStars = 0;          // stars of the replay, by the thresholds the map was played with
    std::string replayDisagrees;  // empty when the replay ended as the search did
    bool ok() const { return error.empty() && search.found && replayDisagrees.empty(); }
    bool wins() const { return ok() && search.bestEval.win; }
    double evalsPerSecond() const { return search.seconds > 0 ? search.evaluations / search.seconds : 0.0; }
};

// Reads a .stage source (compiled here) or a compiled .map file.
bool LoadStage(const std::filesystem::path& path, MapFileData& map, std::string& error);

// `map` must be compiled; the replay plays it from a map file of its own
// (with the search's thresholds when `starsFromSearch`).
StageSolve SolveMap(const MapFileData& map, const SolveOptions& options);
StageSolve SolveFile(const std::filesystem::path& path, const SolveOptions& options);

// The dots of `map` started without any tool.
Evaluation PlayUntouched(const MapFileData& map, const std::filesystem::path& dataDir, std::string& error);

// Text for passing a result between processes, and back.
std::string ToJson(const StageSolve& solve);
bool FromJson(const std::string& text, StageSolve& solve);

// The resolution and search settings as one line, for reports.
std::string DescribeSettings(const Resolution& resolution, int beamWidth);

}  // namespace lc::solver
