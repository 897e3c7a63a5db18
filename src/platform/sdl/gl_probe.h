#pragma once
// Which OpenGL the window's renderer draws with. A driver that rasterises on
// the CPU (Mesa's llvmpipe, softpipe, swrast, a "Software Rasterizer")
// makes every present a full-window copy on the CPU, so the window draws in
// software into its own surface there instead and presents only what changed.

#include <SDL.h>

#include <string>
#include <string_view>

namespace lc {

// Whether a GL_RENDERER string names a software rasterizer.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// GL_RENDERER of the context `renderer` draws with; empty when it draws with
// no OpenGL (SDL's software renderer) or the string cannot be read.
std::string GlRendererOf(SDL_Renderer* renderer);

}  // namespace lc
