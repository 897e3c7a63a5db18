#include <algorithm>
#include <cmath>
#include <cstring>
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
    // Runs over an opaque drawing keep a picture only in software (a GPU
    // blends for nothing) and where the target keeps its own picture.
    const bool compose = exactTextures_ && keepsPicture_;
    if (compose) {
        composites_.Attach(renderer_, &sprites_, view_.width, view_.height);
        composites_.EndFrame();
    }
    for (const UiDrawItem& item : uiItems_) {
        uiScale_ = item.space.canvas ? item.space.canvas->scaleFactor() : 1.0f;
        UiPiece piece;
        bool nothing = false;
        if (compose && Piece(item, piece, nothing)) {
            if (!nothing) AddPiece(piece);
            continue;
        }
        FlushRun();
        SDL_Rect clip{0, 0, 0, 0};
        const bool clipped = ClipPixels(item, clip);
        list_.SetClip(clipped ? &clip : nullptr);
        if (item.image) DrawImage(item, compose);
        else DrawText(item);
    }
    FlushRun();
    list_.SetClip(nullptr);
}

// The clip of an item under a mask in pixels; one outside the view when none
// of it shows.
bool SceneRenderer::ClipPixels(const UiDrawItem& item, SDL_Rect& out) {
    if (!item.clipped) return false;
    const Vector2 lo = CanvasToPixels({item.clip.x, item.clip.yMax()});
    const Vector2 hi = CanvasToPixels({item.clip.xMax(), item.clip.y});
    out = {static_cast<int>(std::floor(lo.x)), static_cast<int>(std::floor(lo.y)),
           std::max(0, static_cast<int>(std::ceil(hi.x) - std::floor(lo.x))),
           std::max(0, static_cast<int>(std::ceil(hi.y) - std::floor(lo.y)))};
    if (out.w == 0 || out.h == 0) out = {-2, -2, 1, 1};  // nothing of it shows
    return true;
}

bool SceneRenderer::Piece(const UiDrawItem& item, UiPiece& out, bool& nothing) {
    nothing = false;
    if (item.image) {
        const Image& img = *item.image;
        const Color col = img.EffectiveColor();
        if (col.a * item.alpha <= 0.0f || item.space.local.empty()) {
            nothing = true;
            return true;
        }
        scratch_.clear();
        img.FillTriangles(item.space.local, scratch_);
        if (scratch_.empty()) {
            nothing = true;
            return true;
        }
        if (!img.sprite || !ImagePiece(item, ToSdlColor(col, item.alpha), out, nothing)) return false;
    } else {
        TextTexture tex;
        Vector2 p[4];
        uint64_t identity = 0;
        if (!TextQuad(item, tex, p, identity)) {
            nothing = true;
            return true;
        }
        // Upright and at the texture's own size: a copy texel for pixel.
        const auto same = [](float a, float b) { return std::fabs(a - b) < 1e-3f; };
        if (!same(p[0].x, p[3].x) || !same(p[1].x, p[2].x) || !same(p[0].y, p[1].y) || !same(p[2].y, p[3].y) ||
            !same(p[1].x - p[0].x, static_cast<float>(tex.width)) || !same(p[0].y - p[3].y, static_cast<float>(tex.height)))
            return false;
        out.key = item.text;
        out.texture = tex.texture;
        out.identity = identity;
        out.dst = {static_cast<int>(std::lround(p[3].x)), static_cast<int>(std::lround(p[3].y)), tex.width, tex.height};
        out.color = ToSdlColor(item.text->color, item.alpha);
    }
    out.clipped = ClipPixels(item, out.clip);
    return true;
}

// A piece joins the run over the opaque drawing before it when it overlaps it
// under the same clip; otherwise the run ends, and the piece may start one.
void SceneRenderer::AddPiece(const UiPiece& piece) {
    if (!run_.empty()) {
        const UiPiece& first = run_.front();
        const bool sameClip = piece.clipped == first.clipped &&
                              (!piece.clipped || std::memcmp(&piece.clip, &first.clip, sizeof piece.clip) == 0);
        if (sameClip && SDL_HasIntersection(&piece.dst, &first.dst) == SDL_TRUE) {
            run_.push_back(piece);
            return;
        }
        FlushRun();
    }
    runCore_ = CompositeCore(piece, sprites_, view_.width, view_.height);
    if (runCore_.w > 0) run_.push_back(piece);
    else EmitPiece(piece, nullptr);
}

