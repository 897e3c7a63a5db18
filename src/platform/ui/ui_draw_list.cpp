#include "platform/ui/ui_draw_list.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "platform/component_cast.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "platform/world.h"

namespace lc {
namespace {

// Pixels a drawing may land beyond its rectangle (snapped to whole pixels, a
// texture a rounded size, filtering) plus those a clip rounded outward to
// whole pixels shows beyond its own: only a drawing farther than this from its
// clip can be left out without changing a pixel.
constexpr float kCullMarginPixels = 4.0f;
// A line of text is never wider than this many of its font sizes per byte of
// its string, nor taller than that in all its lines: a bound of what text
// shrunk no further than its limit may spill beyond its rectangle.
constexpr float kTextReachPerByte = 1.5f;

struct Context {
    UiSpace space;
    bool clipped = false;
    Rect clip;
    float cullMargin = 0;  // canvas units
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// What a component is to the walk, worked out once for each class: the walk
// reads every component of every object under the canvases, and most are
// none of these.
enum Role : unsigned { kImage = 1, kText = 2, kGroup = 4, kMask = 8, kCanvas = 16, kRect = 32 };

unsigned RolesOf(Component* c) {
    struct Answer {
        const std::type_info* type = nullptr;
        unsigned roles = 0;
    };
    static Answer recent[64];
    static std::unordered_map<const std::type_info*, unsigned> known;
    const std::type_info* type = &typeid(*c);
    Answer& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 63];
    if (slot.type == type) return slot.roles;
    auto [it, fresh] = known.try_emplace(type, 0u);
    if (fresh) {
        it->second = (dynamic_cast<Image*>(c) ? kImage : 0u) | (dynamic_cast<Text*>(c) ? kText : 0u) |
                     (dynamic_cast<CanvasGroup*>(c) ? kGroup : 0u) | (dynamic_cast<RectMask2D*>(c) ? kMask : 0u) |
                     (dynamic_cast<Canvas*>(c) ? kCanvas : 0u) | (dynamic_cast<RectTransform*>(c) ? kRect : 0u);
    }
    slot = {type, it->second};
    return it->second;
}

// Every role some component of `go` has; a component that is on its way out
// still counts here, and the lookups that follow pass it by.
unsigned RolesOnObject(const GameObject* go) {
    unsigned roles = 0;
    for (const auto& c : go->components()) roles |= RolesOf(c.get());
    return roles;
}

// Not on its way out (a component being destroyed is no longer found).
bool Live(const Canvas* c) {
    for (const Canvas* on : c->gameObject()->GetComponents<Canvas>())
        if (on == c) return true;
    return false;
}

void ApplyGroups(const GameObject* go, Context& ctx) {
    // Most objects have none, and nearly all others one: a list of them is
    // gathered only for more.
    CanvasGroup* first = go->GetComponent<CanvasGroup>();
    if (!first) return;
    int count = 0;
    for (const auto& c : go->components()) count += ComponentCast<CanvasGroup>(c.get()) ? 1 : 0;
    if (count == 1) {
        if (first->enabled()) {
            ctx.alpha *= first->alpha;
            ctx.blocksRaycasts = ctx.blocksRaycasts && first->blocksRaycasts;
        }
        return;
    }
    for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        ctx.alpha *= g->alpha;
        ctx.blocksRaycasts = ctx.blocksRaycasts && g->blocksRaycasts;
    }
}

// Whether `local` mapped to the canvas lies so far outside the clip that
// nothing of it can show: it is neither drawn nor hit. All four corners lie
// beyond one edge (a corner that is not a number lies nowhere: kept).
bool Outside(const Context& ctx, const Rect& local) {
    if (!ctx.clipped) return false;
    const Affine2& m = ctx.space.toCanvas;
    const Vector2 p[4] = {m.Apply(local.min()), m.Apply({local.xMax(), local.y}), m.Apply(local.max()),
                          m.Apply({local.x, local.yMax()})};
    const float x0 = ctx.clip.xMin() - ctx.cullMargin, x1 = ctx.clip.xMax() + ctx.cullMargin;
    const float y0 = ctx.clip.yMin() - ctx.cullMargin, y1 = ctx.clip.yMax() + ctx.cullMargin;
    const auto all = [&](auto beyond) { return beyond(p[0]) && beyond(p[1]) && beyond(p[2]) && beyond(p[3]); };
    return all([&](Vector2 q) { return q.x > x1; }) || all([&](Vector2 q) { return q.x < x0; }) ||
           all([&](Vector2 q) { return q.y > y1; }) || all([&](Vector2 q) { return q.y < y0; });
}

Rect TextReach(const Text& text, const Rect& local) {
    const float reach = static_cast<float>(text.text().size()) * static_cast<float>(std::max(text.fontSize, 0)) *
                        kTextReachPerByte;
    return Rect{local.x - reach, local.y - reach, local.width + 2 * reach, local.height + 2 * reach};
}

// The object's images and texts, but under a clip those far outside it; their
// bounds are worked out only then.
void AddDrawings(const GameObject* go, const Context& ctx, std::vector<UiDrawItem>& out) {
    bool haveBounds = false, outside = false;
    for (const auto& c : go->components()) {
        if (!c->enabled()) continue;
        UiDrawItem item{nullptr, nullptr, ctx.space, ctx.clipped, ctx.clip, ctx.alpha, ctx.blocksRaycasts};
        if (auto* img = ComponentCast<Image>(c.get())) {
            if (ctx.clipped) {
                if (!haveBounds) outside = Outside(ctx, ctx.space.local);
                haveBounds = true;
                if (outside) continue;
            }
            item.image = img;
        } else if (auto* txt = ComponentCast<Text>(c.get())) {
            if (ctx.clipped && Outside(ctx, TextReach(*txt, ctx.space.local))) continue;
            item.text = txt;
        } else {
            continue;
        }
        out.push_back(item);
    }
}

void Visit(const GameObject* go, unsigned roles, Context ctx, std::vector<UiDrawItem>& out) {
    if (roles & kGroup) ApplyGroups(go, ctx);
    if (roles & (kImage | kText)) AddDrawings(go, ctx, out);
    const RectMask2D* mask = roles & kMask ? go->GetComponent<RectMask2D>() : nullptr;
    if (mask && mask->enabled()) {
        const Rect r = ctx.space.CanvasBounds();
        ctx.clip = ctx.clipped ? Rect::Intersect(ctx.clip, r) : r;
        ctx.clipped = true;
        const float scale = ctx.space.canvas ? ctx.space.canvas->scaleFactor() : 1.0f;
        ctx.cullMargin = kCullMarginPixels / (scale > 0 ? scale : 1.0f);
    }
    for (Transform* child : go->transform()->children()) {
        const GameObject* cgo = child->gameObject();
        if (!cgo->activeSelf() || cgo->IsDestroyPending()) continue;
        const unsigned childRoles = RolesOnObject(cgo);
        Context next = ctx;
        next.space = RectTransform::ResolveChild(ctx.space, cgo, (childRoles & kCanvas) != 0, (childRoles & kRect) != 0);
        Visit(cgo, childRoles, next, out);
    }
}

}  // namespace

