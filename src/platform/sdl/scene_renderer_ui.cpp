#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/game_object.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"

namespace lc {
namespace {

TextAlign HorizontalAlign(TextAnchor a) {
    switch (static_cast<int>(a) % 3) {
        case 0: return TextAlign::Left;
        case 1: return TextAlign::Center;
        default: return TextAlign::Right;
    }
}

// 0 upper, 1 middle, 2 lower.
int VerticalRow(TextAnchor a) { return static_cast<int>(a) / 3; }

float AxisScale(const Affine2& m) { return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)); }

}  // namespace

void SceneRenderer::DrawUi() {
    for (const UiDrawItem& item : uiItems_) {
        if (item.clipped) SetClip(item);
        else list_.SetClip(nullptr);
        uiScale_ = item.space.canvas ? item.space.canvas->scaleFactor() : 1.0f;
        if (item.image) DrawImage(item);
        else DrawText(item);
    }
    list_.SetClip(nullptr);
}

void SceneRenderer::SetClip(const UiDrawItem& item) {
    uiScale_ = item.space.canvas ? item.space.canvas->scaleFactor() : 1.0f;
    const Vector2 lo = CanvasToPixels({item.clip.x, item.clip.yMax()});
    const Vector2 hi = CanvasToPixels({item.clip.xMax(), item.clip.y});
    const SDL_Rect r{static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
                     std::max(0, static_cast<int>(std::ceil(hi.x) - std::floor(lo.x))),
                     std::max(0, static_cast<int>(std::ceil(hi.y) - std::floor(lo.y)))};
    if (r.w == 0 || r.h == 0) {
        // Nothing of it shows; a one-pixel clip outside the view hides it.
        const SDL_Rect none{-2, -2, 1, 1};
        list_.SetClip(&none);
        return;
    }
    list_.SetClip(&r);
}

void SceneRenderer::DrawImage(const UiDrawItem& item) {
    const Image& img = *item.image;
    const Color col = img.EffectiveColor();
    if (col.a * item.alpha <= 0.0f) return;
    const Rect& local = item.space.local;
    if (local.empty()) return;
    scratch_.clear();
    img.FillTriangles(local, scratch_);
    if (scratch_.empty()) return;
    const SDL_Color c = ToSdlColor(col, item.alpha);
    if (img.sprite && DrawImageExact(item, c)) return;
    SDL_Texture* tex = nullptr;
    if (img.sprite) {
        const float s = AxisScale(item.space.toCanvas) * uiScale_;
        bool exact = false;
        tex = ItemTexture(&img, *img.sprite, local.width * s, local.height * s, exact);
    }
    list_.Begin(&img, tex, false, img.sprite ? reinterpret_cast<uintptr_t>(img.sprite.get()) : 0);
    // Triangles of one image share their common corners: on the software
    // renderer the batch then copies an upright quad as a rectangle instead of
    // filling two textured triangles pixel by pixel (many times slower), and
    // splits the triangles of one image alike (draw_batch_software.cpp).
    const int first = list_.vertexCount();
    corners_.clear();
    for (size_t i = 0; i + 2 < scratch_.size(); i += 3) {
        int idx[3];
        for (int k = 0; k < 3; ++k) {
            const Vector2 p = scratch_[i + static_cast<size_t>(k)];
            const auto same = std::find(corners_.begin(), corners_.end(), p);
            if (same != corners_.end()) {
                idx[k] = first + static_cast<int>(same - corners_.begin());
                continue;
            }
            const Vector2 uv{(p.x - local.x) / local.width, 1.0f - (p.y - local.y) / local.height};
            idx[k] = list_.AddVertex(CanvasToPixels(item.space.toCanvas.Apply(p)), c, uv);
            corners_.push_back(p);
        }
        list_.AddTriangle(idx[0], idx[1], idx[2]);
    }
}

void SceneRenderer::DrawText(const UiDrawItem& item) {
    const Text& text = *item.text;
    if (text.text().empty() || text.fontSize <= 0 || text.color.a * item.alpha <= 0.0f) return;
    const Rect& local = item.space.local;
    TextRequest req;
    req.text = text.text();
    // Fitted in pixels of this screen, so a small window shrinks a caption no
    // more than the reference screen does.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * uiScale_)));
    const int minPx = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.ShrinkLimit()) * uiScale_)));
    const TextFit fit = texts_.Fit(req.text, text.bold, px, minPx, static_cast<int>(std::floor(local.width * uiScale_)),
                                   static_cast<int>(std::floor(local.height * uiScale_)), text.wrap);
    req.px = fit.px;
    req.wrapWidth = fit.wrapWidth;
    req.align = HorizontalAlign(text.alignment);
    req.bold = text.bold;
    const TextTexture tex = texts_.Get(req);
    if (!tex.texture) return;
    // The texture is drawn for the canvas scale; in local units it is this big.
    const float tw = static_cast<float>(tex.width) / uiScale_, th = static_cast<float>(tex.height) / uiScale_;
    float x = local.x, y = local.yMax() - th;
    if (req.align == TextAlign::Center) x = local.center().x - tw * 0.5f;
    if (req.align == TextAlign::Right) x = local.xMax() - tw;
    if (VerticalRow(text.alignment) == 1) y = local.center().y - th * 0.5f;
    if (VerticalRow(text.alignment) == 2) y = local.y;
    const Affine2& m = item.space.toCanvas;
    Vector2 p[4] = {CanvasToPixels(m.Apply({x, y})), CanvasToPixels(m.Apply({x + tw, y})), CanvasToPixels(m.Apply({x + tw, y + th})),
                    CanvasToPixels(m.Apply({x, y + th}))};
    // Whole pixels keep unscaled glyphs sharp.
    const Vector2 snap{std::round(p[3].x) - p[3].x, std::round(p[3].y) - p[3].y};
    for (Vector2& q : p) q = q + snap;
    list_.Begin(&text, tex.texture, false, std::hash<std::string>{}(req.text) ^ static_cast<uint64_t>(req.px) << 40);
    list_.AddQuad(p, ToSdlColor(text.color, item.alpha));
}

}  // namespace lc
