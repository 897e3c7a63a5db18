#include "platform/ui/ui_draw_list.h"

#include <algorithm>

#include "platform/component_cast.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"

namespace lc {
namespace {

struct Context {
    UiSpace space;
    bool clipped = false;
    Rect clip;
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

void ApplyGroups(const GameObject* go, Context& ctx) {
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        ctx.alpha *= g->alpha;
        ctx.blocksRaycasts = ctx.blocksRaycasts && g->blocksRaycasts;
    }
}

void Visit(const GameObject* go, Context ctx, std::vector<UiDrawItem>& out) {
    ApplyGroups(go, ctx);
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        UiDrawItem item{nullptr, nullptr, ctx.space, ctx.clipped, ctx.clip, ctx.alpha, ctx.blocksRaycasts};
        if (auto* img = ComponentCast<Image>(c.get())) item.image = img;
        else if (auto* txt = ComponentCast<Text>(c.get())) item.text = txt;
        else continue;
        out.push_back(item);
    }
    const RectMask2D* mask = go->GetComponent<RectMask2D>();
    if (mask && mask->enabled()) {
        const Rect r = ctx.space.CanvasBounds();
        ctx.clip = ctx.clipped ? Rect::Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
    }
    for (Transform* child : go->transform()->children()) {
        const GameObject* cgo = child->gameObject();
        if (!cgo->activeSelf() || cgo->IsDestroyPending()) continue;
        Context next = ctx;
        next.space = RectTransform::ResolveChild(ctx.space, cgo);
        Visit(cgo, next, out);
    }
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    std::vector<Canvas*> roots;
    for (Canvas* c : GameObject::FindObjectsOfType<Canvas>())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void CollectUiDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        Context ctx;
        ctx.space = RectTransform::CanvasSpace(canvas);
        // Groups above the canvas still fade it.
        for (Transform* p = canvas->transform()->parent(); p; p = p->parent()) ApplyGroups(p->gameObject(), ctx);
        Visit(canvas->gameObject(), ctx, out);
    }
}

}  // namespace lc
