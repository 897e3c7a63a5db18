#pragma once
// A scroll view: dragging moves its content inside the viewport. Drags are
// also published (begin, drag, end) for components that page or snap it.

#include "platform/component.h"
#include "platform/observable.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/rect_transform.h"

namespace lc {

class ScrollRect : public Component, public IDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    // The visible window; the scroll view's own rectangle when unset.
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back inside
    bool inertia = false;
    float decelerationRate = 0.135f;  // velocity kept after one second

    Subject<PointerEventData> onBeginDrag;
    Subject<PointerEventData> onDrag;
    Subject<PointerEventData> onEndDrag;
    Subject<Vector2> onValueChanged;  // normalized position after each move

    bool isDragging() const { return dragging_; }
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0 at the left/bottom end, 1 at the right/top end, per axis.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Frame {
        Rect view, content;  // canvas units
        Vector2 parentScale{1, 1};
        bool valid = false;
    };
    Frame Measure() const;
    // Movement (content parent units) that brings `contentPos` back inside the view.
    Vector2 OffsetToBounds(const Frame& f, Vector2 contentPos) const;
    void MoveContent(Vector2 pos);
    Vector2 PointerCanvas(Vector2 screen) const;

    bool dragging_ = false;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 velocity_;
    Vector2 prevPos_;
};

}  // namespace lc
