#include "platform/sdl/sdl_window.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/sdl/gl_probe.h"
#include "platform/sdl/window_size_file.h"
#include "platform/ui/canvas.h"

namespace lc {
namespace {

constexpr float kPlayAspect = 9.0f / 16.0f;

void DefaultSize(int display, int& w, int& h) {
    SDL_Rect usable{0, 0, 1280, 800};
    SDL_GetDisplayUsableBounds(display, &usable);
    h = std::max(kMinWindowSide, static_cast<int>(static_cast<float>(usable.h) * 0.85f));
    w = std::max(kMinWindowSide, static_cast<int>(std::lround(static_cast<float>(h) * kPlayAspect)));
}

void FitToDisplay(int display, int& w, int& h) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return;
    w = std::clamp(w, kMinWindowSide, std::max(kMinWindowSide, usable.w));
    h = std::clamp(h, kMinWindowSide, std::max(kMinWindowSide, usable.h));
}

}  // namespace

SdlWindow::~SdlWindow() {
    SaveSize();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

bool SdlWindow::Open(const WindowOptions& options, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display is available (") + SDL_GetError() + "); --headless and --screenshot run without one";
        return false;
    }
    // Without a display SDL falls back to drivers that show nothing; a window
    // nobody can see is refused unless those drivers were asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0) && !(asked && *asked)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        error = "no display is available; --headless and --screenshot run without one";
        return false;
    }
    remember_ = options.rememberSize;
    fullscreen_ = options.fullscreen;
    int w = options.width, h = options.height;
    if ((w <= 0 || h <= 0) && !(remember_ && LoadWindowSize(WindowSizeFile(), w, h))) DefaultSize(0, w, h);
    if (!fullscreen_) FitToDisplay(0, w, h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen_) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (!window_) {
        error = std::string("the window could not be created: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    toSurface_ = ChooseSurface(options.renderer);
    if (!toSurface_ && !renderer_ && !CreateRenderer(error)) return false;
    UpdateLayout();
    return true;
}

// Software into the window's surface when asked, or when the display's OpenGL
// is itself a software rasterizer: remembered from an earlier start, else
// read from the renderer made to find out (kept when it is a GPU's).
bool SdlWindow::ChooseSurface(WindowRenderer choice) {
    if (choice == WindowRenderer::Software) return Surface() != nullptr;
    std::string known;
    const bool remembered = remember_ && LoadGlRenderer(WindowSizeFile(), known);
    if (choice == WindowRenderer::Auto && remembered && IsSoftwareRasterizer(known)) {
        glRenderer_ = known;
        if (Surface()) return true;
    }
    const Uint64 start = SDL_GetPerformanceCounter();
    std::string error;
    if (!renderer_ && !CreateRenderer(error)) return choice == WindowRenderer::Auto && Surface() != nullptr;
    glRenderer_ = GlRendererOf(renderer_);
    probeMs_ = static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(SDL_GetPerformanceFrequency());
    if (remember_ && !glRenderer_.empty() && (!remembered || known != glRenderer_) && !SaveGlRenderer(WindowSizeFile(), glRenderer_))
        Debug::LogWarning("The display's renderer could not be noted");
    if (choice != WindowRenderer::Auto || !IsSoftwareRasterizer(glRenderer_)) return false;
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    return Surface() != nullptr;
}

bool SdlWindow::CreateRenderer(std::string& error) {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer_) {
        Debug::LogWarning(std::string("No accelerated renderer (") + SDL_GetError() + "); drawing in software");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer_) {
        error = std::string("no renderer is available: ") + SDL_GetError();
        return false;
    }
    SDL_RendererInfo info;
    vsyncCapable_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    vsync_ = vsyncCapable_;
    return true;
}

SDL_Surface* SdlWindow::Surface() {
    // X11's shared-memory image, not a texture of an OpenGL renderer that would
    // copy the whole window again at every update (the environment may say otherwise).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_GetWindowSurface(window_);
}

bool SdlWindow::PresentRects(const std::vector<SDL_Rect>& rects) {
    return SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) == 0;
}

bool SdlWindow::UseRenderer(std::string& error) {
    toSurface_ = false;
    if (!renderer_ && !CreateRenderer(error)) return false;
    UpdateLayout();
    return true;
}

void SdlWindow::UpdateLayout() {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    bool got = false;
    if (renderer_) {
        got = SDL_GetRendererOutputSize(renderer_, &pixelW_, &pixelH_) == 0;
    } else {
        SDL_GetWindowSizeInPixels(window_, &pixelW_, &pixelH_);
        got = pixelW_ > 0 && pixelH_ > 0;
    }
    if (!got) {
        pixelW_ = w;
        pixelH_ = h;
    }
    scaleX_ = static_cast<float>(pixelW_) / static_cast<float>(std::max(w, 1));
    scaleY_ = static_cast<float>(pixelH_) / static_cast<float>(std::max(h, 1));
    area_ = PlayAreaRect(pixelW_, pixelH_);
    Screen::SetSize(static_cast<int>(area_.width), static_cast<int>(area_.height));
    float ddpi = 0;
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
        Screen::SetDpi(ddpi * scaleY_);
}

bool SdlWindow::ConfigurePacing(int targetFps) {
    if (!renderer_) return vsync_ = false;  // the surface: timed waits
    SDL_DisplayMode mode{};
    int refresh = 60;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) refresh = mode.refresh_rate;
    // A display much faster than the target would run the game too fast with vsync alone.
    const bool want = vsyncCapable_ && (targetFps <= 0 || static_cast<float>(refresh) <= static_cast<float>(targetFps) * 1.1f);
    if (want != vsync_ && SDL_RenderSetVSync(renderer_, want ? 1 : 0) == 0) vsync_ = want;
    return vsync_;
}

void SdlWindow::Present() {
    if (renderer_) SDL_RenderPresent(renderer_);
}

bool SdlWindow::minimizedOrHidden() const {
    const Uint32 f = SDL_GetWindowFlags(window_);
    return (f & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

bool SdlWindow::focused() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0; }

void SdlWindow::SaveSize() const {
    if (!window_ || !remember_ || fullscreen_) return;
    const Uint32 f = SDL_GetWindowFlags(window_);
    if (f & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED | SDL_WINDOW_FULLSCREEN)) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (!SaveWindowSize(WindowSizeFile(), w, h)) Debug::LogWarning("The window size could not be saved");
}

}  // namespace lc
