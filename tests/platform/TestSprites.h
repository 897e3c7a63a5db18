#pragma once
// Sprites the drawing tests put on screen: a plain shape, and a patterned
// picture on which a copy landing a texel off, or a wrong guess about what lies
// under an edge, shows.

#include <cstdint>
#include <memory>

#include "platform/render.h"

namespace lc::testing {

inline SpritePtr ShapeSprite(Sprite::Shape shape, float corner = 0.2f) {
    auto s = std::make_shared<Sprite>();
    s->shape = shape;
    s->cornerRadius = corner;
    return s;
}

inline SpritePtr StripesSprite() {
    auto s = std::make_shared<Sprite>();
    s->shape = Sprite::Shape::Image;
    s->width = s->height = 64;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            s->rgba.insert(s->rgba.end(), {static_cast<uint8_t>(x * 4), static_cast<uint8_t>((x + y) % 2 ? 200 : 40),
                                           static_cast<uint8_t>(y * 4), 255});
    return s;
}

}  // namespace lc::testing
