#include "platform/ui/focus_navigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/camera.h"
#include "platform/component_cast.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/time.h"
#include "platform/transform.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text_language.h"
#include "platform/ui/ui_draw_list.h"

namespace lc {
namespace {

Ref<FocusNavigator>& CurrentRef() {
    static Ref<FocusNavigator> ref;
    return ref;
}

constexpr uint32_t Bit(KeyCode k) { return 1u << static_cast<unsigned>(k); }
constexpr uint32_t kFocusKeys = Bit(KeyCode::LeftArrow) | Bit(KeyCode::RightArrow) | Bit(KeyCode::UpArrow) |
                                Bit(KeyCode::DownArrow) | Bit(KeyCode::Tab) | Bit(KeyCode::BackTab) |
                                Bit(KeyCode::Return) | Bit(KeyCode::Space);

std::function<bool()>& RightToLeftSource() {
    static std::function<bool()> source;
    return source;
}

bool TagReadsRightToLeft() {
    const std::string& tag = TextLanguage::Get();
    for (const char* rtl : {"ar", "he", "fa", "ur"})
        if (tag.rfind(rtl, 0) == 0 && (tag.size() == 2 || tag[2] == '-' || tag[2] == '_')) return true;
    return false;
}

const GameObject* ParentOf(const GameObject* go) {
    const Transform* p = go->transform()->parent();
    return p ? p->gameObject() : nullptr;
}

bool IsSelfOrBelow(const GameObject* top, const GameObject* obj) {
    for (const GameObject* go = obj; go; go = ParentOf(go))
        if (go == top) return true;
    return false;
}

bool OnScreen(Vector2 p) {
    return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(Screen::width()) && p.y < static_cast<float>(Screen::height());
}

// The widget's bounds in screen pixels; false when it is not drawn with a size.
bool ScreenBounds(const Selectable* widget, Rect& out) {
    const UiSpace space = RectTransform::ResolveObject(widget->gameObject());
    if (!space.canvas) return false;
    const Rect bounds = space.CanvasBounds();
    if (bounds.width <= 0.0f || bounds.height <= 0.0f) return false;
    const Vector2 lo = space.canvas->CanvasToScreen(bounds.min());
    const Vector2 hi = space.canvas->CanvasToScreen(bounds.max());
    out = Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
    return true;
}

bool Reacting(const Selectable* widget) {
    return widget->isActiveAndEnabled() && widget->IsInteractable() && CanvasGroup::AlphaOf(widget->gameObject()) > 0.0f;
}

// Why a widget is not on show: covered by something that is not its own
// container (a pop-up, a page over it), or away (hidden, moved off, clipped).
enum class Show { On, Covered, Away };

Show ShowOf(const Selectable* widget, const std::vector<UiDrawItem>& items, Rect& bounds) {
    if (!widget || !Reacting(widget) || !ScreenBounds(widget, bounds)) return Show::Away;
    const Vector2 centre = bounds.center();
    if (!OnScreen(centre)) return Show::Away;
    const GameObject* top = EventSystem::RaycastTop(items, centre);
    if (IsSelfOrBelow(widget->gameObject(), top)) return Show::On;
    return top && !IsSelfOrBelow(top, widget->gameObject()) ? Show::Covered : Show::Away;
}

// Where the focus starts on a screen: its largest widget, which is its main
// action (Play, a pop-up's wide button); among equals the first in reading order.
size_t DefaultIndex(const std::vector<FocusNavigator::Candidate>& candidates) {
    float largest = 0.0f;
    for (const auto& c : candidates) largest = std::max(largest, c.screen.width * c.screen.height);
    for (size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].screen.width * candidates[i].screen.height >= largest * 0.97f) return i;
    return 0;
}

float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }

// The gap between two intervals (0 when they overlap).
float Gap(float a0, float a1, float b0, float b1) { return std::max({0.0f, b0 - a1, a0 - b1}); }

template <typename Fn>
void SendPress(GameObject* target, Fn fn) {
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->components())
        if (ComponentCast<IPointerPressHandler>(c.get())) handlers.emplace_back(c.get());
    for (Ref<Component>& r : handlers)
        if (Component* c = r.Get(); c && c->isActiveAndEnabled()) fn(ComponentCast<IPointerPressHandler>(c));
}

}  // namespace

FocusNavigator* FocusNavigator::current() { return CurrentRef().Get(); }

void FocusNavigator::SetRightToLeftSource(std::function<bool()> source) { RightToLeftSource() = std::move(source); }

bool FocusNavigator::RightToLeft() { return RightToLeftSource() ? RightToLeftSource()() : TagReadsRightToLeft(); }

