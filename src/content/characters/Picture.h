#pragma once
// A character's picture as layers of flat colour, back to front, and the
// rasteriser that turns it into a sprite: coverage from the signed distance
// over a one-pixel band, so every edge is soft at any size.

#include <string>
#include <vector>

#include "content/characters/Shape.h"
#include "platform/render.h"

namespace lc::characters {

class Picture {
public:
    struct Layer {
        Shape shape;
        Color colour;
    };

    void Add(const Shape& shape, Color colour);
    // The box all layers stay inside (empty for an empty picture).
    Box Bounds() const;
    const std::vector<Layer>& layers() const { return layers_; }

    // The part of the frame `frame` at `pixelsPerUnit`, as a sprite of whole
    // pixels (the frame is widened to them; `drawn` receives the frame used).
    SpritePtr Draw(const Box& frame, float pixelsPerUnit, std::string name, Box* drawn = nullptr) const;

private:
    std::vector<Layer> layers_;
};

}  // namespace lc::characters
