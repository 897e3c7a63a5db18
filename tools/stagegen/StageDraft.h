#pragma once
// A stage drafted from a layout: its opponents placed along the lines away
// from junctions and from each other, the player's own source when the tools
// give the player none, its tool list drawn from the kinds allowed, and the
// stage source written in the format of data/stages.

#include <string>
#include <vector>

#include "GenRandom.h"
#include "StageLayouts.h"
#include "linemap/authoring/StageSource.h"

namespace lc::stagegen {

struct DraftRules {
    std::string name;
    Family family = Family::Grid;
    float complexity = 0.5f;
    int toolCount = 1;
    std::vector<std::string> kinds;  // the tool kinds to draw from (eActing names)
    std::vector<std::string> fixedTools;  // when set, the tools themselves
    int fewestOpponents = 1;
    int mostOpponents = 2;
    // 0..1: harder places draw more opponents, strokes more often than
    // sources, and seldom give the player a source of its own beside put in.
    float hardness = 0.0f;
};

struct Draft {
    StageSource source;
    Variant variant = Variant::Plain;
    std::string error;  // the layout left no room for the sources
};

Draft MakeDraft(const DraftRules& rules, GenRandom& random);

// The player's source and the opponent with the highest share trade places
// (`shares`: every colour's share, the player first, opponents in source
// order). False when there is no player's source or no opponent.
bool SwapWithStrongest(StageSource& source, const std::vector<int>& shares);

// The source text; `comment` lines go first, each after "# ".
std::string WriteStageSource(const StageSource& source, const std::vector<std::string>& comment);

}  // namespace lc::stagegen
