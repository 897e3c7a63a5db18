#pragma once
// Shared set-up of the stroke tools' lines and the pointer in world space.

#include <string_view>

#include "platform/math.h"

namespace lc {

class GameObject;
class LineRenderer;

namespace StrokeLines {

// Where the stroke lines sit far out of view until a stroke uses them.
inline constexpr Vector3 kFarAway{1000.0f, 1000.0f, 1000.0f};
// The stroke lines draw over the map, the dots and their trails.
inline constexpr int kSortingOrder = 2300;

// A two-point line on `owner` (or its child `childName`, created if missing),
// `width` wide, drawn with the shared material at `materialPath`.
LineRenderer* MakeLine(GameObject& owner, std::string_view childName, float width, std::string_view materialPath);
// The pointer under the main camera in world units; false without a camera.
bool PointerWorld(Vector3& World);
// The stage controller's line width, or the default when there is none.
float CurrentLineWidth();

}  // namespace StrokeLines

}  // namespace lc
