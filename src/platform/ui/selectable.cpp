#include "platform/ui/selectable.h"

#include "platform/game_object.h"
#include "platform/ui/canvas_group.h"

namespace lc {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject()); }

void Selectable::OnPointerDown(const PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    pointerInside_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    pointerInside_ = false;
    ApplyTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    pointerInside_ = false;
    ApplyTint();
}

Image* Selectable::Graphic() const {
    if (Image* g = targetGraphic.Get()) return g;
    return GetComponent<Image>();
}

void Selectable::ApplyTint() {
    if (CanvasGroup* group = fadeGroup.Get()) group->alpha = IsInteractable() ? 1.0f : disabledGroupAlpha;
    Image* g = Graphic();
    if (!g) return;
    if (!IsInteractable()) g->stateTint = disabledColor;
    else if (isPressed()) g->stateTint = pressedColor;
    else g->stateTint = normalColor;
}

}  // namespace lc
