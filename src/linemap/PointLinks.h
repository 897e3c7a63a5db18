#pragma once
// Step 10 of the line-graph build: next and previous links along each run,
// loop closing at run ends, and branches between points at the same place.

#include "linemap/LinkTests.h"

namespace lc {
class GameMap;
}

namespace lc::construction {

// Links map.LinePointList, whose positions are map.PosList.
void LinkPoints(GameMap& map, LinkTests& links);

}  // namespace lc::construction
