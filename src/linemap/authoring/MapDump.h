#pragma once
// A compiled map as JSON, for reading and diffing stored graphs.

#include <string>

#include "linemap/MapFile.h"

namespace lc {

// {"points":[{"idx","pos","next","pre","newLine","vertices"}],"joints",
//  "initCount","totalInitDistance","vertexCount","triangleCount","tools",
//  "stars","actors":[{"type","color","at"}]}
std::string DumpMapJson(const MapFileData& map);

}  // namespace lc
