#include "platform/ui/focus_ring.h"

#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace lc {
namespace {

struct Band {
    float width;
    Color color;
};
// Inside out: dark edge, light band, dark edge.
constexpr Band kBands[] = {
    {3.0f, Color{0.05f, 0.07f, 0.12f, 0.9f}},
    {7.0f, Color{1.0f, 0.97f, 0.82f, 1.0f}},
    {3.0f, Color{0.05f, 0.07f, 0.12f, 0.9f}},
};

Rect Grow(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

FocusRing* FocusRing::Create() {
    GameObject* go = GameObject::Create("FocusRing");
    GameObject::DontDestroyOnLoad(go);
    go->AddComponent<RectTransform>();
    go->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    return go->AddComponent<FocusRing>();
}

void FocusRing::Awake() {
    GameObject* frame = GameObject::Create("FocusRing_Frame");
    frame->transform()->SetParent(transform(), false);
    frame->AddComponent<RectTransform>()->Stretch();
    frame_ = frame;
    for (size_t i = 0; i < bars_.size(); ++i) {
        GameObject* bar = GameObject::Create("FocusRing_Bar");
        bar->transform()->SetParent(frame->transform(), false);
        bar->AddComponent<RectTransform>();
        auto* image = bar->AddComponent<Image>();
        image->raycastTarget = false;
        image->color = kBands[i / 4].color;
        bars_[i] = image;
    }
    frame->SetActive(false);
}

bool FocusRing::shown() const {
    const GameObject* frame = frame_.Get();
    return frame && frame->activeSelf();
}

void FocusRing::Hide() {
    if (GameObject* frame = frame_.Get()) frame->SetActive(false);
    outer_ = {};
}

void FocusRing::Show(const Rect& screen) {
    const Canvas* canvas = GetComponent<Canvas>();
    GameObject* frame = frame_.Get();
    if (!canvas || !frame) return;
    const Vector2 half = canvas->size() * 0.5f;
    const Vector2 lo = canvas->ScreenToCanvas(screen.min()) - half;
    const Vector2 hi = canvas->ScreenToCanvas(screen.max()) - half;
    Rect inner = Grow(Rect::MinMax(lo.x, lo.y, hi.x, hi.y), kGap);
    for (int band = 0; band < 3; ++band) {
        PlaceBand(band, inner, kBands[band].width);
        inner = Grow(inner, kBands[band].width);
    }
    const Vector2 outerLo = canvas->CanvasToScreen(inner.min() + half);
    const Vector2 outerHi = canvas->CanvasToScreen(inner.max() + half);
    outer_ = Rect::MinMax(outerLo.x, outerLo.y, outerHi.x, outerHi.y);
    frame->SetActive(true);
}

void FocusRing::PlaceBand(int band, const Rect& inner, float width) {
    const Vector2 c = inner.center();
    // Top and bottom span the corners; the sides fit between them.
    const Vector2 centres[4] = {{c.x, inner.yMax() + width * 0.5f},
                                {c.x, inner.yMin() - width * 0.5f},
                                {inner.xMin() - width * 0.5f, c.y},
                                {inner.xMax() + width * 0.5f, c.y}};
    const Vector2 sizes[4] = {{inner.width + 2 * width, width},
                              {inner.width + 2 * width, width},
                              {width, inner.height},
                              {width, inner.height}};
    for (int side = 0; side < 4; ++side) {
        Image* bar = bars_[static_cast<size_t>(band * 4 + side)].Get();
        if (!bar) continue;
        auto* rect = bar->GetComponent<RectTransform>();
        rect->anchoredPosition = centres[side];
        rect->sizeDelta = sizes[side];
    }
}

}  // namespace lc
