#pragma once
// Base of the four tools a player applies, in the stage's order, before the dots
// start. The map creates each tool from its template and activates them one
// after the other; only the active, unpaused tool reacts to touches.

#include "common/ActingTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/observable.h"

namespace lc {

class LineRenderer;

class Acting : public Component {
public:
    bool bActive = false;  // the current tool of the stage's sequence
    bool bPause = false;   // touch handling suspended (tutorial, open popups)
    bool bActIn = false;   // a touch began while the tool was usable
    int OrderIdx = 0;      // position in the stage's tool list
    eActing ActingType = eActing::Put_In;

    // Destroys the tool's object.
    virtual void Clear();
    // Takes the tool's place in the list; the kind follows from the concrete class.
    virtual void Init(int OrderIdx_);
    // Reacts to a change of bPause (drops a stroke in progress).
    virtual void Pause() {}

    void SetPause(bool bPause_);
    // The tool has done its job: hands over to the next tool (or starts the dots).
    void ActingEnd();
    // Raised with the kind of every tool whose job is done, before the next one starts.
    static Subject<eActing>& ActingUsed();
    bool IsUpdateState() const { return bActive && !bPause; }
    // The primary pointer went down / up in this frame.
    static bool IsTouchDown();
    static bool IsTouchUp();

    // Stroke lines are two-point line renderers.
    // Both points far outside the view.
    static void ClearLineRenderer(LineRenderer& Line);
    // Collapses the line onto its first point.
    static void HideLineRenderer(LineRenderer& Line);
    // A point given as (0,0,0) keeps the line's current point at that end; ZOpset is
    // added to the z of both.
    static void SetLinePos(LineRenderer& Line, Vector3 Point1, Vector3 Point2, float ZOpset);

protected:
    explicit Acting(eActing kind) : kind_(kind) {}

private:
    eActing kind_;
};

}  // namespace lc
