#pragma once
// One stored (loaded) content package with its reference count. Its assets are
// its files: text and bytes as they are, compiled stage maps ("maps/<name>.map")
// also as object templates. While it is stored, the resource system finds its
// files by path too, so ResourceManager loads a package's stage map by name like
// a shipped one.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/packages/LoadedPackage.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"

namespace lc {

class GameObject;
class Transform;

enum class PackageAssetType { Any, Text, Template };

struct PackageAsset {
    std::string name;             // the relative path in the package
    std::string bytes;            // the file's contents
    PrefabPtr prefab;             // for templates (stage maps); null otherwise
};
using PackageAssetPtr = std::shared_ptr<const PackageAsset>;

// An asset load that the package serves from the local cache; it is complete
// by the time it is handed back.
struct AssetBundleRequest {
    bool isDone = false;
    float progress = 0.0f;
    PackageAssetPtr asset;
};

class AssetBundleRef {
public:
    AssetBundleRef(std::string name_, std::shared_ptr<LoadedPackage> assetBundle_);
    ~AssetBundleRef();
    AssetBundleRef(const AssetBundleRef&) = delete;
    AssetBundleRef& operator=(const AssetBundleRef&) = delete;

    const std::string& Name() const { return _name; }
    int ReferencedCount() const { return _referencedCount; }
    const std::shared_ptr<LoadedPackage>& AssetBundle() const { return _assetBundle; }

    // Null when the package has no such asset, or none of that type.
    PackageAssetPtr LoadAsset(std::string_view assetName, PackageAssetType type = PackageAssetType::Any);
    // A new object from the template asset; null (logged) when there is none.
    GameObject* Instantiate(std::string_view assetName, PackageAssetType type = PackageAssetType::Template,
                            Transform* parent = nullptr);
    std::shared_ptr<AssetBundleRequest> LoadAssetAsync(std::string_view assetName, PackageAssetType type);
    std::vector<PackageAssetPtr> LoadAssetAll(PackageAssetType type = PackageAssetType::Any);
    // Logs "Unload AssetBundle {0}" and unmounts the package; with destroyObject
    // the objects instantiated from it are destroyed as well.
    void Unload(bool destroyObject);
    void ClearReferencedCount() { _referencedCount = 0; }
    // Adds count and returns the new count.
    int UpdateReferencedCount(int count) { return _referencedCount += count; }
    // Re-binds each material to this build's material of the same name, where
    // there is one (materials here carry no shader program of their own).
    static void ResetMaterialFromShader(std::vector<MaterialPtr>& materials);
    PackageAssetPtr LoadAssetFromAssetName(std::string_view) { return nullptr; }

private:
    std::string _name;
    std::shared_ptr<LoadedPackage> _assetBundle;
    int _referencedCount = 1;
    std::vector<Ref<GameObject>> instances_;
};

}  // namespace lc
