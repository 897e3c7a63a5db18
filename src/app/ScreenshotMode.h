#pragma once
// One frame of a stage drawn offscreen and written as a PNG; needs no display.

#include "frame/CommandLine.h"

namespace lc {

int RunScreenshotMode(const CommandLine& options, const char* executable);

}  // namespace lc