void FocusNavigator::Awake() {
    CurrentRef() = this;
    Engine::SetInputStep([] {
        if (FocusNavigator* nav = FocusNavigator::current(); nav && nav->isActiveAndEnabled()) nav->ProcessFrame();
    });
}

void FocusNavigator::OnDestroy() {
    if (CurrentRef().Get() == this) CurrentRef().Reset();
    if (FocusRing* ring = ring_.Get()) GameObject::Destroy(ring->gameObject());
}

std::vector<FocusNavigator::Candidate> FocusNavigator::CandidatesInReadingOrder(bool rightToLeft) {
    std::vector<UiDrawItem> items;
    CollectUiDrawList(items);
    std::vector<Candidate> found;
    for (Selectable* widget : GameObject::FindObjectsOfType<Selectable>()) {
        Rect bounds;
        if (ShowOf(widget, items, bounds) == Show::On) found.push_back({widget, bounds});
    }
    // Top row first; a widget joins a row when its centre lies within the
    // vertical extent of the row's first widget.
    std::stable_sort(found.begin(), found.end(),
                     [](const Candidate& a, const Candidate& b) { return a.screen.center().y > b.screen.center().y; });
    std::vector<Candidate> ordered;
    for (size_t i = 0; i < found.size();) {
        const Rect& head = found[i].screen;
        size_t j = i + 1;
        while (j < found.size() && found[j].screen.center().y >= head.yMin()) ++j;
        std::stable_sort(found.begin() + static_cast<std::ptrdiff_t>(i), found.begin() + static_cast<std::ptrdiff_t>(j),
                         [rightToLeft](const Candidate& a, const Candidate& b) {
                             return rightToLeft ? a.screen.center().x > b.screen.center().x
                                                : a.screen.center().x < b.screen.center().x;
                         });
        ordered.insert(ordered.end(), found.begin() + static_cast<std::ptrdiff_t>(i),
                       found.begin() + static_cast<std::ptrdiff_t>(j));
        i = j;
    }
    return ordered;
}

