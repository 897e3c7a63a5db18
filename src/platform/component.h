#pragma once
// Behaviour attached to a GameObject. The engine calls the virtual hooks in the
// frame order documented in engine.h; every hook is optional.

#include <cstdint>
#include <string>

#include "platform/object.h"
#include "platform/routine.h"

namespace lc {

class GameObject;
class Transform;
struct Collision;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    inline Transform* transform() const;
    const std::string& name() const;

    // A disabled component gets no FixedUpdate/Update/LateUpdate and no contacts.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    inline bool isActiveAndEnabled() const;

    // Routines run on this component; they stop when it is destroyed or its
    // object is deactivated (disabling the component alone does not stop them).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    // Template lookups on the owning object.
    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;

    bool HasStarted() const { return started_; }

protected:
    Component() = default;

    // While paused the component gets no FixedUpdate, Update or LateUpdate and
    // costs nothing per frame; it stays enabled and active, and Start and the
    // other hooks come as ever. For components that know they have nothing to
    // do each frame until something wakes them.
    void SetFrameHooksPaused(bool paused);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnCollisionEnter(const Collision&) {}

private:
    friend class GameObject;
    friend class World;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool onEnableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroying_ = false;
    // False when the class keeps the empty base hook (see GameObject::AddComponent).
    bool hasOnEnable_ = true;
    bool hasOnDisable_ = true;
    bool hasFixedUpdate_ = true;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    // Kept by the world (World::Reschedule): on the per-frame lists (it runs),
    // or waiting for its Start.
    bool running_ = false;
    bool startQueued_ = false;
    bool frameHooksPaused_ = false;
    uint64_t creationOrder_ = 0;  // the update order
};

}  // namespace lc

#include "platform/game_object.h"

namespace lc {
inline Transform* Component::transform() const { return owner_ ? owner_->transform() : nullptr; }
// Inline: walks of the UI and the contacts ask it of every component they pass.
inline bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }
template <typename T> T* Component::GetComponent() const { return owner_->template GetComponent<T>(); }
template <typename T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->template GetComponentInChildren<T>(includeInactive);
}
}  // namespace lc
