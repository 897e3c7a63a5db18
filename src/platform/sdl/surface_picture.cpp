/*
 * Keeps a software-drawn picture of the play area between frames and copies from it into the
 * window's surface. Draw first makes picture, renderer and scene fit the area's size, then fetches
 * the surface if it holds none, asks the scene whether the frame changed, and renders, copies and
 * presents as needed. area_ and bands_ remember what the last successful present showed; a
 * difference there, or whole_, widens the copy to the whole surface.
 */
#include "platform/sdl/surface_picture.h"

#include "platform/sdl/scene_renderer.h"

namespace lc {
namespace {

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

SurfacePicture::SurfacePicture(Output output) : output_(std::move(output)) {}

SurfacePicture::~SurfacePicture() { Release(); }

void SurfacePicture::Release() {
    scene_.reset();  // before its renderer
    // The software renderer draws into picture_, so it goes before that surface. The pointers are
    // nulled below because Release can run again, from EnsurePicture or the destructor.
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (picture_) SDL_FreeSurface(picture_);
    renderer_ = nullptr;
    picture_ = nullptr;
}

void SurfacePicture::SurfaceLost() {
    window_ = nullptr;
    whole_ = true;
}

// The offscreen renderer's own setup, so the play area comes out as it does there.
bool SurfacePicture::EnsurePicture(int width, int height) {
    if (picture_ && picture_->w == width && picture_->h == height) return true;
    Release();
    picture_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (picture_) renderer_ = SDL_CreateSoftwareRenderer(picture_);
    if (!picture_ || !renderer_) {
        Release();
        return false;
    }
    // Copied out as it is: what blending left in its alpha is no part of the picture.
    SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
    scene_ = std::make_unique<SceneRenderer>(renderer_, true);
    whole_ = true;
    return true;
}

SurfacePicture::Result SurfacePicture::Draw(const SDL_Rect& area, SDL_Color bands, bool again) {
    if (area.w <= 0 || area.h <= 0 || !EnsurePicture(area.w, area.h)) return Result::Failed;
    if (!window_) {
        window_ = output_.surface ? output_.surface() : nullptr;
        whole_ = true;
    }
    if (!window_) return Result::Failed;
    const bool whole = whole_ || again || !SameRect(area, area_) || !SameColor(bands, bands_);
    // Asked even when the whole surface is due: if the frame is unchanged, the kept picture is
    // copied without rendering again.
    const bool changed = scene_->FrameChanged(area.w, area.h);
    if (!changed && !whole) return Result::Unchanged;
    if (changed) {
        scene_->Render(area.w, area.h);
        // SDL may still hold queued drawing commands; they must reach picture_ before CopyOut
        // reads its pixels.
        SDL_RenderFlush(renderer_);
        // What changed lay out of view: the window shows the picture already.
        if (!whole && scene_->leftPictureAsItWas()) return Result::Unchanged;
    }
    rects_.clear();
    if (whole) {
        SDL_FillRect(window_, nullptr, SDL_MapRGB(window_->format, bands.r, bands.g, bands.b));
        if (!CopyOut(window_, area, {0, 0, area.w, area.h})) return Result::Failed;
        rects_.push_back({0, 0, window_->w, window_->h});
    } else if (scene_->lastDrewWhole()) {
        if (!CopyOut(window_, area, {0, 0, area.w, area.h})) return Result::Failed;
        rects_.push_back(area);
    } else {
        for (const SDL_Rect& r : scene_->lastDamage()) {
            if (!CopyOut(window_, area, r)) return Result::Failed;
            // Damage is in play-area pixels, present takes surface pixels: with the area at (100,
            // 0), damage {10, 20, 30, 40} becomes {110, 20, 30, 40}.
            rects_.push_back({area.x + r.x, area.y + r.y, r.w, r.h});
        }
    }
    if (!output_.present || !output_.present(rects_)) return Result::Failed;
    whole_ = false;
    area_ = area;
    bands_ = bands;
    return Result::Presented;
}

// `part` of the play area (its pixels) into the window's surface.
bool SurfacePicture::CopyOut(SDL_Surface* out, const SDL_Rect& area, const SDL_Rect& part) {
    SDL_Rect from = part;
    SDL_Rect to{area.x + part.x, area.y + part.y, part.w, part.h};
    return SDL_BlitSurface(picture_, &from, out, &to) == 0;
}

}  // namespace lc
