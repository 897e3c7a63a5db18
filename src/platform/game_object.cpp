#include "platform/game_object.h"

#include "platform/log.h"
#include "platform/resources_prefab.h"

namespace lc {

GameObject::GameObject(std::string name, int scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
    // Components go in reverse order of addition; the transform last.
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = World::Current();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), w.CreationScene()));
    GameObject* go = owned.get();
    w.Adopt(std::move(owned));
    auto t = std::unique_ptr<Transform>(new Transform());
    MarkInheritedHooks<Transform>(t.get());
    go->transform_ = t.get();
    go->AttachComponent(std::move(t));
    w.AddRoot(go);
    if (parent) go->transform_->SetParent(parent, false);
    return go;
}

void GameObject::AttachComponent(std::unique_ptr<Component> comp) {
    Component* raw = comp.get();
    raw->owner_ = this;
    World& w = World::Current();
    w.BeforeHierarchyEdit();
    components_.push_back(std::move(comp));
    w.RegisterComponent(raw);
}

bool GameObject::IsComponentDestroying(const Component* c) { return c->destroying_; }

void GameObject::RefreshActiveInHierarchy() {
    const Transform* parent = transform_ ? transform_->parent() : nullptr;
    const bool now = activeSelf_ && !destroyPending_ && (!parent || parent->gameObject()->activeInHierarchy_);
    // The children's flags follow only from this one and their own.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (transform_) PassActivityToChildren(now);
}

void GameObject::PassActivityToChildren(bool parentActive) {
    for (Transform* child : transform_->children()) {
        GameObject* g = child->gameObject();
        const bool now = parentActive && g->activeSelf_ && !g->destroyPending_;
        if (now == g->activeInHierarchy_) continue;
        g->activeInHierarchy_ = now;
        if (!g->transform_->children().empty()) g->PassActivityToChildren(now);
    }
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    const bool was = activeInHierarchy();
    activeSelf_ = value;
    RefreshActiveInHierarchy();
    // Under an inactive parent only the own flag changes.
    if (activeInHierarchy_ != was) World::Current().OnHierarchyActivityChanged(this, was);
}

void GameObject::SetLayer(int layer) { layer_ = layer & 31; }

void GameObject::SetLayerRecursively(int layer) {
    std::vector<const GameObject*> all;
    CollectDepthFirst(all, true);
    for (const GameObject* g : all) const_cast<GameObject*>(g)->SetLayer(layer);
}

void GameObject::CollectDepthFirst(std::vector<const GameObject*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    out.push_back(this);
    for (Transform* child : transform_->children()) child->gameObject()->CollectDepthFirst(out, includeInactive);
}

GameObject* GameObject::Find(std::string_view name) {
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder()) {
        std::vector<const GameObject*> all;
        root->CollectDepthFirst(all, false);
        for (const GameObject* g : all)
            if (g->name_ == name) return const_cast<GameObject*>(g);
    }
    return nullptr;
}

void GameObject::Destroy(GameObject* obj) {
    if (obj) World::Current().QueueDestroy(obj);
}

void GameObject::Destroy(Component* comp) {
    if (!comp) return;
    if (comp == comp->gameObject()->transform()) {
        Debug::LogWarning("A transform cannot be destroyed on its own; destroy its object");
        return;
    }
    World::Current().QueueDestroy(comp);
}

void GameObject::DestroyImmediate(GameObject* obj) {
    if (obj) World::Current().DestroyNow(obj);
}

void GameObject::DestroyImmediate(Component* comp) {
    if (comp) World::Current().DestroyComponentNow(comp);
}

void GameObject::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Transform* root = obj->transform()->root();
    World::Current().MoveToScene(root->gameObject(), World::kKeptScene);
}

GameObject* GameObject::Instantiate(const Prefab& prefab, Transform* parent) {
    GameObject* go = nullptr;
    {
        World::ConstructionScope scope;
        go = prefab.Build();
        if (go && parent) go->transform()->SetParent(parent, false);
    }
    return go;
}

}  // namespace lc
