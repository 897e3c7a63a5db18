#pragma once
// Where a script's `click NAME` taps: the centre of an active UI object of that
// name that a player could press there now — on a canvas, not see-through, on
// the screen, not covered at its centre by anything else that takes touches
// (a pop-up, the screen fade), and, when it is a button or toggle, reacting.

#include <string_view>

#include "platform/math.h"

namespace lc {

// The screen point (pixels, y up) of the first such object; false when none is.
bool FindClickPoint(std::string_view name, Vector2& screen);

}  // namespace lc
