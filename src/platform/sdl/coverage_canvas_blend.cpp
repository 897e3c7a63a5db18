// Shapes with translucent corners (guide lines, fading strokes): every pixel of
// the shape is gathered first, so that parts of it lying over one another blend
// once, as one shape.

#include <algorithm>

#include "platform/sdl/coverage_canvas.h"
#include "platform/sdl/coverage_raster.h"

namespace lc {

using namespace coverage;

void CoverageCanvas::DrawTranslucent(const ShapeGeometry& shape, ShapeScratch& scratch) {
    Pixel* pixels = scratch.pixels_.data();
    std::vector<int>& touched = scratch.touched_;
    const auto cover = [&](int index, uint8_t share, SDL_Color color) {
        Pixel& px = pixels[index];
        if (share <= px.cover) return;
        if (px.cover == 0 && px.hits == 0) touched.push_back(index);
        px.cover = share;
        px.color = color;
    };
    for (size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        const size_t i0 = static_cast<size_t>(shape.triangles[t]), i1 = static_cast<size_t>(shape.triangles[t + 1]),
                     i2 = static_cast<size_t>(shape.triangles[t + 2]);
        const Vector2 corners[3] = {shape.pixels[i0], shape.pixels[i1], shape.pixels[i2]};
        const SDL_Color colors[3] = {shape.colors[i0], shape.colors[i1], shape.colors[i2]};
        ForClips({corners[0], corners[1], corners[2]}, 1.0f, [&](const Bounds& clip) {
            const Bounds r = FillTriangle(corners, colors, width_, height_, clip, [&](int index, SDL_Color c) {
                Pixel& px = pixels[index];
                if (px.hits == 0 && px.cover == 0) touched.push_back(index);
                px.cover = 255;
                px.color = c;
                if (px.hits < 255) ++px.hits;
            });
            Reach(r.x0, r.y0, r.x1, r.y1);
        });
    }
    for (const OutlineEdge& e : shape.outline) {
        const ShapeEdge edge = EdgeOf(shape, e);
        const SDL_Color ca = edge.ca, cb = edge.cb;
        const float length = edge.length;
        ForClips({edge.a, edge.b}, 2.0f, [&](const Bounds& clip) {
            const Bounds r = WalkEdge(edge.a, edge.b, edge.out, width_, height_, clip, [&](const EdgePixel& p) {
                const uint8_t hits = pixels[p.index].hits;
                const bool alongside = p.along >= 0.0f && p.along <= length;
                if (alongside && p.inside > 0.0f) {
                    // Only where the shape really ends here: not where another part
                    // of it covers the pixel too or goes on across the edge.
                    if (hits == 1 && !(p.across >= 0 && pixels[p.across].hits > 0))
                        pixels[p.index].cover = std::min(pixels[p.index].cover, Share(0.5f + p.inside));
                } else if (hits == 0 && p.inside <= 0.0f) {
                    if (alongside) cover(p.index, Share(0.5f + p.inside), Mix(ca, cb, p.along / length));
                    else cover(p.index, Share(EndCover(p, length)), p.along < 0.0f ? ca : cb);
                }
            });
            Reach(r.x0, r.y0, r.x1, r.y1);
        });
    }
    for (int index : touched) {
        Pixel& px = pixels[index];
        const float a = static_cast<float>(px.cover) * static_cast<float>(px.color.a) / (255.0f * 255.0f);
        if (a > 0.0f) Over(&rgba_[static_cast<size_t>(index) * 4], px.color, a);
        px = Pixel{};
    }
    touched.clear();
}

}  // namespace lc
