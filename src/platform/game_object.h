#pragma once
// A named node of the scene hierarchy with a layer, an active flag and components.
// The world owns it; everyone else refers to it through Ref<GameObject>.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/component_cast.h"
#include "platform/object.h"

namespace lc {

class Component;
class Transform;
class Prefab;
class World;

class GameObject : public Object {
public:
    // Creates an object in the active scene (or under `parent`).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by every change of an active flag, a destroy mark or a
    // parent, so that the many queries per frame need no walk up the hierarchy.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    int layer() const { return layer_; }
    void SetLayer(int layer);
    void SetLayerRecursively(int layer);

    Transform* transform() const { return transform_; }
    int sceneHandle() const { return scene_; }
    // Marked for destruction (it goes away at the end of the frame).
    bool IsDestroyPending() const { return destroyPending_; }

    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto owned = std::unique_ptr<T>(new T(std::forward<Args>(args)...));
        T* raw = owned.get();
        MarkInheritedHooks<T>(raw);
        AttachComponent(std::move(owned));
        return raw;
    }
    template <typename T> T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsComponentDestroying(c.get())) return t;
        return nullptr;
    }
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = ComponentCast<T>(c.get()); t && !IsComponentDestroying(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object first; inactive objects are skipped unless asked.
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Scene-wide lookups over the loaded scenes (active objects only).
    static GameObject* Find(std::string_view name);
    template <typename T> static T* FindObjectOfType(bool includeInactive = false);
    template <typename T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    // Deferred to the end of the frame; the object is deactivated at once.
    static void Destroy(GameObject* obj);
    static void Destroy(Component* comp);
    static void DestroyImmediate(GameObject* obj);
    static void DestroyImmediate(Component* comp);
    static void DontDestroyOnLoad(GameObject* obj);

    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    GameObject(std::string name, int scene);
    void AttachComponent(std::unique_ptr<Component> comp);
    static bool IsComponentDestroying(const Component* c);
    // Notes which of OnEnable/OnDisable and the per-frame hooks the class leaves
    // as the empty base hook, so that activating pooled objects skips those
    // calls and the frame phases walk only the components that do something. A
    // class that redeclares a hook (even without access from here) counts as having it.
    template <typename T> static void MarkInheritedHooks(Component* c);
    void CollectDepthFirst(std::vector<const GameObject*>& out, bool includeInactive) const;
    // Recomputes the cached flag from the object's own flags and its parent's,
    // and passes a change on to the children.
    void RefreshActiveInHierarchy();
    // Sets the children's cached flags below a parent whose flag is now `parentActive`.
    void PassActivityToChildren(bool parentActive);

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool destroyPending_ = false;
    bool activeInHierarchy_ = true;
    bool isRoot_ = false;
    int layer_ = 0;
    int scene_ = 0;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace lc

#include "platform/component.h"
#include "platform/transform.h"
#include "platform/world.h"

namespace lc {

template <typename T> void GameObject::MarkInheritedHooks(Component* c) {
    using BaseHook = void (Component::*)();
    if constexpr (requires { &T::OnEnable; })
        c->hasOnEnable_ = !std::is_same_v<decltype(&T::OnEnable), BaseHook>;
    if constexpr (requires { &T::OnDisable; })
        c->hasOnDisable_ = !std::is_same_v<decltype(&T::OnDisable), BaseHook>;
    if constexpr (requires { &T::FixedUpdate; })
        c->hasFixedUpdate_ = !std::is_same_v<decltype(&T::FixedUpdate), BaseHook>;
    if constexpr (requires { &T::Update; })
        c->hasUpdate_ = !std::is_same_v<decltype(&T::Update), BaseHook>;
    if constexpr (requires { &T::LateUpdate; })
        c->hasLateUpdate_ = !std::is_same_v<decltype(&T::LateUpdate), BaseHook>;
}

template <typename T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<const GameObject*> order;
    CollectDepthFirst(order, includeInactive);
    for (const GameObject* go : order)
        if (T* t = go->GetComponent<T>()) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<const GameObject*> order;
    CollectDepthFirst(order, includeInactive);
    std::vector<T*> out;
    for (const GameObject* go : order)
        for (T* t : go->GetComponents<T>()) out.push_back(t);
    return out;
}

template <typename T> T* GameObject::FindObjectOfType(bool includeInactive) {
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder())
        if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}

template <typename T> std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder())
        for (T* t : root->GetComponentsInChildren<T>(includeInactive)) out.push_back(t);
    return out;
}

}  // namespace lc
