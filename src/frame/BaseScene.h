#pragma once
// The base scene: loaded first and never unloaded. It holds the start-up
// object (AppInit), the scene switcher with one object per screen, the screen
// fade and the managers kept for the whole run. Its layout is content: the
// content registers the builder and a mode builds it once per world.

#include <functional>

namespace lc {

namespace BaseScene {

void Register(std::function<void()> builder);
bool IsRegistered();
// Runs the builder into the base scene; what it creates wakes once it has
// returned (AppInit's start-up sequence among it). False when none is registered.
bool Build();

}  // namespace BaseScene

}  // namespace lc
