#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace lc {
namespace {

void AddQuad(const Rect& r, std::vector<Vector2>& out) {
    const Vector2 a = r.min(), b{r.xMax(), r.y}, c = r.max(), d{r.x, r.yMax()};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at `angle` (radians) leaves the square [-1, 1]^2.
Vector2 SquareBoundary(float angle) {
    const float dx = std::cos(angle), dy = std::sin(angle);
    const float t = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return {dx * t, dy * t};
}

// The sweep runs in the rectangle's normalised square, as clock-face fills do:
// a quarter always ends at a side's middle and an eighth at a corner.
void RadialTriangles(const Rect& r, int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    static constexpr float kStart[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.0f * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    // Cut at every corner so that each triangle's outer edge lies on one side.
    std::vector<float> cuts{0.0f};
    for (int k = -9; k <= 9; k += 2) {
        const float rel = static_cast<float>(k) * Mathf::PI / 4.0f - start;
        if (clockwise ? (rel < 0 && rel > sweep) : (rel > 0 && rel < sweep)) cuts.push_back(rel);
    }
    cuts.push_back(sweep);
    std::sort(cuts.begin(), cuts.end(), [&](float x, float y) { return clockwise ? x > y : x < y; });
    const Vector2 c = r.center(), half = r.size() * 0.5f;
    auto map = [&](Vector2 q) { return Vector2{c.x + q.x * half.x, c.y + q.y * half.y}; };
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        out.insert(out.end(), {c, map(SquareBoundary(start + cuts[i])), map(SquareBoundary(start + cuts[i + 1]))});
}

}  // namespace

Color Image::EffectiveColor() const {
    return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a};
}

void Image::FillTriangles(const Rect& local, std::vector<Vector2>& out) const {
    if (type == Type::Simple) {
        AddQuad(local, out);
        return;
    }
    ImageFillTriangles(local, fillMethod, fillOrigin, fillClockwise, fillAmount, out);
}

void ImageFillTriangles(const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount,
                        std::vector<Vector2>& out) {
    amount = Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
    if (amount <= 0 || r.empty()) return;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            const float w = r.width * amount;
            AddQuad({origin == Image::kOriginRight ? r.xMax() - w : r.x, r.y, w, r.height}, out);
            return;
        }
        case Image::FillMethod::Vertical: {
            const float h = r.height * amount;
            AddQuad({r.x, origin == Image::kOriginTop ? r.yMax() - h : r.y, r.width, h}, out);
            return;
        }
        case Image::FillMethod::Radial360:
            if (amount >= 1.0f) AddQuad(r, out);
            else RadialTriangles(r, origin, clockwise, amount, out);
            return;
    }
}

}  // namespace lc
