#include "frame/ResourceManager.h"

#include "platform/log.h"

namespace lc {

void ResourceManager::Start() {
    if (bInit) {
        GameObject::Destroy(gameObject());
        return;
    }
    bInit = true;
    ownsInit_ = true;
}

void ResourceManager::OnSingletonDestroy() {
    // Only a world teardown destroys the first manager; let the next one take over.
    if (ownsInit_) bInit = false;
}

PrefabPtr ResourceManager::Cached(std::map<std::string, PrefabPtr, std::less<>>& cache, std::string_view path) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    PrefabPtr loaded = Resources::LoadPrefab(path);
    cache.emplace(std::string(path), loaded);
    return loaded;
}

void ResourceManager::ReportMissing(std::string_view path) {
    if (reportedMissing_.count(path)) return;
    reportedMissing_.emplace(path);
    Debug::LogError("Resource not found: \"" + std::string(path) + "\"");
}

GameObject* ResourceManager::Instantiate(const PrefabPtr& prefab, std::string_view path, Transform* parent) {
    if (!prefab) {
        ReportMissing(path);
        return nullptr;
    }
    return GameObject::Instantiate(*prefab, parent);
}

GameObject* ResourceManager::GetGameObject(std::string_view ResourceName, Transform* parent) {
    return Instantiate(Cached(GameObjectList, ResourceName), ResourceName, parent);
}

GameObject* ResourceManager::GetStagePrefab(std::string_view strPrefab, int Type, Transform* parent) {
    if (Type < 0 || Type >= static_cast<int>(StagePrefabList.size())) {
        Debug::LogError("Stage entry kind out of range: " + std::to_string(Type));
        return nullptr;
    }
    PrefabPtr& slot = StagePrefabList[static_cast<size_t>(Type)];
    if (!slot) slot = Resources::LoadPrefab(strPrefab);
    return Instantiate(slot, strPrefab, parent);
}

namespace {
template <typename Map, typename Load>
auto CachedAsset(Map& cache, std::string_view path, Load load) {
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto asset = load(path);
    cache.emplace(std::string(path), asset);
    return asset;
}
}  // namespace

SpritePtr ResourceManager::GetSprite(std::string_view strSprite) {
    auto s = CachedAsset(SpriteList, strSprite, [](std::string_view p) { return SpriteAssets::Load(p); });
    if (!s) ReportMissing(strSprite);
    return s;
}

MaterialPtr ResourceManager::GetMaterial(std::string_view MaterialName) {
    auto m = CachedAsset(MaterialList, MaterialName, [](std::string_view p) { return MaterialAssets::Load(p); });
    if (!m) ReportMissing(MaterialName);
    return m;
}

AudioClipPtr ResourceManager::GetAudioClip(std::string_view strAudioClip) {
    auto a = CachedAsset(AudioClipList, strAudioClip, [](std::string_view p) { return AudioClipAssets::Load(p); });
    if (!a) ReportMissing(strAudioClip);
    return a;
}

}  // namespace lc
