#include "platform/routine.h"

#include <exception>
#include <stdexcept>

#include "platform/component.h"
#include "platform/log.h"
#include "platform/time.h"
#include "platform/world.h"

namespace lc {

namespace {
// Frame lengths in single precision do not add up exactly (5 x 0.02f < 0.1f);
// a wait that is due within a microsecond counts as due.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void Routine::promise_type::unhandled_exception() {
    // A failing routine ends; the frame goes on.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogException(std::string("routine failed: ") + e.what());
    } catch (...) {
        Debug::LogException("routine failed");
    }
}

namespace detail {
template <WaitKind K>
void SimpleWait<K>::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
    WaitState& w = h.promise().wait;
    w.kind = K;
    w.frame = Time::frameCount();
    w.predicate = std::move(predicate);
    if constexpr (K == WaitKind::Seconds) w.until = static_cast<double>(Time::time()) + amount;
    if constexpr (K == WaitKind::SecondsReal) w.until = static_cast<double>(Time::realtimeSinceStartup()) + amount;
}
template struct SimpleWait<WaitKind::NextFrame>;
template struct SimpleWait<WaitKind::Seconds>;
template struct SimpleWait<WaitKind::SecondsReal>;
template struct SimpleWait<WaitKind::Until>;
template struct SimpleWait<WaitKind::EndOfFrame>;
template struct SimpleWait<WaitKind::FixedStep>;
}  // namespace detail

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
    RoutineScheduler* s = RoutineScheduler::Current();
    if (!s) return false;
    return s->AdoptChild(parent, std::move(*this));
}

RoutineScheduler* RoutineScheduler::Current() { return &World::Current().Routines(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!owner || !routine.Valid()) return {};
    Routine::Handle h = routine.Release();
    uint64_t id = nextId_++;
    h.promise().id = id;
    entries_.emplace(id, Entry{id, 0, owner->SlotIndex(), owner->SlotGeneration(), h});
    CountOwned(owner->SlotIndex(), +1);
    Resume(id);
    return RoutineHandle{Find(id) ? id : 0};
}

bool RoutineScheduler::AdoptChild(Routine::Handle parent, Routine child) {
    Entry* p = Find(parent.promise().id);
    if (!p || !child.Valid()) return false;
    Routine::Handle h = child.Release();
    uint64_t id = nextId_++;
    h.promise().id = id;
    entries_.emplace(id, Entry{id, p->id, p->ownerSlot, p->ownerGeneration, h});
    CountOwned(p->ownerSlot, +1);
    Resume(id);
    if (!Find(id)) return false;  // finished at once: the parent goes on
    Entry* again = Find(parent.promise().id);
    WaitState& w = again->handle.promise().wait;
    w.kind = WaitKind::Child;
    w.child = id;
    w.frame = Time::frameCount();
    return true;
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) {
    auto it = entries_.find(id);
    return it != entries_.end() && it->second.handle ? &it->second : nullptr;
}
const RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    auto it = entries_.find(id);
    return it != entries_.end() && it->second.handle ? &it->second : nullptr;
}

bool RoutineScheduler::OwnerAlive(const Entry& e) const {
    Object* o = detail::SlotTable::Resolve(e.ownerSlot, e.ownerGeneration);
    if (!o) return false;
    auto* c = static_cast<Component*>(o);
    GameObject* go = c->gameObject();
    return go && go->activeInHierarchy() && !go->IsDestroyPending();
}

bool RoutineScheduler::Ready(const Entry& e, Phase phase) const {
    const WaitState& w = e.handle.promise().wait;
    switch (w.kind) {
        case WaitKind::FixedStep: return phase == Phase::FixedStep;
        case WaitKind::EndOfFrame: return phase == Phase::EndOfFrame;
        default: break;
    }
    if (phase != Phase::Update) return false;
    const bool laterFrame = Time::frameCount() > w.frame;
    switch (w.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame: return laterFrame;
        case WaitKind::Seconds: return laterFrame && Time::time() + kTimeSlack >= w.until;
        case WaitKind::SecondsReal: return laterFrame && Time::realtimeSinceStartup() + kTimeSlack >= w.until;
        case WaitKind::Until: return laterFrame && (!w.predicate || w.predicate());
        case WaitKind::Child: return !Find(w.child);
        default: return false;
    }
}

