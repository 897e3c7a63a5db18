#include "platform/sdl/shape_raster.h"

#include "platform/shape_outline.h"

#include <algorithm>
#include <cmath>

namespace lc {

void RasterizeShape(Sprite::Shape shape, float cornerRadius, int w, int h, std::vector<uint8_t>& rgba) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    rgba.assign(static_cast<size_t>(w) * static_cast<size_t>(h) * 4, 255);
    const float hw = static_cast<float>(w) * 0.5f, hh = static_cast<float>(h) * 0.5f;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float px = static_cast<float>(x) + 0.5f - hw;
            const float py = hh - (static_cast<float>(y) + 0.5f);
            // One pixel of soft edge: coverage falls from 1 to 0 across the boundary.
            const float cover = std::clamp(0.5f - ShapeOutlineDistance(shape, cornerRadius, px, py, hw, hh), 0.0f, 1.0f);
            rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3] =
                static_cast<uint8_t>(std::lround(cover * 255.0f));
        }
}

}  // namespace lc
