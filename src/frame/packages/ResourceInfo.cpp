/*
 * Downloads the content manifest, parses it into package and scene tables, and works out which
 * packages the cache still lacks. FillInfo starts FillInfoRoutine, which waits frame by frame for
 * the request and passes the body to ParseInfo; _status and _error tell how it ended.
 * FillUpdatingAssetBundleList comes afterwards, since it needs the address and the list that
 * ParseInfo stored. The map and the two package lists share the same package objects.
 */
#include "frame/packages/ResourceInfo.h"

#include <nlohmann/json.hpp>

#include "frame/packages/ContentSettings.h"
#include "frame/packages/JsonNumber.h"
#include "frame/packages/PlatformAssetBundle.h"
#include "platform/archive/package_cache.h"
#include "platform/component.h"
#include "platform/log.h"
#include "platform/net/http_request.h"
#include "services/CommMethod.h"

namespace lc {

ResourceInfo::ResourceInfo() = default;
ResourceInfo::~ResourceInfo() = default;

void ResourceInfo::Initialize() {
    _assetBundleInfoMap.clear();
    _assetBundleInfoList.clear();
    _sceneAssetBundleInfoMap.clear();
    _updatingAssetBundleList.clear();
    _version = 0;
    _url.clear();
    _updatingTotalSize = 0;
}

// Drops the tables but leaves _version, _url, _updatingTotalSize and _status as they were, unlike
// ClearInfo.
void ResourceInfo::Destroy() {
    _assetBundleInfoMap.clear();
    _assetBundleInfoList.clear();
    _sceneAssetBundleInfoMap.clear();
    _updatingAssetBundleList.clear();
}

void ResourceInfo::ClearInfo() {
    Initialize();
    _status = EStatus::None;
}

// The pointer belongs to the tables and must not be kept across a new FillInfo, which clears them.
const ResourceInfo::AssetBundleInfo* ResourceInfo::GetAssetBundleInfo(std::string_view name) const {
    auto it = _assetBundleInfoMap.find(name);
    return it == _assetBundleInfoMap.end() ? nullptr : it->second.get();
}

const ResourceInfo::AssetBundleInfo* ResourceInfo::GetUpdatingAssetBundleInfoByOrder(int order) const {
    // The negative case has to be ruled out before the cast to size_t below, where -1 would become
    // a huge index.
    if (order < 0 || order >= UpdatingAssetBundleCount()) return nullptr;
    return _updatingAssetBundleList[static_cast<size_t>(order)].get();
}

const ResourceInfo::SceneAssetBundleInfo* ResourceInfo::GetSceneAssetBundleInfo(std::string_view sceneName) const {
    auto it = _sceneAssetBundleInfoMap.find(sceneName);
    return it == _sceneAssetBundleInfoMap.end() ? nullptr : &it->second;
}

void ResourceInfo::FillInfo(Component* manager, std::string infoFileUrl) {
    // A call while a download runs is dropped, even when it names another address.
    if (_status == EStatus::FillInfo) return;
    ClearInfo();
    _error.clear();
    auto request = std::make_shared<HttpRequest>(infoFileUrl, ContentSettings::Current().ForManifest());
    // The status is set before the routine starts because the routine writes the final one; set
    // afterwards, it could cover a result already reached.
    _status = EStatus::FillInfo;
    manager->StartCoroutine(FillInfoRoutine(std::move(request), std::move(infoFileUrl)));
}

Routine ResourceInfo::FillInfoRoutine(std::shared_ptr<HttpRequest> request, std::string url) {
    // The object may be destroyed while the routine waits. The weak pointer lets it notice that
    // after each wait and leave before it touches a member.
    const std::weak_ptr<bool> alive = alive_;
    std::string lost;
    for (int frame = 0;; ++frame) {
        Http::PollTransfers();
        if (request->isDone()) break;
        // The connection is not tested on the first pass, so a request gets at least one frame. A
        // lost connection cancels the request, and the reading of its error below serves both ways
        // out of the loop.
        if (frame > 0 && CommMethod::SimpleCheckConnectionLost(lost)) {
            request->Cancel(lost);
            break;
        }
        co_await NextFrame();
        if (alive.expired()) co_return;
    }
    _error = request->error();
    if (!_error.empty()) {
        Debug::LogError("Erorr : Can't download : " + url);
        _status = EStatus::Error;
        co_return;
    }
    Debug::Log("Download Success");
    Debug::Log(request->body());
    // On false, ParseInfo has already set the Error status through Fail, so nothing is left to do
    // here.
    if (ParseInfo(request->body())) _status = EStatus::Done;
}

void ResourceInfo::Fail(std::string error) {
    _error = "the content manifest is malformed: " + std::move(error);
    _status = EStatus::Error;
    Debug::LogError(_error);
}

bool ResourceInfo::ParseInfo(std::string_view updateData) {
    using json = nlohmann::json;
    const json doc = json::parse(updateData, nullptr, /*allow_exceptions=*/false);
    // Text that is not JSON parses to a discarded value and fails this same test.
    if (!doc.is_object()) {
        Fail("it is not a JSON object");
        return false;
    }
    // Read into locals first: a malformed manifest changes nothing.
    int version = 0;
    std::string url;
    std::map<std::string, std::shared_ptr<AssetBundleInfo>, std::less<>> packages;
    std::vector<std::shared_ptr<AssetBundleInfo>> packageList;
    std::map<std::string, SceneAssetBundleInfo, std::less<>> scenes;
    try {
        const std::optional<std::string> folder = PlatformAssetBundle::GetPlatformFolderForAssetBundles();
        if (!folder) {
            Fail("this platform has no package folder");
            return false;
        }
        // A fraction such as 1.5 or a number beyond int32 throws here and ends in the catch below.
        version = WholeNumber<int32_t>(doc, "version");
        // Trailing slashes are cut first so that "U", "U/" and "U//" all end as "U/Linux/".
        std::string base = doc.at("url").get<std::string>();
        while (!base.empty() && base.back() == '/') base.pop_back();
        url = base + "/" + *folder + "/";

        if (!doc.contains("assetbundle_list") || !doc["assetbundle_list"].is_array()) {
            Fail("it has no \"assetbundle_list\"");
            return false;
        }
        for (const json& item : doc["assetbundle_list"]) {
            if (!item.is_object()) {
                Fail("an entry of \"assetbundle_list\" is not an object");
                return false;
            }
            auto info = std::make_shared<AssetBundleInfo>();
            info->name = item.at("name").get<std::string>();
            info->desc = item.at("desc").get<std::string>();
            // Sizes run from 0 to 2^40 bytes; -1 is refused, and so is a missing key.
            info->windowSize = WholeNumber<int64_t>(item, "windowSize", 0, kMaxPackageBytes);
            info->androidSize = WholeNumber<int64_t>(item, "androidSize", 0, kMaxPackageBytes);
            info->iosSize = WholeNumber<int64_t>(item, "iosSize", 0, kMaxPackageBytes);
            // Package names become addresses and cache folders.
            if (!IsPackageName(info->name)) {
                Fail("\"" + info->name + "\" cannot name a package");
                return false;
            }
            if (packages.count(info->name)) {
                Fail("the package \"" + info->name + "\" is listed twice");
                return false;
            }
            // The map takes a copy of the shared pointer before the list takes the original; in
            // the other order the map would be given an emptied pointer.
            packages.emplace(info->name, info);
            packageList.push_back(std::move(info));
        }

        if (doc.contains("scene_list")) {
            if (!doc["scene_list"].is_array()) {
                Fail("\"scene_list\" is not a list");
                return false;
            }
            for (const json& item : doc.at("scene_list")) {
                if (!item.is_object()) {
                    Fail("an entry of \"scene_list\" is not an object");
                    return false;
                }
                std::string name = item.at("name").get<std::string>();
                const json& holder = item.at("assetbundle");
                // A holder that is not a string is kept as its JSON text, so the number 7 becomes
                // "7".
                std::string package = holder.is_string() ? holder.get<std::string>() : holder.dump();
                if (scenes.count(name)) {
                    Fail("the scene \"" + name + "\" is listed twice");
                    return false;
                }
                scenes.emplace(name, SceneAssetBundleInfo(name, std::move(package)));
            }
        }
    } catch (const std::exception& e) {  // the library's errors and a number out of range
        Fail(e.what());
        return false;
    }
    // Reached only when the whole manifest was accepted, so the fields change together.
    _version = version;
    _url = std::move(url);
    _assetBundleInfoMap = std::move(packages);
    _assetBundleInfoList = std::move(packageList);
    _sceneAssetBundleInfoMap = std::move(scenes);
    return true;
}

void ResourceInfo::FillUpdatingAssetBundleList(const AssetBundleManifest& manifest) {
    // Starts afresh, so a second call does not count a package twice.
    _updatingAssetBundleList.clear();
    _updatingTotalSize = 0;
    const PackageCache cache = PackageCache::Default();
    for (const std::shared_ptr<AssetBundleInfo>& info : _assetBundleInfoList) {
        // A package is left out only when the cache holds this address with this very hash, so
        // changed content under an old name is listed again.
        if (cache.IsCached(_url + info->name, manifest.GetAssetBundleHash(info->name))) continue;
        _updatingAssetBundleList.push_back(info);
        _updatingTotalSize += info->GetPlatformBundleSize();
    }
    PrintResourceInfo();
}

void ResourceInfo::PrintResourceInfo() const {
    Debug::Log("Resource Info : Version(" + std::to_string(_version) + "), URL(" + _url + "), AssetBundleCount(" +
               std::to_string(_assetBundleInfoMap.size()) + "), DownloadingCount(" +
               std::to_string(_updatingAssetBundleList.size()) + "), SceneCount(" +
               std::to_string(_sceneAssetBundleInfoMap.size()) + ")");
    for (const auto& info : _assetBundleInfoList)
        Debug::Log("\t AssetBundle : name(" + info->name + "), desc(" + info->desc + ")");
    for (const auto& [name, scene] : _sceneAssetBundleInfoMap) {
        Debug::Log("\t SceneAssetBundleInfo : Name(" + name + ")");
        Debug::Log("\t SceneAssetBundleInfo : Name(" + scene.name + "), AssetBundle(" + scene.assetbundle + ")");
    }
    for (const auto& info : _updatingAssetBundleList)
        Debug::Log("\t Need to update assetBundle : Name(" + info->name + "), desc(" + info->desc + ")");
}

}  // namespace lc
