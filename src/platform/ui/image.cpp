#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

namespace lc {
namespace {

void AddQuad(const Rect& r, std::vector<Vector2>& out) {
    const Vector2 a = r.min(), b{r.xMax(), r.y}, c = r.max(), d{r.x, r.yMax()};
    out.insert(out.end(), {a, b, c, a, c, d});
}

// Where a ray from the centre at `angle` (radians) leaves the rectangle.
Vector2 BoundaryPoint(const Rect& r, float angle) {
    const Vector2 c = r.center();
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const float dx = std::cos(angle), dy = std::sin(angle);
    float t = 1e30f;
    if (std::fabs(dx) > 1e-6f) t = std::min(t, hw / std::fabs(dx));
    if (std::fabs(dy) > 1e-6f) t = std::min(t, hh / std::fabs(dy));
    return {c.x + dx * t, c.y + dy * t};
}

void RadialTriangles(const Rect& r, int origin, bool clockwise, float amount, std::vector<Vector2>& out) {
    static constexpr float kStart[4] = {-Mathf::PI / 2, 0, Mathf::PI / 2, Mathf::PI};
    const float start = kStart[std::clamp(origin, 0, 3)];
    const float sweep = amount * 2.0f * Mathf::PI * (clockwise ? -1.0f : 1.0f);
    // The sweep is cut at every corner so that each triangle's outer edge lies on one side.
    const float cornerAngle = std::atan2(r.height, r.width);
    const float corners[4] = {cornerAngle, Mathf::PI - cornerAngle, Mathf::PI + cornerAngle, 2 * Mathf::PI - cornerAngle};
    std::vector<float> cuts{0.0f};
    for (int turn = -2; turn <= 2; ++turn)
        for (float ca : corners) {
            const float rel = ca + static_cast<float>(turn) * 2 * Mathf::PI - start;
            if (clockwise ? (rel < 0 && rel > sweep) : (rel > 0 && rel < sweep)) cuts.push_back(rel);
        }
    cuts.push_back(sweep);
    std::sort(cuts.begin(), cuts.end(), [&](float x, float y) { return clockwise ? x > y : x < y; });
    const Vector2 c = r.center();
    for (size_t i = 0; i + 1 < cuts.size(); ++i)
        out.insert(out.end(), {c, BoundaryPoint(r, start + cuts[i]), BoundaryPoint(r, start + cuts[i + 1])});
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
