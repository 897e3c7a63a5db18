#pragma once
// The window drawn in software into its own surface, for displays whose OpenGL
// rasterises on the CPU anyway. The play area is drawn as the offscreen
// renderer draws it (a kept picture of the offscreen format, only where it
// changed) and copied into the window's surface where it changed; only those
// rectangles are presented. A resize, an expose or new bands present the whole
// surface.

#include <SDL.h>

#include <functional>
#include <memory>
#include <vector>

namespace lc {

class SceneRenderer;

class SurfacePicture {
public:
    struct Output {
        // The window's surface now (re-got after a resize); null when it cannot be had.
        std::function<SDL_Surface*()> surface;
        // Shows these rectangles of the surface in the window; false when that failed.
        std::function<bool(const std::vector<SDL_Rect>& rects)> present;
    };
    enum class Result { Unchanged, Presented, Failed };

    explicit SurfacePicture(Output output);
    ~SurfacePicture();
    SurfacePicture(const SurfacePicture&) = delete;
    SurfacePicture& operator=(const SurfacePicture&) = delete;

    // Shows this frame: `area` is the play area in the surface's pixels and
    // Screen has its size, the rest shows `bands`. Unchanged when the window
    // shows it already, unless `again` (an expose). Failed when no surface
    // could be had or presented: the caller draws some other way.
    Result Draw(const SDL_Rect& area, SDL_Color bands, bool again);
    // The window's surface went with a resize: it is got anew and shown whole.
    void SurfaceLost();

    // The kept play area (the offscreen renderer's format); null before a draw.
    SDL_Surface* picture() const { return picture_; }

private:
    bool EnsurePicture(int width, int height);
    void Release();
    bool CopyOut(SDL_Surface* out, const SDL_Rect& area, const SDL_Rect& part);

    Output output_;
    SDL_Surface* window_ = nullptr;  // owned by SDL, valid until a resize
    SDL_Surface* picture_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SceneRenderer> scene_;
    bool whole_ = true;  // the next present shows the whole surface
    SDL_Rect area_{0, 0, 0, 0};
    SDL_Color bands_{0, 0, 0, 0};
    std::vector<SDL_Rect> rects_;
};

}  // namespace lc
