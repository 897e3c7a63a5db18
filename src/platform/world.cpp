#include "platform/world.h"

#include <algorithm>
#include <exception>

#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace lc {

namespace {
// The world lives until Reset() or process exit; at exit it is left alone, as
// the statics its objects reach may already be gone.
std::unique_ptr<World>& WorldSlot() {
    static auto* w = new std::unique_ptr<World>();
    return *w;
}
}  // namespace

World& World::CreateCurrent() {
    WorldSlot() = std::make_unique<World>();
    return *current_;
}

void World::Reset() { WorldSlot().reset(); }

World::World() {
    current_ = this;
    scenes_.push_back(SceneRecord{"Base", kBaseScene, true, 0});
}

World::~World() {
    tearingDown_ = true;
    routines_.Clear();
    // From the newest root back, so that each removal from the root list is cheap.
    while (!roots_.empty()) {
        GameObject* last = roots_.back();
        DestroyNow(last);
        if (!roots_.empty() && roots_.back() == last) roots_.pop_back();  // never spin on one root
    }
    owned_.clear();
    routines_.Clear();
    current_ = nullptr;
}

const World::SceneRecord* World::FindScene(int handle) const {
    for (auto& s : scenes_)
        if (s.handle == handle) return &s;
    return nullptr;
}

std::vector<GameObject*> World::RootObjectsInHierarchyOrder() const {
    std::vector<GameObject*> out;
    out.reserve(roots_.size());
    std::vector<const SceneRecord*> order;
    for (auto& s : scenes_)
        if (s.loaded) order.push_back(&s);
    std::sort(order.begin(), order.end(), [](auto* a, auto* b) { return a->loadOrder < b->loadOrder; });
    for (const SceneRecord* s : order)
        for (GameObject* r : roots_)
            if (r->scene_ == s->handle && !r->destroyPending_) out.push_back(r);
    for (GameObject* r : roots_)
        if (r->scene_ == kKeptScene && !r->destroyPending_) out.push_back(r);
    return out;
}

std::vector<GameObject*> World::RootObjectsOfScene(int sceneHandle) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_)
        if (r->scene_ == sceneHandle) out.push_back(r);
    return out;
}

World::ConstructionScope::ConstructionScope() { ++World::Current().constructionDepth_; }

World::ConstructionScope::~ConstructionScope() {
    World& w = World::Current();
    if (--w.constructionDepth_ > 0) return;
    std::vector<Ref<Component>> pending;
    pending.swap(w.pendingAwake_);
    for (auto& r : pending)
        if (Component* c = r.Get()) w.AwakeAndEnable(c);
}

void World::Adopt(std::unique_ptr<GameObject> go) {
    GameObject* raw = go.get();
    owned_.emplace(raw, std::move(go));
}

void World::AddRoot(GameObject* go) {
    if (go->isRoot_) return;
    go->isRoot_ = true;
    roots_.push_back(go);
}

