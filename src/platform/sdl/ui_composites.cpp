#include "platform/sdl/ui_composites.h"

#include <algorithm>

#include "platform/sdl/draw_batch.h"
#include "platform/sdl/shape_layers.h"
#include "platform/sdl/sprite_textures.h"

namespace lc {
namespace {

// A core smaller than this is not worth a picture of its own; a drawing
// larger than a quarter of the screen (a backdrop, a panel) is what things
// move over, not with.
constexpr long kMinCoreArea = 12000;
constexpr long kMaxShareDivisor = 4;
// A quarter of the screen's pixels of pictures made in one frame: a page of
// slots opening does not make them all at once.
constexpr size_t kBuildShare = 4;
// Frames a run must show the same before it gets a picture: a character's
// idle pose held for a frame or two is not worth one.
constexpr int kSteadyFrames = 2;
constexpr uint64_t kUnusedFrames = 30;

}  // namespace

// The pictures blend in the pixel format of what they are set on, so that
// each copy into them takes the very blend it takes on the screen: a kept
// window picture's format, or the offscreen surface's.
Uint32 UiComposites::TargetFormat() const {
    Uint32 format = SDL_PIXELFORMAT_RGBA32;
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) SDL_QueryTexture(target, &format, nullptr, nullptr, nullptr);
    return format;
}

SDL_Rect CompositeCore(const UiPiece& first, const SpriteTextures& sprites, int screenW, int screenH) {
    const SDL_Rect none{0, 0, 0, 0};
    if (first.color.a != 255 || first.u0 != 0.0f || first.v0 != 0.0f || first.u1 != 1.0f || first.v1 != 1.0f) return none;
    if (static_cast<long>(first.dst.w) * first.dst.h > static_cast<long>(screenW) * screenH / kMaxShareDivisor) return none;
    const SDL_Rect core = sprites.OpaqueCore(first.texture);
    const SDL_Rect onScreen{first.dst.x + core.x, first.dst.y + core.y, core.w, core.h};
    const SDL_Rect screen{0, 0, screenW, screenH};
    SDL_Rect shown{0, 0, 0, 0};
    if (core.w <= 0 || SDL_IntersectRect(&onScreen, &screen, &shown) != SDL_TRUE) return none;
    if (static_cast<long>(shown.w) * shown.h < kMinCoreArea) return none;
    return shown;
}

uint64_t RunSignature(const std::vector<UiPiece>& run, const SDL_Rect& core) {
    SignatureHash h;
    h.Add(static_cast<uint64_t>(static_cast<uint32_t>(core.w)) << 32 | static_cast<uint32_t>(core.h));
    for (const UiPiece& p : run) {
        h.Add(p.texture);
        h.Add(p.identity);
        h.Add(static_cast<uint64_t>(static_cast<uint32_t>(p.dst.x - core.x)) << 32 | static_cast<uint32_t>(p.dst.y - core.y));
        h.Add(static_cast<uint64_t>(static_cast<uint32_t>(p.dst.w)) << 32 | static_cast<uint32_t>(p.dst.h));
        h.Add(p.u0);
        h.Add(p.v0);
        h.Add(p.u1);
        h.Add(p.v1);
        h.Add(static_cast<uint64_t>(p.color.r) | static_cast<uint64_t>(p.color.g) << 8 | static_cast<uint64_t>(p.color.b) << 16 |
              static_cast<uint64_t>(p.color.a) << 24);
    }
    return h.value();
}

UiComposites::~UiComposites() {
    for (auto& [key, held] : held_)
        if (held.texture) SDL_DestroyTexture(held.texture);
}

void UiComposites::Attach(SDL_Renderer* renderer, SpriteTextures* sprites, int w, int h) {
    renderer_ = renderer;
    sprites_ = sprites;
    maxPixels_ = kScreensHeld * static_cast<size_t>(std::max(w, 1)) * static_cast<size_t>(std::max(h, 1));
}

size_t UiComposites::bytes() const {
    size_t n = 0;
    for (const auto& [key, held] : held_) n += static_cast<size_t>(held.w) * static_cast<size_t>(held.h) * 4;
    return n;
}

