#pragma once
// Drives one content update: read the content manifest, initialise the package
// cache, ask the host for permission when something must be downloaded, then
// download the missing packages one by one while reporting progress. Everything
// runs as routines of the scene component the host names; the host hears of it
// through IUpdateEventHandler. No screen of the game starts an update (the
// command line's --update-content does).
//
// A finished update (Done) records its content set in the cache, so the next
// start-up knows which stored packages to use.

#include <memory>
#include <string>

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/ResourceInfo.h"
#include "platform/routine.h"

namespace lc {

class Component;

class AssetBundleUpdater {
public:
    using AssetBundleInfo = AssetBundleManager::AssetBundleInfo;
    enum class EStatus {
        CheckResourceInfo = 0,
        InitAssetBundleManager = 1,
        WaitForPermission = 2,
        ResourceUpdate = 3,
        Done = 4,
        Error = 5,
        None = 6
    };

    class IUpdateEventHandler {
    public:
        virtual ~IUpdateEventHandler() = default;
        virtual void OnStatusChanged(AssetBundleUpdater& updater, EStatus status) = 0;
        virtual void OnPercentChanged(int percent) = 0;
        virtual void OnUpdatingAssetBundle(int currentIndex, int count, const AssetBundleInfo& assetBundleInfo) = 0;
        virtual void OnError(const std::string& error) = 0;
    };

    explicit AssetBundleUpdater(IUpdateEventHandler* updateEventHandler);
    AssetBundleUpdater(const AssetBundleUpdater&) = delete;
    AssetBundleUpdater& operator=(const AssetBundleUpdater&) = delete;

    ResourceInfo& GetResourceInfo() { return *_resourceInfo; }
    EStatus Status() const { return _status; }
    // Stores the value and tells the handler.
    void SetStatus(EStatus value);
    bool IsDone() const { return _status == EStatus::Done; }
    bool IsError() const { return _status == EStatus::Error; }
    // 100 unless downloading; while downloading, the current package's progress in percent.
    int CurrentProgress() const;

    void Start(Component* loaderObj, std::string resFileURL);
    // The host's consent to download.
    void OnPermission() { _permissionOK = true; }
    void Clear();
    void PuyAwaySceneAssetBundle(const std::string* scene);

private:
    Routine MainRoutine(Component* loaderObj, std::string resFileURL);
    // False when index is past the download list.
    bool DownloadCurrentAssetBundle(int index);
    void RecordContentSet();
    void Fail(const std::string& error);

    IUpdateEventHandler* _updateEventHandler;
    EStatus _status = EStatus::None;
    std::shared_ptr<AssetBundleManager::AssetBundleWebRequest> _downloadWWW;
    // Shared with the package cache, which asks it for package details after the update.
    std::shared_ptr<ResourceInfo> _resourceInfo;
    bool _permissionOK = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace lc
