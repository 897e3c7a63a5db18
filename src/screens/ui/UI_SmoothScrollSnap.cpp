/*
 * Turns drags, keys and wheel turns into a chosen page and eases the content towards it. A layout
 * request goes through StartLayout, which waits for pages if it must; InfoSet then builds the two
 * position lists that the drag end and the page steps read. Input only picks a page and its
 * DestPosX, and Update does the moving while the shared Dragging flag is off. The page lists are
 * empty until the first layout, so code that indexes them checks the page count first.
 */
#include "screens/ui/UI_SmoothScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

namespace lc {
namespace {

// Climbs from the hit object to the root, so a hit on a page's child counts as a hit on the list.
// A null object gives false.
bool IsSelfOrBelow(const GameObject* top, const GameObject* obj) {
    for (const Transform* t = obj ? obj->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == top) return true;
    return false;
}

// The screen point (pixels) of the centre of `obj`'s rectangle.
bool ScreenCentre(const GameObject* obj, Vector2& screen) {
    const UiSpace space = RectTransform::ResolveObject(obj);
    if (!space.canvas) return false;
    screen = space.toCanvas.Apply(space.local.center()) * space.canvas->scaleFactor();
    return true;
}

}  // namespace

void UI_SmoothScrollSnap::Init(RectTransform* InitRectTransform, int PageIdx) {
    bInit = true;
    ContentRectTransform = InitRectTransform;
    StartLayout(PageIdx);
}

void UI_SmoothScrollSnap::Refresh(int PageIdx) {
    bInit = true;
    StartLayout(PageIdx);
}

void UI_SmoothScrollSnap::Start() {
    if (!bInit) StartLayout(CurrentPage);
}

void UI_SmoothScrollSnap::OnEnable() {
    // A layout asked for while hidden, or cut short by hiding, resumes with the list.
    if (layoutPending_) StartLayout(pendingPage_);
}

// Replaces a layout still waiting, so the latest page wins. The request stays pending until
// InfoSet finds pages, which lets OnEnable take it up again. On an inactive object no routine is
// started; pages already there are laid out at once.
void UI_SmoothScrollSnap::StartLayout(int PageIdx) {
    StopCoroutine(layout_);
    layout_ = {};
    layoutPending_ = true;
    pendingPage_ = PageIdx;
    if (gameObject()->activeInHierarchy()) layout_ = StartCoroutine(LayoutRoutine(PageIdx));
    else if (ChildCount() > 0) InfoSet(PageIdx);
}

int UI_SmoothScrollSnap::ChildCount() const {
    const RectTransform* content = ContentRectTransform.Get();
    return content ? content->transform()->childCount() : 0;
}

bool UI_SmoothScrollSnap::CanLayOut(int PageIdx) const {
    const int count = ChildCount();
    return count > 0 && PageIdx < count;
}

Routine UI_SmoothScrollSnap::LayoutRoutine(int PageIdx) {
    // Pages may still be arriving; an index beyond the last page is clamped
    // once their number has held still for a frame.
    int lastCount = -1;
    while (!CanLayOut(PageIdx)) {
        const int count = ChildCount();
        // Asked for page 7 while the count goes 3, 5, 5, the loop ends at the second 5 and InfoSet
        // clamps to page 4. With no pages at all it keeps waiting.
        if (count > 0 && count == lastCount) break;
        lastCount = count;
        co_await NextFrame();
    }
    InfoSet(PageIdx);
}

void UI_SmoothScrollSnap::InfoSet(int PageIdx) {
    RectTransform* content = ContentRectTransform.Get();
    if (!content) {
        Debug::LogWarning("UI_SmoothScrollSnap: no content to lay out on " + gameObject()->name());
        return;
    }
    Transform* pages = content->transform();
    const int count = pages->childCount();
    if (count == 0) return;
    layoutPending_ = false;
    // The sum is cut to a whole number: a first page of 600.5 with a spacing of 20 gives 620. The
    // first page must have its final size by now, because later layouts reuse the value.
    if (OnePageWidth == -1) {
        const RectTransform* first = pages->GetChild(0)->gameObject()->GetComponent<RectTransform>();
        const HorizontalLayoutGroup* row = content->GetComponent<HorizontalLayoutGroup>();
        OnePageWidth = static_cast<int>((first ? first->rect().width : 0.0f) + (row ? row->spacing : 0.0f));
    }
    CenterXList.clear();
    ColumnXList.clear();
    for (int i = 0; i < count; ++i) {
        CenterXList.push_back(-i * OnePageWidth);
        // For a width of 620 the centres are 0, -620, -1240 and the bounds 310, -310, -930, each
        // half a page to the right of its centre.
        ColumnXList.push_back(OnePageWidth / 2 - OnePageWidth * i);
    }
    CurrentPage = std::clamp(PageIdx, 0, count - 1);
    DestPosX = CenterXList[static_cast<size_t>(CurrentPage)];
    // Content and destination get the same x, so Update finds the list at rest and does not glide
    // after a layout.
    MoveContentX(static_cast<float>(DestPosX));
}

void UI_SmoothScrollSnap::MoveContentX(float x) {
    RectTransform* content = ContentRectTransform.Get();
    if (!content) return;
    content->anchoredPosition.x = x;
    ResultPos = {x, content->anchoredPosition.y, content->transform()->localPosition().z};
}

// The page must be a valid index, as it is used unchecked. Clearing Dragging is what lets Update
// start the glide.
void UI_SmoothScrollSnap::GoToPage(int page) {
    Dragging = false;
    CurrentPage = page;
    DestPosX = CenterXList[static_cast<size_t>(page)];
}

void UI_SmoothScrollSnap::StepPage(int step) {
    if (PageCount() == 0) return;
    const int page = std::clamp(CurrentPage + step, 0, PageCount() - 1);
    // A step past either end changes nothing and announces nothing.
    if (page == CurrentPage) return;
    GoToPage(page);
    CurrentPageObs.SetValue(CurrentPage);
}

void UI_SmoothScrollSnap::OnBeginDrag(const PointerEventData& e) {
    dragUnderWay_ = true;
    Dragging = true;
    PressPos = e.position;
    BeginStartTime = Time::time();
}

void UI_SmoothScrollSnap::OnDrag(const PointerEventData& e) {
    Dragging = true;
    // Not clamped: dragging right on page 0 announces -1, so a listener must check the range.
    DragPageObs.SetValue(e.delta.x < 0 ? CurrentPage + 1 : CurrentPage - 1);
}

void UI_SmoothScrollSnap::OnEndDrag(const PointerEventData& e) {
    dragUnderWay_ = false;
    if (Time::time() - BeginStartTime < kFlickSeconds) {
        if (e.position.x <= PressPos.x && HasPage(CurrentPage + 1)) GoToPage(CurrentPage + 1);
        else if (e.position.x > PressPos.x && HasPage(CurrentPage - 1)) GoToPage(CurrentPage - 1);
        CurrentPageObs.SetValue(CurrentPage);
        return;
    }
    const RectTransform* content = ContentRectTransform.Get();
    const float x = content ? content->anchoredPosition.x : 0.0f;
    // Going from the last page down, the first bound above x wins. With a width of 620 and x at
    // -400, -930 fails and -310 passes, so page 1 is chosen.
    for (int i = PageCount() - 1; i >= 0; --i)
        if (static_cast<float>(ColumnXList[static_cast<size_t>(i)]) > x) {
            GoToPage(i);
            break;
        }
    CurrentPageObs.SetValue(CurrentPage);
}

void UI_SmoothScrollSnap::Update() {
    DesktopPaging();
    RectTransform* content = ContentRectTransform.Get();
    if (Dragging || !content) return;
    // The ease alone only ever halves the distance: close enough to be unseen,
    // the content is put on its page, and a list at rest writes nothing more.
    const float dest = static_cast<float>(DestPosX);
    if (content->anchoredPosition.x == dest) {
        bMoveing.SetValue(false);
        return;
    }
    // At SnapSpeed 10 and a 0.02 s frame, a fifth of the way is covered: from 0 towards -620 the
    // content moves to -124.
    float x = Mathf::Lerp(content->anchoredPosition.x, dest, Time::deltaTime() * SnapSpeed);
    if (std::fabs(dest - x) < kArriveUnits) x = dest;
    bMoveing.SetValue(std::fabs(dest - x) > 10.0f);
    MoveContentX(x);
}

void UI_SmoothScrollSnap::DesktopPaging() {
    if (dragUnderWay_ || PageCount() == 0) return;
    // Both arrows pressed in the same frame cancel out.
    int keys = 0;
    if (Input::GetKeyDown(KeyCode::RightArrow)) ++keys;
    if (Input::GetKeyDown(KeyCode::LeftArrow)) --keys;
    const Vector2 wheel = Input::mouseScrollDelta();
    const float turn = wheel.x - wheel.y;  // towards the player or to the right: onwards
    if (keys == 0 && turn == 0) return;
    // Only the list the player sees: nothing (a popup) may cover it where it is
    // asked, at its centre for the keys and under the pointer for the wheel.
    Vector2 centre;
    // If there is no canvas the centre is never filled in, and the order of the tests keeps it
    // from being used.
    if (keys != 0 && ScreenCentre(gameObject(), centre) && IsSelfOrBelow(gameObject(), EventSystem::RaycastTop(centre)))
        StepPage(keys);
    else if (turn != 0 && IsSelfOrBelow(gameObject(), EventSystem::RaycastTop(Input::mouseScrollPosition())))
        StepPage(turn > 0 ? 1 : -1);
}

}  // namespace lc
