#pragma once
// The frame loop. One call of Engine::Frame(dt):
//   1. advance time;
//   2. pending Start calls;
//   3. zero or more physics steps of fixedDeltaTime (at most 8 per frame): each runs
//      every active component's FixedUpdate, then contact detection and
//      OnCollisionEnter, then the routines waiting for the physics step;
//   4. input is sampled for the frame, then the input step runs (the UI's
//      keyboard focus, which may take keys before any component reads them);
//   5. Update of every active component; routines resume (next frame, seconds,
//      conditions, finished children); LateUpdate;
//   6. render; routines waiting for the end of the frame; deferred destruction.
// Time only moves through Frame, so a run with the same frame lengths and inputs
// is exactly repeatable.

#include <functional>

namespace lc {

class Engine {
public:
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    static void Frame(float dt);
    // Called after FixedUpdate in every physics step (contact detection).
    static void SetContactStep(std::function<void()> step);
    // Called once per frame right after the input is sampled, before any Update.
    static void SetInputStep(std::function<void()> step);
    // Called once per frame between LateUpdate and the end-of-frame routines.
    static void SetRenderHook(std::function<void()> hook);
    // Real time since start-up; defaults to the sum of the frame lengths.
    static void SetRealtimeSource(std::function<double()> source);
    // Back to time zero (tests).
    static void ResetTime();
    static int PhysicsStepsLastFrame();

private:
    static void PhysicsStep();
};

// Runs the engine without a window for tests and the command-line modes.
class HeadlessDriver {
public:
    explicit HeadlessDriver(float frameSeconds = 1.0f / 60.0f) : frame_(frameSeconds) {}
    void RunFrames(int count);
    // Runs until `done` holds (checked after each frame) or `maxSeconds` of game
    // time pass; returns whether `done` held.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    void RunSeconds(float seconds);
    float frameSeconds() const { return frame_; }

private:
    float frame_;
};

}  // namespace lc
