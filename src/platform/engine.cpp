#include "platform/engine.h"

#include "platform/input.h"
#include "platform/time.h"
#include "platform/world.h"

namespace lc {
namespace {
std::function<void()>& ContactStep() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& InputStep() {
    static std::function<void()> f;
    return f;
}
std::function<void()>& RenderHook() {
    static std::function<void()> f;
    return f;
}
std::function<double()>& RealtimeSource() {
    static std::function<double()> f;
    return f;
}
double g_accumulator = 0;
int g_stepsLastFrame = 0;
}  // namespace

void Engine::SetContactStep(std::function<void()> step) { ContactStep() = std::move(step); }
void Engine::SetInputStep(std::function<void()> step) { InputStep() = std::move(step); }
void Engine::SetRenderHook(std::function<void()> hook) { RenderHook() = std::move(hook); }
void Engine::SetRealtimeSource(std::function<double()> source) { RealtimeSource() = std::move(source); }
int Engine::PhysicsStepsLastFrame() { return g_stepsLastFrame; }

void Engine::ResetTime() {
    Time::Reset();
    g_accumulator = 0;
    g_stepsLastFrame = 0;
}

void Engine::PhysicsStep() {
    World& w = World::Current();
    Time::fixedTime_ += Time::fixedDelta_;
    Time::inFixedStep_ = true;
    w.RunPendingStarts();
    w.RunFixedUpdate();
    if (ContactStep()) ContactStep()();
    w.Routines().Run(RoutineScheduler::Phase::FixedStep);
    Time::inFixedStep_ = false;
}

void Engine::Frame(float dt) {
    if (dt < 0) dt = 0;
    World& w = World::Current();

    Time::frameCount_ += 1;
    Time::unscaledDelta_ = dt;
    Time::unscaledTime_ += dt;
    Time::delta_ = static_cast<double>(dt) * Time::timeScale_;
    Time::time_ += Time::delta_;
    Time::realtime_ = RealtimeSource() ? RealtimeSource()() : Time::unscaledTime_;

    w.RunPendingStarts();

    // Fixed steps catch up with game time; the clamp keeps a long stall from
    // turning into a spiral of ever longer frames.
    g_accumulator += Time::delta_;
    g_stepsLastFrame = 0;
    const double step = Time::fixedDelta_;
    while (g_accumulator + 1e-9 >= step && g_stepsLastFrame < kMaxPhysicsStepsPerFrame) {
        g_accumulator -= step;
        ++g_stepsLastFrame;
        PhysicsStep();
    }
    if (g_stepsLastFrame == kMaxPhysicsStepsPerFrame && g_accumulator >= step) g_accumulator = 0;

    Input::SampleFrame();
    w.RunPendingStarts();
    if (InputStep()) InputStep()();
    w.RunUpdate();
    w.Routines().Run(RoutineScheduler::Phase::Update);
    w.RunLateUpdate();
    if (RenderHook()) RenderHook()();
    w.Routines().Run(RoutineScheduler::Phase::EndOfFrame);
    w.ProcessDestroyQueue();
}

void HeadlessDriver::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Engine::Frame(frame_);
}

bool HeadlessDriver::RunUntil(const std::function<bool()>& done, float maxSeconds) {
    const float start = Time::time();
    while (Time::time() - start < maxSeconds) {
        Engine::Frame(frame_);
        if (done()) return true;
    }
    return done();
}

void HeadlessDriver::RunSeconds(float seconds) {
    RunUntil([] { return false; }, seconds);
}

}  // namespace lc
