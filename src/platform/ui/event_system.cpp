#include "platform/ui/event_system.h"

#include <vector>

#include "platform/camera.h"
#include "platform/component_cast.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui_text.h"

namespace lc {
namespace {

Ref<EventSystem>& CurrentRef() {
    static Ref<EventSystem> ref;
    return ref;
}

// The nearest object from `from` upwards with an enabled component of kind H.
template <typename H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* go = from; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        for (const auto& c : go->components())
            if (ComponentCast<H>(c.get()) && c->isActiveAndEnabled()) return go;
    return nullptr;
}

// Calls `fn` on every enabled H of `target`; the list is taken first because a
// handler may destroy or add components.
template <typename H, typename Fn>
void Send(GameObject* target, Fn fn) {
    if (!target) return;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (ComponentCast<H>(c.get())) handlers.emplace_back(c.get());
    for (Ref<Component>& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) fn(ComponentCast<H>(c));
}

bool IsRaycastTarget(const UiDrawItem& item) {
    if (!item.blocksRaycasts) return false;
    return item.image ? item.image->raycastTarget : item.text->raycastTarget;
}

bool Covers(const UiDrawItem& item, Vector2 screen) {
    Vector2 local;
    if (!RectTransform::ScreenToLocal(item.space, screen, local)) return false;
    if (!item.space.local.Contains(local)) return false;
    if (!item.clipped) return true;
    const float scale = item.space.canvas ? item.space.canvas->scaleFactor() : 1.0f;
    return item.clip.Contains(screen / scale);
}

bool IsSelfOrAncestor(const GameObject* maybeAncestor, const GameObject* obj) {
    for (const GameObject* go = obj; go; go = go->transform()->parent() ? go->transform()->parent()->gameObject() : nullptr)
        if (go == maybeAncestor) return true;
    return false;
}

float PointerScale() {
    return Canvas::ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())},
                            Canvas::kReferenceResolution);
}

}  // namespace

EventSystem* EventSystem::current() {
    Ref<EventSystem>& ref = CurrentRef();
    if (!ref) ref = GameObject::FindObjectOfType<EventSystem>();
    return ref.Get();
}

EventSystem* EventSystem::Ensure() {
    if (EventSystem* es = current()) return es;
    GameObject* go = GameObject::Create("EventSystem");
    GameObject::DontDestroyOnLoad(go);
    EventSystem* es = go->AddComponent<EventSystem>();
    go->AddComponent<FocusNavigator>();
    CurrentRef() = es;
    return es;
}

bool EventSystem::IsPointerOverUI() {
    EventSystem* es = current();
    return es && es->IsPointerOverGameObject();
}

bool EventSystem::IsPointerCapturedByUI() {
    EventSystem* es = current();
    if (!es) return false;
    es->ProcessFrame();
    return es->captured_;
}

bool EventSystem::IsPointerOverGameObject() {
    ProcessFrame();
    return overUI_;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) {
    std::vector<UiDrawItem> items;
    CollectUiDrawList(items);
    return RaycastTop(items, screen);
}

GameObject* EventSystem::RaycastTop(const std::vector<UiDrawItem>& items, Vector2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (IsRaycastTarget(*it) && Covers(*it, screen))
            return it->image ? it->image->gameObject() : it->text->gameObject();
    return nullptr;
}

void EventSystem::ProcessFrame() {
    // Inside a physics step the frame's input has not been sampled yet.
    if (Time::inFixedTimeStep() || processedFrame_ == Time::frameCount()) return;
    processedFrame_ = Time::frameCount();
    if (isActiveAndEnabled()) Process(Input::state());
}

PointerEventData EventSystem::Event(const InputState& in) const {
    return PointerEventData{in.pointerPosition, in.pointerPosition - lastPos_, pressPos_, 0};
}

