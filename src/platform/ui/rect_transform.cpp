#include "platform/ui/rect_transform.h"

#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/ui/canvas.h"

namespace lc {
namespace {

// The rotation every widget starts with, to the bit (no negative zeros).
bool Unrotated(const Quaternion& q) {
    return q.w == 1.0f && q.x == 0.0f && q.y == 0.0f && q.z == 0.0f && !std::signbit(q.x) && !std::signbit(q.y) &&
           !std::signbit(q.z);
}

Affine2 LocalMap(const Transform* t, Vector2 pivotPos) {
    const Vector3 s = t->localScale();
    // Most widgets are never turned: their angle is exactly 0, which spares
    // working it out of the quaternion on every resolve.
    const float degrees = Unrotated(t->localRotation()) ? 0.0f : t->localEulerAngles().z;
    return Affine2::Translate(pivotPos) * Affine2::RotateScale(degrees, {s.x, s.y});
}

// The nearest ancestor that takes part in UI layout (a RectTransform or a canvas).
const GameObject* LayoutParent(const GameObject* obj) {
    for (Transform* p = obj->transform()->parent(); p; p = p->parent()) {
        const GameObject* go = p->gameObject();
        if (go->GetComponent<RectTransform>() || go->GetComponent<Canvas>()) return go;
    }
    return nullptr;
}

UiSpace DetachedRoot() {
    const Vector2 ref = Canvas::kReferenceResolution;
    return UiSpace{Rect{0, 0, ref.x, ref.y}, Affine2{}, nullptr};
}

}  // namespace

UiSpace RectTransform::ResolveInParent(const UiSpace& parent) const {
    const Rect& pr = parent.local;
    const Vector2 aMin{pr.x + pr.width * anchorMin.x, pr.y + pr.height * anchorMin.y};
    const Vector2 aMax{pr.x + pr.width * anchorMax.x, pr.y + pr.height * anchorMax.y};
    const Vector2 box = aMax - aMin;
    const Vector2 size = box + sizeDelta;
    const Vector2 anchorRef{aMin.x + box.x * pivot.x, aMin.y + box.y * pivot.y};

    Transform* t = transform();
    const Vector3 lp = t->localPosition();
    if (lp.x != mirroredLocal_.x || lp.y != mirroredLocal_.y)
        const_cast<RectTransform*>(this)->anchoredPosition = Vector2{lp.x, lp.y} - anchorRef;
    const Vector2 pivotPos = anchorRef + anchoredPosition;
    mirroredLocal_ = pivotPos;
    if (lp.x != pivotPos.x || lp.y != pivotPos.y) t->SetLocalPosition({pivotPos.x, pivotPos.y, lp.z});

    UiSpace out;
    out.local = Rect{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    out.toCanvas = parent.toCanvas * LocalMap(t, pivotPos);
    out.canvas = parent.canvas;
    return out;
}

UiSpace RectTransform::CanvasSpace(Canvas* canvas) {
    const Vector2 size = canvas->size();
    return UiSpace{Rect{-size.x * 0.5f, -size.y * 0.5f, size.x, size.y}, Affine2::Translate(size * 0.5f), canvas};
}

UiSpace RectTransform::ResolveChild(const UiSpace& parent, const GameObject* obj) {
    return ResolveChild(parent, obj, true, true);
}

UiSpace RectTransform::ResolveChild(const UiSpace& parent, const GameObject* obj, bool mayHaveCanvas, bool mayHaveRect) {
    if (mayHaveCanvas)
        if (Canvas* c = obj->GetComponent<Canvas>(); c && c->isRootCanvas()) return CanvasSpace(c);
    if (mayHaveRect)
        if (const RectTransform* rt = obj->GetComponent<RectTransform>()) return rt->ResolveInParent(parent);
    // A plain object inside a UI tree covers its parent, moved and scaled by its Transform.
    const Vector3 lp = obj->transform()->localPosition();
    UiSpace out = parent;
    out.toCanvas = parent.toCanvas * LocalMap(obj->transform(), {lp.x, lp.y});
    return out;
}

UiSpace RectTransform::ResolveObject(const GameObject* obj) {
    const GameObject* parent = LayoutParent(obj);
    const UiSpace parentSpace = parent ? ResolveObject(parent) : DetachedRoot();
    return ResolveChild(parentSpace, obj);
}

UiSpace RectTransform::Resolve() const { return ResolveObject(gameObject()); }

bool RectTransform::CanvasToLocal(Vector2 canvas, Vector2& local) const {
    const UiSpace s = Resolve();
    if (!s.toCanvas.Invertible()) return false;
    local = s.toCanvas.Inverse().Apply(canvas);
    return true;
}

bool RectTransform::ScreenToLocal(const UiSpace& space, Vector2 screen, Vector2& local) {
    if (!space.toCanvas.Invertible()) return false;
    const float scale = space.canvas ? space.canvas->scaleFactor()
                                     : Canvas::ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                                                        Canvas::kReferenceResolution);
    local = space.toCanvas.Inverse().Apply(screen / scale);
    return true;
}

bool RectTransform::ScreenToLocal(Vector2 screen, Vector2& local) const { return ScreenToLocal(Resolve(), screen, local); }

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

}  // namespace lc
