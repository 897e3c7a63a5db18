#include "platform/ui/canvas_group.h"

#include "platform/game_object.h"

namespace lc {

float CanvasGroup::AlphaOf(const GameObject* obj) {
    float a = 1.0f;
    for (Transform* t = obj->transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled()) a *= g->alpha;
    return a;
}

bool CanvasGroup::InteractableAt(const GameObject* obj) {
    for (Transform* t = obj->transform(); t; t = t->parent())
        for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>())
            if (g->enabled() && !g->interactable) return false;
    return true;
}

}  // namespace lc
