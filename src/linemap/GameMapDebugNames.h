#pragma once
// Object names of the diagnostic line point markers.

#include <string>
#include <vector>

namespace lc {

// "12:10:Link:13,40": point index, raw index, then the next links ("-1" when none).
std::string LinePointMarkerName(int PointIdx, int RawIdx, const std::vector<int>& NextLinkPointIdx);

}  // namespace lc
