#pragma once
// Timed routines as C++20 coroutines. A routine is started on a component
// (Component::StartCoroutine), runs at once until its first wait, and is then
// resumed by the engine at the frame phase its wait names. The scheduler never
// resumes a routine whose component is gone.
//
//   Routine Blink() {
//       co_await WaitForSeconds(0.5f);
//       co_await WaitUntil([this] { return ready; });
//       co_await OtherRoutine();   // runs it and waits until it ends
//   }

#include <coroutine>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>
#include <utility>

namespace lc {

class Component;

enum class WaitKind : uint8_t {
    None,          // just started
    NextFrame,     // next frame's routine pass
    Seconds,       // scaled game time
    SecondsReal,   // unscaled time since start-up
    Until,         // predicate true (checked once per frame)
    EndOfFrame,    // after rendering, this frame
    FixedStep,     // after the next physics step
    Child,         // another routine finished
};

struct WaitState {
    WaitKind kind = WaitKind::None;
    double until = 0;                    // Seconds / SecondsReal deadline
    int64_t frame = 0;                   // frame of suspension
    std::function<bool()> predicate;     // Until
    uint64_t child = 0;                  // Child routine id
};

class Routine {
public:
    struct promise_type {
        WaitState wait;
        uint64_t id = 0;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { Reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Handing the coroutine to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside another one starts it on the same component.
    bool await_ready() const noexcept { return false; }
    bool await_suspend(std::coroutine_handle<promise_type> parent);
    void await_resume() const noexcept {}

private:
    void Reset() {
        if (handle_) { handle_.destroy(); handle_ = {}; }
    }
    Handle handle_;
};

// Identifies a started routine; stale handles are harmless.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

namespace detail {
template <WaitKind K>
struct SimpleWait {
    double amount = 0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// `co_await NextFrame();`
inline detail::SimpleWait<WaitKind::NextFrame> NextFrame() { return {}; }
inline detail::SimpleWait<WaitKind::Seconds> WaitForSeconds(float s) { return {s, {}}; }
inline detail::SimpleWait<WaitKind::SecondsReal> WaitForSecondsRealtime(float s) { return {s, {}}; }
inline detail::SimpleWait<WaitKind::Until> WaitUntil(std::function<bool()> pred) { return {0, std::move(pred)}; }
inline detail::SimpleWait<WaitKind::Until> WaitWhile(std::function<bool()> pred) {
    return {0, [p = std::move(pred)] { return !p(); }};
}
inline detail::SimpleWait<WaitKind::EndOfFrame> WaitForEndOfFrame() { return {}; }
inline detail::SimpleWait<WaitKind::FixedStep> WaitForFixedUpdate() { return {}; }

// The scheduler the engine drives; one per world.
class RoutineScheduler {
public:
    enum class Phase { Update, EndOfFrame, FixedStep };

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(RoutineHandle h);
    void StopAll(const Component* owner);
    // False when no routine runs on the owner in this slot, so that StopAll
    // would do nothing; deactivating a subtree asks it for every component.
    bool MayOwnRoutines(uint32_t slot) const { return slot < ownedBySlot_.size() && ownedBySlot_[slot] != 0; }
    void Run(Phase phase);
    void Clear();
    bool IsRunning(RoutineHandle h) const;
    size_t Count() const { return entries_.size(); }

    // Used by awaitables.
    static RoutineScheduler* Current();
    bool AdoptChild(Routine::Handle parent, Routine child);

private:
    struct Entry {
        uint64_t id;
        uint64_t parent;   // 0 for a top-level routine
        uint32_t ownerSlot;
        uint32_t ownerGeneration;
        Routine::Handle handle;
        bool stopRequested = false;
    };
    Entry* Find(uint64_t id);
    const Entry* Find(uint64_t id) const;
    bool OwnerAlive(const Entry& e) const;
    bool Ready(const Entry& e, Phase phase) const;
    void Resume(uint64_t id);
    void Finish(uint64_t id);
    void Compact();
    void CountOwned(uint32_t slot, int delta);

    std::map<uint64_t, Entry> entries_;  // by id = start order; nodes are stable
    // Live routines per owner slot (any generation): a zero lets StopAll skip the walk.
    std::vector<uint32_t> ownedBySlot_;
    uint64_t nextId_ = 1;
    uint64_t running_ = 0;
    int depth_ = 0;
};

}  // namespace lc
