#pragma once
// The world owns every GameObject (and through them every component), keeps
// hierarchy and update order, runs the lifecycle hooks and the deferred
// destruction, and holds the routine scheduler and the loaded scenes.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object.h"
#include "platform/phase_list.h"
#include "platform/routine.h"

namespace lc {

class Component;
class GameObject;
class Transform;
struct Collision;

class World {
public:
    // Inline: activation and every component's destructor come through here.
    static World& Current() { return current_ ? *current_ : CreateCurrent(); }
    // Destroys everything and starts from an empty world with only the base scene (tests).
    static void Reset();

    World();
    ~World();

    // Root objects of the loaded scenes in hierarchy order (kept objects last).
    std::vector<GameObject*> RootObjectsInHierarchyOrder() const;
    std::vector<GameObject*> RootObjectsOfScene(int sceneHandle) const;
    size_t ObjectCount() const { return owned_.size(); }

    RoutineScheduler& Routines() { return routines_; }

    // Prefab and scene builders run inside a construction scope: Awake/OnEnable of
    // what they create waits until the outermost scope closes, so that builders
    // can set fields first.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

    // Scene in which new root objects are created.
    int CreationScene() const { return creationScene_; }
    void SetCreationScene(int handle) { creationScene_ = handle; }

    // Frame phases, driven by Engine. Each walks only the components that run
    // and have the hook, in creation order; Start is due only for components
    // that became active and enabled since the last call.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyQueue();
    // What the next frame will look at: components due to start, and the
    // components on the list of each per-frame hook.
    struct Schedule {
        size_t startsDue, fixedUpdates, updates, lateUpdates;
    };
    Schedule Scheduled() const {
        return {startQueue_.size(), fixedUpdates_.size(), updates_.size(), lateUpdates_.size()};
    }

    // Internal: used by GameObject and Component.
    void Adopt(std::unique_ptr<GameObject> go);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void AwakeAndEnable(Component* c);
    // To be called after a component's OnEnable/OnDisable state, Start,
    // destruction or pause of its frame hooks changed: queues it for its Start,
    // or puts it on or off the per-frame lists.
    void Reschedule(Component* c);
    void OnHierarchyActivityChanged(GameObject* root, bool wasActive);
    // To be called before anything changes the shape of the hierarchy (a list of
    // children or of components, or a destruction): activity changes in progress
    // read the hierarchy directly and must first take a copy of what is left.
    void BeforeHierarchyEdit() {
        if (openWalk_) SnapshotOpenWalks();
    }
    void QueueDestroy(GameObject* go);
    void QueueDestroy(Component* c);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void AddRoot(GameObject* go);
    void RemoveRoot(GameObject* go);
    void MoveToScene(GameObject* root, int sceneHandle);
    void DeliverCollision(Component* c, const Collision& collision);

    static constexpr int kKeptScene = -1;  // DontDestroyOnLoad
    static constexpr int kBaseScene = 0;

    struct SceneRecord {
        std::string name;
        int handle;
        bool loaded;
        int loadOrder;
    };
    std::vector<SceneRecord>& Scenes() { return scenes_; }
    const SceneRecord* FindScene(int handle) const;

private:
    struct Walk;
    static World& CreateCurrent();
    void RunPhase(PhaseList& list, void (*call)(Component*));
    // Puts a started component on or off the lists of the hooks it has.
    void SetRunning(Component* c, bool running);
    // Runs Awake once; false when the component did not survive it.
    bool Awaken(Component* c);
    // Runs OnEnable when the component is enabled on an active object and it has not run yet.
    void EnableIfDue(Component* c);
    // Runs one hook, logging what it throws; only used (and defined) in world.cpp.
    template <typename Call>
    void Guarded(Component* c, Call call);
    // One component's part of an activity change of its subtree.
    void ActivateInWalk(Component* c);
    void DeactivateInWalk(Component* c);
    // Depth-first over the live hierarchy; false once a hook has changed its
    // shape, the rest of the walk then going over the copy.
    bool VisitActivating(GameObject* go, Walk& walk);
    bool ActivateComponents(GameObject* go, Walk& walk);
    bool VisitDeactivating(GameObject* go, Walk& walk);
    void SnapshotOpenWalks();

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    // The components that run, one list per per-frame hook.
    PhaseList fixedUpdates_, updates_, lateUpdates_;
    uint64_t nextCreationOrder_ = 0;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> startQueue_;  // became active and enabled, not started yet
    int constructionDepth_ = 0;
    int creationScene_ = 0;
    bool tearingDown_ = false;
    Walk* openWalk_ = nullptr;  // innermost walk without a copy; they chain outwards
    int walkDepth_ = 0;         // activity changes in progress, nested through hooks
    std::vector<SceneRecord> scenes_;
    RoutineScheduler routines_;
    // Stays set while a world tears down, so that components dying with it
    // still reach their own world rather than a new one.
    static inline World* current_ = nullptr;
};

}  // namespace lc
