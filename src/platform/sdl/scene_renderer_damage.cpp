// A run of shapes drawn again only where it changed. Each layer keeps the
// shapes it was drawn from (ShapeRecord); a frame matches its shapes with them,
// and where a shape differs (corners moved, colours changed, the shape came or
// went) the pixels it reached before and reaches now make up the damage. Only
// the damage is drawn on the canvas (every shape that reaches it, clipped) and
// uploaded; the rest of the layer's texture stays as it was.
//
// The canvas draws a pixel the same whatever the clip as long as the pixels
// beside it lie inside the clip too (the outline's blending looks across one
// pixel), so the damage is drawn a little wider than it is uploaded.

#include <algorithm>

#include "platform/render.h"
#include "platform/sdl/render_signature.h"
#include "platform/sdl/scene_renderer.h"

namespace lc {
namespace {

// Pixels around a corner that its shape's smooth edge may reach.
constexpr float kEdgeReach = 2.0f;
// The canvas's dependence on neighbours, drawn beyond what is uploaded.
constexpr int kClipMargin = 2;
// Past this share of the frame, drawing everything is as cheap.
constexpr double kWholeShare = 0.5;

bool SamePixel(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool SameColour(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

SDL_Rect Join(const SDL_Rect& a, const SDL_Rect& b) {
    if (a.w <= 0) return b;
    if (b.w <= 0) return a;
    SDL_Rect r;
    SDL_UnionRect(&a, &b, &r);
    return r;
}

SDL_Rect PieceBounds(const ShapePiece& piece) {
    if (piece.triangles.empty()) return {0, 0, 0, 0};
    return PixelBounds(&piece.pixels.front().x, 2, piece.pixels.size(), kEdgeReach);
}

bool Touches(const SDL_Rect& r, const std::vector<SDL_Rect>& rects) {
    if (r.w <= 0) return false;
    return std::any_of(rects.begin(), rects.end(), [&](const SDL_Rect& d) { return SDL_HasIntersection(&r, &d) == SDL_TRUE; });
}

}  // namespace

uint64_t SceneRenderer::ShapeSignature(const WorldItem& item) const {
    using namespace signature;
    SignatureHash h;
    h.Add(static_cast<uint64_t>(item.kind));
    if (item.kind == Kind::Mesh) AddMesh(h, *static_cast<const MeshRenderer*>(item.component));
    else if (item.kind == Kind::Trail) AddTrail(h, *static_cast<const TrailRenderer*>(item.component));
    else AddLine(h, *static_cast<const LineRenderer*>(item.component));
    return h.value();
}

uint64_t SceneRenderer::ViewKey(const SDL_Color* background) const {
    using namespace signature;
    SignatureHash h;
    if (background)
        h.Add(static_cast<uint64_t>(background->r) | static_cast<uint64_t>(background->g) << 8 |
              static_cast<uint64_t>(background->b) << 16 | uint64_t{1} << 32);
    AddVector(h, view_.centre);
    h.Add(view_.halfH);
    h.Add(static_cast<uint64_t>(view_.width) << 32 | static_cast<uint64_t>(view_.height));
    return h.value();
}

void SceneRenderer::DrawShapeRun(size_t begin, size_t end, const SDL_Color* background) {
    const uint64_t signature = RunSignature(begin, end, background);
    if (!layers_.Next(signature, background != nullptr)) {
        CoverageCanvas& canvas = background ? groundCanvas_ : canvas_;
        const SDL_Color ground = background ? *background : SDL_Color{0, 0, 0, 0};
        if (canvas.width() != view_.width || canvas.height() != view_.height) canvas.Resize(view_.width, view_.height, ground);
        canvas.SetGround(ground);
        if (scratchShape_.width() != view_.width || scratchShape_.height() != view_.height)
            scratchShape_.Resize(view_.width, view_.height);
        const uint64_t view = ViewKey(background);
        std::vector<ShapeRecord>& held = layers_.shapes();
        const bool whole = !MatchShapes(begin, end, held, !layers_.HoldsShapesIn(view));
        if (whole) {
            for (const ShapeRecord& record : fresh_) DrawRecord(record, canvas);
            layers_.Upload(canvas, view, nullptr, layerChanges_);
        } else {
            uploads_.clear();
            if (!damage_.empty()) {
                damage_.Grow(kClipMargin, view_.width, view_.height);
                canvas.SetClip(damage_.rects());
                for (const ShapeRecord& record : fresh_)
                    if (Touches(record.bounds, damage_.rects())) DrawRecord(record, canvas);
                canvas.SetClip({});
                for (const SDL_Rect& r : damage_.rects())
                    uploads_.push_back(ShrinkInside(r, kClipMargin, view_.width, view_.height));
            }
            layers_.Upload(canvas, view, &uploads_, layerChanges_);
        }
        // The layer keeps this frame's shapes; the last frame's go back to the pool.
        held.swap(fresh_);
    }
    list_.Layer(layers_.current(), signature, layers_.opaque());
}

// Fills fresh_ with the run's shapes, taking the held record of every shape
// whose signature is unchanged and building the others (all of them when
// `rebuild`: the view changed); gathers the damage.
bool SceneRenderer::MatchShapes(size_t begin, size_t end, std::vector<ShapeRecord>& held, bool rebuild) {
    const size_t n = end - begin;
    fresh_.resize(n);
    damage_.Clear();
    // Where each shape was held, in the run's order (npos: it is new).
    constexpr size_t npos = static_cast<size_t>(-1);
    heldAt_.assign(n, npos);
    size_t searchFrom = 0;
    bool reordered = false;
    for (size_t i = 0; i < n; ++i) {
        const void* key = worldItems_[begin + i].component;
        if (i < held.size() && held[i].key == key) {
            heldAt_[i] = i;
        } else {
            for (size_t j = searchFrom; j < held.size() && heldAt_[i] == npos; ++j)
                if (held[j].key == key) heldAt_[i] = j;
            for (size_t j = 0; j < std::min(searchFrom, held.size()) && heldAt_[i] == npos; ++j)
                if (held[j].key == key) {
                    heldAt_[i] = j;
                    reordered = true;  // shapes that swap places change what lies on top
                }
        }
        if (heldAt_[i] != npos) searchFrom = heldAt_[i] + 1;
    }
    const bool whole = rebuild || reordered;
    taken_.assign(held.size(), 0);  // held records still in the run
    for (size_t i = 0; i < n; ++i) {
        const WorldItem& item = worldItems_[begin + i];
        ShapeRecord& record = fresh_[i];
        const uint64_t signature = ShapeSignature(item);
        ShapeRecord* was = heldAt_[i] != npos ? &held[heldAt_[i]] : nullptr;
        if (was) taken_[heldAt_[i]] = 1;
        if (was && was->signature == signature && !rebuild) {
            std::swap(record, *was);  // the same shape, already built
            continue;
        }
        BuildShape(item, record);
        record.key = item.component;
        record.signature = signature;
        record.bounds = Join(PieceBounds(record.body), PieceBounds(record.marks));
        if (whole) continue;
        if (was) AddChanges(*was, record);
        else damage_.Add(record.bounds, view_.width, view_.height);
    }
    if (whole) return false;
    for (size_t j = 0; j < held.size(); ++j)
        if (!taken_[j]) damage_.Add(held[j].bounds, view_.width, view_.height);  // gone
    const double frame = static_cast<double>(view_.width) * static_cast<double>(view_.height);
    return static_cast<double>(damage_.Area()) <= frame * kWholeShare;
}

void SceneRenderer::AddChanges(const ShapeRecord& was, const ShapeRecord& now) {
    AddPieceChanges(was.body, now.body, true);
    AddPieceChanges(was.marks, now.marks, false);
}

// The triangles that hold a corner that moved or changed colour, before and
// now. Corners are compared in place when both have as many; a ribbon that
// grew or shrank keeps its corners at the front or back (it gains and loses
// points at its ends), so what lies between the common front and back changed.
void SceneRenderer::AddPieceChanges(const ShapePiece& was, const ShapePiece& now, bool sameLayout) {
    const size_t a = was.pixels.size(), b = now.pixels.size();
    const auto same = [&](size_t i, size_t j) {
        return SamePixel(was.pixels[i], now.pixels[j]) && SameColour(was.colors[i], now.colors[j]);
    };
    if (a == b && was.triangles == now.triangles && was.outline.size() == now.outline.size()) {
        changed_.assign(a, 0);
        bool any = false;
        for (size_t i = 0; i < a; ++i)
            if (!same(i, i)) {
                changed_[i] = 1;
                any = true;
            }
        if (!any) return;
        AddTriangleBounds(was, changed_);
        AddTriangleBounds(now, changed_);
        return;
    }
    if (!sameLayout) {
        damage_.Add(PieceBounds(was), view_.width, view_.height);
        damage_.Add(PieceBounds(now), view_.width, view_.height);
        return;
    }
    size_t front = 0, back = 0;
    while (front < std::min(a, b) && same(front, front)) ++front;
    while (back < std::min(a, b) - front && same(a - 1 - back, b - 1 - back)) ++back;
    changed_.assign(a, 0);
    for (size_t i = front; i < a - back; ++i) changed_[i] = 1;
    AddTriangleBounds(was, changed_);
    changed_.assign(b, 0);
    for (size_t i = front; i < b - back; ++i) changed_[i] = 1;
    AddTriangleBounds(now, changed_);
}

void SceneRenderer::AddTriangleBounds(const ShapePiece& piece, const std::vector<char>& changed) {
    for (size_t t = 0; t + 2 < piece.triangles.size(); t += 3) {
        const int* k = &piece.triangles[t];
        const size_t i0 = static_cast<size_t>(k[0]), i1 = static_cast<size_t>(k[1]), i2 = static_cast<size_t>(k[2]);
        if (!changed[i0] && !changed[i1] && !changed[i2]) continue;
        const Vector2 corners[3] = {piece.pixels[i0], piece.pixels[i1], piece.pixels[i2]};
        damage_.Add(PixelBounds(&corners[0].x, 2, 3, kEdgeReach), view_.width, view_.height);
    }
}

void SceneRenderer::DrawRecord(const ShapeRecord& record, CoverageCanvas& canvas) {
    for (const ShapePiece* piece : {&record.body, &record.marks}) {
        if (piece->triangles.empty()) continue;
        canvas.DrawShape({piece->pixels, piece->colors, piece->triangles, piece->outline}, scratchShape_);
        stats_.triangles += static_cast<int>(piece->triangles.size() / 3);
    }
}

}  // namespace lc
