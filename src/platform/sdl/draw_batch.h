#pragma once
// Triangles collected for one SDL_RenderGeometry call.

#include <SDL.h>

#include <vector>

#include "platform/math.h"

namespace lc {

class SpriteTextures;

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

SDL_Color ToSdlColor(Color c, float alpha = 1.0f);

// Consecutive draws that share a texture and blending go out as one call.
class DrawBatch {
public:
    // Makes the batch draw with `texture` (null: plain colour) and, for plain
    // colour, without blending when `opaque`; draws what was collected first if
    // that changes anything.
    void Use(SDL_Renderer* r, SDL_Texture* texture, bool opaque, RenderStats& stats) {
        opaque = opaque && texture == nullptr;
        if (texture == texture_ && opaque == opaque_) return;
        Flush(r, stats);
        texture_ = texture;
        opaque_ = opaque;
    }
    // Tinted copies of these textures stand in for colour-modulated rectangle
    // copies on the software renderer.
    void SetTints(SpriteTextures* tints) { tints_ = tints; }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }
    void Clear() {
        vertices_.clear();
        indices_.clear();
    }
    bool empty() const { return indices_.empty(); }
    int AddVertex(Vector2 p, SDL_Color c, Vector2 uv = {}) {
        vertices_.push_back(SDL_Vertex{{p.x, p.y}, c, {uv.x, uv.y}});
        return static_cast<int>(vertices_.size()) - 1;
    }
    void AddTriangle(int a, int b, int c) { indices_.insert(indices_.end(), {a, b, c}); }
    // Corners: lower left, lower right, upper right, upper left (as seen, y up);
    // uv defaults to the whole texture (row 0 at the top).
    void AddQuad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]);
    void AddQuad(const Vector2 (&p)[4], SDL_Color c);
    // Draws and empties the batch.
    void Flush(SDL_Renderer* r, RenderStats& stats);

private:
    // SDL's software renderer takes textured triangles only up to a size
    // (draw_batch_software.cpp): upright quads go out as rectangle copies, other
    // triangles in pieces small enough for it.
    void FlushSoftware(SDL_Renderer* r);
    // Plain colour on the software renderer: an opaque upright quad on whole
    // pixels is a rectangle fill, which sets the very pixels its two triangles
    // would, many times faster than the blended triangles (SDL blends those
    // through a scratch surface the size of the quad).
    void FlushSoftwareFills(SDL_Renderer* r);
    void FillRect(SDL_Renderer* r, const SDL_Rect& rect, SDL_Color c);
    void DrawTriangles(SDL_Renderer* r, size_t first, size_t end);
    // The two triangles from `first` cover an upright rectangle: `lo` and `hi`
    // are the ends of their shared diagonal (lo to the left), `top` and
    // `bottom` the same two by height.
    bool UprightQuad(size_t first, const SDL_Vertex*& lo, const SDL_Vertex*& hi, const SDL_Vertex*& top,
                     const SDL_Vertex*& bottom) const;
    bool UprightFill(size_t first, SDL_Rect& dst) const;
    bool UprightCopy(size_t first, SDL_Point texture, SDL_Point target, SDL_Rect& src, SDL_Rect& dst) const;
    static bool CropToTarget(SDL_Point target, SDL_Rect& src, SDL_Rect& dst);
    void CopyRect(SDL_Renderer* r, const SDL_Rect& src, const SDL_Rect& dst, SDL_Color c);
    bool CopyOverCore(SDL_Renderer* r, SDL_Texture* from, const SDL_Rect& src, const SDL_Rect& dst);
    size_t ShapeEnd(size_t first) const;
    void AddPieces(int a, int b, int c, SDL_Point target, int splits);
    int AddMidpoint(int a, int b);
    void DrawPieces(SDL_Renderer* r);

    SDL_Texture* texture_ = nullptr;
    SpriteTextures* tints_ = nullptr;
    bool opaque_ = false;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<int> pieces_;
};

}  // namespace lc
