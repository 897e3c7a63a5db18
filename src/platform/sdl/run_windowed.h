#pragma once
// The windowed frame loop: polls SDL events into the input source, runs
// Engine::Frame with the measured (clamped) frame time, draws the frame and
// paces to Time::targetFrameRate() with vsync or timed waits, never spinning.
// A minimised or hidden window runs no frames and sleeps in the event queue;
// an unfocused one runs a few frames a second.

#include <functional>

#include "platform/sdl/sdl_window.h"

namespace lc {

// Returns 0 after the window was closed (or `quitRequested` answered true),
// 1 when no window could be opened (the reason is logged).
int RunWindowed(const WindowOptions& options, const std::function<bool()>& quitRequested = {});

}  // namespace lc
