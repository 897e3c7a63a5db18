#pragma once
// Pointer events that the EventSystem sends to UI components. An event goes to
// the nearest object, from the one under the pointer upwards, that has an
// enabled component handling its kind; every such component there receives it.

#include "platform/math.h"

namespace lc {

struct PointerEventData {
    Vector2 position;       // screen pixels, y up
    Vector2 delta;          // movement since the previous event
    Vector2 pressPosition;  // where the press began
    int pointerId = 0;
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    virtual void OnPointerUp(const PointerEventData&) {}
    // Press and release on the same object, without a drag in between.
    virtual void OnPointerClick(const PointerEventData&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

}  // namespace lc
