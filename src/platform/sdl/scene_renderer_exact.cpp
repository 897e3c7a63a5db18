// Images and sprites from textures of the size they are drawn at. A copy of a
// texture of another size is scaled pixel by pixel in software, many times
// the cost of a plain copy, and every size of a tween would otherwise be a
// texture of its own: a drawing keeps the size of texture it has until it is
// asked for another size for a dozen frames running. On a GPU renderer the
// sizes are the shared buckets and images keep their own pixels: only the
// software renderer pays per pixel for scaling.

#include <algorithm>
#include <cmath>

#include "platform/sdl/scene_renderer.h"
#include "platform/ui/image.h"

namespace lc {
namespace {

constexpr uint64_t kForgetAfterFrames = 600;
// Frames a drawing must keep a new size before it gets a texture of that size:
// a pulse or a breath that passes through sizes never does.
constexpr int kSettleFrames = 12;

int Pixels(float v) { return std::isfinite(v) ? std::max(1, static_cast<int>(std::lround(v))) : 1; }

}  // namespace

SDL_Texture* SceneRenderer::ItemTexture(const void* key, const Sprite& sprite, float w, float h, bool& exact) {
    // A GPU scales textures for nothing: it keeps the pixels of an image as they
    // are and shapes at their bucketed sizes, shared between drawings.
    if (!exactTextures_ && sprite.shape == Sprite::Shape::Image) {
        exact = false;
        return sprites_.Get(sprite, w, h);
    }
    const int W = exactTextures_ ? Pixels(w) : ShapeBucket(w), H = exactTextures_ ? Pixels(h) : ShapeBucket(h);
    HeldSize& held = heldSizes_[key];
    if (held.sprite != &sprite || held.w == 0) {
        held = {&sprite, W, H, W, H, 0, frames_};
    } else if (held.frame == frames_) {
        // Asked again this frame (the exact copy declined, the drawing falls
        // back to triangles, whose size may round a pixel apart): only the
        // first ask of a frame counts, or the two would reset each other and
        // the size never settle.
        exact = exactTextures_ && held.w == W && held.h == H;
        return sprites_.GetExact(sprite, held.w, held.h);
    } else {
        held.steady = held.askedW == W && held.askedH == H ? held.steady + 1 : 0;
        if ((held.w != W || held.h != H) && held.steady >= kSettleFrames) {  // settled at a new size
            held.w = W;
            held.h = H;
        }
    }
    held.askedW = W;
    held.askedH = H;
    held.frame = frames_;
    exact = exactTextures_ && held.w == W && held.h == H;
    return sprites_.GetExact(sprite, held.w, held.h);
}

void SceneRenderer::ForgetUnusedSizes() {
    if (++frames_ % 64 != 0) return;
    for (auto it = heldSizes_.begin(); it != heldSizes_.end();) {
        if (frames_ - it->second.frame > kForgetAfterFrames) it = heldSizes_.erase(it);
        else ++it;
    }
}

// An upright image drawn at its texture's size, placed on whole pixels, with a
// side fill cut at a whole pixel: the renderer copies it texel for pixel.
// `nothing`: a fill that shows none of it.
bool SceneRenderer::ImagePiece(const UiDrawItem& item, SDL_Color color, UiPiece& out, bool& nothing) {
    nothing = false;
    const Image& img = *item.image;
    const Affine2& m = item.space.toCanvas;
    if (m.b != 0.0f || m.c != 0.0f || m.a <= 0.0f || m.d <= 0.0f) return false;  // turned or mirrored
    const bool filled = img.type == Image::Type::Filled;
    if (filled && img.fillMethod == Image::FillMethod::Radial360) return false;
    const Rect& local = item.space.local;
    const Vector2 topLeft = CanvasToPixels(m.Apply({local.x, local.yMax()}));
    const Vector2 bottomRight = CanvasToPixels(m.Apply({local.xMax(), local.y}));
    bool exact = false;
    SDL_Texture* tex = ItemTexture(&img, *img.sprite, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y, exact);
    if (!exact || !tex) return false;
    int W = 0, H = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &W, &H);
    float x0 = std::round(topLeft.x), y0 = std::round(topLeft.y);
    float x1 = x0 + static_cast<float>(W), y1 = y0 + static_cast<float>(H);
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (filled) {
        const float amount = std::clamp(std::isfinite(img.fillAmount) ? img.fillAmount : 0.0f, 0.0f, 1.0f);
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            const float shown = std::round(static_cast<float>(W) * amount);
            if (img.fillOrigin == Image::kOriginRight) {
                x0 = x1 - shown;
                u0 = 1.0f - shown / static_cast<float>(W);
            } else {
                x1 = x0 + shown;
                u1 = shown / static_cast<float>(W);
            }
        } else {
            const float shown = std::round(static_cast<float>(H) * amount);
            if (img.fillOrigin == Image::kOriginTop) {
                y1 = y0 + shown;
                v1 = shown / static_cast<float>(H);
            } else {
                y0 = y1 - shown;
                v0 = 1.0f - shown / static_cast<float>(H);
            }
        }
        if (x1 <= x0 || y1 <= y0) {
            nothing = true;
            return true;
        }
    }
    out.key = &img;
    out.texture = tex;
    out.identity = reinterpret_cast<uintptr_t>(img.sprite.get());
    out.dst = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    out.u0 = u0;
    out.v0 = v0;
    out.u1 = u1;
    out.v1 = v1;
    out.color = color;
    return true;
}

}  // namespace lc
