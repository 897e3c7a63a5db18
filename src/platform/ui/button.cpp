#include "platform/ui/button.h"

namespace lc {

void Button::OnPointerClick(const PointerEventData&) { Press(); }

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.OnNext(Unit{});
}

}  // namespace lc
