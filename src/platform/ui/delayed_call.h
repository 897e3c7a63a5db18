#pragma once
// Calls a function after a delay, in game time or in real (unscaled) time, from
// the frame loop. The calls live on a hidden object kept across scene loads; a
// world reset drops the pending ones.

#include <cstdint>
#include <functional>

namespace lc {

class DelayedCallHandle {
public:
    DelayedCallHandle() = default;
    explicit DelayedCallHandle(uint64_t id) : id_(id) {}
    // Cancels the call if it has not run yet.
    void Kill();
    bool IsPending() const;

private:
    uint64_t id_ = 0;
};

namespace DOVirtual {
// Runs `callback` once `delay` seconds have passed (at the earliest in the next
// frame). Real time by default, as the tween libraries do.
DelayedCallHandle DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);
}  // namespace DOVirtual

}  // namespace lc