std::vector<Canvas*> RootCanvasesInDrawOrder() {
    // In hierarchy order first (the scenes' roots in order, then depth first),
    // known by each canvas's path of sibling indices from its root.
    struct Placed {
        Canvas* canvas;
        std::vector<size_t> path;
    };
    std::vector<Placed> placed;
    std::vector<GameObject*> roots;
    for (Canvas* c : Canvas::All()) {
        if (!c->isActiveAndEnabled() || !c->isRootCanvas() || !Live(c)) continue;
        if (roots.empty()) roots = World::Current().RootObjectsInHierarchyOrder();
        Placed p{c, {}};
        const Transform* t = c->transform();
        for (; t->parent(); t = t->parent()) p.path.push_back(static_cast<size_t>(t->GetSiblingIndex()));
        const auto root = std::find(roots.begin(), roots.end(), t->gameObject());
        if (root == roots.end()) continue;  // not in a loaded scene
        p.path.push_back(static_cast<size_t>(root - roots.begin()));
        std::reverse(p.path.begin(), p.path.end());
        placed.push_back(std::move(p));
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.path < b.path; });
    std::vector<Canvas*> out;
    out.reserve(placed.size());
    for (const Placed& p : placed) out.push_back(p.canvas);
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void CollectUiDrawList(std::vector<UiDrawItem>& out) {
    out.clear();
    for (Canvas* canvas : RootCanvasesInDrawOrder()) {
        Context ctx;
        ctx.space = RectTransform::CanvasSpace(canvas);
        // Groups above the canvas still fade it.
        for (Transform* p = canvas->transform()->parent(); p; p = p->parent()) ApplyGroups(p->gameObject(), ctx);
        Visit(canvas->gameObject(), RolesOnObject(canvas->gameObject()), ctx, out);
    }
}

}  // namespace lc
