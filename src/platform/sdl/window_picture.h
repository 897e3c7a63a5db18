#pragma once
// What the window shows, kept between frames. The play area is drawn into a
// texture that keeps its pixels, so a changed frame draws only where it
// changed, as the offscreen renderer does, and every present copies that
// texture texel for pixel into the window, with the bands around it. A
// renderer that cannot draw into a texture draws each changed frame whole
// into the window instead (a GPU back buffer keeps nothing between presents).

#include <SDL.h>

#include <memory>

namespace lc {

class SceneRenderer;

class WindowPicture {
public:
    // The kept picture takes `format` (that of the window's pixels, so that it
    // blends as drawing straight into them would) when the renderer has it.
    // `keep` false draws every changed frame whole, as without target support.
    WindowPicture(SDL_Renderer* renderer, Uint32 format, bool keep = true);
    ~WindowPicture();
    WindowPicture(const WindowPicture&) = delete;
    WindowPicture& operator=(const WindowPicture&) = delete;

    // Makes the renderer's output (the window's next present) show this frame:
    // `area` is the play area in output pixels and Screen has its size, the
    // rest shows `bands`. Draws nothing and returns false when the frame is the
    // one shown already, unless `again` (an expose: the output lost it).
    bool Draw(const SDL_Rect& area, SDL_Color bands, bool again);

    // The kept picture's pixels are lost (SDL_RENDER_TARGETS_RESET): the next
    // frame is drawn whole.
    void TargetsLost();
    // Every texture went with the device (SDL_RENDER_DEVICE_RESET).
    void DeviceLost();

    // Whether frames are drawn through the kept texture; the texture itself
    // (null on the other path).
    bool keeps() const { return keep_; }
    SDL_Texture* kept() const { return target_; }
    SceneRenderer& scene() { return *scene_; }

private:
    bool EnsureTarget(int width, int height);
    bool DrawKept(const SDL_Rect& area, bool changed);
    void FallBack(const char* why);
    void Restart();
    void ClearOutput(SDL_Color bands);

    SDL_Renderer* renderer_;
    Uint32 format_ = SDL_PIXELFORMAT_ARGB8888;
    bool keep_;
    SDL_Texture* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    std::unique_ptr<SceneRenderer> scene_;
};

}  // namespace lc
