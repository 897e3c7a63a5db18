#include "platform/input.h"

namespace lc {

void TouchTracker::FingerDown(int fingerId, Vector2 pos, bool drivesPointer) {
    Finger f;
    f.pos = pos;
    f.lastSampled = pos;
    f.drivesPointer = drivesPointer;
    fingers_[fingerId] = f;
}

void TouchTracker::FingerMove(int fingerId, Vector2 pos) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end() || it->second.released) return;
    if (!(it->second.pos == pos)) it->second.moved = true;
    it->second.pos = pos;
}

void TouchTracker::FingerUp(int fingerId, Vector2 pos) {
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    if (!(it->second.pos == pos)) it->second.moved = true;
    it->second.pos = pos;
    it->second.released = true;
}

void TouchTracker::FingerUp(int fingerId) {
    auto it = fingers_.find(fingerId);
    if (it != fingers_.end()) it->second.released = true;
}

void TouchTracker::CancelAll() {
    for (auto& [id, f] : fingers_) f.canceled = true;
}

bool TouchTracker::IsDown(int fingerId) const {
    auto it = fingers_.find(fingerId);
    return it != fingers_.end() && !it->second.released && !it->second.canceled;
}

InputState TouchTracker::Sample() {
    InputState s;
    std::vector<bool> drives;  // per touch: it may be the primary pointer
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        Touch t;
        t.fingerId = it->first;
        t.position = f.pos;
        t.deltaPosition = f.began ? Vector2{} : f.pos - f.lastSampled;
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.began) t.phase = TouchPhase::Began;  // a tap inside one frame still begins first
        else if (f.released) t.phase = TouchPhase::Ended;
        else if (f.moved) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
        drives.push_back(f.drivesPointer);
        const bool gone = (f.released && !f.began) || f.canceled;
        f.began = false;
        f.moved = false;
        f.lastSampled = f.pos;
        it = gone ? fingers_.erase(it) : std::next(it);
    }
    // The primary pointer is the lowest finger id touching that drives it.
    const Touch* primary = nullptr;
    for (size_t i = 0; i < s.touches.size(); ++i)
        if (drives[i] && (!primary || s.touches[i].fingerId < primary->fingerId)) primary = &s.touches[i];
    if (primary) {
        const bool endPhase = primary->phase == TouchPhase::Ended || primary->phase == TouchPhase::Canceled;
        s.pointerDown = primary->phase == TouchPhase::Began;
        s.pointerUp = endPhase;
        s.pointerHeld = !endPhase;
        s.pointerPosition = primary->position;
        lastPointer_ = primary->position;
    } else {
        s.pointerPosition = lastPointer_;
    }
    s.backPressed = back_;
    back_ = false;
    s.keysDown = keys_;
    keys_ = 0;
    s.scrollDelta = scroll_;
    s.scrollPosition = scrollAt_;
    scroll_ = {};
    return s;
}

void Input::SampleFrame() { state_ = source_ ? source_->Sample() : InputState{}; }

}  // namespace lc
