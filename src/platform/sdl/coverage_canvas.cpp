#include "platform/sdl/coverage_canvas.h"

#include <algorithm>
#include <cstring>

#include "platform/sdl/coverage_raster.h"

namespace lc {

using namespace coverage;

void ShapeScratch::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    const size_t n = static_cast<size_t>(width_) * static_cast<size_t>(height_);
    pixels_.assign(n, Pixel{});
    touched_.clear();
    stamp_.assign(n, 0);
    shape_ = 0;
    rimOf_.assign(n, -1);
    rim_.clear();
}

void CoverageCanvas::Resize(int width, int height, SDL_Color ground) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    rgba_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    ground_ = ground;
    Fill({0, 0, width_, height_});
    drawn_ = {0, 0, 0, 0};
}

void CoverageCanvas::SetGround(SDL_Color ground) {
    if (SameColor(ground, ground_)) return;
    ground_ = ground;
    Fill({0, 0, width_, height_});
    drawn_ = {0, 0, 0, 0};
}

void CoverageCanvas::DrawShape(const ShapeGeometry& shape, ShapeScratch& scratch) {
    if (width_ == 0 || height_ == 0 || scratch.width() != width_ || scratch.height() != height_) return;
    const bool opaque = std::all_of(shape.colors.begin(), shape.colors.end(), [](SDL_Color c) { return c.a == 255; });
    if (opaque) DrawOpaque(shape, scratch);
    else DrawTranslucent(shape, scratch);
}

void CoverageCanvas::SetClip(std::span<const SDL_Rect> rects) {
    clips_.clear();
    for (const SDL_Rect& r : rects)
        if (r.w > 0 && r.h > 0) clips_.push_back(Bounds{r.x, r.y, r.x + r.w - 1, r.y + r.h - 1});
    // Rectangles that hold nothing still limit drawing to nothing.
    if (clips_.empty() && !rects.empty()) clips_.push_back(Bounds{0, 0, -1, -1});
}

