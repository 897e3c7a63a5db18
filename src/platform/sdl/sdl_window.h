#pragma once
// The game window: resizable and HiDPI aware. The 9:16 play area is centred and
// letterboxed inside it; Screen takes the play area's size in pixels. The
// window remembers its size between runs.

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/ui/rect.h"

namespace lc {

// How the window draws: OpenGL (a GPU), SDL's software renderer into the
// window's own surface, or (auto) software where OpenGL itself rasterises on
// the CPU.
enum class WindowRenderer { Auto, Gpu, Software };

struct WindowOptions {
    std::string title = "Lineclaim";
    int width = 0;   // window size in points; 0: the remembered size, else a default
    int height = 0;
    bool fullscreen = false;
    bool rememberSize = true;
    WindowRenderer renderer = WindowRenderer::Auto;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowOptions& options, std::string& error);
    SDL_Window* window() const { return window_; }
    // Null while the window draws into its surface.
    SDL_Renderer* renderer() const { return renderer_; }
    // Whether frames are drawn in software into the window's surface.
    bool drawsToSurface() const { return toSurface_; }
    // The window's surface (null when it cannot be had) and the present of
    // some of its rectangles.
    SDL_Surface* Surface();
    bool PresentRects(const std::vector<SDL_Rect>& rects);
    // Leaves the surface for an SDL renderer; false when none can be made.
    bool UseRenderer(std::string& error);
    // GL_RENDERER of this display as probed or remembered (empty: none known),
    // and how long finding it out took at the start.
    const std::string& glRenderer() const { return glRenderer_; }
    double probeMs() const { return probeMs_; }

    // Recomputes the play area (after a resize) and updates Screen.
    void UpdateLayout();
    // The play area in window pixels (top-left origin).
    const Rect& playArea() const { return area_; }
    // Window pixels per SDL window coordinate (2 on a typical HiDPI screen).
    float pixelScaleX() const { return scaleX_; }
    float pixelScaleY() const { return scaleY_; }
    int pixelWidth() const { return pixelW_; }
    int pixelHeight() const { return pixelH_; }

    // Chooses vsync when the display refreshes at about the target rate, and
    // timed waits otherwise; returns whether vsync paces the frames.
    bool ConfigurePacing(int targetFps);
    bool vsync() const { return vsync_; }

    void Present();
    bool minimizedOrHidden() const;
    bool focused() const;

private:
    void SaveSize() const;
    bool CreateRenderer(std::string& error);
    bool ChooseSurface(WindowRenderer choice);
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Rect area_;
    float scaleX_ = 1, scaleY_ = 1;
    int pixelW_ = 1, pixelH_ = 1;
    bool vsync_ = false;
    bool vsyncCapable_ = false;
    bool remember_ = true;
    bool fullscreen_ = false;
    bool toSurface_ = false;
    std::string glRenderer_;
    double probeMs_ = 0;
};

}  // namespace lc
