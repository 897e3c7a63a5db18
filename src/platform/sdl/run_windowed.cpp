#include "platform/sdl/run_windowed.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "platform/application.h"
#include "platform/audio.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/sdl/frame_trace.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/sdl_input.h"
#include "platform/sdl/sdl_mixer_backend.h"
#include "platform/sdl/surface_picture.h"
#include "platform/sdl/window_picture.h"
#include "platform/time.h"

namespace lc {
namespace {

constexpr double kMaxFrameSeconds = 0.1;  // a stall longer than this is not caught up
constexpr Uint32 kHiddenWaitMs = 250;
constexpr int kFallbackFps = 60;

double Now() { return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency()); }

// The sound device for the run; without one the game goes on silently.
class AudioScope {
public:
    AudioScope() {
        std::string error;
        if (auto backend = CreateSdlMixerBackend(error)) Audio::SetBackend(std::move(backend));
        else Debug::LogWarning("Audio: no sound device (" + error + "); the game plays silently");
    }
    ~AudioScope() { Audio::SetBackend(nullptr); }
    AudioScope(const AudioScope&) = delete;
    AudioScope& operator=(const AudioScope&) = delete;
};

class WindowLoop {
public:
    WindowLoop(SdlWindow& window, const std::function<bool()>& quitRequested)
        : window_(window), quitRequested_(quitRequested) {
        if (window.drawsToSurface()) {
            surface_ = std::make_unique<SurfacePicture>(SurfacePicture::Output{
                [this] { return window_.Surface(); }, [this](const std::vector<SDL_Rect>& r) { return window_.PresentRects(r); }});
        } else {
            MakeRendererPicture();
        }
        if (trace_) trace_->Note(Describe());
    }

    void Run() {
        Input::SetSource(&input_);
        Engine::SetRenderHook([this] { Draw(); });
        double last = Now();
        double deadline = last;
        Application::ClearQuitRequest();
        while (running_) {
            PollEvents();
            if (!running_ || Application::IsQuitRequested() || (quitRequested_ && quitRequested_())) break;
            if (Asleep()) {
                Sleep();
                last = deadline = Now();
                continue;
            }
            Audio::Backend().SetPaused(false);
            const double start = Now();
            const double dt = std::clamp(start - last, 0.0, kMaxFrameSeconds);
            last = start;
            const bool vsync = window_.ConfigurePacing(Time::targetFrameRate());
            if (trace_) trace_->FrameBegan(start);
            RunFrame(static_cast<float>(dt));
            if (trace_) trace_->FrameEnded(Now());
            // A present waits for the display under vsync, and the schedule goes
            // on from there; without a present, vsync paces nothing: a timed
            // wait, asleep until the frame is due, does.
            if (vsync && presented_) {
                deadline = Now();
            } else {
                deadline = NextDeadline(deadline, start);
                Pace(deadline);
            }
        }
        Engine::SetRenderHook({});
        Input::SetSource(nullptr);
    }

private:
    void Draw() {
        presented_ = false;
        // A frame that shows what the window shows already is not drawn or
        // presented: the window keeps its picture (an expose asks for it again).
        const bool again = redraw_;
        redraw_ = false;
        const Rect& a = window_.playArea();
        const SDL_Rect area{static_cast<int>(a.x), static_cast<int>(a.y), static_cast<int>(a.width), static_cast<int>(a.height)};
        if (trace_) trace_->DrawBegan(Now());
        if (surface_) {
            const SurfacePicture::Result r = surface_->Draw(area, SceneBackground(), again);
            if (r != SurfacePicture::Result::Failed) {
                presented_ = r == SurfacePicture::Result::Presented;
                if (trace_) {
                    if (presented_) trace_->Presented(Now());
                    else trace_->Unchanged(Now());
                }
                return;
            }
            if (!LeaveSurface()) return;
        }
        if (!picture_) return;
        if (!picture_->Draw(area, SceneBackground(), again)) {
            if (trace_) trace_->Unchanged(Now());
            return;
        }
        presented_ = true;
        window_.Present();
        if (trace_) trace_->Presented(Now());
    }

    void MakeRendererPicture() {
        picture_ = std::make_unique<WindowPicture>(window_.renderer(), SDL_GetWindowPixelFormat(window_.window()));
    }

