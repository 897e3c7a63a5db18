/*
 * Draws the world into a memory surface through SDL's software renderer and hands the result out
 * as bytes or as a PNG. Render prepares a surface of the wanted size, sets the Screen size for the
 * length of the call, and draws only when the frame or the framing has changed. ReadPixels and
 * SavePng then read that same surface, so they need a successful Render first. The free functions
 * at the end run this whole path with a renderer of their own.
 */
#include "platform/headless/offscreen_renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/camera.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/canvas.h"

namespace lc {

namespace {
constexpr int kMaxSide = 8192;

// Restores the Screen size when the frame is done.
class ScreenSizeScope {
public:
    // The old size is read by the initialisers before the body sets the new one, so the order
    // matters.
    ScreenSizeScope(int w, int h) : w_(Screen::width()), h_(Screen::height()) { Screen::SetSize(w, h); }
    ~ScreenSizeScope() { Screen::SetSize(w_, h_); }
    ScreenSizeScope(const ScreenSizeScope&) = delete;
    ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

private:
    int w_, h_;
};
}  // namespace

struct OffscreenRenderer::Impl {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SceneRenderer> scene;
    Framing framing = Framing::Picture;  // of the last frame drawn
    SDL_Color bands{0, 0, 0, 0};         // the bands around the play area now (alpha 0: none yet)

    ~Impl() { Release(); }
    // Goes from user to used: the scene draws through the renderer, and the renderer draws into
    // the surface. The null pointers make a second call harmless and tell the readers that there
    // is no frame. Resetting the bands makes the next Screen frame clear its new surface.
    void Release() {
        scene.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        renderer = nullptr;
        surface = nullptr;
        bands = {0, 0, 0, 0};
    }
    bool Prepare(int w, int h, std::string& error) {
        // An equal size keeps the surface with its picture, which Render relies on when it returns
        // without drawing. Any other size starts again from nothing.
        if (surface && surface->w == w && surface->h == h) return true;
        Release();
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
        if (!surface || !renderer) {
            error = std::string("offscreen renderer could not be created: ") + SDL_GetError();
            Release();
            return false;
        }
        // The surface keeps its pixels: a frame draws only where it changed.
        scene = std::make_unique<SceneRenderer>(renderer, true);
        return true;
    }
};

OffscreenRenderer::OffscreenRenderer() : impl_(std::make_unique<Impl>()) {}
OffscreenRenderer::~OffscreenRenderer() = default;

bool OffscreenRenderer::Render(int width, int height, std::string& error, Framing framing) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        error = "frame size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range (1.." +
                std::to_string(kMaxSide) + ")";
        return false;
    }
    if (!impl_->Prepare(width, height, error)) return false;
    const Rect area = framing == Framing::Screen ? PlayAreaRect(width, height)
                                                 : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
    // Fractions are cut off here, so a width of 506.25 becomes 506. Screen size, change check and
    // drawing all use these whole numbers.
    const SDL_Rect viewport{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                            static_cast<int>(area.height)};
    // Lasts until the function returns, so the early return below restores the old size too.
    ScreenSizeScope screen(viewport.w, viewport.h);
    // The same picture as the last frame: the surface holds it already.
    const bool sameFraming = impl_->framing == framing;
    impl_->framing = framing;
    if (!impl_->scene->FrameChanged(viewport.w, viewport.h) && sameFraming) return true;
    SDL_RenderSetViewport(impl_->renderer, nullptr);
    const SDL_Color bands = SceneBackground();
    const SDL_Color& had = impl_->bands;
    // The bands lie outside the viewport that the scene draws in, so they are painted here: after
    // a change of framing, on a new surface, or when the background colour differs from the one
    // last used.
    if (framing == Framing::Screen && (!sameFraming || had.a == 0 || had.r != bands.r || had.g != bands.g || had.b != bands.b)) {
        // Clearing the bands clears the picture inside them too.
        SDL_SetRenderDrawColor(impl_->renderer, bands.r, bands.g, bands.b, 255);
        SDL_RenderClear(impl_->renderer);
        impl_->bands = bands;
        impl_->scene->ForgetPicture();
    }
    // A picture drawn for the other framing can't be built upon. This also covers the change from
    // Screen to Picture, where the block above is skipped.
    if (!sameFraming) impl_->scene->ForgetPicture();
    SDL_RenderSetViewport(impl_->renderer, &viewport);
    impl_->scene->Render(viewport.w, viewport.h);
    // SDL may queue draw commands; the readers take the surface's memory directly, so the queue
    // must be carried out first.
    SDL_RenderFlush(impl_->renderer);
    SDL_RenderSetViewport(impl_->renderer, nullptr);
    return true;
}

bool OffscreenRenderer::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    SDL_Surface* s = impl_->surface;
    // Without a frame the output arguments stay as they were.
    if (!s) return false;
    width = s->w;
    height = s->h;
    rgba.resize(static_cast<size_t>(s->w) * static_cast<size_t>(s->h) * 4);
    SDL_LockSurface(s);
    // Copied row by row because the pitch may be larger than width * 4, while the output is
    // packed: a 3x2 frame gives 24 bytes, its second row starting at byte 12.
    for (int y = 0; y < s->h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * static_cast<size_t>(s->w) * 4,
                    static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * static_cast<size_t>(s->pitch),
                    static_cast<size_t>(s->w) * 4);
    SDL_UnlockSurface(s);
    // A screen has no see-through parts: what SDL's blending leaves in the
    // alpha channel is no part of the picture.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool OffscreenRenderer::SavePng(const std::string& path, std::string& error) const {
    if (!impl_->surface) {
        error = "nothing has been rendered yet";
        return false;
    }
    if (path.empty()) {
        error = "no output path given";
        return false;
    }
    // Written beside the target and moved into place, so a failure never leaves half a file.
    const std::string tmp = path + ".partial";
    // Saved without the alpha channel: a screen has no see-through parts.
    SDL_Surface* opaque = SDL_ConvertSurfaceFormat(impl_->surface, SDL_PIXELFORMAT_RGB24, 0);
    // A null surface means the conversion failed, so the reason comes from SDL; otherwise it comes
    // from SDL_image.
    if (!opaque || IMG_SavePNG(opaque, tmp.c_str()) != 0) {
        error = "could not write " + path + ": " + (opaque ? IMG_GetError() : SDL_GetError());
        if (opaque) SDL_FreeSurface(opaque);
        std::remove(tmp.c_str());
        return false;
    }
    SDL_FreeSurface(opaque);
    std::error_code ec;
    std::filesystem::rename(tmp, path, ec);
    if (ec) {
        error = "could not write " + path + ": " + ec.message();
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

uint64_t OffscreenRenderer::textRasterizations() const { return impl_->scene ? impl_->scene->texts().renders() : 0; }

bool RenderToPng(const std::string& path, int w, int h, std::string& error, OffscreenRenderer::Framing framing) {
    // A new renderer for each call, so nothing is carried over from earlier frames.
    OffscreenRenderer r;
    // A failed draw stops here, keeping its own error and writing no file.
    return r.Render(w, h, error, framing) && r.SavePng(path, error);
}

bool RenderToPixels(int w, int h, std::vector<uint8_t>& rgba, std::string& error, OffscreenRenderer::Framing framing) {
    OffscreenRenderer r;
    if (!r.Render(w, h, error, framing)) return false;
    int rw = 0, rh = 0;
    return r.ReadPixels(rgba, rw, rh);
}

}  // namespace lc