void EventSystem::Process(const InputState& in) {
    // With no finger down and no gesture in progress there is nothing to hit;
    // skipping the walk of every canvas keeps idle frames cheap.
    if (!in.pointerDown && !in.pointerHeld && !in.pointerUp && !holding_) {
        overUI_ = false;
        captured_ = false;
        return;
    }
    GameObject* hit = RaycastTop(in.pointerPosition);
    overUI_ = hit != nullptr;
    if (!holding_) captured_ = false;
    if (in.pointerDown) Press(in, hit);
    else if (in.pointerHeld) Hold(in, hit);
    if (in.pointerUp) Release(in, hit);
    else if (!in.pointerHeld && holding_) Cancel();
}

void EventSystem::Press(const InputState& in, GameObject* hit) {
    if (holding_) Cancel();
    holding_ = true;
    captured_ = hit != nullptr;
    dragging_ = false;
    pressPos_ = lastPos_ = in.pointerPosition;
    press_ = FindHandler<IPointerPressHandler>(hit);
    drag_ = FindHandler<IDragHandler>(hit);
    clickEligible_ = static_cast<bool>(press_);
    const PointerEventData e = Event(in);
    Send<IPointerPressHandler>(press_.Get(), [&](IPointerPressHandler* h) { h->OnPointerDown(e); });
}

void EventSystem::Hold(const InputState& in, GameObject* hit) {
    if (!holding_) return;
    const PointerEventData e = Event(in);
    const float moved = (in.pointerPosition - pressPos_).magnitude() / PointerScale();
    if (!dragging_ && drag_ && moved >= dragThreshold) {
        dragging_ = true;
        Send<IDragHandler>(drag_.Get(), [&](IDragHandler* h) { h->OnBeginDrag(e); });
        if (press_.Get() != drag_.Get()) {
            // The drag takes the gesture over: the pressed widget lets go without a click.
            Send<IPointerPressHandler>(press_.Get(), [&](IPointerPressHandler* h) { h->OnPointerUp(e); });
            press_.Reset();
            clickEligible_ = false;
        }
    }
    if (dragging_ && !(in.pointerPosition == lastPos_))
        Send<IDragHandler>(drag_.Get(), [&](IDragHandler* h) { h->OnDrag(e); });
    if (GameObject* p = press_.Get()) {
        const bool inside = hit && IsSelfOrAncestor(p, hit);
        for (Selectable* s : p->GetComponents<Selectable>()) s->SetPointerInside(inside);
    }
    lastPos_ = in.pointerPosition;
}

void EventSystem::Release(const InputState& in, GameObject* hit) {
    if (!holding_) return;
    Hold(in, hit);
    const PointerEventData e = Event(in);
    GameObject* pressed = press_.Get();
    Send<IPointerPressHandler>(pressed, [&](IPointerPressHandler* h) { h->OnPointerUp(e); });
    if (clickEligible_ && pressed && FindHandler<IPointerPressHandler>(hit) == pressed)
        Send<IPointerPressHandler>(pressed, [&](IPointerPressHandler* h) { h->OnPointerClick(e); });
    if (dragging_) Send<IDragHandler>(drag_.Get(), [&](IDragHandler* h) { h->OnEndDrag(e); });
    holding_ = dragging_ = clickEligible_ = false;
    press_.Reset();
    drag_.Reset();
}

void EventSystem::Cancel() {
    if (!holding_) return;
    PointerEventData e{lastPos_, {}, pressPos_, 0};
    Send<IPointerPressHandler>(press_.Get(), [&](IPointerPressHandler* h) { h->OnPointerUp(e); });
    if (dragging_) Send<IDragHandler>(drag_.Get(), [&](IDragHandler* h) { h->OnEndDrag(e); });
    holding_ = dragging_ = clickEligible_ = false;
    press_.Reset();
    drag_.Reset();
}

void EventSystem::OnDisable() {
    Cancel();
    captured_ = overUI_ = false;
}

}  // namespace lc
