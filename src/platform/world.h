#pragma once
// The world owns every GameObject (and through them every component), keeps
// hierarchy and update order, runs the lifecycle hooks and the deferred
// destruction, and holds the routine scheduler and the loaded scenes.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/object.h"
#include "platform/routine.h"

namespace lc {

class Component;
class GameObject;
class Transform;
struct Collision;

class World {
public:
    static World& Current();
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

    // Frame phases, driven by Engine.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyQueue();
    // Calls fn for every active, enabled, started component (update order).
    void ForEachActive(const std::function<void(Component*)>& fn);

    // Internal: used by GameObject and Component.
    void Adopt(std::unique_ptr<GameObject> go);
    void RegisterComponent(Component* c);
    void UnregisterComponent(Component* c);
    void AwakeAndEnable(Component* c);
    void OnHierarchyActivityChanged(GameObject* root, bool wasActive);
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
    void RunPhase(void (*call)(Component*));
    // Runs Awake once; false when the component did not survive it.
    bool Awaken(Component* c);
    // Runs OnEnable when the component is enabled on an active object and it has not run yet.
    void EnableIfDue(Component* c);
    // Runs one hook, logging what it throws; only used (and defined) in world.cpp.
    template <typename Call>
    void Guarded(Component* c, Call call);

    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> roots_;
    std::vector<Component*> behaviours_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<Ref<Component>> pendingAwake_;
    std::vector<Ref<Component>> awaitingStart_;  // registered, not started yet
    int constructionDepth_ = 0;
    int creationScene_ = 0;
    bool tearingDown_ = false;
    std::vector<SceneRecord> scenes_;
    RoutineScheduler routines_;
};

}  // namespace lc
