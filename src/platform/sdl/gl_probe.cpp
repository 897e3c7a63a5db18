/*
 * Reads the OpenGL renderer's name behind an SDL renderer and tells from such a name whether
 * drawing is done in software.
 */
#include "platform/sdl/gl_probe.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace lc {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER, without including GL headers

std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

// Searches for a part of the name in lower case, since drivers add details: "llvmpipe (LLVM ...)"
// matches.
bool IsSoftwareRasterizer(std::string_view glRenderer) {
    static constexpr std::array<std::string_view, 4> kNames = {"llvmpipe", "softpipe", "swrast", "software rasterizer"};
    const std::string name = Lower(glRenderer);
    return std::any_of(kNames.begin(), kNames.end(), [&](std::string_view n) { return name.find(n) != std::string::npos; });
}

// Gives an empty string when the renderer is null, not OpenGL, or its name can't be read.
std::string GlRendererOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return {};
    const std::string_view name = info.name;
    if (name.substr(0, 6) != "opengl") return {};  // "opengl", "opengles2", "opengles"
    using GetString = const unsigned char* (*)(unsigned);
    // Looked up at run time, so nothing here links against GL.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers only for a context current on this thread.
    if (!get || !SDL_GL_GetCurrentContext()) return {};
    const unsigned char* s = get(kGlRenderer);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
}

}  // namespace lc
