#pragma once
// The cut tool's block and its preview ("Acting/CuttingBlock",
// "Acting/CuttingPreview") and the materials of the stroke lines
// ("Acting/CutLine", "Acting/NewBlankLine", "Acting/JoinLine").

namespace lc {

void RegisterCutJoinPrefabs();

}  // namespace lc
