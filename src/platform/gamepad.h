#pragma once
// A game controller's buttons as the game reads them: A presses what has the
// keyboard focus (Return), B is the back key, the D-pad moves the focus (the
// arrow keys) and the shoulder buttons zoom out and in (two emulated fingers
// closing or spreading at the centre of the screen: the stage's two-finger
// zoom, by the same step either way). The window's controllers and the
// scripts' `pad` lines go through the same mapping.

#include <optional>
#include <string_view>

#include "platform/math.h"

namespace lc {

class TouchTracker;
class MouseTouchEmulator;

enum class PadButton { A, B, Up, Down, Left, Right, LeftShoulder, RightShoulder };

// "a", "b", "up", "down", "left", "right", "lb", "rb".
std::optional<PadButton> PadButtonFromName(std::string_view name);

// One press of `button`; `screenCentre` is where the zoom gesture happens.
// Holding a shoulder button repeats its press (the window does).
void PressPadButton(PadButton button, TouchTracker& tracker, MouseTouchEmulator& zoom, Vector2 screenCentre);

}  // namespace lc