void World::RemoveRoot(GameObject* go) {
    if (!go->isRoot_) return;
    go->isRoot_ = false;
    // Short-lived objects (dots, effects) sit near the end.
    for (size_t i = roots_.size(); i-- > 0;)
        if (roots_[i] == go) {
            roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
}

void World::MoveToScene(GameObject* root, int sceneHandle) {
    std::vector<const GameObject*> all;
    root->CollectDepthFirst(all, true);
    for (const GameObject* g : all) const_cast<GameObject*>(g)->scene_ = sceneHandle;
}

void World::RegisterComponent(Component* c) {
    c->creationOrder_ = nextCreationOrder_++;
    if (constructionDepth_ > 0) {
        pendingAwake_.push_back(Ref<Component>(c));
        return;
    }
    AwakeAndEnable(c);
}

void World::UnregisterComponent(Component* c) {
    // Deleted without being destroyed first (the world torn down).
    if (c->running_) SetRunning(c, false);
}

void World::Reschedule(Component* c) {
    // OnEnable has run and OnDisable not since: enabled on an active object.
    const bool enabled = c->onEnableCalled_ && !c->destroying_;
    if (!c->started_) {
        if (enabled && !c->startQueued_) {
            c->startQueued_ = true;
            startQueue_.emplace_back(c);
        }
        return;
    }
    const bool runs = enabled && !c->frameHooksPaused_;
    if (runs != c->running_) SetRunning(c, runs);
}

void World::SetRunning(Component* c, bool running) {
    c->running_ = running;
    const uint64_t order = c->creationOrder_;
    for (auto [has, list] : {std::pair{c->hasFixedUpdate_, &fixedUpdates_}, std::pair{c->hasUpdate_, &updates_},
                             std::pair{c->hasLateUpdate_, &lateUpdates_}}) {
        if (!has) continue;
        if (running) list->Add(c, order);
        else list->Remove(order);
    }
}

namespace {
// Logs the exception in flight; called from a catch handler. Kept out of line
// so that the guarded call sites stay small.
void LogHookFailure(const Component* c) {
    try {
        throw;
    } catch (const std::exception& e) {
        Debug::LogException(std::string(c->name()) + ": " + e.what());
    } catch (...) {
        Debug::LogException(std::string(c->name()) + ": unknown failure");
    }
}
}  // namespace

// A template, so that the hooks' lambdas inline instead of going through a
// function pointer: activation of pooled dots calls several per object.
template <typename Call>
void World::Guarded(Component* c, Call call) {
    try {
        call(c);
    } catch (...) {
        LogHookFailure(c);
    }
}

bool World::Awaken(Component* c) {
    Ref<Component> alive(c);
    c->awoken_ = true;
    Guarded(c, [](Component* x) { x->Awake(); });
    return static_cast<bool>(alive);
}

// Small and defined ahead of its users so that it inlines: re-activating a
// pooled object runs it for every component.
inline void World::EnableIfDue(Component* c) {
    const GameObject* go = c->gameObject();
    if (c->enabled_ && !c->onEnableCalled_ && !c->destroying_ && go && go->activeInHierarchy()) {
        c->onEnableCalled_ = true;
        Reschedule(c);
        if (c->hasOnEnable_) Guarded(c, [](Component* x) { x->OnEnable(); });
    }
}

void World::AwakeAndEnable(Component* c) {
    GameObject* go = c->gameObject();
    if (!go || c->destroying_ || !go->activeInHierarchy()) return;
    if (!c->awoken_ && !Awaken(c)) return;
    EnableIfDue(c);
}

void World::DeliverCollision(Component* c, const Collision& collision) {
    try {
        c->OnCollisionEnter(collision);
    } catch (const std::exception& e) {
        Debug::LogException(std::string(c->name()) + ": " + e.what());
    }
}

namespace {
// Activation is frequent (pooled dots) and may nest through OnEnable/OnDisable
// hooks; each nesting level reuses its own buffer for the rare copy of a walk.
std::vector<Ref<Component>>& WalkBuffer(int depth) {
    static auto* stack = new std::vector<std::unique_ptr<std::vector<Ref<Component>>>>();
    while (static_cast<int>(stack->size()) <= depth) stack->push_back(std::make_unique<std::vector<Ref<Component>>>());
    return *(*stack)[static_cast<size_t>(depth)];
}

// Every component of the subtree: depth first, self first, each object's in order.
void CollectComponents(const GameObject* go, std::vector<Ref<Component>>& out) {
    for (const auto& c : go->components()) out.emplace_back(c.get());
    for (const Transform* child : go->transform()->children()) CollectComponents(child->gameObject(), out);
}
}  // namespace

// An activity change of a subtree in progress. It covers the components that
// the subtree had when it began. Hooks seldom change the hierarchy, so it walks
// the live lists, and only when a change is about to happen (BeforeHierarchyEdit)
// is the rest of the walk copied as handles, which then read as null for
// whatever the change destroys.
struct World::Walk {
    GameObject* root;
    GameObject* at = nullptr;  // owner of the component being visited
    size_t index = 0;          // its place among at's components
    Walk* outer = nullptr;
    int depth = 0;
    bool copied = false;

    // What follows the visited component, in walk order.
    void CopyRest(std::vector<Ref<Component>>& out) const {
        const GameObject* go = at ? at : root;
        const auto& comps = go->components();
        for (size_t i = at ? index + 1 : 0; i < comps.size(); ++i) out.emplace_back(comps[i].get());
        for (const Transform* child : go->transform()->children()) CollectComponents(child->gameObject(), out);
        for (const Transform* t = go->transform(); t->gameObject() != root; t = t->parent()) {
            const auto& siblings = t->parent()->children();
            auto next = std::find(siblings.begin(), siblings.end(), t);
            for (++next; next != siblings.end(); ++next) CollectComponents((*next)->gameObject(), out);
        }
    }
};

void World::SnapshotOpenWalks() {
    // Each walk still without a copy has seen no change since it began.
    for (Walk* w = openWalk_; w; w = w->outer) {
        std::vector<Ref<Component>>& rest = WalkBuffer(w->depth);
        rest.clear();
        w->CopyRest(rest);
        w->copied = true;
    }
    openWalk_ = nullptr;
}

inline void World::ActivateInWalk(Component* c) {
    if (c->awoken_)
        EnableIfDue(c);  // all that AwakeAndEnable would do
    else if (constructionDepth_ == 0)
        AwakeAndEnable(c);
    else
        pendingAwake_.push_back(Ref<Component>(c));  // the scope wakes it
}

inline void World::DeactivateInWalk(Component* c) {
    if (!c->gameObject()->activeInHierarchy() && routines_.MayOwnRoutines(c->SlotIndex())) routines_.StopAll(c);
    if (c->onEnableCalled_ && !c->gameObject()->activeInHierarchy()) {
        c->onEnableCalled_ = false;
        Reschedule(c);
        if (c->hasOnDisable_) Guarded(c, [](Component* x) { x->OnDisable(); });
    }
}

// ActivateInWalk for each component of one object, written out so that a
// component whose part calls nothing (no Awake due, no OnEnable of its own)
// costs a few tests: the walk's place is recorded only ahead of a call, the one
// thing that can change the hierarchy, and the list is read once as it stays
// put unless the walk has been copied. False once it has.
[[gnu::always_inline]] inline bool World::ActivateComponents(GameObject* go, Walk& walk) {
    const auto* const first = go->components_.data();
    const auto* const end = first + go->components_.size();
    bool active = go->activeInHierarchy_;  // read again after each hook
    for (const auto* it = first; it != end; ++it) {
        Component* c = it->get();
        if (!c->awoken_) {
            if (constructionDepth_ > 0) {
                // The scope wakes it, also when it was made outside the scope.
                pendingAwake_.push_back(Ref<Component>(c));
                continue;
            }
            walk.at = go;
            walk.index = static_cast<size_t>(it - first);
            AwakeAndEnable(c);
        } else if (active && c->enabled_ && !c->onEnableCalled_ && !c->destroying_) {
            c->onEnableCalled_ = true;
            Reschedule(c);
            if (!c->hasOnEnable_) continue;
            walk.at = go;
            walk.index = static_cast<size_t>(it - first);
            Guarded(c, [](Component* x) { x->OnEnable(); });
        } else {
            continue;
        }
        if (walk.copied) return false;
        active = go->activeInHierarchy_;
    }
    return true;
}

bool World::VisitActivating(GameObject* go, Walk& walk) {
    if (!ActivateComponents(go, walk)) return false;
    for (const Transform* child : go->transform_->children()) {
        // No hook runs below an inactive child, so nothing there can wake.
        GameObject* g = child->gameObject();
        if (!g->activeInHierarchy_) continue;
        // A leaf is done here, saving a call per child.
        if (!(g->transform_->children().empty() ? ActivateComponents(g, walk) : VisitActivating(g, walk))) return false;
    }
    return true;
}

bool World::VisitDeactivating(GameObject* go, Walk& walk) {
    const auto& comps = go->components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        walk.at = go;
        walk.index = i;
        DeactivateInWalk(comps[i].get());
        if (walk.copied) return false;
    }
    for (const Transform* child : go->transform_->children())
        if (!VisitDeactivating(child->gameObject(), walk)) return false;
    return true;
}

