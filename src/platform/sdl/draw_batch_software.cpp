// Textured triangles on SDL's software renderer (offscreen pictures, and the
// window where no GPU renderer is available).
//
// Its triangle filler finds each pixel's texel through a corner's texel
// coordinate times the triangle's area in half pixels, held in a 32-bit int.
// Past 2^31 the coordinates wrap: panel corners come out notched, stars torn,
// and a texel before the texture's pixels faults. The Defeat panel on a
// 950 x 1689 screen (816 x 799 pixels from an 832 texel texture) is past it.
// The filler also lands a texel off on one of a quad's two triangles, and two
// triangles that make an upright rectangle are taken for a plain copy of the
// texture, whichever way the texture lies on them.
//
// So upright quads, nearly all the interface draws, go out as rectangle copies
// (exact, filtered as the GPU renderers filter, and much faster), and every
// other triangle goes to the filler alone, split until each piece is well
// inside its range.

#include <algorithm>
#include <cmath>

#include "platform/sdl/draw_batch.h"
#include "platform/sdl/sprite_textures.h"

namespace lc {
namespace {

// Half of the int range: room for the filler's rounding of corners to half pixels.
constexpr double kFillerLimit = 1073741824.0;
// Quarters of quarters: far more than any triangle that shows needs.
constexpr int kMaxSplits = 12;
constexpr float kSame = 1e-3f;
// Texels of opaque core below which a copy is blended whole: each part of a
// split copy costs a call of its own.
constexpr int kMinCore = 4096;

bool Same(float a, float b) { return std::fabs(a - b) < kSame; }

bool SameColor(SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whole texels: a rectangle copy takes its source in whole texels only.
bool WholeTexels(float texels, int& out) {
    const float rounded = std::round(texels);
    if (std::fabs(texels - rounded) > kSame) return false;
    out = static_cast<int>(rounded);
    return true;
}

// The fewest halvings of the sides that bring every piece of the triangle well
// inside the filler's range; -1 when even the most leave it too big.
int SplitsNeeded(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_Point texture) {
    const double ax = a.position.x, ay = a.position.y;
    const double cross =
        std::fabs((b.position.x - ax) * (c.position.y - ay) - (b.position.y - ay) * (c.position.x - ax));
    const double spanX = std::max({a.position.x, b.position.x, c.position.x}) - std::min({a.position.x, b.position.x, c.position.x});
    const double spanY = std::max({a.position.y, b.position.y, c.position.y}) - std::min({a.position.y, b.position.y, c.position.y});
    double texel = 1.0;
    for (const SDL_Vertex* v : {&a, &b, &c})
        texel = std::max({texel, std::fabs(v->tex_coord.x) * texture.x + 1.0, std::fabs(v->tex_coord.y) * texture.y + 1.0});
    double side = 1.0;
    for (int splits = 0; splits <= kMaxSplits; ++splits, side *= 0.5) {
        // Corners go in at half pixels: four times the area, give or take the perimeter.
        const double area = 4.0 * cross * side * side + 8.0 * (spanX + spanY) * side + 8.0;
        if (texel * area < kFillerLimit) return splits;  // NaN corners never fit and are left out
    }
    return -1;
}

bool OutsideTarget(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, SDL_Point target) {
    const auto below = [](float p, float q, float r, float edge) { return p <= edge && q <= edge && r <= edge; };
    const auto above = [](float p, float q, float r, float edge) { return p >= edge && q >= edge && r >= edge; };
    const SDL_FPoint &p = a.position, &q = b.position, &r = c.position;
    return below(p.x, q.x, r.x, 0) || below(p.y, q.y, r.y, 0) || above(p.x, q.x, r.x, static_cast<float>(target.x)) ||
           above(p.y, q.y, r.y, static_cast<float>(target.y));
}

}  // namespace

void DrawBatch::FlushSoftware(SDL_Renderer* r) {
    SDL_Point texture{1, 1}, target{0, 0};
    SDL_QueryTexture(texture_, nullptr, nullptr, &texture.x, &texture.y);
    SDL_GetRendererOutputSize(r, &target.x, &target.y);
    pieces_.clear();
    const size_t n = indices_.size() - indices_.size() % 3;
    for (size_t t = 0; t < n;) {
        SDL_Rect src, dst;
        if (t + 6 <= n && UprightCopy(t, texture, target, src, dst)) {
            DrawPieces(r);  // what came first lies under the copy
            CopyRect(r, src, dst, vertices_[static_cast<size_t>(indices_[t])].color);
            t += 6;
            continue;
        }
        // The triangles of one shape split alike, so that their pieces meet
        // corner to corner: a corner in the middle of a side leaves a crack.
        const size_t end = ShapeEnd(t);
        int splits = 0;
        for (size_t k = t; k < end && splits >= 0; k += 3) {
            const int need = SplitsNeeded(vertices_[static_cast<size_t>(indices_[k])], vertices_[static_cast<size_t>(indices_[k + 1])],
                                          vertices_[static_cast<size_t>(indices_[k + 2])], texture);
            splits = need < 0 ? -1 : std::max(splits, need);
        }
        if (splits >= 0)
            for (size_t k = t; k < end; k += 3) AddPieces(indices_[k], indices_[k + 1], indices_[k + 2], target, splits);
        t = end;
    }
    DrawPieces(r);
}

// Past the triangles from `first` on that hang together, each sharing a corner
// with the one before, as the triangles of one image do.
size_t DrawBatch::ShapeEnd(size_t first) const {
    const size_t n = indices_.size() - indices_.size() % 3;
    size_t end = first + 3;
    while (end + 3 <= n) {
        const int* prev = &indices_[end - 3];
        const int* next = &indices_[end];
        bool shares = false;
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) shares = shares || prev[i] == next[j];
        if (!shares) break;
        end += 3;
    }
    return end;
}

void DrawBatch::FlushSoftwareFills(SDL_Renderer* r) {
    const size_t n = indices_.size() - indices_.size() % 3;
    size_t run = 0;  // the triangles from here on are still to be drawn
    for (size_t t = 0; t < n;) {
        SDL_Rect dst;
        if (t + 6 <= n && UprightFill(t, dst)) {
            DrawTriangles(r, run, t);  // what came first lies under the fill
            FillRect(r, dst, vertices_[static_cast<size_t>(indices_[t])].color);
            t += 6;
            run = t;
            continue;
        }
        t += 3;
    }
    DrawTriangles(r, run, n);
}

void DrawBatch::DrawTriangles(SDL_Renderer* r, size_t first, size_t end) {
    if (end <= first) return;
    SDL_RenderGeometry(r, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), &indices_[first],
                       static_cast<int>(end - first));
}

