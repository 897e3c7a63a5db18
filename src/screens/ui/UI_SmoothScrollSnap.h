#pragma once
// A horizontal scroll list that settles on whole pages (the lobby's stage groups
// and characters). Put it on the object of the ScrollRect whose drags it
// follows; the children of ContentRectTransform are the pages, laid out left to
// right by the content's HorizontalLayoutGroup. Page i is centred when the
// content's anchored x is -i x the page width (the first page's width plus the
// spacing, measured once).
//
// A drag shorter than 0.15 s of game time is a flick: to the next page when the
// pointer ended left of (or where) it started, to the previous one when right
// of it. A longer drag settles on the page nearest to where the content was
// left. When no page qualifies (a flick past either end, a drag more than half
// a page beyond the first page) nothing is chosen and the content stays where
// the drag left it. Between drags the content glides to the chosen page.
//
// `Dragging` is shared by every snapper: while one is dragged none of them
// moves by itself. The Left and Right keys, and the wheel over the list, step
// one page (desktop players).

#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/routine.h"
#include "platform/ui/pointer_events.h"

namespace lc {

class RectTransform;

class UI_SmoothScrollSnap : public Component, public IDragHandler {
public:
    static constexpr float kFlickSeconds = 0.15f;
    // Closer than this (canvas units, a twentieth of a pixel at the reference
    // size) the glide ends exactly on its page.
    static constexpr float kArriveUnits = 0.05f;

    float SnapSpeed = 10.0f;
    Ref<RectTransform> ContentRectTransform;
    // Init or Refresh has run (the first frame then lays out nothing of its own).
    bool bInit = false;
    // True from the start of a drag until a page is chosen; shared by all snappers.
    static inline bool Dragging = false;
    int CurrentPage = 0;
    int DestPosX = 0;         // content x the list glides to
    float BeginStartTime = 0;  // game time of the drag start
    Vector2 PressPos;          // pointer at the drag start (screen pixels)

    // The page chosen at the end of a drag or by a step (-1 before any).
    ReactiveProperty<int> CurrentPageObs{-1};
    // The page a drag is heading for (CurrentPage + 1 leftwards, - 1 otherwise).
    ReactiveProperty<int> DragPageObs{-1};
    // Still more than 10 units away from the chosen page.
    ReactiveProperty<bool> bMoveing{false};

    std::vector<int> CenterXList;  // content x that centres page i: -i x width
    std::vector<int> ColumnXList;  // page i is chosen below width / 2 - width x i
    Vector3 ResultPos;             // the content position last set
    int OnePageWidth = -1;         // -1 until measured

    // Sets the content and lays out on PageIdx once pages exist.
    void Init(RectTransform* InitRectTransform, int PageIdx);
    // Lays out again on PageIdx (clamped to the pages there are) once pages exist.
    void Refresh(int PageIdx);
    // Lays out now: measures the page width once, rebuilds the lists, jumps to the page.
    void InfoSet(int PageIdx);
    // One page to the right (+1) or left (-1), as the keys and the wheel do.
    void StepPage(int step);
    int PageCount() const { return static_cast<int>(CenterXList.size()); }

    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void StartLayout(int PageIdx);
    Routine LayoutRoutine(int PageIdx);
    bool CanLayOut(int PageIdx) const;
    int ChildCount() const;
    bool HasPage(int page) const { return page >= 0 && page < PageCount(); }
    void GoToPage(int page);
    void MoveContentX(float x);
    // The keys and the wheel; none while a drag is under way.
    void DesktopPaging();

    RoutineHandle layout_;
    bool layoutPending_ = false;  // asked for and not yet done (no pages, or hidden meanwhile)
    int pendingPage_ = 0;
    bool dragUnderWay_ = false;
};

}  // namespace lc
