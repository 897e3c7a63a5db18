#pragma once
// The "Game" scene: the camera, the stage controller, the tutorial overlay and
// the in-game display.

namespace lc {

inline constexpr const char* kGameSceneName = "Game";

void RegisterGameScene();

}  // namespace lc