    // The window's surface failed: an SDL renderer draws from now on.
    bool LeaveSurface() {
        surface_.reset();
        std::string error;
        if (!window_.UseRenderer(error)) {
            Debug::LogError("Window: " + error);
            running_ = false;
            return false;
        }
        Debug::LogWarning("Window: the window's surface failed; drawing through a renderer");
        MakeRendererPicture();
        return true;
    }

    std::string Describe() const {
        std::string s = window_.drawsToSurface() ? "drawing in software into the window's surface" : "drawing through the renderer";
        SDL_RendererInfo info{};
        if (window_.renderer() && SDL_GetRendererInfo(window_.renderer(), &info) == 0 && info.name) s += std::string(" \"") + info.name + "\"";
        if (!window_.glRenderer().empty()) s += " (OpenGL: " + window_.glRenderer() + ")";
        if (window_.probeMs() > 0) s += ", probed in " + std::to_string(static_cast<int>(std::lround(window_.probeMs()))) + " ms";
        return s;
    }

    // Like a phone app sent to the background, the game holds still while the
    // window is minimised, hidden or has lost the focus to another window. A
    // window that never had the focus (a bare X server) plays on.
    bool Asleep() const { return background_ || window_.minimizedOrHidden(); }

    void Sleep() {
        Audio::Backend().SetPaused(true);
        if (redraw_ && !window_.minimizedOrHidden()) Draw();  // the still picture, after an expose or resize
        redraw_ = false;
        WaitForEvent(kHiddenWaitMs);
    }

    void RunFrame(float dt) {
        try {
            Engine::Frame(dt);
        } catch (const std::exception& e) {
            Debug::LogException(std::string("Frame: ") + e.what());
        }
    }

    // When the frame must end.
    double NextDeadline(double deadline, double start) const {
        const int fps = Time::targetFrameRate() > 0 ? Time::targetFrameRate() : kFallbackFps;
        const double period = 1.0 / fps;
        // Deadlines advance by whole periods so the average rate is exact; a late
        // frame starts a fresh schedule instead of rushing to catch up.
        deadline = std::max(deadline + period, start);
        return deadline - start > 2 * period ? start + period : deadline;
    }

    void Pace(double deadline) {
        const double wait = deadline - Now();
        if (wait <= 0.0005) return;
        // Rounded up: a frame woken before it is due would be one frame too many.
        const auto ms = static_cast<Uint32>(std::ceil(wait * 1000.0));
        if (!window_.focused()) WaitForEvent(ms);  // an event ends the wait early
        else if (ms > 0) SDL_Delay(ms);
    }

    void PollEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Handle(e);
    }

    void WaitForEvent(Uint32 ms) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) Handle(e);
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: running_ = false; return;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) {
                    if (surface_) surface_->SurfaceLost();
                    window_.UpdateLayout();
                    redraw_ = true;
                }
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED) redraw_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) background_ = true;
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) background_ = false;
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) running_ = false;
                break;
            // Drawn whole again, with the caches afresh.
            case SDL_RENDER_TARGETS_RESET:
                if (picture_) picture_->TargetsLost();
                redraw_ = true;
                break;
            case SDL_RENDER_DEVICE_RESET:
                if (picture_) picture_->DeviceLost();
                redraw_ = true;
                break;
            default: break;
        }
        input_.Handle(e, window_);
    }

    SdlWindow& window_;
    const std::function<bool()>& quitRequested_;
    std::unique_ptr<WindowPicture> picture_;  // through the renderer
    std::unique_ptr<SurfacePicture> surface_;  // or in software into the window's surface
    SdlInputSource input_;
    std::unique_ptr<FrameTrace> trace_ = FrameTrace::FromEnvironment();  // LINECLAIM_TRACE=1
    bool running_ = true;
    bool background_ = false;
    bool redraw_ = false;
    bool presented_ = false;  // by the last frame
};

}  // namespace

int RunWindowed(const WindowOptions& options, const std::function<bool()>& quitRequested) {
    SdlWindow window;
    std::string error;
    if (!window.Open(options, error)) {
        Debug::LogError("Window: " + error);
        return 1;
    }
    AudioScope audio;
    WindowLoop(window, quitRequested).Run();
    return 0;
}

}  // namespace lc
