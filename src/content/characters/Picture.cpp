/*
 * Collects coloured shapes in order and rasterises them into an RGBA sprite. Draw snaps the
 * requested frame to whole pixels, then composites each layer over the earlier ones in a float
 * buffer, reading the shape's signed distance to get each pixel's coverage. The shape's box limits
 * which pixels are visited, so anything outside that box is not drawn. At the end the
 * premultiplied buffer is converted to straight alpha bytes.
 */
#include "content/characters/Picture.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace lc::characters {

void Picture::Add(const Shape& shape, Color colour) {
    // Layers that could not show are dropped here, so they neither widen Bounds nor reach Draw,
    // which calls each stored shape without checking it again.
    if (shape.valid() && !shape.box().Empty() && colour.a > 0.0f) layers_.push_back({shape, colour});
}

Box Picture::Bounds() const {
    Box b;
    for (const Layer& layer : layers_) b = b.Union(layer.shape.box());
    return b;
}

SpritePtr Picture::Draw(const Box& frame, float ppu, std::string name, Box* drawn) const {
    // Edges are rounded outwards on a grid that starts at the character's origin, not at the
    // frame's corner. A frame from -0.5 to 0.3 at 64 pixels per unit becomes pixels -32 to 20, a
    // width of 52.
    const int x0 = static_cast<int>(std::floor(frame.x0 * ppu)), x1 = static_cast<int>(std::ceil(frame.x1 * ppu));
    const int y0 = static_cast<int>(std::floor(frame.y0 * ppu)), y1 = static_cast<int>(std::ceil(frame.y1 * ppu));
    // A frame without extent still gives a sprite of at least one pixel.
    const int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
    if (drawn) *drawn = {static_cast<float>(x0) / ppu, static_cast<float>(y0) / ppu, static_cast<float>(x1) / ppu,
                         static_cast<float>(y1) / ppu};
    // Premultiplied while compositing, so that soft edges over clear pixels keep their colour.
    std::vector<float> px(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 0.0f);
    const auto blend = [&px, w](int col, int row, Color c, float coverage) {
        const float a = coverage * c.a;
        float* p = &px[(static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4];
        p[0] = c.r * a + p[0] * (1.0f - a);
        p[1] = c.g * a + p[1] * (1.0f - a);
        p[2] = c.b * a + p[2] * (1.0f - a);
        p[3] = a + p[3] * (1.0f - a);
    };
    // Tiles whose centre lies well inside or outside a shape are filled or
    // skipped whole; only tiles near an edge are measured pixel by pixel. The
    // reach is well past the tile's half diagonal, since blended and scaled
    // shapes only estimate their distance.
    constexpr int kTile = 8;
    // This is 14 pixels, against a half diagonal of about 5.7 for a full tile.
    constexpr float tileReach = kTile * 1.5f + 2.0f;
    for (const Layer& layer : layers_) {
        const Box& b = layer.shape.box();
        // Columns and rows (row 0 at the top) the layer can touch, one pixel of edge around.
        const int c0 = std::max(0, static_cast<int>(std::floor(b.x0 * ppu)) - x0 - 1);
        const int c1 = std::min(w - 1, static_cast<int>(std::ceil(b.x1 * ppu)) - x0 + 1);
        // Rows count downwards while y counts upwards, so the box's top edge y1 gives the first
        // row and its bottom edge y0 the last.
        const int r0 = std::max(0, y1 - static_cast<int>(std::ceil(b.y1 * ppu)) - 1);
        const int r1 = std::min(h - 1, y1 - static_cast<int>(std::floor(b.y0 * ppu)) + 1);
        const Color c = layer.colour;
        for (int tr = r0; tr <= r1; tr += kTile)
            for (int tc = c0; tc <= c1; tc += kTile) {
                const int er = std::min(r1, tr + kTile - 1), ec = std::min(c1, tc + kTile - 1);
                // The mean of the first and last pixel centres: columns 0 to 7 give 4. Tiles cut
                // short at the right or bottom thus use their own middle.
                const float cx = (static_cast<float>(x0) + static_cast<float>(tc + ec + 1) * 0.5f) / ppu;
                const float cy = (static_cast<float>(y1) - static_cast<float>(tr + er + 1) * 0.5f) / ppu;
                // Distances come back in character units; multiplied by `ppu` they are in pixels,
                // as `tileReach` is.
                const float centre = layer.shape({cx, cy}) * ppu;
                if (centre > tileReach) continue;
                const bool whole = centre < -tileReach;
                for (int row = tr; row <= er; ++row) {
                    const float y = (static_cast<float>(y1 - row) - 0.5f) / ppu;
                    for (int col = tc; col <= ec; ++col) {
                        // A pixel centre right on the outline gets 0.5, one half a pixel inside
                        // gets 1 and one half a pixel outside gets 0.
                        const float coverage =
                            whole ? 1.0f
                                  : std::clamp(0.5f - layer.shape({(static_cast<float>(x0 + col) + 0.5f) / ppu, y}) * ppu, 0.0f, 1.0f);
                        if (coverage > 0.0f) blend(col, row, c, coverage);
                    }
                }
            }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = Sprite::Shape::Image;
    sprite->name = std::move(name);
    sprite->width = w;
    sprite->height = h;
    sprite->size = {static_cast<float>(w), static_cast<float>(h)};
    sprite->rgba.resize(px.size());
    const auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (size_t i = 0; i < px.size(); i += 4) {
        const float a = px[i + 3];
        // Undoes the premultiplication: a half-covered red pixel held as (0.5, 0, 0, 0.5) becomes
        // (255, 0, 0, 128). Nearly clear pixels get 0 instead of a division by almost nothing.
        const float inv = a > 1e-5f ? 1.0f / a : 0.0f;
        sprite->rgba[i] = byte(px[i] * inv);
        sprite->rgba[i + 1] = byte(px[i + 1] * inv);
        sprite->rgba[i + 2] = byte(px[i + 2] * inv);
        sprite->rgba[i + 3] = byte(a);
    }
    return sprite;
}

}  // namespace lc::characters
