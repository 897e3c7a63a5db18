#pragma once
// Mouse input as touches, so that the game's touch code serves mouse users:
// the left button is one finger (id 0); dragging with the right button moves two
// fingers together (ids 1 and 2, a two-finger pan); the wheel spreads or closes
// two fingers around the pointer over a few frames (ids 3 and 4, a pinch).
// The emulated two-finger gestures are touches only: they do not drive the
// primary pointer, so they never press or drag the UI under them.
// Positions are screen pixels of the play area, y up.

#include "platform/input.h"
#include "platform/ui/rect.h"

namespace lc {

class MouseTouchEmulator {
public:
    static constexpr int kMouseFinger = 0;
    static constexpr int kPanFingers[2] = {1, 2};
    static constexpr int kPinchFingers[2] = {3, 4};

    explicit MouseTouchEmulator(TouchTracker& tracker) : tracker_(tracker) {}

    float halfSpan = 60.0f;      // pixels from the pointer to each emulated finger
    int pinchFrames = 6;         // frames over which one wheel gesture spreads or closes
    float zoomPerNotch = 1.25f;  // finger distance factor per wheel notch

    void LeftDown(Vector2 p);
    void LeftUp(Vector2 p);
    void RightDown(Vector2 p);
    void RightUp(Vector2 p);
    void Move(Vector2 p);
    // Positive notches spread the fingers (zoom in), negative ones close them.
    void Wheel(Vector2 p, float notches);
    // A pinch of the same fingers from one half distance to another over
    // `frames` (a controller's zoom: equal steps in and out). It replaces a
    // pinch still under way.
    void PinchBetween(Vector2 p, float fromHalf, float toHalf, int frames);
    // Steps the wheel gesture; call once per frame before the tracker is sampled.
    void AdvanceFrame();
    // Lifts every emulated finger (focus lost).
    void CancelAll();

    bool leftHeld() const { return left_; }
    bool panning() const { return right_; }
    bool pinching() const { return pinch_.active; }

private:
    void PlaceTwo(const int (&ids)[2], Vector2 centre, float half, bool down);
    void EndPinch();

    TouchTracker& tracker_;
    bool left_ = false;
    bool right_ = false;
    struct Pinch {
        bool active = false;
        bool fresh = false;  // went down this frame: it must report Began before it moves
        Vector2 centre;
        float half = 0;
        float target = 0;
        int framesLeft = 0;
    } pinch_;
};

// A point in window pixels (SDL's origin at the top left) as screen pixels of
// the play area `area` (given in window pixels, top-left origin), y up.
Vector2 WindowPixelToScreen(Vector2 windowPixel, const Rect& area);

}  // namespace lc