void DrawBatch::FillRect(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c) {
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetRenderDrawColor(r, &red, &green, &blue, &alpha);
    SDL_GetRenderDrawBlendMode(r, &mode);
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);  // opaque: blending would give the same pixels
    SDL_RenderFillRect(r, &rect);
    SDL_SetRenderDrawBlendMode(r, mode);
    SDL_SetRenderDrawColor(r, red, green, blue, alpha);
}

// Triangles `first` and the next one cover an upright rectangle when they share
// one diagonal and meet at the other, in one colour throughout.
bool DrawBatch::UprightQuad(size_t first, const SDL_Vertex*& lo, const SDL_Vertex*& hi, const SDL_Vertex*& top,
                            const SDL_Vertex*& bottom) const {
    const int* k = &indices_[first];
    if (k[0] == k[1] || k[1] == k[2] || k[0] == k[2] || k[3] == k[4] || k[4] == k[5] || k[3] == k[5]) return false;
    int shared[3], alone[4], nShared = 0, nAlone = 0;
    for (int i = 0; i < 3; ++i) {
        if (k[i] == k[3] || k[i] == k[4] || k[i] == k[5]) shared[nShared++] = k[i];
        else alone[nAlone++] = k[i];
    }
    for (int i = 3; i < 6 && nAlone < 4; ++i)
        if (k[i] != k[0] && k[i] != k[1] && k[i] != k[2]) alone[nAlone++] = k[i];
    if (nShared != 2 || nAlone != 2) return false;
    const SDL_Vertex& s0 = vertices_[static_cast<size_t>(shared[0])];
    const SDL_Vertex& s1 = vertices_[static_cast<size_t>(shared[1])];
    const SDL_Vertex& a0 = vertices_[static_cast<size_t>(alone[0])];
    const SDL_Vertex& a1 = vertices_[static_cast<size_t>(alone[1])];
    if (!SameColor(s0.color, s1.color) || !SameColor(s0.color, a0.color) || !SameColor(s0.color, a1.color)) return false;
    lo = s0.position.x < s1.position.x ? &s0 : &s1;  // left end of the shared diagonal
    hi = lo == &s0 ? &s1 : &s0;
    if (hi->position.x - lo->position.x < kSame || Same(lo->position.y, hi->position.y)) return false;
    // The other two corners: one below `lo`'s x with `hi`'s y, one the other way.
    const auto corner = [](const SDL_Vertex& v, const SDL_Vertex& xFrom, const SDL_Vertex& yFrom) {
        return Same(v.position.x, xFrom.position.x) && Same(v.position.y, yFrom.position.y) &&
               Same(v.tex_coord.x, xFrom.tex_coord.x) && Same(v.tex_coord.y, yFrom.tex_coord.y);
    };
    if (!((corner(a0, *lo, *hi) && corner(a1, *hi, *lo)) || (corner(a0, *hi, *lo) && corner(a1, *lo, *hi)))) return false;
    top = lo->position.y < hi->position.y ? lo : hi;
    bottom = top == lo ? hi : lo;
    return true;
}

