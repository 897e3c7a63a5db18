/*
 * Turns colours into SDL's bytes and sends the collected triangles out, by SDL_RenderGeometry or,
 * on the software renderer, by the paths made for it.
 */
#include "platform/sdl/draw_batch.h"

#include <cmath>

namespace lc {

SDL_Color ToSdlColor(Color c, float alpha) {
    // NaN is replaced before clamping, as rounding it gives no defined value. 0.5 becomes 127.5
    // and rounds to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(std::isnan(v) ? 0.0f : v) * 255.0f)); };
    return SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a * alpha)};
}

void DrawBatch::AddQuad(const Vector2 (&p)[4], SDL_Color c, const Vector2 (&uv)[4]) {
    const int a = AddVertex(p[0], c, uv[0]), b = AddVertex(p[1], c, uv[1]);
    const int d = AddVertex(p[2], c, uv[2]), e = AddVertex(p[3], c, uv[3]);
    AddTriangle(a, b, d);
    AddTriangle(a, d, e);
}

void DrawBatch::AddQuad(const Vector2 (&p)[4], SDL_Color c) {
    static constexpr Vector2 kUv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    AddQuad(p, c, kUv);
}

void DrawBatch::Flush(SDL_Renderer* r, RenderStats& stats) {
    if (!indices_.empty()) {
        // Software drawing pays for blending per pixel, so opaque colour skips it.
        if (opaque_) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_RendererInfo info{};
        // If the query fails, the renderer is treated as not being software.
        const bool software = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        if (software && texture_)
            FlushSoftware(r);
        else if (software)
            FlushSoftwareFills(r);
        else
            SDL_RenderGeometry(r, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                               static_cast<int>(indices_.size()));
        if (opaque_) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        // Counts one per flush, even where a software path makes several SDL calls.
        ++stats.drawCalls;
        stats.triangles += static_cast<int>(indices_.size() / 3);
    }
    // Runs without triangles too, so stray vertices do not shift the next indices.
    Clear();
}

}  // namespace lc
