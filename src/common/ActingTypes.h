#pragma once
// Tool kinds and the selection contexts the tools pass to the map queries. The
// names of eActing double as device-store keys of the per-kind use counters.

namespace lc {

enum class eActing : int {
    Put_In = 0,
    Put_Out = 1,
    Cut = 2,
    Join = 3,
};

enum class eActing_Type : int {
    Put_In = 0,
    Put_Out = 1,
    Cut = 2,
    Join_Start = 3,
    Join_End = 4,
};

}  // namespace lc