void World::OnHierarchyActivityChanged(GameObject* root, bool wasActive) {
    const bool nowActive = root->activeInHierarchy();
    if (wasActive == nowActive) return;
    Walk walk{root};
    walk.outer = openWalk_;
    walk.depth = walkDepth_++;
    openWalk_ = &walk;
    // Leaves the chain of open walks whole whatever a hook throws past here.
    struct Close {
        World& w;
        Walk& walk;
        ~Close() {
            if (!walk.copied) w.openWalk_ = walk.outer;
            --w.walkDepth_;
        }
    } close{*this, walk};
    if (nowActive ? VisitActivating(root, walk) : VisitDeactivating(root, walk)) return;
    for (const Ref<Component>& r : WalkBuffer(walk.depth)) {
        Component* c = r.Get();
        if (!c) continue;
        if (nowActive)
            ActivateInWalk(c);
        else
            DeactivateInWalk(c);
    }
}

void World::RunPendingStarts() {
    if (startQueue_.empty()) return;
    // Ones that become due during these Start calls wait for the next call.
    std::vector<Ref<Component>> due;
    due.swap(startQueue_);
    // In creation order, as the phases run.
    auto order = [](const Ref<Component>& r) {
        const Component* c = r.Get();
        return c ? c->creationOrder_ : 0;
    };
    if (due.size() > 1) std::stable_sort(due.begin(), due.end(), [&](auto& a, auto& b) { return order(a) < order(b); });
    for (const Ref<Component>& r : due) {
        Component* c = r.Get();
        if (!c) continue;
        c->startQueued_ = false;
        // One disabled or deactivated since is queued again when it is enabled again.
        if (c->started_ || c->destroying_ || !c->awoken_ || !c->isActiveAndEnabled()) continue;
        c->started_ = true;
        Guarded(c, [](Component* x) { x->Start(); });
        if (Component* alive = r.Get()) Reschedule(alive);
    }
}

