#pragma once
// What a decoded map must satisfy before the game may use it: every index
// names something that exists, every position is finite, and the map has at
// least one tool.

#include <string>

#include "linemap/MapFile.h"

namespace lc {

// False with `fault` naming the first problem.
bool CheckMapData(const MapFileData& data, std::string& fault);

}  // namespace lc
