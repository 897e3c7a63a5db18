#pragma once
// Frame and game time. Game time advances only through Engine::Frame, so the
// same sequence of frame lengths always gives the same times.

#include <cstdint>

namespace lc {

class Time {
public:
    // Scaled game time; inside a physics step, the time of that step.
    static float time() { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    // Inside a physics step: fixedDeltaTime.
    static float deltaTime() { return inFixedStep_ ? fixedDelta_ : static_cast<float>(delta_); }
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return fixedDelta_; }
    static float fixedTime();
    static float realtimeSinceStartup();
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
    static int64_t frameCount() { return frameCount_; }
    static bool inFixedTimeStep() { return inFixedStep_; }
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

private:
    friend class Engine;
    static void Reset();
    static inline double time_ = 0, delta_ = 0, unscaledTime_ = 0, unscaledDelta_ = 0;
    static inline double fixedTime_ = 0, realtime_ = 0;
    static inline float fixedDelta_ = 0.02f;
    static inline float timeScale_ = 1.0f;
    static inline int64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
    static inline int targetFrameRate_ = -1;
};

}  // namespace lc