void World::RunPhase(PhaseList& list, void (*call)(Component*)) {
    // Components added during the phase join from the next one. The list holds
    // exactly the components that run (Reschedule), so a visit needs no look at
    // the object: a pool's worth of still objects stays out of the cache.
    list.Walk(nextCreationOrder_, [&](Component* c) {
        if (c->enabled_ && !c->destroying_) Guarded(c, call);
    });
}

void World::RunFixedUpdate() { RunPhase(fixedUpdates_, [](Component* c) { c->FixedUpdate(); }); }
void World::RunUpdate() { RunPhase(updates_, [](Component* c) { c->Update(); }); }
void World::RunLateUpdate() { RunPhase(lateUpdates_, [](Component* c) { c->LateUpdate(); }); }

void World::QueueDestroy(GameObject* go) {
    if (!go || go->destroyPending_) return;
    const bool wasActive = go->activeInHierarchy();
    go->destroyPending_ = true;
    go->RefreshActiveInHierarchy();
    destroyObjects_.push_back(Ref<GameObject>(go));
    OnHierarchyActivityChanged(go, wasActive);
}

void World::QueueDestroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    Reschedule(c);
    routines_.StopAll(c);
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        Guarded(c, [](Component* x) { x->OnDisable(); });
    }
    destroyComponents_.push_back(Ref<Component>(c));
}

void World::DestroyNow(GameObject* go) {
    if (!go) return;
    Ref<GameObject> alive(go);
    const bool wasActive = go->activeInHierarchy();
    go->destroyPending_ = true;
    go->RefreshActiveInHierarchy();
    if (wasActive) OnHierarchyActivityChanged(go, true);
    if (!alive) return;

    std::vector<const GameObject*> subtree;
    go->CollectDepthFirst(subtree, true);
    std::vector<Ref<Component>> comps;
    for (const GameObject* g : subtree) {
        const_cast<GameObject*>(g)->destroyPending_ = true;
        for (auto& c : g->components_) comps.push_back(Ref<Component>(c.get()));
    }
    go->RefreshActiveInHierarchy();
    for (auto& r : comps) {
        Component* c = r.Get();
        if (!c) continue;
        routines_.StopAll(c);
        const bool wasAwake = c->awoken_;
        c->destroying_ = true;
        Reschedule(c);
        if (wasAwake) Guarded(c, [](Component* x) { x->OnDestroy(); });
    }
    if (!alive) return;
    BeforeHierarchyEdit();
    go->transform()->DetachFromParent();
    RemoveRoot(go);
    // Delete leaves first so that no object outlives its parent.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        auto* g = const_cast<GameObject*>(*it);
        RemoveRoot(g);
        auto found = owned_.find(g);
        if (found != owned_.end()) {
            std::unique_ptr<GameObject> doomed = std::move(found->second);
            owned_.erase(found);
            doomed->transform_->children_.clear();
            doomed.reset();
        }
    }
}

void World::DestroyComponentNow(Component* c) {
    if (!c) return;
    GameObject* go = c->gameObject();
    if (c == go->transform_) return;  // a transform lives as long as its object
    if (!c->destroying_) QueueDestroy(c);
    const bool wasAwake = c->awoken_;
    Ref<Component> alive(c);
    if (wasAwake) Guarded(c, [](Component* x) { x->OnDestroy(); });
    if (!alive) return;
    BeforeHierarchyEdit();
    auto& list = go->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == c) { list.erase(it); break; }
}

void World::ProcessDestroyQueue() {
    // Destroying may queue more (OnDestroy hooks); run until quiet.
    for (int round = 0; round < 16 && (!destroyComponents_.empty() || !destroyObjects_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        comps.swap(destroyComponents_);
        for (auto& r : comps)
            if (Component* c = r.Get()) DestroyComponentNow(c);
        std::vector<Ref<GameObject>> objs;
        objs.swap(destroyObjects_);
        for (auto& r : objs)
            if (GameObject* g = r.Get()) DestroyNow(g);
    }
}

}  // namespace lc
