#pragma once
// Making the stage of one campaign slot: draft a stage from the slot's seed,
// compile it, and keep it only when the solver wins it, it is not won without
// any tool, and its difficulty (the share of winning applications tried, the
// best margin) falls in the slot's band. Attempts go on with the next seed of
// the slot until one is kept; the band widens after every 30 failed ones.
// The kept stage gets its star thresholds from the solver's results and its
// solution proved through the headless mode with them.
//
// A hand-made slot is only measured: its source and solution stay as they
// are, the solver gives its difficulty figures and the committed solution
// its percentage and stars.

#include <filesystem>
#include <string>

#include "CampaignPlan.h"
#include "StageSolve.h"

namespace lc::stagegen {

struct GenerateOptions {
    std::filesystem::path dataDir;       // game data the solver boots from
    std::filesystem::path sourceRoot;    // the repository (data/stages, tests/solutions)
    solver::SearchOptions search;
    bool fresh = false;                  // ignore the recorded attempt and search from 0
};

struct SlotOutcome {
    Slot slot;                  // with its attempt and figures
    std::string source;         // the stage source text (empty for a hand-made slot)
    std::string script;         // the solution script (empty for a hand-made slot)
    solver::StageSolve solve;   // the kept attempt's solve
    int attempts = 0;           // attempts made
    std::string rejected;       // why the attempts before the kept one were not kept, counted
    double seconds = 0;         // for the whole slot
    std::string error;          // no stage was kept
};

SlotOutcome GenerateSlot(const Slot& slot, const GenerateOptions& options);

std::string ToJson(const SlotOutcome& outcome);
bool FromJson(const std::string& text, SlotOutcome& outcome);

}  // namespace lc::stagegen
