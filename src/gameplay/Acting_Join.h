#pragma once
// Adds a new straight line between the two places where a stroke crosses the
// lines (or between the stroke's start on a line and the line it crosses).

#include <array>
#include <vector>

#include "gameplay/Acting.h"
#include "linemap/MapQueryTypes.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/physics/physics.h"
#include "platform/routine.h"

namespace lc {

class LineRenderer;
class SpriteRenderer;

class Acting_Join : public Acting {
public:
    Ref<LineRenderer> ConnectLine;         // preview; after the join it draws the new line
    Ref<LineRenderer> BlanktLineRenderer;  // guide: stroke start to the finger
    Vector3 TouchPoint{};                  // stroke start (z = 0.1); (0,0,0) means no stroke
    bool bTouchPointOnMesh = false;        // the stroke started on the map close to a line point
    std::vector<Vector3> CrossPoint = std::vector<Vector3>(2);  // the two ends of the new line
    Vector3 FirstSelectPoint{};            // line point nearest to the stroke start
    ePointSelectType PointSelectType = ePointSelectType::Nothing;
    bool bLineConnect = false;             // the current stroke would make a valid join
    RaycastHit HitInfo{};                  // scratch hit of the tutorial-blocker test
    // The preview's verdict: marks on the two ends of the new line, light when a
    // release there would join, red when it would be refused.
    std::array<Ref<SpriteRenderer>, 2> EndMarks;
    Ref<LineRenderer> DrawLine;  // the made line drawing itself from end to end

    Acting_Join() : Acting(eActing::Join) {}

    // A stroke in progress is dropped.
    void Pause() override {
        ClearLineSelect();
        HideVerdict();
    }

    bool IsLineSelect() const { return TouchPoint != Vector3::zero(); }
    void ClearLineSelect() { TouchPoint = Vector3::zero(); }
    bool IsLineConnect() const { return bLineConnect; }
    // Guide line out of view and no stroke.
    void ClearJoinAction();

protected:
    // Makes the stroke lines (and for the cut its block and preview).
    void Awake() override;
    // The touch handling of the tool while it is the current one.
    void Update() override;

private:
    void Press(Vector3 World);
    void Stroke(Vector3 World);
    void Release();
    void ShowVerdict(bool bTooShort);
    void HideVerdict();
    Routine DrawJoin_Cor(Vector3 Init, Vector3 End);
};

}  // namespace lc
