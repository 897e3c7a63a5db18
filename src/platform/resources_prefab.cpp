#include "platform/resources_prefab.h"

#include <map>
#include <vector>

namespace lc::Resources {
namespace {
std::map<std::string, PrefabPtr, std::less<>>& Registry() {
    static std::map<std::string, PrefabPtr, std::less<>> r;
    return r;
}
std::vector<PrefabLoader>& Loaders() {
    static std::vector<PrefabLoader> l;
    return l;
}
}  // namespace

void RegisterPrefab(std::string path, Prefab::Builder builder) {
    auto prefab = std::make_shared<Prefab>(path, std::move(builder));
    Registry()[std::move(path)] = std::move(prefab);
}

void AddPrefabLoader(PrefabLoader loader) { Loaders().push_back(std::move(loader)); }

PrefabPtr LoadPrefab(std::string_view path) {
    auto& r = Registry();
    if (auto it = r.find(path); it != r.end()) return it->second;
    for (auto& loader : Loaders())
        if (PrefabPtr p = loader(path)) return p;
    return nullptr;
}

bool HasPrefab(std::string_view path) { return LoadPrefab(path) != nullptr; }

void ClearPrefabs() {
    Registry().clear();
    Loaders().clear();
}

}  // namespace lc::Resources
