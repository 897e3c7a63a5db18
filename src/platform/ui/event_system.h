#pragma once
// Turns the frame's pointer input into UI events. Each frame it finds the
// top-most raycast target under the primary pointer (later canvases and later
// siblings are on top), sends press, release and click to the nearest widget
// above that target, and drags to the nearest drag handler once the pointer
// has moved past the drag threshold. A drag cancels the pending click.
//
// The frame's UI pass runs at most once per frame: from this component's
// Update, or earlier when game code asks whether the pointer is over the UI,
// so the answer always describes the current frame.

#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/ui/pointer_events.h"

namespace lc {

struct UiDrawItem;

class EventSystem : public Component {
public:
    // Movement in canvas units (reference pixels) that turns a press into a drag.
    float dragThreshold = 16.0f;

    static EventSystem* current();
    // Creates an EventSystem (kept across scene loads), with its keyboard focus
    // (FocusNavigator), when none exists.
    static EventSystem* Ensure();

    // The pointer is over a raycast target this frame.
    static bool IsPointerOverUI();
    // The pointer went down on the UI and is still held (or was released this frame).
    static bool IsPointerCapturedByUI();
    bool IsPointerOverGameObject();

    // The top-most raycast target at a screen point (pixels, y up), or null.
    static GameObject* RaycastTop(Vector2 screen);
    // The same over a draw list already collected (several questions in one frame).
    static GameObject* RaycastTop(const std::vector<UiDrawItem>& items, Vector2 screen);

    // Runs the UI pass for the current frame if it has not run yet.
    void ProcessFrame();
    // Runs one UI pass for the given input (tests drive it directly).
    void Process(const InputState& input);

    GameObject* pressedObject() const { return press_.Get(); }
    GameObject* draggedObject() const { return dragging_ ? drag_.Get() : nullptr; }

protected:
    void Update() override { ProcessFrame(); }
    void OnDisable() override;

private:
    void Press(const InputState& in, GameObject* hit);
    void Hold(const InputState& in, GameObject* hit);
    void Release(const InputState& in, GameObject* hit);
    void Cancel();
    PointerEventData Event(const InputState& in) const;

    Ref<GameObject> press_;
    Ref<GameObject> drag_;
    bool holding_ = false;
    bool captured_ = false;
    bool dragging_ = false;
    bool clickEligible_ = false;
    bool overUI_ = false;
    Vector2 pressPos_;
    Vector2 lastPos_;
    int64_t processedFrame_ = -1;
};

}  // namespace lc
