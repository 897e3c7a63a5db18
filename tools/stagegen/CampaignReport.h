#pragma once
// The difficulty of a campaign at a glance: for each lobby group of normal
// stages and each challenge level, the median number of tools, the median
// winning margin of the best application and the share of winning
// applications among those tried (the median of the stages' shares, and all
// the group's applications pooled).

#include <ostream>
#include <vector>

#include "CampaignPlan.h"

namespace lc::stagegen {

void PrintDifficultyTable(const std::vector<Slot>& slots, std::ostream& out);

}  // namespace lc::stagegen
