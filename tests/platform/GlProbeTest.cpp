/*
 * Pins how a renderer's name string decides whether drawing happens on the CPU, and what name is
 * given when no OpenGL stands behind the renderer.
 */
#include <gtest/gtest.h>

#include "platform/sdl/gl_probe.h"

namespace lc {
namespace {

// The AMD string also contains "LLVM", so matching that word alone would be wrong, and "LLVMPIPE"
// shows that letter case must not matter.
TEST(GlProbe, SoftwareRasterizersAreKnownByTheirRendererString) {
    struct Case {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"NVIDIA GeForce RTX 3060/PCIe/SSE2", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-13-amd64)", false},
        {"virgl (Mesa)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareRasterizer(c.renderer), c.software) << c.renderer;
}

TEST(GlProbe, ARendererWithoutOpenGlNamesNone) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(surface);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(GlRendererOf(renderer), "");
    EXPECT_EQ(GlRendererOf(nullptr), "");
    // The renderer draws into the surface, so it goes before the surface does.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace lc
