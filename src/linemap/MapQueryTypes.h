#pragma once
// Verdicts and crossing modes of the map queries.

namespace lc {

enum class eMapCrossSearMode : int {
    Raw = 0,           // the exact crossing; refuses crossings near a joint
    SmallestPoint = 1, // the point starting the crossed segment; refuses joints, steep and flat cuts
};

enum class ePointSelectType : int {
    Nothing = 0,
    Select = 1,
    Prohibit = 2,
};

}  // namespace lc
