#include "frame/UiClickTarget.h"

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"

namespace lc {

namespace {

bool IsSelfOrBelow(const GameObject* top, const GameObject* obj) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == top) return true;
    return false;
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

bool Pressable(const GameObject* go, Vector2& screen) {
    if (!go->activeInHierarchy() || CanvasGroup::AlphaOf(go) <= 0.0f) return false;
    const UiSpace space = RectTransform::ResolveObject(go);
    if (!space.canvas) return false;
    const Rect bounds = space.CanvasBounds();
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
    const Vector2 centre = space.canvas->CanvasToScreen(space.toCanvas.Apply(space.local.center()));
    if (!OnScreen(centre) || !IsSelfOrBelow(go, EventSystem::RaycastTop(centre))) return false;
    if (const Selectable* widget = go->GetComponent<Selectable>(); widget && !widget->IsInteractable()) return false;
    screen = centre;
    return true;
}

}  // namespace

bool FindClickPoint(std::string_view name, Vector2& screen) {
    for (RectTransform* rect : GameObject::FindObjectsOfType<RectTransform>()) {
        const GameObject* go = rect->gameObject();
        if (go->name() == name && Pressable(go, screen)) return true;
    }
    return false;
}

}  // namespace lc
