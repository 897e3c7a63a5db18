#include "platform/input.h"

namespace lc {

TouchTracker::Finger* TouchTracker::Latest(int fingerId) {
    if (auto w = waiting_.find(fingerId); w != waiting_.end() && !w->second.empty()) return &w->second.back();
    auto it = fingers_.find(fingerId);
    return it == fingers_.end() ? nullptr : &it->second;
}

const TouchTracker::Finger* TouchTracker::Latest(int fingerId) const {
    return const_cast<TouchTracker*>(this)->Latest(fingerId);
}

void TouchTracker::FingerDown(int fingerId, Vector2 pos, bool drivesPointer) {
    Finger f;
    f.pos = pos;
    f.lastSampled = pos;
    f.drivesPointer = drivesPointer;
    const Finger* latest = Latest(fingerId);
    // A release not sampled yet must still be seen: the new touch waits for it.
    if (latest && (latest->released || latest->canceled)) {
        waiting_[fingerId].push_back(f);
        return;
    }
    if (auto w = waiting_.find(fingerId); w != waiting_.end() && !w->second.empty()) w->second.back() = f;
    else fingers_[fingerId] = f;
}

void TouchTracker::FingerMove(int fingerId, Vector2 pos) {
    Finger* f = Latest(fingerId);
    if (!f || f->released) return;
    if (!(f->pos == pos)) f->moved = true;
    f->pos = pos;
}

void TouchTracker::FingerUp(int fingerId, Vector2 pos) {
    Finger* f = Latest(fingerId);
    if (!f) return;
    if (!(f->pos == pos)) f->moved = true;
    f->pos = pos;
    f->released = true;
    f->releasedAt = ++events_;
}

void TouchTracker::FingerUp(int fingerId) {
    if (Finger* f = Latest(fingerId)) {
        f->released = true;
        f->releasedAt = ++events_;
    }
}

void TouchTracker::CancelAll() {
    for (auto& [id, f] : fingers_) f.canceled = true;
    waiting_.clear();  // touches that never began have nothing to cancel
}

bool TouchTracker::IsDown(int fingerId) const {
    const Finger* f = Latest(fingerId);
    return f && !f->released && !f->canceled;
}

InputState TouchTracker::Sample() {
    InputState s;
    // A release before the pending back press is sampled first (a touch that
    // begins now ends in the next sample): the back press waits. A release after
    // it waits instead.
    bool backWaits = false;
    if (backAt_)
        for (const auto& [id, f] : fingers_) backWaits |= f.released && !f.canceled && f.releasedAt < backAt_;
    std::vector<bool> drives;  // per touch: it may be the primary pointer
    for (auto it = fingers_.begin(); it != fingers_.end();) {
        Finger& f = it->second;
        const bool releaseWaits = backAt_ && f.released && f.releasedAt > backAt_;
        const bool ends = f.released && !releaseWaits;
        Touch t;
        t.fingerId = it->first;
        t.position = f.pos;
        t.deltaPosition = f.began ? Vector2{} : f.pos - f.lastSampled;
        if (f.canceled) t.phase = TouchPhase::Canceled;
        else if (f.began) t.phase = TouchPhase::Began;  // a tap inside one frame still begins first
        else if (ends) t.phase = TouchPhase::Ended;
        else if (f.moved) t.phase = TouchPhase::Moved;
        else t.phase = TouchPhase::Stationary;
        s.touches.push_back(t);
        drives.push_back(f.drivesPointer);
        const bool gone = (ends && !f.began) || f.canceled;
        f.began = false;
        f.moved = false;
        f.lastSampled = f.pos;
        if (!gone) {
            ++it;
            continue;
        }
        // The touch waiting behind this one begins in the next sample.
        auto w = waiting_.find(it->first);
        if (w == waiting_.end() || w->second.empty()) {
            it = fingers_.erase(it);
            continue;
        }
        it->second = w->second.front();
        w->second.pop_front();
        if (w->second.empty()) waiting_.erase(w);
        ++it;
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
    s.backPressed = backAt_ && !backWaits;
    if (s.backPressed) backAt_ = 0;
    s.keysDown = keys_;
    keys_ = 0;
    s.scrollDelta = scroll_;
    s.scrollPosition = scrollAt_;
    scroll_ = {};
    return s;
}

void Input::SampleFrame() { state_ = source_ ? source_->Sample() : InputState{}; }

}  // namespace lc
