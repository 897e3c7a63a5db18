#include "platform/ui/scroll_rect.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"

namespace lc {
namespace {

float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

float AxisOffset(float min, float max, float viewMin, float viewMax, float pivot) {
    const float size = max - min, view = viewMax - viewMin;
    if (size < view) {  // a short content behaves as if it were as long as the view
        const float grow = view - size;
        min -= grow * pivot;
        max += grow * (1.0f - pivot);
    }
    if (min > viewMin) return viewMin - min;
    if (max < viewMax) return viewMax - max;
    return 0;
}

}  // namespace

ScrollRect::Frame ScrollRect::Measure() const {
    Frame f;
    RectTransform* c = content.Get();
    if (!c) return f;
    const RectTransform* v = viewport.Get() ? viewport.Get() : GetComponent<RectTransform>();
    f.view = v ? v->CanvasRect() : RectTransform::ResolveObject(gameObject()).CanvasBounds();
    f.content = c->CanvasRect();
    Transform* parent = c->transform()->parent();
    if (parent) {
        const Affine2 m = RectTransform::ResolveObject(parent->gameObject()).toCanvas;
        f.parentScale = {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
    }
    f.valid = f.parentScale.x > 1e-6f && f.parentScale.y > 1e-6f;
    return f;
}

Vector2 ScrollRect::OffsetToBounds(const Frame& f, Vector2 contentPos) const {
    const Vector2 now = content->anchoredPosition;
    // Where the content would be in canvas units at `contentPos`.
    const float dx = (contentPos.x - now.x) * f.parentScale.x, dy = (contentPos.y - now.y) * f.parentScale.y;
    const Vector2 pivot = content->pivot;
    Vector2 off;
    if (horizontal) off.x = AxisOffset(f.content.x + dx, f.content.xMax() + dx, f.view.x, f.view.xMax(), pivot.x) / f.parentScale.x;
    if (vertical) off.y = AxisOffset(f.content.y + dy, f.content.yMax() + dy, f.view.y, f.view.yMax(), pivot.y) / f.parentScale.y;
    return off;
}

Vector2 ScrollRect::PointerCanvas(Vector2 screen) const {
    const UiSpace s = RectTransform::ResolveObject(gameObject());
    const float scale = s.canvas ? s.canvas->scaleFactor()
                                 : Canvas::ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                                    Canvas::kReferenceResolution);
    return screen / scale;
}

void ScrollRect::MoveContent(Vector2 pos) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) pos.x = c->anchoredPosition.x;
    if (!vertical) pos.y = c->anchoredPosition.y;
    if (pos == c->anchoredPosition) return;
    c->anchoredPosition = pos;
    onValueChanged.OnNext(normalizedPosition());
}

void ScrollRect::OnBeginDrag(const PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    velocity_ = {};
    if (RectTransform* c = content.Get()) {
        dragging_ = true;
        pointerStart_ = PointerCanvas(e.position);
        contentStart_ = c->anchoredPosition;
        prevPos_ = contentStart_;
    }
    onBeginDrag.OnNext(e);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    const Frame f = Measure();
    if (f.valid) {
        const Vector2 moved = PointerCanvas(e.position) - pointerStart_;
        Vector2 pos = contentStart_ + Vector2{moved.x / f.parentScale.x, moved.y / f.parentScale.y};
        const Vector2 off = OffsetToBounds(f, pos);
        if (movementType == MovementType::Clamped) pos = pos + off;
        if (movementType == MovementType::Elastic) {
            if (off.x != 0) pos.x += off.x - RubberDelta(off.x, f.view.width / f.parentScale.x);
            if (off.y != 0) pos.y += off.y - RubberDelta(off.y, f.view.height / f.parentScale.y);
        }
        MoveContent(pos);
    }
    onDrag.OnNext(e);
}

void ScrollRect::OnEndDrag(const PointerEventData& e) {
    if (!dragging_) return;
    dragging_ = false;
    onEndDrag.OnNext(e);
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    if (dragging_) {
        if (inertia && dt > 0) {
            const Vector2 v = (c->anchoredPosition - prevPos_) / dt;
            velocity_ = velocity_ + (v - velocity_) * Mathf::Clamp01(dt * 10.0f);
        }
        prevPos_ = c->anchoredPosition;
        return;
    }
    const Frame f = Measure();
    if (!f.valid || dt <= 0) return;
    Vector2 pos = c->anchoredPosition;
    if (inertia && velocity_.sqrMagnitude() > 1.0f) {
        pos = pos + velocity_ * dt;
        velocity_ = velocity_ * std::pow(decelerationRate, dt);
    } else {
        velocity_ = {};
    }
    if (movementType != MovementType::Unrestricted) {
        const Vector2 off = OffsetToBounds(f, pos);
        if (off.x != 0 || off.y != 0) {
            if (movementType == MovementType::Clamped) {
                pos = pos + off;
            } else {
                const float k = elasticity > 0 ? Mathf::Clamp01(dt / elasticity) : 1.0f;
                pos = pos + (off.sqrMagnitude() < 0.25f ? off : off * k);
            }
            velocity_ = {};
        }
    }
    MoveContent(pos);
}

Vector2 ScrollRect::normalizedPosition() const {
    const Frame f = Measure();
    if (!f.valid) return {};
    auto axis = [](float cMin, float cSize, float vMin, float vSize) {
        const float range = cSize - vSize;
        return std::fabs(range) < 1e-4f ? 0.0f : (vMin - cMin) / range;
    };
    return {axis(f.content.x, f.content.width, f.view.x, f.view.width),
            axis(f.content.y, f.content.height, f.view.y, f.view.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    const Frame f = Measure();
    RectTransform* c = content.Get();
    if (!f.valid || !c) return;
    const Vector2 now = normalizedPosition();
    const float dx = -(p.x - now.x) * (f.content.width - f.view.width) / f.parentScale.x;
    const float dy = -(p.y - now.y) * (f.content.height - f.view.height) / f.parentScale.y;
    MoveContent(c->anchoredPosition + Vector2{dx, dy});
}

}  // namespace lc
