#pragma once
// The content manifest: a JSON document on a content server listing the
// content packages (with a description and a byte size per platform) and which
// package holds which scene. ResourceInfo downloads and parses it and works out
// which packages the cache does not hold yet.
//
//   {"version": 3, "url": "https://example.org/content",
//    "assetbundle_list": [{"name": "stages", "desc": "...", "windowSize": 0, "androidSize": 0, "iosSize": 0}],
//    "scene_list": [{"name": "Bonus", "assetbundle": "stages"}]}

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/packages/AssetBundleManager.h"
#include "platform/routine.h"

namespace lc {

class Component;
class HttpRequest;

class ResourceInfo {
public:
    using AssetBundleInfo = AssetBundleManager::AssetBundleInfo;
    enum class EStatus { FillInfo = 0, Error = 1, Done = 2, None = 3 };

    struct SceneAssetBundleInfo {
        SceneAssetBundleInfo(std::string name_, std::string assetbundle_)
            : name(std::move(name_)), assetbundle(std::move(assetbundle_)) {}
        std::string name;
        std::string assetbundle;
    };

    ResourceInfo();
    ~ResourceInfo();
    ResourceInfo(const ResourceInfo&) = delete;
    ResourceInfo& operator=(const ResourceInfo&) = delete;

    void Initialize();
    void Destroy();

    const std::string& URL() const { return _url; }
    const std::string& Error() const { return _error; }
    int Version() const { return _version; }
    EStatus Status() const { return _status; }
    // The packages in manifest order.
    const std::vector<std::shared_ptr<AssetBundleInfo>>& AssetBundleInfoEnum() const { return _assetBundleInfoList; }
    int UpdatingAssetBundleCount() const { return static_cast<int>(_updatingAssetBundleList.size()); }
    int64_t UpdatingTotalSize() const { return _updatingTotalSize; }
    const std::vector<std::shared_ptr<AssetBundleInfo>>& UpdatingAssetBundleEnum() const {
        return _updatingAssetBundleList;
    }
    bool IsDone() const { return _status == EStatus::Done; }
    bool IsError() const { return _status == EStatus::Error; }

    const AssetBundleInfo* GetAssetBundleInfo(std::string_view name) const;
    const AssetBundleInfo* GetUpdatingAssetBundleInfoByOrder(int order) const;
    const SceneAssetBundleInfo* GetSceneAssetBundleInfo(std::string_view sceneName) const;

    // Downloads and parses the manifest at infoFileUrl in a routine on `manager`.
    void FillInfo(Component* manager, std::string infoFileUrl);
    void ClearInfo();
    // The packages the cache lacks at their `manifest` hash, and their size on this platform.
    void FillUpdatingAssetBundleList(const AssetBundleManifest& manifest);
    void PrintResourceInfo() const;
    // False (status Error, Error() saying why) for a malformed manifest.
    bool ParseInfo(std::string_view updateData);

private:
    Routine FillInfoRoutine(std::shared_ptr<HttpRequest> request, std::string url);
    void Fail(std::string error);

    EStatus _status = EStatus::None;
    int _version = 0;
    std::string _url;
    int64_t _updatingTotalSize = 0;
    std::vector<std::shared_ptr<AssetBundleInfo>> _updatingAssetBundleList;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>, std::less<>> _assetBundleInfoMap;
    std::vector<std::shared_ptr<AssetBundleInfo>> _assetBundleInfoList;  // the map's entries in manifest order
    std::map<std::string, SceneAssetBundleInfo, std::less<>> _sceneAssetBundleInfoMap;
    std::string _error;
    // Read by the routine after every wait: the routine's host may outlive this object.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lc