SDL_Texture* UiComposites::Get(const std::vector<UiPiece>& run, const SDL_Rect& core, uint64_t signature) {
    if (!renderer_ || run.empty()) return nullptr;
    Held& held = held_[run.front().key];
    held.lastUsed = frame_;
    if (held.texture && held.signature == signature && held.w == core.w && held.h == core.h) return held.texture;
    held.steady = held.seen == signature ? held.steady + 1 : 0;
    held.seen = signature;
    const size_t pixels = static_cast<size_t>(core.w) * static_cast<size_t>(core.h);
    if (held.steady < kSteadyFrames || builtPixels_ + pixels > maxPixels_ / kScreensHeld / kBuildShare) return nullptr;
    if (!Draw(run, core, held)) return nullptr;
    builtPixels_ += pixels;
    held.signature = signature;
    return held.texture;
}

bool UiComposites::Draw(const std::vector<UiPiece>& run, const SDL_Rect& core, Held& held) {
    if (!held.texture || held.w != core.w || held.h != core.h) {
        if (held.texture) SDL_DestroyTexture(held.texture);
        held.texture = nullptr;
        held.w = held.h = 0;
        if (!MakeRoom(static_cast<size_t>(core.w) * static_cast<size_t>(core.h))) return false;
        held.texture = SDL_CreateTexture(renderer_, TargetFormat(), SDL_TEXTUREACCESS_TARGET, core.w, core.h);
        if (!held.texture) return false;
        // Every pixel is set by the opaque drawing under the rest: copied
        // without blending, alpha and all.
        SDL_SetTextureBlendMode(held.texture, SDL_BLENDMODE_NONE);
        held.w = core.w;
        held.h = core.h;
    }
    SDL_Texture* target = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{}, clip{};
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_RenderGetClipRect(renderer_, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    const bool drawn = SDL_SetRenderTarget(renderer_, held.texture) == 0;
    if (drawn) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        // The very copies the screen would take, a core's width to the left.
        DrawBatch batch;
        batch.SetTints(sprites_);
        RenderStats stats;
        for (const UiPiece& p : run) {
            const auto x0 = static_cast<float>(p.dst.x - core.x), y0 = static_cast<float>(p.dst.y - core.y);
            const float x1 = x0 + static_cast<float>(p.dst.w), y1 = y0 + static_cast<float>(p.dst.h);
            const Vector2 quad[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
            const Vector2 uv[4] = {{p.u0, p.v1}, {p.u1, p.v1}, {p.u1, p.v0}, {p.u0, p.v0}};
            batch.Use(renderer_, p.texture, false, stats);
            batch.AddQuad(quad, p.color, uv);
        }
        batch.Flush(renderer_, stats);
    }
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    return drawn;
}

// Frees the pictures used longest ago until one of `pixels` more fits the
// bounds; false when what is on show this frame fills them.
bool UiComposites::MakeRoom(size_t pixels) {
    for (;;) {
        size_t count = 0, held = pixels;
        auto oldest = held_.end();
        for (auto it = held_.begin(); it != held_.end(); ++it) {
            if (!it->second.texture) continue;
            ++count;
            held += static_cast<size_t>(it->second.w) * static_cast<size_t>(it->second.h);
            if (oldest == held_.end() || it->second.lastUsed < oldest->second.lastUsed) oldest = it;
        }
        if (count < kMaxHeld && held <= maxPixels_) return true;
        if (oldest == held_.end() || oldest->second.lastUsed == frame_) return false;
        SDL_DestroyTexture(oldest->second.texture);
        oldest->second.texture = nullptr;
        oldest->second.w = oldest->second.h = 0;
    }
}

void UiComposites::EndFrame() {
    ++frame_;
    builtPixels_ = 0;
    for (auto it = held_.begin(); it != held_.end();) {
        if (frame_ - it->second.lastUsed > kUnusedFrames) Drop(it++);
        else ++it;
    }
}

void UiComposites::Drop(std::unordered_map<const void*, Held>::iterator it) {
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    held_.erase(it);
}

}  // namespace lc
