#pragma once
// Diagnostic marker of one line point: where it is and how it links.

#include <vector>

#include "platform/component.h"

namespace lc {

class TestLinePointSphere : public Component {
public:
    int Current = 0;  // line point index
    int RawIdx = -1;  // index in the raw point list, -1 when none
    std::vector<int> NextLinkPointList;
    std::vector<int> PreLinkPointList;
    std::vector<int> LinkedVertexIdxList;
};

}  // namespace lc
