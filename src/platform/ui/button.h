#pragma once
// A pressable widget: a click (press and release on it) is published on onClick.

#include "platform/observable.h"
#include "platform/ui/selectable.h"

namespace lc {

class Button : public Selectable {
public:
    Subject<Unit> onClick;

    void OnPointerClick(const PointerEventData&) override;
    // Clicks it from code, as a player would (nothing happens when it is not interactable).
    void Press();
};

}  // namespace lc
