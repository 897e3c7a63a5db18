#include "platform/mouse_touch.h"

#include <algorithm>
#include <cmath>

namespace lc {

void MouseTouchEmulator::PlaceTwo(const int (&ids)[2], Vector2 centre, float half, bool down) {
    const Vector2 a{centre.x - half, centre.y}, b{centre.x + half, centre.y};
    if (down) {
        // Two-finger gestures move the camera, never the pointer.
        tracker_.FingerDown(ids[0], a, false);
        tracker_.FingerDown(ids[1], b, false);
    } else {
        tracker_.FingerMove(ids[0], a);
        tracker_.FingerMove(ids[1], b);
    }
}

void MouseTouchEmulator::LeftDown(Vector2 p) {
    left_ = true;
    tracker_.FingerDown(kMouseFinger, p);
}

void MouseTouchEmulator::LeftUp(Vector2 p) {
    if (!left_) return;
    left_ = false;
    tracker_.FingerUp(kMouseFinger, p);
}

void MouseTouchEmulator::RightDown(Vector2 p) {
    if (pinch_.active) EndPinch();
    right_ = true;
    PlaceTwo(kPanFingers, p, halfSpan, true);
}

void MouseTouchEmulator::RightUp(Vector2 p) {
    if (!right_) return;
    right_ = false;
    PlaceTwo(kPanFingers, p, halfSpan, false);
    tracker_.FingerUp(kPanFingers[0]);
    tracker_.FingerUp(kPanFingers[1]);
}

void MouseTouchEmulator::Move(Vector2 p) {
    if (left_) tracker_.FingerMove(kMouseFinger, p);
    if (right_) PlaceTwo(kPanFingers, p, halfSpan, false);
}

void MouseTouchEmulator::Wheel(Vector2 p, float notches) {
    if (right_ || notches == 0 || !std::isfinite(notches)) return;
    if (!pinch_.active) {
        pinch_ = Pinch{true, true, p, halfSpan, halfSpan, 0};
        PlaceTwo(kPinchFingers, p, halfSpan, true);
    }
    // Keeps the fingers on the screen and apart, however far the wheel turns.
    pinch_.target = std::clamp(pinch_.target * std::pow(zoomPerNotch, notches), 8.0f, 2000.0f);
    pinch_.framesLeft = std::max(1, pinchFrames);
}

void MouseTouchEmulator::PinchBetween(Vector2 p, float fromHalf, float toHalf, int frames) {
    if (right_ || !std::isfinite(fromHalf) || !std::isfinite(toHalf) || fromHalf <= 0 || toHalf <= 0) return;
    if (pinch_.active) EndPinch();
    pinch_ = Pinch{true, true, p, fromHalf, toHalf, std::max(1, frames)};
    PlaceTwo(kPinchFingers, p, fromHalf, true);
}

void MouseTouchEmulator::AdvanceFrame() {
    if (!pinch_.active) return;
    if (pinch_.fresh) {
        pinch_.fresh = false;
        return;
    }
    if (pinch_.framesLeft > 0) {
        pinch_.half += (pinch_.target - pinch_.half) / static_cast<float>(pinch_.framesLeft);
        --pinch_.framesLeft;
        PlaceTwo(kPinchFingers, pinch_.centre, pinch_.half, false);
        return;
    }
    EndPinch();
}

void MouseTouchEmulator::EndPinch() {
    tracker_.FingerUp(kPinchFingers[0]);
    tracker_.FingerUp(kPinchFingers[1]);
    pinch_ = Pinch{};
}

void MouseTouchEmulator::CancelAll() {
    left_ = right_ = false;
    pinch_ = Pinch{};
    tracker_.CancelAll();
}

Vector2 WindowPixelToScreen(Vector2 windowPixel, const Rect& area) {
    return {windowPixel.x - area.x, area.y + area.height - windowPixel.y};
}

}  // namespace lc
