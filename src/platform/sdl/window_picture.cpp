#include "platform/sdl/window_picture.h"

#include <string>

#include "platform/log.h"
#include "platform/sdl/scene_renderer.h"

namespace lc {

WindowPicture::WindowPicture(SDL_Renderer* renderer, Uint32 format, bool keep)
    : renderer_(renderer), keep_(keep && SDL_RenderTargetSupported(renderer) == SDL_TRUE) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0)
        for (Uint32 i = 0; i < info.num_texture_formats; ++i)
            if (info.texture_formats[i] == format) format_ = format;
    Restart();
}

WindowPicture::~WindowPicture() {
    scene_.reset();
    if (target_) SDL_DestroyTexture(target_);
}

bool WindowPicture::Draw(const SDL_Rect& area, SDL_Color bands, bool again) {
    if (keep_ && !EnsureTarget(area.w, area.h)) FallBack("the kept picture could not be made");
    const bool changed = scene_->FrameChanged(area.w, area.h);
    if (!changed && !again) return false;
    if (keep_ && DrawKept(area, changed)) {
        // What changed lay out of view: the window shows the picture already.
        if (changed && !again && scene_->leftPictureAsItWas()) return false;
        ClearOutput(bands);
        SDL_RenderCopy(renderer_, target_, nullptr, &area);
        return true;
    }
    // Straight into the output, whole: it holds nothing of the last frame.
    ClearOutput(bands);
    SDL_RenderSetViewport(renderer_, &area);
    scene_->Render(area.w, area.h);
    SDL_RenderSetViewport(renderer_, nullptr);
    return true;
}

void WindowPicture::TargetsLost() { Restart(); }

void WindowPicture::DeviceLost() {
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetW_ = targetH_ = 0;
    Restart();
}

bool WindowPicture::EnsureTarget(int width, int height) {
    if (target_ && targetW_ == width && targetH_ == height) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, format_, SDL_TEXTUREACCESS_TARGET, width, height);
    targetW_ = width;
    targetH_ = height;
    scene_->ForgetPicture();
    if (!target_) return false;
    // Copied texel for pixel and opaque: what blending left in its alpha is no part of the picture.
    SDL_SetTextureBlendMode(target_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(target_, SDL_ScaleModeNearest);
    return true;
}

// Brings the kept picture up to date; false when it cannot be drawn into.
bool WindowPicture::DrawKept(const SDL_Rect& area, bool changed) {
    if (!changed) return true;
    if (SDL_SetRenderTarget(renderer_, target_) != 0) {
        FallBack(SDL_GetError());
        return false;
    }
    scene_->Render(area.w, area.h);
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

void WindowPicture::FallBack(const char* why) {
    Debug::LogWarning(std::string("Window: drawing every changed frame whole (") + why + ")");
    keep_ = false;
    if (target_) SDL_DestroyTexture(target_);
    target_ = nullptr;
    targetW_ = targetH_ = 0;
    Restart();
}

// A fresh scene renderer: its caches start afresh and its first frame is drawn whole.
void WindowPicture::Restart() {
    scene_.reset();
    scene_ = std::make_unique<SceneRenderer>(renderer_, keep_);
}

void WindowPicture::ClearOutput(SDL_Color bands) {
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, bands.r, bands.g, bands.b, 255);
    SDL_RenderClear(renderer_);
}

}  // namespace lc