void SceneRenderer::EmitPiece(const UiPiece& piece, const SDL_Rect* within) {
    SDL_Rect clip = piece.clip;
    if (within) {
        SDL_Rect both{0, 0, 0, 0};
        if (!piece.clipped) clip = *within;
        else if (SDL_IntersectRect(&piece.clip, within, &both) == SDL_TRUE) clip = both;
        else return;
    }
    list_.SetClip(piece.clipped || within ? &clip : nullptr);
    list_.Begin(piece.key, piece.texture, false, piece.identity);
    const auto x0 = static_cast<float>(piece.dst.x), y0 = static_cast<float>(piece.dst.y);
    const float x1 = x0 + static_cast<float>(piece.dst.w), y1 = y0 + static_cast<float>(piece.dst.h);
    const Vector2 p[4] = {{x0, y1}, {x1, y1}, {x1, y0}, {x0, y0}};
    const Vector2 uv[4] = {{piece.u0, piece.v1}, {piece.u1, piece.v1}, {piece.u1, piece.v0}, {piece.u0, piece.v0}};
    list_.AddQuad(p, piece.color, uv);
    // At full alpha, a copy texel for pixel sets its texture's opaque core.
    if (piece.color.a == 255 && piece.u0 == 0.0f && piece.v0 == 0.0f && piece.u1 == 1.0f && piece.v1 == 1.0f) {
        const SDL_Rect core = sprites_.OpaqueCore(piece.texture);
        if (core.w > 0) list_.SetCover({piece.dst.x + core.x, piece.dst.y + core.y, core.w, core.h});
    }
}

// The run's picture inside the core, and each of its pieces clipped to what
// lies around the core; copy by copy while it has no picture.
void SceneRenderer::FlushRun() {
    if (run_.empty()) return;
    SDL_Texture* picture = nullptr;
    uint64_t signature = 0;
    if (run_.size() > 1) {
        signature = lc::RunSignature(run_, runCore_);
        picture = composites_.Get(run_, runCore_, signature);
    }
    if (!picture) {
        for (const UiPiece& piece : run_) EmitPiece(piece, nullptr);
        run_.clear();
        return;
    }
    const UiPiece& first = run_.front();
    const SDL_Rect& c = runCore_;
    const int w = view_.width, h = view_.height;
    UiPiece whole;
    whole.key = static_cast<const char*>(first.key) + 1;  // not the first drawing's own key
    whole.texture = picture;
    whole.identity = signature;
    whole.dst = c;
    whole.clipped = first.clipped;
    whole.clip = first.clip;
    EmitPiece(whole, nullptr);
    const SDL_Rect around[4] = {{0, 0, w, c.y}, {0, c.y + c.h, w, h - c.y - c.h}, {0, c.y, c.x, c.h}, {c.x + c.w, c.y, w - c.x - c.w, c.h}};
    for (const UiPiece& piece : run_)
        for (const SDL_Rect& part : around)
            if (part.w > 0 && part.h > 0 && SDL_HasIntersection(&part, &piece.dst) == SDL_TRUE) EmitPiece(piece, &part);
    run_.clear();
}

void SceneRenderer::DrawImage(const UiDrawItem& item, bool triedExact) {
    const Image& img = *item.image;
    const Color col = img.EffectiveColor();
    if (col.a * item.alpha <= 0.0f) return;
    const Rect& local = item.space.local;
    if (local.empty()) return;
    scratch_.clear();
    img.FillTriangles(local, scratch_);
    if (scratch_.empty()) return;
    const SDL_Color c = ToSdlColor(col, item.alpha);
    UiPiece piece;
    bool nothing = false;
    if (!triedExact && img.sprite && ImagePiece(item, c, piece, nothing)) {
        if (!nothing) {
            piece.clipped = ClipPixels(item, piece.clip);
            EmitPiece(piece, nullptr);
        }
        return;
    }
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
    TextTexture tex;
    Vector2 p[4];
    uint64_t identity = 0;
    if (!TextQuad(item, tex, p, identity)) return;
    list_.Begin(item.text, tex.texture, false, identity);
    list_.AddQuad(p, ToSdlColor(item.text->color, item.alpha));
}

// The text's texture and where its corners fall; false when it shows nothing.
bool SceneRenderer::TextQuad(const UiDrawItem& item, TextTexture& tex, Vector2 (&p)[4], uint64_t& identity) {
    const Text& text = *item.text;
    if (text.text().empty() || text.fontSize <= 0 || text.color.a * item.alpha <= 0.0f) return false;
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
    tex = texts_.Get(req);
    if (!tex.texture) return false;
    // The texture is drawn for the canvas scale; in local units it is this big.
    const float tw = static_cast<float>(tex.width) / uiScale_, th = static_cast<float>(tex.height) / uiScale_;
    float x = local.x, y = local.yMax() - th;
    if (req.align == TextAlign::Center) x = local.center().x - tw * 0.5f;
    if (req.align == TextAlign::Right) x = local.xMax() - tw;
    if (VerticalRow(text.alignment) == 1) y = local.center().y - th * 0.5f;
    if (VerticalRow(text.alignment) == 2) y = local.y;
    const Affine2& m = item.space.toCanvas;
    p[0] = CanvasToPixels(m.Apply({x, y}));
    p[1] = CanvasToPixels(m.Apply({x + tw, y}));
    p[2] = CanvasToPixels(m.Apply({x + tw, y + th}));
    p[3] = CanvasToPixels(m.Apply({x, y + th}));
    // Whole pixels keep unscaled glyphs sharp.
    const Vector2 snap{std::round(p[3].x) - p[3].x, std::round(p[3].y) - p[3].y};
    for (Vector2& q : p) q = q + snap;
    identity = std::hash<std::string>{}(req.text) ^ static_cast<uint64_t>(req.px) << 40;
    return true;
}

}  // namespace lc
