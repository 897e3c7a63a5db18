#pragma once
// Base of the widgets a player presses (buttons, toggles, sliders): whether it
// reacts, and the tint of its graphic for the normal, pressed and disabled states.

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_events.h"

namespace lc {

class Selectable : public Component, public IPointerPressHandler {
public:
    bool interactable = true;
    // The graphic that shows the state; the object's own Image when unset.
    Ref<Image> targetGraphic;
    Color normalColor = Color::white();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    // A group over the whole widget (face, icon, caption) that fades while it
    // does not react, so a switched-off button reads as such at a glance.
    Ref<CanvasGroup> fadeGroup;
    float disabledGroupAlpha = 0.5f;

    // Interactable itself and not inside a group that is switched off.
    bool IsInteractable() const;
    // Held down by the pointer, which is still over it.
    bool isPressed() const { return pressed_ && pointerInside_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override;
    // Called by the EventSystem while this is pressed.
    void SetPointerInside(bool inside) { pointerInside_ = inside; }

protected:
    void OnDisable() override;
    void LateUpdate() override { ApplyTint(); }
    void ApplyTint();
    Image* Graphic() const;

private:
    bool pressed_ = false;
    bool pointerInside_ = false;
};

}  // namespace lc
