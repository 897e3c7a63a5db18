#pragma once
// Playing in a window, and drawing one frame offscreen.

#include "frame/CommandLine.h"

namespace lc {

// Opens the window on the chosen stage (the first normal stage by default).
// Returns the process exit status.
int RunWindowMode(const CommandLine& options, const char* executable);

}  // namespace lc
