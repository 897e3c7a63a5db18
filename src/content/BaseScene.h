#pragma once
// The base scene's layout: the start-up object, the scene switcher with its
// five screen objects (the logo's display under the first), the screen fade,
// the waiting display and the managers kept for the whole run.

namespace lc {

class GameScene_Logo;
class Transform;

inline constexpr const char* kFadeObjectName = "Fade";
// Above every screen and its pop-ups; only the waiting display is higher.
inline constexpr int kFadeSortingOrder = 4000;

// Registers the builder with frame/BaseScene.h.
void RegisterBaseScene();

// The logo display (the wordmark and the emblem on their backdrop) under
// `parent`, wired into `logo` (BaseSceneLogo.cpp).
void BuildLogoDisplay(GameScene_Logo& logo, Transform* parent);

}  // namespace lc