int FocusNavigator::Nearest(const std::vector<Candidate>& candidates, const Rect& from, Direction dir) {
    const Vector2 o = from.center();
    const bool horizontal = dir == Direction::Left || dir == Direction::Right;
    const float sign = dir == Direction::Right || dir == Direction::Up ? 1.0f : -1.0f;
    int best = -1;
    float bestScore = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const Rect& r = candidates[i].screen;
        const Vector2 c = r.center();
        const float along = (horizontal ? c.x - o.x : c.y - o.y) * sign;
        if (along < 1.0f) continue;
        const float offCentre = std::fabs(horizontal ? c.y - o.y : c.x - o.x);
        // Left and Right keep to about their row (within 45 degrees), so that
        // past its end they are left to the page (a paging list, the carousel).
        if (horizontal && offCentre > along) continue;
        // Edge to edge along the way, and how far it lies off to the side:
        // a widget in line beats a nearer one off to the side.
        const float ahead = horizontal ? Gap(from.xMin(), from.xMax(), r.xMin(), r.xMax())
                                       : Gap(from.yMin(), from.yMax(), r.yMin(), r.yMax());
        const float aside = horizontal ? Gap(from.yMin(), from.yMax(), r.yMin(), r.yMax())
                                       : Gap(from.xMin(), from.xMax(), r.xMin(), r.xMax());
        const float score = ahead + 3.0f * aside + 0.25f * offCentre;
        if (score < bestScore) {
            bestScore = score;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void FocusNavigator::Focus(Selectable* widget) {
    focus_ = widget;
    covered_.Reset();
    shown_ = widget != nullptr;
    if (widget) {
        Rect bounds;
        if (ScreenBounds(widget, bounds)) last_ = bounds;
    }
}

int FocusNavigator::IndexOf(const std::vector<Candidate>& candidates, const Selectable* widget) const {
    if (!widget) return -1;
    for (size_t i = 0; i < candidates.size(); ++i)
        if (candidates[i].widget == widget) return static_cast<int>(i);
    return -1;
}

void FocusNavigator::ProcessFrame() {
    if (processedFrame_ == Time::frameCount()) return;
    processedFrame_ = Time::frameCount();
    const InputState& in = Input::state();
    // A pointer player sees no ring; the focus waits where it was.
    if (in.pointerDown) shown_ = false;
    if (const uint32_t keys = in.keysDown & kFocusKeys) Handle(keys);
}

void FocusNavigator::Handle(uint32_t keys) {
    const std::vector<Candidate> candidates = CandidatesInReadingOrder(RightToLeft());
    if (candidates.empty()) return;
    if (!shown_) {
        // The first focus key only brings the ring out; Left and Right still page.
        shown_ = true;
        Settle(candidates);
        for (KeyCode k : {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::Tab, KeyCode::BackTab, KeyCode::Return,
                          KeyCode::Space})
            Input::UseKey(k);
        return;
    }
    Settle(candidates);
    if (keys & (Bit(KeyCode::Return) | Bit(KeyCode::Space))) {
        Input::UseKey(KeyCode::Return);
        Input::UseKey(KeyCode::Space);
        if (int i = IndexOf(candidates, focus_.Get()); i >= 0) Press(candidates[static_cast<size_t>(i)]);
        return;
    }
    if (keys & Bit(KeyCode::Tab)) Step(candidates, +1);
    else if (keys & Bit(KeyCode::BackTab)) Step(candidates, -1);
    else if (keys & Bit(KeyCode::UpArrow)) Move(candidates, Direction::Up, KeyCode::UpArrow);
    else if (keys & Bit(KeyCode::DownArrow)) Move(candidates, Direction::Down, KeyCode::DownArrow);
    else if (keys & Bit(KeyCode::LeftArrow)) Move(candidates, Direction::Left, KeyCode::LeftArrow);
    else if (keys & Bit(KeyCode::RightArrow)) Move(candidates, Direction::Right, KeyCode::RightArrow);
}

void FocusNavigator::Settle(const std::vector<Candidate>& candidates) {
    if (candidates.empty() || IndexOf(candidates, focus_.Get()) >= 0) return;
    if (int back = IndexOf(candidates, covered_.Get()); back >= 0) {
        focus_ = candidates[static_cast<size_t>(back)].widget;
        covered_.Reset();
        return;
    }
    std::vector<UiDrawItem> items;
    CollectUiDrawList(items);
    Rect bounds;
    const Selectable* was = focus_.Get();
    const Show show = ShowOf(was, items, bounds);
    size_t pick = DefaultIndex(candidates);
    if (show == Show::Covered) {
        covered_ = focus_.Get();
    } else if (was && was->gameObject()->activeInHierarchy()) {
        // Moved away (a paging list glided on): the widget now nearest its last place.
        float best = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < candidates.size(); ++i)
            if (const float d = Distance(candidates[i].screen.center(), last_.center()); d < best) {
                best = d;
                pick = i;
            }
    }
    focus_ = candidates[pick].widget;
}

void FocusNavigator::Move(const std::vector<Candidate>& candidates, Direction dir, KeyCode key) {
    const int from = IndexOf(candidates, focus_.Get());
    if (from < 0) return;
    const int to = Nearest(candidates, candidates[static_cast<size_t>(from)].screen, dir);
    if (to < 0) return;  // nothing that way: the key is left to the page
    Input::UseKey(key);
    focus_ = candidates[static_cast<size_t>(to)].widget;
}

void FocusNavigator::Step(const std::vector<Candidate>& candidates, int by) {
    Input::UseKey(KeyCode::Tab);
    Input::UseKey(KeyCode::BackTab);
    const int n = static_cast<int>(candidates.size());
    const int from = IndexOf(candidates, focus_.Get());
    focus_ = candidates[static_cast<size_t>(((from < 0 ? 0 : from + by) % n + n) % n)].widget;
}

void FocusNavigator::Press(const Candidate& target) {
    GameObject* go = target.widget->gameObject();
    const Vector2 at = target.screen.center();
    const PointerEventData e{at, {}, at, 0};
    // As a tap on it: down, up, click.
    SendPress(go, [&](IPointerPressHandler* h) { h->OnPointerDown(e); });
    SendPress(go, [&](IPointerPressHandler* h) { h->OnPointerUp(e); });
    SendPress(go, [&](IPointerPressHandler* h) { h->OnPointerClick(e); });
}

FocusRing* FocusNavigator::Ring() {
    if (!ring_) ring_ = FocusRing::Create();
    return ring_.Get();
}

void FocusNavigator::LateUpdate() {
    if (!shown_) {
        if (FocusRing* ring = ring_.Get()) ring->Hide();
        return;
    }
    std::vector<UiDrawItem> items;
    CollectUiDrawList(items);
    Rect bounds;
    if (ShowOf(focus_.Get(), items, bounds) != Show::On) {
        const std::vector<Candidate> candidates = CandidatesInReadingOrder(RightToLeft());
        Settle(candidates);
        const int i = IndexOf(candidates, focus_.Get());
        if (i < 0) {
            if (FocusRing* ring = ring_.Get()) ring->Hide();
            return;
        }
        bounds = candidates[static_cast<size_t>(i)].screen;
    }
    last_ = bounds;
    Ring()->Show(bounds);
}

}  // namespace lc
