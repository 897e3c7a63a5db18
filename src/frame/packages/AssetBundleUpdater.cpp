/*
 * Runs a content update as one routine, MainRoutine, which moves the status from step to step.
 * ResourceInfo supplies the content manifest and the download list, and AssetBundleManager fetches
 * the packages. The routine pauses for the manifest, the cache, the host's permission and the
 * downloads, and after each pause it checks that the updater still exists. Failures go through
 * Fail and end the routine, while success records the content set and then reports Done.
 */
#include "frame/packages/AssetBundleUpdater.h"

#include <cmath>

#include "frame/packages/InstalledContent.h"
#include "platform/archive/package_cache.h"
#include "platform/component.h"
#include "platform/log.h"

namespace lc {

AssetBundleUpdater::AssetBundleUpdater(IUpdateEventHandler* updateEventHandler)
    : _updateEventHandler(updateEventHandler), _resourceInfo(std::make_shared<ResourceInfo>()) {}

// The handler runs inside this call, after the status is stored, so it may already answer from
// there, for example with OnPermission.
void AssetBundleUpdater::SetStatus(EStatus value) {
    _status = value;
    if (_updateEventHandler) _updateEventHandler->OnStatusChanged(*this, value);
}

int AssetBundleUpdater::CurrentProgress() const {
    if (_status != EStatus::ResourceUpdate) return 100;
    if (!_downloadWWW) return 100;
    // Rounded to the nearest percent: a progress of 0.456 gives 46.
    return static_cast<int>(std::lround(_downloadWWW->Progress() * 100.0f));
}

void AssetBundleUpdater::Start(Component* loaderObj, std::string resFileURL) {
    loaderObj->StartCoroutine(MainRoutine(loaderObj, std::move(resFileURL)));
}

void AssetBundleUpdater::Clear() {
    _status = EStatus::None;
    _downloadWWW.reset();
    _permissionOK = false;
}

void AssetBundleUpdater::PuyAwaySceneAssetBundle(const std::string* scene) {
    if (!scene) return;
    if (const ResourceInfo::SceneAssetBundleInfo* info = _resourceInfo->GetSceneAssetBundleInfo(*scene))
        AssetBundleManager::Instance()->PutAwayAssetBundle(info->assetbundle);
}

// The handler hears the Error status first and the reason second, both within this call.
void AssetBundleUpdater::Fail(const std::string& error) {
    SetStatus(EStatus::Error);
    if (_updateEventHandler) _updateEventHandler->OnError(error);
}

Routine AssetBundleUpdater::MainRoutine(Component* loaderObj, std::string resFileURL) {
    // The waits below capture `alive` by reference: g++ 12 destroys a lambda's
    // captured copy of it once too often when the lambda is made inside co_await.
    const std::weak_ptr<bool> alive = alive_;
    ResourceInfo* info = _resourceInfo.get();

    SetStatus(EStatus::CheckResourceInfo);
    info->Initialize();
    info->FillInfo(loaderObj, resFileURL);
    // `alive` is tested first, because `info` may be gone together with the updater.
    co_await WaitUntil([&alive, info] { return alive.expired() || info->IsDone() || info->IsError(); });
    if (alive.expired()) co_return;
    if (info->IsError()) {
        Fail(info->Error());
        co_return;
    }

    SetStatus(EStatus::InitAssetBundleManager);
    AssetBundleManager* cache = AssetBundleManager::Instance();
    const Ref<AssetBundleManager> cacheRef(cache);
    // The lookup holds a share of the ResourceInfo, so the cache can still call it after this
    // updater is destroyed.
    cache->Initialize(
        info->URL(), [shared = _resourceInfo](std::string_view name) { return shared->GetAssetBundleInfo(name); },
        true);
    co_await WaitUntil([&alive, cacheRef] { return alive.expired() || !cacheRef.Get() || cacheRef.Get()->IsReady(); });
    if (alive.expired()) co_return;
    if (!cacheRef.Get()) {
        Fail("the package cache went away during the update");
        co_return;
    }
    if (cache->IsError()) {
        Fail(*cache->Error());
        co_return;
    }
    // Needs the cache's package manifest, which is why the list is filled after the cache is ready
    // and free of errors.
    info->FillUpdatingAssetBundleList(*cache->Manifest());

    // With nothing to download the host is not asked, and the update goes on to Done.
    if (info->UpdatingAssetBundleCount() > 0) {
        SetStatus(EStatus::WaitForPermission);
        // Passes at once if the handler gave permission while it was being told of
        // WaitForPermission.
        co_await WaitUntil([&alive, this] { return alive.expired() || _permissionOK; });
        if (alive.expired()) co_return;

        SetStatus(EStatus::ResourceUpdate);
        int index = 0;
        bool more = DownloadCurrentAssetBundle(index);
        while (more) {
            if (!cacheRef.Get()) {
                Fail("the package cache went away during the update");
                co_return;
            }
            // Moves on without waiting for a frame as long as the cache is ready. If it stays
            // ready through a list of three stored packages, the index runs 0, 1, 2 in one go, and
            // 3 ends the download.
            while (cache->IsReady()) {
                if (cache->IsError()) {
                    Fail(*cache->Error());
                    co_return;
                }
                Debug::Log("Complete download (or skipped) : " + info->GetUpdatingAssetBundleInfoByOrder(index)->name);
                // Also sent for a skipped package, so the handler sees 100 for it too.
                if (_updateEventHandler) _updateEventHandler->OnPercentChanged(100);
                more = DownloadCurrentAssetBundle(++index);
                if (!more) break;
            }
            if (!more) break;
            if (_updateEventHandler) _updateEventHandler->OnPercentChanged(CurrentProgress());
            co_await WaitForEndOfFrame();
            if (alive.expired()) co_return;
        }
    }
    if (_status != EStatus::Error) {
        // Recorded before Done is announced, so a handler that reacts to Done comes after the
        // write.
        RecordContentSet();
        SetStatus(EStatus::Done);
    }
}

// Starts the package at the zero-based index. A null request means it is already stored; the
// handler is told of it all the same, and true is returned so that the caller counts it as a step.
bool AssetBundleUpdater::DownloadCurrentAssetBundle(int index) {
    const int count = _resourceInfo->UpdatingAssetBundleCount();
    if (index >= count) {
        _downloadWWW.reset();
        return false;
    }
    const AssetBundleInfo& info = *_resourceInfo->GetUpdatingAssetBundleInfoByOrder(index);
    _downloadWWW = AssetBundleManager::Instance()->DownloadAssetBundleToCache(info.name);
    if (_updateEventHandler) _updateEventHandler->OnUpdatingAssetBundle(index, count, info);
    if (_downloadWWW)
        Debug::Log("Start To Download " + info.name + "(" + _resourceInfo->URL() + info.name + ")");
    else
        Debug::Log("AssetBundle '" + info.name + "' is already donwloaded, so skip this.");
    return true;
}

void AssetBundleUpdater::RecordContentSet() {
    const AssetBundleManifest* manifest = AssetBundleManager::Instance()->Manifest();
    if (!manifest) return;
    InstalledContent content;
    content.url = _resourceInfo->URL();
    content.manifest = *manifest;
    for (const auto& info : _resourceInfo->AssetBundleInfoEnum()) content.packages.push_back(*info);
    std::string error;
    // A failed write is logged as a warning and the update still ends in Done, since the packages
    // themselves are in place.
    if (!InstalledContent::Write(PackageCache::Default(), content, error))
        Debug::LogWarning("The finished content set could not be recorded: " + error);
}

}  // namespace lc
