#pragma once
// Triangles collected for one SDL_RenderGeometry call.

#include <SDL.h>

#include <vector>

#include "platform/math.h"

namespace lc {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

SDL_Color ToSdlColor(Color c, float alpha = 1.0f);

class DrawBatch {
public:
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
    void Flush(SDL_Renderer* r, SDL_Texture* texture, RenderStats& stats);

private:
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace lc
