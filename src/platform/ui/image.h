#pragma once
// A UI picture filling its RectTransform: a sprite (procedural shape or pixels;
// none draws a plain rectangle) in a colour, optionally only partly filled.

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/render.h"
#include "platform/ui/rect.h"

namespace lc {

class Image : public Component {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    static constexpr int kOriginLeft = 0, kOriginRight = 1;
    static constexpr int kOriginBottom = 0, kOriginTop = 1;
    static constexpr int kRadialBottom = 0, kRadialRight = 1, kRadialTop = 2, kRadialLeft = 3;

    SpritePtr sprite;
    Color color = Color::white();
    bool raycastTarget = true;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;
    float fillAmount = 1.0f;  // 0..1, used when type is Filled
    // Multiplied into `color` by a button or toggle to show its state.
    Color stateTint = Color::white();

    Color EffectiveColor() const;
    // The visible part of `local` as a triangle list (three points each).
    void FillTriangles(const Rect& local, std::vector<Vector2>& out) const;
};

// The part of `r` that a fill of `amount` shows, as triangles (three points each).
void ImageFillTriangles(const Rect& r, Image::FillMethod method, int origin, bool clockwise, float amount,
                        std::vector<Vector2>& out);

}  // namespace lc
