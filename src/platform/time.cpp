#include "platform/time.h"

namespace lc {

float Time::unscaledTime() { return static_cast<float>(unscaledTime_); }
float Time::unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
float Time::fixedTime() { return static_cast<float>(fixedTime_); }
float Time::realtimeSinceStartup() { return static_cast<float>(realtime_); }

void Time::Reset() {
    time_ = delta_ = unscaledTime_ = unscaledDelta_ = fixedTime_ = realtime_ = 0;
    timeScale_ = 1.0f;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace lc
