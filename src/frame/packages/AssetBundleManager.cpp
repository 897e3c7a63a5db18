#include "frame/packages/AssetBundleManager.h"

#include "frame/packages/ContentSettings.h"
#include "platform/archive/package_archive.h"
#include "platform/archive/package_cache.h"
#include "platform/log.h"
#include "platform/net/http_request.h"
#include "services/CommMethod.h"

namespace lc {

int64_t AssetBundleManager::AssetBundleInfo::GetPlatformBundleSize(RuntimePlatform platform) const {
    switch (platform) {
        case RuntimePlatform::IPhonePlayer: return iosSize;
        case RuntimePlatform::Android: return androidSize;
        default: return 0;
    }
}

void AssetBundleManager::ManagementData::Clear() {
    baseDownloadingURL.clear();
    assetBundleManifest.reset();
    storedAssetBundles.reset();
    assetBundleDependency.reset();
    getAssetBundleInfoFunc = nullptr;
}

bool AssetBundleManager::ManagementData::IsReady() const {
    return !baseDownloadingURL.empty() && assetBundleManifest && storedAssetBundles && assetBundleDependency &&
           getAssetBundleInfoFunc;
}

const AssetBundleManifest* AssetBundleManager::Manifest() const {
    return _managementData ? _managementData->assetBundleManifest.get() : nullptr;
}

const std::string& AssetBundleManager::BaseDownloadingURL() const {
    static const std::string none;
    return _managementData ? _managementData->baseDownloadingURL : none;
}

void AssetBundleManager::OnSingletonDestroy() {
    PutAwayAllAssetBundles(false);
    if (_prevManagementData) _prevManagementData.reset();
}

namespace {

std::unique_ptr<AssetBundleManager::ManagementData> NewData(std::string url,
                                                            AssetBundleManager::GetAssetBundleInfoDel info) {
    auto data = std::make_unique<AssetBundleManager::ManagementData>();
    data->baseDownloadingURL = std::move(url);
    data->getAssetBundleInfoFunc = std::move(info);
    data->storedAssetBundles.emplace();
    data->assetBundleDependency.emplace();
    return data;
}

}  // namespace

void AssetBundleManager::Initialize(std::string url, GetAssetBundleInfoDel getAssetBundleInfoFunc,
                                    bool preservationPrevData) {
    PutAwayAllAssetBundles(false);
    if (preservationPrevData && _managementData) _prevManagementData = std::move(_managementData);
    const std::string address = url + PlatformAssetBundle::GetPlatformFolderForAssetBundles().value_or("");
    _managementData = NewData(std::move(url), std::move(getAssetBundleInfoFunc));
    _error.reset();
    _status = EStatus::DownloadAssetBundleManifest;
    StartCoroutine(DownloadManifestRoutine(address));
}

void AssetBundleManager::InitializeFromCache(std::string url, AssetBundleManifest manifest,
                                             GetAssetBundleInfoDel getAssetBundleInfoFunc) {
    PutAwayAllAssetBundles(false);
    _managementData = NewData(std::move(url), std::move(getAssetBundleInfoFunc));
    _managementData->assetBundleManifest = std::make_shared<const AssetBundleManifest>(std::move(manifest));
    FillDependencies();
    _error.reset();
    _status = EStatus::Ready;
}

void AssetBundleManager::FillDependencies() {
    const AssetBundleManifest& manifest = *_managementData->assetBundleManifest;
    for (const std::string& name : manifest.GetAllAssetBundles()) {
        std::vector<std::string> dependencies = manifest.GetAllDependencies(name);
        Debug::Log("AssetBundle : " + name);
        for (const std::string& d : dependencies) Debug::Log("\t" + d);
        (*_managementData->assetBundleDependency)[name] = std::move(dependencies);
    }
}

Routine AssetBundleManager::DownloadManifestRoutine(std::string address) {
    HttpRequest request(address, ContentSettings::Current().ForManifest());
    std::string lost;
    for (int frame = 0;; ++frame) {
        Http::PollTransfers();
        if (request.isDone()) break;
        if (frame > 0 && CommMethod::SimpleCheckConnectionLost(lost)) {
            request.Cancel(lost);
            break;
        }
        co_await NextFrame();
    }
    if (!request.succeeded()) {
        _error = request.error();
    } else {
        std::string text, why;
        AssetBundleManifest manifest;
        if (!ReadArchiveEntry(request.body(), ASSETBUNDLEMANIFEST_NAME, ContentSettings::Current().manifestMaxBytes,
                              text, why) ||
            !AssetBundleManifest::Parse(text, manifest, why)) {
            _error = "the package manifest " + address + " is refused: " + why;
        } else {
            _managementData->assetBundleManifest = std::make_shared<const AssetBundleManifest>(std::move(manifest));
            FillDependencies();
        }
    }
    if (_error) Debug::LogWarning(*_error);
    _status = EStatus::Ready;
}

void AssetBundleManager::SwitchToPrevData() {
    PutAwayAllAssetBundles(false);
    if (_prevManagementData) _managementData = std::move(_prevManagementData);
    _status = EStatus::Ready;
}

std::string AssetBundleManager::GetHashCode(std::string_view name) const {
    const AssetBundleManifest* manifest = Manifest();
    return manifest ? manifest->GetAssetBundleHash(name) : std::string();
}

const AssetBundleManager::AssetBundleInfo* AssetBundleManager::GetAssetBundleInfo(std::string_view name) const {
    if (!_managementData || !_managementData->getAssetBundleInfoFunc) return nullptr;
    return _managementData->getAssetBundleInfoFunc(name);
}

std::vector<std::string> AssetBundleManager::GetAllDependencies(std::string_view name) const {
    if (!_managementData || !_managementData->assetBundleDependency) return {};
    const auto& map = *_managementData->assetBundleDependency;
    auto it = map.find(name);
    return it == map.end() ? std::vector<std::string>() : it->second;
}

bool AssetBundleManager::IsCached(std::string_view name) const {
    const std::string hash = GetHashCode(name);
    return !hash.empty() && PackageCache::Default().IsCached(BaseDownloadingURL() + std::string(name), hash);
}

std::unique_ptr<PackageRequest> AssetBundleManager::LoadFromCacheOrDownload(std::string_view name) const {
    if (!GetAssetBundleInfo(name)) return nullptr;
    return std::make_unique<PackageRequest>(BaseDownloadingURL() + std::string(name), GetHashCode(name),
                                            PackageCache::Default(), ContentSettings::Current());
}

std::shared_ptr<AssetBundleManager::AssetBundleWebRequest> AssetBundleManager::DownloadAssetBundleToCache(
    std::string_view name) {
    const std::string address = BaseDownloadingURL() + std::string(name);
    const std::string hash = GetHashCode(name);
    if (IsCached(name)) {
        Debug::Log("Already downloaded this assetbundle : " + address + "(hash" + hash + ")");
        return nullptr;
    }
    _error.reset();
    if (hash.empty()) {
        _error = "package " + address + " is not in the package manifest";
        Debug::LogWarning(*_error);
        return nullptr;
    }
    std::unique_ptr<PackageRequest> request = LoadFromCacheOrDownload(name);
    if (!request) {
        _error = "package " + address + " is not in the content manifest";
        Debug::LogWarning(*_error);
        return nullptr;
    }
    auto web = std::make_shared<AssetBundleWebRequest>(std::move(request));
    _status = EStatus::Download;
    StartCoroutine(DownloadRoutine(web, address));
    return web;
}

Routine AssetBundleManager::DownloadRoutine(std::shared_ptr<AssetBundleWebRequest> web, std::string address) {
    PackageRequest* request = web->WWW();
    request->Send();
    std::string lost;
    for (int frame = 0;; ++frame) {
        request->Poll();
        if (request->isDone()) break;
        if (frame > 0 && CommMethod::SimpleCheckConnectionLost(lost)) {
            request->Cancel(lost);
            break;
        }
        co_await NextFrame();
    }
    if (!request->error().empty()) {
        _error = request->error();
        Debug::LogWarning("AssetBundle download error occur! : " + *_error + ", " + address);
    }
    // The package only had to reach the cache: nothing of it stays in memory.
    web->Dispose();
    _status = EStatus::Ready;
}

bool AssetBundleManager::IsStored(std::string_view name) const { return Stored(name) != nullptr; }

AssetBundleRef* AssetBundleManager::Stored(std::string_view name) const {
    if (!_managementData || !_managementData->storedAssetBundles) return nullptr;
    const auto& map = *_managementData->storedAssetBundles;
    auto it = map.find(name);
    return it == map.end() ? nullptr : it->second.get();
}

bool AssetBundleManager::LoadFromCache(const std::string& name) {
    const std::filesystem::path folder =
        PackageCache::Default().FolderOf(BaseDownloadingURL() + name, GetHashCode(name));
    std::string error;
    std::shared_ptr<LoadedPackage> package = LoadedPackage::Open(name, folder, error);
    if (!package) {
        _error = error;
        Debug::LogWarning(error);
        return false;
    }
    _error.reset();
    (*_managementData->storedAssetBundles)[name] = std::make_unique<AssetBundleRef>(name, std::move(package));
    Debug::Log("Stored To StoredAssetBundlesMap : " + name);
    return true;
}

// The dependency lists hold every direct and indirect dependency, so a store
// adds one reference to each of them and a put-away removes one from each:
// neither walks a dependency's own list again, which would count the packages
// further down twice.
void AssetBundleManager::AddDependencyReference(const std::string& dependency) {
    if (AssetBundleRef* stored = Stored(dependency)) {
        stored->UpdateReferencedCount(1);
    } else if (!IsCached(dependency)) {
        Debug::LogWarning("Can't store '" + dependency + "' because it was not cached");
    } else {
        LoadFromCache(dependency);
    }
}

void AssetBundleManager::StoreAssetBundle(std::string_view assetBundleName) {
    const std::string name(assetBundleName);
    if (!GetAssetBundleInfo(name) || !_managementData || !_managementData->storedAssetBundles) return;
    if (!IsCached(name)) {
        Debug::LogWarning("Can't store '" + name + "' because it was not cached");
        return;
    }
    if (AssetBundleRef* stored = Stored(name)) {
        stored->UpdateReferencedCount(1);
        return;
    }
    for (const std::string& dependency : GetAllDependencies(name)) AddDependencyReference(dependency);
    LoadFromCache(name);
}

void AssetBundleManager::StoreAssetBundleAsync(std::string assetBundleName) {
    StartCoroutine(StoreAssetBundleRoutine(std::move(assetBundleName)));
}

Routine AssetBundleManager::StoreAssetBundleRoutine(std::string assetBundleName) {
    _status = EStatus::Store;
    co_await StoreDependenciesFirst(std::move(assetBundleName));
    _status = EStatus::Ready;
}

Routine AssetBundleManager::StoreDependenciesFirst(std::string name) {
    if (!GetAssetBundleInfo(name) || !_managementData || !_managementData->storedAssetBundles) co_return;
    if (!IsCached(name)) {
        Debug::LogWarning("Can't store '" + name + "(hash" + GetHashCode(name) + ")' because it was not cached");
        co_return;
    }
    for (const std::string& dependency : GetAllDependencies(name)) {
        if (!Stored(dependency)) co_await NextFrame();  // loading from the local cache takes a frame
        AddDependencyReference(dependency);
    }
    if (AssetBundleRef* stored = Stored(name)) {
        stored->UpdateReferencedCount(1);
        co_return;
    }
    co_await NextFrame();
    if (AssetBundleRef* stored = Stored(name))
        stored->UpdateReferencedCount(1);
    else
        LoadFromCache(name);
}

AssetBundleRef* AssetBundleManager::GetAssetBundleRef(std::string_view name, std::optional<std::string>& error) {
    error.reset();
    return Stored(name);
}

void AssetBundleManager::ReleaseReference(const std::string& name) {
    AssetBundleRef* stored = Stored(name);
    if (!stored) return;
    if (stored->ReferencedCount() <= 1) {
        stored->Unload(false);
        _managementData->storedAssetBundles->erase(name);
    } else {
        stored->UpdateReferencedCount(-1);
    }
}

bool AssetBundleManager::PutAwayAssetBundle(std::string_view assetBundleName) {
    const std::string name(assetBundleName);
    for (const std::string& dependency : GetAllDependencies(name)) ReleaseReference(dependency);
    ReleaseReference(name);
    return true;
}

void AssetBundleManager::PutAwayAllAssetBundles(bool destroyObj) {
    if (!_managementData || !_managementData->storedAssetBundles) return;
    for (auto& [name, stored] : *_managementData->storedAssetBundles) {
        stored->Unload(destroyObj);
        stored->ClearReferencedCount();
    }
    _managementData->storedAssetBundles->clear();
}

}  // namespace lc
