#include "platform/ui/layout_group.h"

#include <vector>

#include "platform/game_object.h"
#include "platform/ui/rect_transform.h"

namespace lc {
namespace {

std::vector<RectTransform*> ActiveChildren(const Transform* t) {
    std::vector<RectTransform*> out;
    for (Transform* c : t->children())
        if (c->gameObject()->activeSelf())
            if (RectTransform* rt = c->gameObject()->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// 0 for left/lower, 0.5 for centre, 1 for right/upper.
float HorizontalFraction(TextAnchor a) { return static_cast<float>(static_cast<int>(a) % 3) * 0.5f; }
float VerticalFraction(TextAnchor a) { return 1.0f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f; }

float WidthOf(const std::vector<RectTransform*>& children, const RectOffset& padding, float spacing) {
    float w = padding.left + padding.right;
    for (size_t i = 0; i < children.size(); ++i) w += children[i]->sizeDelta.x + (i ? spacing : 0.0f);
    return w;
}

}  // namespace

float HorizontalLayoutGroup::preferredWidth() const { return WidthOf(ActiveChildren(transform()), padding, spacing); }

void HorizontalLayoutGroup::Rebuild() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    // Gathered once: placing the children changes neither the list nor their sizes.
    const std::vector<RectTransform*> children = ActiveChildren(transform());
    const float preferred = WidthOf(children, padding, spacing);
    if (fitWidthToContent && self->anchorMin.x == self->anchorMax.x) self->sizeDelta.x = preferred;
    const Rect r = self->rect();
    const float hx = HorizontalFraction(childAlignment), vy = VerticalFraction(childAlignment);
    const float innerW = r.width - padding.left - padding.right;
    const float innerH = r.height - padding.top - padding.bottom;
    const float rowW = preferred - padding.left - padding.right;
    float x = padding.left + (innerW - rowW) * hx;
    for (RectTransform* child : children) {
        // Children are placed from the parent's lower-left corner, so anchors go there.
        const Vector2 size = child->sizeDelta;
        child->anchorMin = child->anchorMax = {0, 0};
        const float y = padding.bottom + (innerH - size.y) * vy;
        child->anchoredPosition = {x + size.x * child->pivot.x, y + size.y * child->pivot.y};
        x += size.x + spacing;
    }
}

}  // namespace lc
