#pragma once
// The game's cache of content packages: reads the package manifest of a
// content server (names, version hashes, dependencies), downloads packages into
// the device's package cache, stores (loads) cached packages together with
// their dependencies, counts references to stored packages and puts them away
// when no longer referenced. Network waits run as routines on this component,
// polled once per frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/MonoSingleton.h"
#include "frame/packages/AssetBundleManifest.h"
#include "frame/packages/AssetBundleRef.h"
#include "frame/packages/PackageRequest.h"
#include "frame/packages/PlatformAssetBundle.h"
#include "platform/routine.h"

namespace lc {

class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    static constexpr std::string_view ASSETBUNDLEMANIFEST_NAME = "assetbundlemanifest";

    enum class EStatus { DownloadAssetBundleManifest = 0, Ready = 1, Download = 2, Store = 3, None = 4 };

    struct AssetBundleInfo {
        std::string name;
        std::string desc;
        int64_t windowSize = 0;
        int64_t androidSize = 0;
        int64_t iosSize = 0;
        // iosSize on iOS, androidSize on Android, 0 elsewhere (this build: 0).
        int64_t GetPlatformBundleSize() const { return GetPlatformBundleSize(PlatformAssetBundle::RunningPlatform()); }
        int64_t GetPlatformBundleSize(RuntimePlatform platform) const;
    };
    using GetAssetBundleInfoDel = std::function<const AssetBundleInfo*(std::string_view name)>;

    // One download request of a package.
    class AssetBundleWebRequest {
    public:
        explicit AssetBundleWebRequest(std::unique_ptr<PackageRequest> www) : _www(std::move(www)) {}
        // The request's progress in [0, 1]; 1 when there is none.
        float Progress() const { return _www ? _www->progress() : 1.0f; }
        PackageRequest* WWW() const { return _www.get(); }
        void Dispose() { _www.reset(); }

    private:
        std::unique_ptr<PackageRequest> _www;
    };

    struct ManagementData {
        std::string baseDownloadingURL;
        std::shared_ptr<const AssetBundleManifest> assetBundleManifest;
        std::optional<std::map<std::string, std::unique_ptr<AssetBundleRef>, std::less<>>> storedAssetBundles;
        std::optional<std::map<std::string, std::vector<std::string>, std::less<>>> assetBundleDependency;
        GetAssetBundleInfoDel getAssetBundleInfoFunc;
        void Clear();
        bool IsReady() const;
    };

    const AssetBundleManifest* Manifest() const;
    const std::optional<std::string>& Error() const { return _error; }
    bool IsError() const { return _error.has_value(); }
    bool IsInitialized() const { return _status != EStatus::None; }
    bool IsReady() const { return _status == EStatus::Ready; }
    bool IsProgressing() const { return _status == EStatus::Download; }
    bool SimulateAssetBundleInEditor() const { return false; }
    EStatus Status() const { return _status; }
    const std::string& BaseDownloadingURL() const;

    // Puts everything away, keeps or drops the current data, and reads the
    // package manifest at url + the platform folder name (a routine).
    void Initialize(std::string url, GetAssetBundleInfoDel getAssetBundleInfoFunc, bool preservationPrevData);
    // The same without a network: the manifest a finished update left in the
    // cache (start-up). Ready at once.
    void InitializeFromCache(std::string url, AssetBundleManifest manifest, GetAssetBundleInfoDel getAssetBundleInfoFunc);
    void SwitchToPrevData();

    // Null when the cache holds the package already, or when it cannot be
    // fetched (Error says why); otherwise the running download.
    std::shared_ptr<AssetBundleWebRequest> DownloadAssetBundleToCache(std::string_view assetBundleName);

    void StoreAssetBundle(std::string_view assetBundleName);
    // Starts StoreAssetBundleRoutine on this component.
    void StoreAssetBundleAsync(std::string assetBundleName);
    Routine StoreAssetBundleRoutine(std::string assetBundleName);

    // The stored package or null; `error` is always emptied.
    AssetBundleRef* GetAssetBundleRef(std::string_view assetBundleName, std::optional<std::string>& error);
    bool PutAwayAssetBundle(std::string_view assetBundleName);
    void PutAwayAllAssetBundles(bool destroyObj);

    std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) const;
    // The manifest's version hash of the package; empty when it has none.
    std::string GetHashCode(std::string_view assetBundleName) const;
    const AssetBundleInfo* GetAssetBundleInfo(std::string_view assetBundleName) const;
    // A cache-aware request for the package's address and hash; null for a package without info.
    std::unique_ptr<PackageRequest> LoadFromCacheOrDownload(std::string_view assetBundleName) const;

    // Whether the cache holds the package's address with its manifest hash.
    bool IsCached(std::string_view assetBundleName) const;
    // The previous data slot (after Initialize with preservationPrevData).
    bool HasPrevData() const { return _prevManagementData != nullptr; }

protected:
    void OnSingletonDestroy() override;

private:
    Routine DownloadManifestRoutine(std::string address);
    Routine DownloadRoutine(std::shared_ptr<AssetBundleWebRequest> request, std::string address);
    Routine StoreDependenciesFirst(std::string assetBundleName);
    bool IsStored(std::string_view name) const;
    AssetBundleRef* Stored(std::string_view name) const;
    bool LoadFromCache(const std::string& name);
    void AddDependencyReference(const std::string& dependency);
    void ReleaseReference(const std::string& name);
    void FillDependencies();

    EStatus _status = EStatus::None;
    std::optional<std::string> _error;
    std::unique_ptr<ManagementData> _managementData;
    std::unique_ptr<ManagementData> _prevManagementData;
};

}  // namespace lc
