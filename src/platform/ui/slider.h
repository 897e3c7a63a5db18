#pragma once
// A value between minValue and maxValue set by pressing or dragging along the
// widget; the fill and handle rectangles follow the value.

#include "platform/observable.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace lc {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Direction direction = Direction::LeftToRight;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // Stretched from the start to the value (its far anchor moves).
    Ref<RectTransform> fillRect;
    // Anchored at the value.
    Ref<RectTransform> handleRect;
    Subject<float> onValueChanged;

    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); notifies when the value changes.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float normalizedValue() const;
    void SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * t); }

    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

protected:
    void LateUpdate() override;

private:
    float Constrain(float v) const;
    void SetFromPointer(Vector2 screen);
    void UpdateVisuals();
    float value_ = 0.0f;
};

}  // namespace lc
