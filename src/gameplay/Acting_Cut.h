#pragma once
// Lays a cut block across the line that a stroke from beside the lines crosses
// first; moving dots stop at the block.

#include "gameplay/Acting.h"
#include "linemap/MapQueryTypes.h"
#include "platform/math.h"
#include "platform/object.h"

namespace lc {

class GameObject;
class LineRenderer;

class Acting_Cut : public Acting {
public:
    Ref<LineRenderer> CutLine;             // preview: stroke start to the crossing
    Ref<LineRenderer> BlanktLineRenderer;  // guide: stroke start to the finger
    Vector3 FirstSelectPoint{};            // stroke start; (0,0,0) means no stroke
    ePointSelectType PointSelectType = ePointSelectType::Nothing;
    Ref<GameObject> blockObject;           // the block laid when the cut is made
    Ref<GameObject> blockPreviewObject;    // the block's preview during a stroke
    Vector3 HitPoint{};                    // crossing of the stroke with the line
    Vector3 CrossDirection{};              // direction of the crossed line there
    bool bLineCut = false;                 // the current stroke would make a valid cut

    Acting_Cut() : Acting(eActing::Cut) {}

    // Takes the block and its preview along with the tool.
    void Clear() override;
    // A stroke in progress is dropped; the drawn lines stay until the next stroke.
    void Pause() override { ClearLineSelect(); }

    bool IsLineSelect() const { return FirstSelectPoint != Vector3::zero(); }
    void ClearLineSelect() { FirstSelectPoint = Vector3::zero(); }
    // Both lines out of view and no stroke.
    void ClearCutAction();

protected:
    // Makes the stroke lines (and for the cut its block and preview).
    void Awake() override;
    // The touch handling of the tool while it is the current one.
    void Update() override;

private:
    void Press(Vector3 World);
    void Stroke(Vector3 World);
    void Release();
};

}  // namespace lc
