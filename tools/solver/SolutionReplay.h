#pragma once
// A found application as a solution script in the headless format, and its
// proof: the script played through the real headless mode (frames, display,
// camera and all) must end exactly as the search evaluated it.

#include <filesystem>
#include <string>
#include <vector>

#include "SolverWorld.h"
#include "frame/HeadlessRun.h"
#include "linemap/MapFile.h"

namespace lc::solver {

// The script: the opening wait, each tool use (strokes drawn over 0.3 s), a
// short wait between tools, until-end. `comment` heads it, one '#' line each.
std::string SolutionScript(const std::vector<ToolUse>& plan, const std::vector<std::string>& comment);

struct ReplayCheck {
    bool agreed = false;
    std::string why;    // what differed, or why the replay did not finish
    bool win = false;
    int stars = 0;      // by the map's thresholds
    std::vector<int> percent;
};

// Plays `script` on `map` headless, from a map file of its own, with seed 1
// as the tests play.
HeadlessReport PlayOnMap(const MapFileData& map, const std::string& script, const std::filesystem::path& dataDir);

// PlayOnMap, compared with `expected` of a plan of `toolCount` uses (the
// stars too unless expected.stars is negative).
ReplayCheck ReplaySolution(const MapFileData& map, const std::string& script, const std::filesystem::path& dataDir,
                           int toolCount, const Evaluation& expected);

}  // namespace lc::solver
