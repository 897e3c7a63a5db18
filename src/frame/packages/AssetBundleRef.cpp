/*
 * Serves the files of one loaded package as assets and keeps track of the objects made from them.
 * LoadAsset does the lookup and reading, and the asynchronous, load-all and Instantiate calls go
 * through it. Instantiate remembers what it creates, so that Unload can destroy those objects
 * along with closing the package. Once the package is closed, LoadAsset answers null.
 */
#include "frame/packages/AssetBundleRef.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "linemap/MapPrefab.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/log.h"

namespace lc {

namespace {

// Searching backwards from position 0 can match just at the start: "maps/a.map" passes, while
// "old/maps/a.map" and "maps/a.txt" do not.
bool IsMapFile(const std::string& path) {
    return path.rfind("maps/", 0) == 0 && std::filesystem::path(path).extension() == ".map";
}

}  // namespace

AssetBundleRef::AssetBundleRef(std::string name_, std::shared_ptr<LoadedPackage> assetBundle_)
    : _name(std::move(name_)), _assetBundle(std::move(assetBundle_)) {}

AssetBundleRef::~AssetBundleRef() {
    if (_assetBundle) _assetBundle->Close();
}

PackageAssetPtr AssetBundleRef::LoadAsset(std::string_view assetName, PackageAssetType type) {
    if (!_assetBundle || !_assetBundle->isOpen()) return nullptr;
    const std::optional<std::string> found = _assetBundle->FindAsset(assetName);
    if (!found) return nullptr;
    const std::filesystem::path file = _assetBundle->folder() / *found;
    auto asset = std::make_shared<PackageAsset>();
    asset->name = *found;
    // The prefab is named by the file's stem, so "maps/harbor.map" gives "harbor".
    if (IsMapFile(*found)) asset->prefab = MapPrefab::LoadMapPrefabFile(file, std::filesystem::path(*found).stem().string());
    // A template request for a file without a prefab ends here, before its bytes are read.
    if (type == PackageAssetType::Template && !asset->prefab) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    asset->bytes = bytes.str();
    return asset;
}

GameObject* AssetBundleRef::Instantiate(std::string_view assetName, PackageAssetType type, Transform* parent) {
    PackageAssetPtr asset = LoadAsset(assetName, type);
    if (!asset || !asset->prefab) {
        Debug::LogError("Package '" + _name + "' holds no template \"" + std::string(assetName) + "\"");
        return nullptr;
    }
    GameObject* go = GameObject::Instantiate(*asset->prefab, parent);
    // Held through Ref, because an object may be destroyed elsewhere before Unload; Get() then
    // gives null and Unload passes over it.
    if (go) instances_.emplace_back(go);
    return go;
}

std::shared_ptr<AssetBundleRequest> AssetBundleRef::LoadAssetAsync(std::string_view assetName, PackageAssetType type) {
    // The load runs to its end inside this call, so a failed one is also done, with a null asset.
    auto request = std::make_shared<AssetBundleRequest>();
    request->asset = LoadAsset(assetName, type);
    request->isDone = true;
    request->progress = 1.0f;
    return request;
}

std::vector<PackageAssetPtr> AssetBundleRef::LoadAssetAll(PackageAssetType type) {
    std::vector<PackageAssetPtr> assets;
    if (!_assetBundle) return assets;
    for (const std::string& file : _assetBundle->files())
        if (PackageAssetPtr asset = LoadAsset(file, type)) assets.push_back(std::move(asset));
    return assets;
}

void AssetBundleRef::Unload(bool destroyObject) {
    Debug::Log("Unload AssetBundle " + _name);
    if (_assetBundle) _assetBundle->Close();
    if (destroyObject)
        for (Ref<GameObject>& go : instances_)
            if (GameObject* alive = go.Get()) GameObject::Destroy(alive);
    // Objects left alive are forgotten too: a later Unload(true) no longer reaches them.
    instances_.clear();
}

void AssetBundleRef::ResetMaterialFromShader(std::vector<MaterialPtr>& materials) {
    for (MaterialPtr& material : materials) {
        if (!material) continue;
        if (MaterialPtr own = MaterialAssets::Load(material->name)) material = own;
    }
}

}  // namespace lc
