#pragma once
// The music and effect switches as the sound player reads them.

namespace lc {

enum class eSoundOnOff : int {
    On = 0,
    Off = 1,
};

}  // namespace lc
