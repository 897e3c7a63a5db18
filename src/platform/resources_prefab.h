#pragma once
// Object templates. A prefab is a builder that creates a fresh object tree; the
// content layer registers one per resource path ("Acting/Acting_Cut", ...).
// Instantiating runs the builder inside a construction scope, so Awake sees the
// fields the builder set.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace lc {

class GameObject;

class Prefab {
public:
    using Builder = std::function<GameObject*()>;
    Prefab(std::string path, Builder builder) : path_(std::move(path)), builder_(std::move(builder)) {}
    const std::string& path() const { return path_; }
    // Prefer GameObject::Instantiate, which wraps this in a construction scope.
    GameObject* Build() const { return builder_ ? builder_() : nullptr; }

private:
    std::string path_;
    Builder builder_;
};

using PrefabPtr = std::shared_ptr<const Prefab>;

namespace Resources {
void RegisterPrefab(std::string path, Prefab::Builder builder);
// Loaders make templates from files on request (compiled stage maps by name).
using PrefabLoader = std::function<PrefabPtr(std::string_view path)>;
void AddPrefabLoader(PrefabLoader loader);
// The template at `path`, or null when nothing of that name exists.
PrefabPtr LoadPrefab(std::string_view path);
bool HasPrefab(std::string_view path);
void ClearPrefabs();
}  // namespace Resources

}  // namespace lc