void CoverageCanvas::Reach(int x0, int y0, int x1, int y1) {
    if (x0 > x1 || y0 > y1) return;
    const SDL_Rect r{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    if (drawn_.w == 0) {
        drawn_ = r;
        return;
    }
    SDL_Rect both;
    SDL_UnionRect(&drawn_, &r, &both);
    drawn_ = both;
}

ShapeScratch::Rim& CoverageCanvas::RimAt(ShapeScratch& scratch, int index) {
    int& slot = scratch.rimOf_[static_cast<size_t>(index)];
    if (slot < 0) {
        slot = static_cast<int>(scratch.rim_.size());
        Rim rim;
        rim.index = index;
        const uint8_t* d = &rgba_[static_cast<size_t>(index) * 4];
        rim.under = {d[0], d[1], d[2], d[3]};
        scratch.rim_.push_back(rim);
    }
    return scratch.rim_[static_cast<size_t>(slot)];
}

ShapeEdge EdgeOf(const ShapeGeometry& shape, const OutlineEdge& e) {
    const Vector2 a = shape.pixels[static_cast<size_t>(e.a)], b = shape.pixels[static_cast<size_t>(e.b)];
    return ShapeEdge{a, b, OutwardNormal(a, b, shape.pixels[static_cast<size_t>(e.inner)]),
                     shape.colors[static_cast<size_t>(e.a)], shape.colors[static_cast<size_t>(e.b)], Vector2::Distance(a, b)};
}

// Three passes: the pixels along the outline note what lies under them and how
// much of them the shape covers; the triangles are written into the canvas; the
// outline pixels are then blended from what lay under them.
void CoverageCanvas::DrawOpaque(const ShapeGeometry& shape, ShapeScratch& scratch) {
    if (++scratch.shape_ == 0) {
        std::fill(scratch.stamp_.begin(), scratch.stamp_.end(), uint16_t{0});
        scratch.shape_ = 1;
    }
    const uint16_t id = scratch.shape_;
    for (const OutlineEdge& e : shape.outline) {
        const ShapeEdge edge = EdgeOf(shape, e);
        const SDL_Color ca = edge.ca, cb = edge.cb;
        const float length = edge.length;
        ForClips({edge.a, edge.b}, 2.0f, [&](const Bounds& clip) {
            const Bounds r = WalkEdge(edge.a, edge.b, edge.out, width_, height_, clip, [&](const EdgePixel& p) {
                const bool alongside = p.along >= 0.0f && p.along <= length;
                if (!alongside && p.inside > 0.0f) return;  // beyond an end, inside: the next edge's
                Rim& rim = RimAt(scratch, p.index);
                if (alongside && p.inside > 0.0f) {
                    const uint8_t share = Share(0.5f + p.inside);
                    if (share < rim.innerCover) {
                        rim.innerCover = share;
                        rim.across = p.across;
                    }
                    return;
                }
                const uint8_t share = Share(alongside ? 0.5f + p.inside : EndCover(p, length));
                if (share > rim.outerCover) {
                    rim.outerCover = share;
                    rim.outerColor = alongside ? Mix(ca, cb, p.along / length) : (p.along < 0.0f ? ca : cb);
                }
            });
            Reach(r.x0, r.y0, r.x1, r.y1);
        });
    }
    uint8_t* rgba = rgba_.data();
    uint16_t* stamp = scratch.stamp_.data();
    for (size_t t = 0; t + 2 < shape.triangles.size(); t += 3) {
        const size_t i0 = static_cast<size_t>(shape.triangles[t]), i1 = static_cast<size_t>(shape.triangles[t + 1]),
                     i2 = static_cast<size_t>(shape.triangles[t + 2]);
        const Vector2 corners[3] = {shape.pixels[i0], shape.pixels[i1], shape.pixels[i2]};
        const SDL_Color colors[3] = {shape.colors[i0], shape.colors[i1], shape.colors[i2]};
        ForClips({corners[0], corners[1], corners[2]}, 1.0f, [&](const Bounds& clip) {
            const Bounds r = FillTriangle(corners, colors, width_, height_, clip, [&](int index, SDL_Color c) {
                uint8_t* d = rgba + static_cast<size_t>(index) * 4;
                d[0] = c.r;
                d[1] = c.g;
                d[2] = c.b;
                d[3] = 255;
                stamp[index] = id;
            });
            Reach(r.x0, r.y0, r.x1, r.y1);
        });
    }
    for (const Rim& rim : scratch.rim_) {
        scratch.rimOf_[static_cast<size_t>(rim.index)] = -1;
        uint8_t* d = rgba + static_cast<size_t>(rim.index) * 4;
        if (stamp[rim.index] == id) {
            // Only where the shape really ends here, not where it goes on across the edge.
            if (rim.innerCover == 255 || (rim.across >= 0 && stamp[rim.across] == id)) continue;
            const SDL_Color top{d[0], d[1], d[2], 255};
            std::memcpy(d, &rim.under, 4);
            Over(d, top, static_cast<float>(rim.innerCover) / 255.0f);
        } else if (rim.outerCover > 0) {
            Over(d, rim.outerColor, static_cast<float>(rim.outerCover) / 255.0f);
        }
    }
    scratch.rim_.clear();
}

void CoverageCanvas::Fill(const SDL_Rect& area) {
    if (area.w <= 0 || area.h <= 0) return;
    const size_t rowBytes = static_cast<size_t>(area.w) * 4;
    const auto rowAt = [&](int y) {
        return &rgba_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(area.x)) * 4];
    };
    uint8_t* first = rowAt(area.y);
    for (int x = 0; x < area.w; ++x) {
        first[4 * x] = ground_.r;
        first[4 * x + 1] = ground_.g;
        first[4 * x + 2] = ground_.b;
        first[4 * x + 3] = ground_.a;
    }
    for (int y = area.y + 1; y < area.y + area.h; ++y) std::memcpy(rowAt(y), first, rowBytes);
}

void CoverageCanvas::Clear() {
    Fill(drawn_);
    drawn_ = {0, 0, 0, 0};
}

}  // namespace lc
