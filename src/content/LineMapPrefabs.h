#pragma once
// Resources of the line map and its dots: the dot template, the dot source, the
// player's source marker, the diagnostic point marker and the five trail
// materials; also the contact rules of the dot layers.

#include <string>

namespace lc {

class GameManager;

void RegisterLineMapPrefabs();

// Path of trail material `slot` (0..3 the opponent colours, 4 the player's).
std::string TrailMaterialPath(int slot);
// Gives a stage controller its five trail materials.
void AssignTrailMaterials(GameManager& manager);

}  // namespace lc