// An opaque quad whose corners lie on whole pixels: the fill covers exactly the
// pixels whose centres the triangles cover, inside the target or out of it.
bool DrawBatch::UprightFill(size_t first, SDL_Rect& dst) const {
    const SDL_Vertex *lo = nullptr, *hi = nullptr, *top = nullptr, *bottom = nullptr;
    if (!UprightQuad(first, lo, hi, top, bottom) || lo->color.a != 255) return false;
    int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (!WholeTexels(lo->position.x, x0) || !WholeTexels(hi->position.x, x1) || !WholeTexels(top->position.y, y0) ||
        !WholeTexels(bottom->position.y, y1))
        return false;
    dst = {x0, y0, x1 - x0, y1 - y0};
    return dst.w > 0 && dst.h > 0;
}

// An upright quad (UprightQuad) whose texture lies on it the right way round,
// in whole texels, with the rectangle inside the target (the renderer scales
// one partly outside through a copy of its full size).
bool DrawBatch::UprightCopy(size_t first, SDL_Point texture, SDL_Point target, SDL_Rect& src, SDL_Rect& dst) const {
    const SDL_Vertex *plo = nullptr, *phi = nullptr, *ptop = nullptr, *pbottom = nullptr;
    if (!UprightQuad(first, plo, phi, ptop, pbottom)) return false;
    const SDL_Vertex &lo = *plo, &hi = *phi, &top = *ptop, &bottom = *pbottom;
    // Left to right and top to bottom in the texture too: a mirrored quad stays triangles.
    if (hi.tex_coord.x <= lo.tex_coord.x || bottom.tex_coord.y <= top.tex_coord.y) return false;
    int u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (!WholeTexels(lo.tex_coord.x * static_cast<float>(texture.x), u0) ||
        !WholeTexels(hi.tex_coord.x * static_cast<float>(texture.x), u1) ||
        !WholeTexels(top.tex_coord.y * static_cast<float>(texture.y), v0) ||
        !WholeTexels(bottom.tex_coord.y * static_cast<float>(texture.y), v1) || u0 < 0 || v0 < 0 || u1 > texture.x ||
        v1 > texture.y)
        return false;
    // The pixels whose centres the rectangle covers, as the triangles would fill them.
    const float x0 = std::round(lo.position.x), x1 = std::round(hi.position.x);
    const float y0 = std::round(top.position.y), y1 = std::round(bottom.position.y);
    if (!(std::fabs(x0) < 1e7f && std::fabs(x1) < 1e7f && std::fabs(y0) < 1e7f && std::fabs(y1) < 1e7f)) return false;
    src = {u0, v0, u1 - u0, v1 - v0};
    dst = {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
    if (x0 >= 0 && y0 >= 0 && x1 <= static_cast<float>(target.x) && y1 <= static_cast<float>(target.y)) return true;
    return CropToTarget(target, src, dst);
}

// A copy texel for pixel that reaches past the target loses the same texels as
// pixels, which leaves every pixel that shows as it was; a scaled one would be
// filtered from other texels, so it stays triangles.
bool DrawBatch::CropToTarget(SDL_Point target, SDL_Rect& src, SDL_Rect& dst) {
    if (src.w != dst.w || src.h != dst.h) return false;
    const int left = std::max(0, -dst.x), topCut = std::max(0, -dst.y);
    const int right = std::max(0, dst.x + dst.w - target.x), bottomCut = std::max(0, dst.y + dst.h - target.y);
    src = {src.x + left, src.y + topCut, src.w - left - right, src.h - topCut - bottomCut};
    dst = {dst.x + left, dst.y + topCut, dst.w - left - right, dst.h - topCut - bottomCut};
    if (dst.w <= 0 || dst.h <= 0) src = dst = {0, 0, 0, 0};  // wholly off the target: nothing to copy
    return true;
}

void DrawBatch::CopyRect(SDL_Renderer* r, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c) {
    if (dst.w <= 0 || dst.h <= 0 || src.w <= 0 || src.h <= 0) return;
    // SDL blends a modulated copy texel by texel through a generic path; a
    // copy with the tint already in it takes the plain blend, the same pixels
    // give or take a level of rounding.
    const bool plain = SameColor(c, SDL_Color{255, 255, 255, 255});
    SDL_Texture* from = plain ? texture_ : (tints_ ? tints_->Tinted(texture_, c) : nullptr);
    if (from) {
        // A tint at full alpha keeps the texture's alpha, and so its opaque core.
        if (c.a == 255 && CopyOverCore(r, from, src, dst)) return;
        SDL_RenderCopy(r, from, &src, &dst);
        return;
    }
    Uint8 red = 255, green = 255, blue = 255, alpha = 255;
    SDL_GetTextureColorMod(texture_, &red, &green, &blue);
    SDL_GetTextureAlphaMod(texture_, &alpha);
    SDL_SetTextureColorMod(texture_, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture_, c.a);
    SDL_RenderCopy(r, texture_, &src, &dst);
    SDL_SetTextureColorMod(texture_, red, green, blue);
    SDL_SetTextureAlphaMod(texture_, alpha);
}

// A copy texel for pixel of a texture with an opaque core: the core's pixels
// are set without blending (blending an opaque texel gives the texel's colour,
// so the pixels are the same), the rest around it is blended.
bool DrawBatch::CopyOverCore(SDL_Renderer* r, SDL_Texture* from, const SDL_Rect& src, const SDL_Rect& dst) {
    if (!tints_ || src.w != dst.w || src.h != dst.h) return false;
    const SDL_Rect core = tints_->OpaqueCore(texture_);
    SDL_Rect in{0, 0, 0, 0};
    if (core.w <= 0 || SDL_IntersectRect(&core, &src, &in) != SDL_TRUE || in.w * in.h < kMinCore) return false;
    const int dx = dst.x - src.x, dy = dst.y - src.y;
    const SDL_Rect around[4] = {{src.x, src.y, src.w, in.y - src.y},
                                {src.x, in.y + in.h, src.w, src.y + src.h - in.y - in.h},
                                {src.x, in.y, in.x - src.x, in.h},
                                {in.x + in.w, in.y, src.x + src.w - in.x - in.w, in.h}};
    for (const SDL_Rect& part : around) {
        if (part.w <= 0 || part.h <= 0) continue;
        const SDL_Rect to{part.x + dx, part.y + dy, part.w, part.h};
        SDL_RenderCopy(r, from, &part, &to);
    }
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(from, &mode);
    SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    const SDL_Rect to{in.x + dx, in.y + dy, in.w, in.h};
    SDL_RenderCopy(r, from, &in, &to);
    SDL_SetTextureBlendMode(from, mode);
    return true;
}

// Halves the sides `splits` times (the texture is mapped linearly, so the pieces
// show exactly the whole); pieces off the target are left out on the way, which
// keeps a huge triangle to the few pieces that show.
void DrawBatch::AddPieces(int a, int b, int c, SDL_Point target, int splits) {
    if (splits == 0) {
        pieces_.insert(pieces_.end(), {a, b, c});
        return;
    }
    const size_t ia = static_cast<size_t>(a), ib = static_cast<size_t>(b), ic = static_cast<size_t>(c);
    if (OutsideTarget(vertices_[ia], vertices_[ib], vertices_[ic], target)) return;
    const int ab = AddMidpoint(a, b), bc = AddMidpoint(b, c), ca = AddMidpoint(c, a);
    AddPieces(a, ab, ca, target, splits - 1);
    AddPieces(ab, b, bc, target, splits - 1);
    AddPieces(ca, bc, c, target, splits - 1);
    AddPieces(ab, bc, ca, target, splits - 1);
}

int DrawBatch::AddMidpoint(int a, int b) {
    const SDL_Vertex p = vertices_[static_cast<size_t>(a)], q = vertices_[static_cast<size_t>(b)];
    const auto mid = [](Uint8 x, Uint8 y) { return static_cast<Uint8>((x + y + 1) / 2); };
    const SDL_Color colour{mid(p.color.r, q.color.r), mid(p.color.g, q.color.g), mid(p.color.b, q.color.b),
                           mid(p.color.a, q.color.a)};
    return AddVertex({(p.position.x + q.position.x) * 0.5f, (p.position.y + q.position.y) * 0.5f}, colour,
                     {(p.tex_coord.x + q.tex_coord.x) * 0.5f, (p.tex_coord.y + q.tex_coord.y) * 0.5f});
}

// One triangle a call: given two that share a side, the renderer takes them for
// an upright rectangle whenever their corners are, and copies the texture onto
// it the wrong way round when the texture lies turned on them.
void DrawBatch::DrawPieces(SDL_Renderer* r) {
    for (size_t t = 0; t + 2 < pieces_.size(); t += 3)
        SDL_RenderGeometry(r, texture_, vertices_.data(), static_cast<int>(vertices_.size()), &pieces_[t], 3);
    pieces_.clear();
}

}  // namespace lc