void RoutineScheduler::Resume(uint64_t id) {
    Entry* e = Find(id);
    if (!e) return;
    Routine::Handle h = e->handle;
    uint64_t saved = running_;
    running_ = id;
    ++depth_;
    h.resume();
    --depth_;
    running_ = saved;
    Entry* after = Find(id);
    if (!after) return;
    if (after->stopRequested || h.done()) Finish(id);
}

void RoutineScheduler::Finish(uint64_t id) {
    Entry* e = Find(id);
    if (!e) return;
    Routine::Handle h = e->handle;
    e->handle = {};
    CountOwned(e->ownerSlot, -1);
    // Children die with their parent.
    std::vector<uint64_t> children;
    for (auto& [cid, c] : entries_)
        if (c.handle && c.parent == id) children.push_back(cid);
    h.destroy();
    for (uint64_t c : children) Stop(RoutineHandle{c});
}

void RoutineScheduler::Stop(RoutineHandle h) {
    Entry* e = Find(h.id);
    if (!e) return;
    if (running_ == h.id || depth_ > 0) {
        // It may be on the call stack: finish it once it suspends.
        bool onStack = false;
        for (uint64_t r = running_; r; ) {
            if (r == h.id) { onStack = true; break; }
            const Entry* re = Find(r);
            r = re ? re->parent : 0;
        }
        if (onStack || running_ == h.id) { e->stopRequested = true; return; }
    }
    Finish(h.id);
}

void RoutineScheduler::CountOwned(uint32_t slot, int delta) {
    if (slot >= ownedBySlot_.size()) ownedBySlot_.resize(slot + 1, 0);
    ownedBySlot_[slot] = static_cast<uint32_t>(static_cast<int64_t>(ownedBySlot_[slot]) + delta);
}

void RoutineScheduler::StopAll(const Component* owner) {
    if (!owner) return;
    const uint32_t slot = owner->SlotIndex(), generation = owner->SlotGeneration();
    // Deactivating a dot asks this of every component: most own no routine.
    if (!MayOwnRoutines(slot)) return;
    // Most components own no routine: look before allocating anything.
    auto owns = [&](const Entry& e) { return e.handle && e.ownerSlot == slot && e.ownerGeneration == generation; };
    bool any = false;
    for (auto& [id, e] : entries_)
        if (owns(e)) { any = true; break; }
    if (!any) return;
    std::vector<uint64_t> ids;
    for (auto& [id, e] : entries_)
        if (owns(e)) ids.push_back(id);
    for (uint64_t id : ids) Stop(RoutineHandle{id});
}

void RoutineScheduler::Run(Phase phase) {
    // Map nodes stay put on insertion and entries are only erased by Compact, so
    // the pass can walk the map itself; routines started during the pass have
    // higher ids and wait for the next one.
    const uint64_t last = nextId_ - 1;
    for (auto it = entries_.begin(); it != entries_.end() && it->first <= last; ++it) {
        Entry& e = it->second;
        if (!e.handle) continue;
        if (e.stopRequested || !OwnerAlive(e)) { Finish(it->first); continue; }
        if (Ready(e, phase)) Resume(it->first);
    }
    if (depth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    std::erase_if(entries_, [](const auto& kv) { return !kv.second.handle; });
}

void RoutineScheduler::Clear() {
    for (auto& [id, e] : entries_)
        if (e.handle) { e.handle.destroy(); e.handle = {}; }
    entries_.clear();
    ownedBySlot_.clear();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const { return Find(h.id) != nullptr; }

}  // namespace lc
