#pragma once
// The game window: resizable and HiDPI aware. The 9:16 play area is centred and
// letterboxed inside it; Screen takes the play area's size in pixels. The
// window remembers its size between runs.

#include <SDL.h>

#include <string>

#include "platform/ui/rect.h"

namespace lc {

struct WindowOptions {
    std::string title = "Lineclaim";
    int width = 0;   // window size in points; 0: the remembered size, else a default
    int height = 0;
    bool fullscreen = false;
    bool rememberSize = true;
};

class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const WindowOptions& options, std::string& error);
    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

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
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    Rect area_;
    float scaleX_ = 1, scaleY_ = 1;
    int pixelW_ = 1, pixelH_ = 1;
    bool vsync_ = false;
    bool vsyncCapable_ = false;
    bool remember_ = true;
    bool fullscreen_ = false;
};

}  // namespace lc
