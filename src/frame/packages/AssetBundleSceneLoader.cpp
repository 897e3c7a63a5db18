/*
 * Gets a scene's package into the package cache, then reports that the scene may be changed. Start
 * hands LoadRoutine to the caller's component, which looks the scene up in ResourceInfo, asks
 * AssetBundleManager to store its package and waits. The handler follows along through SetStatus.
 * PuyAwaySceneAssetBundle is the counterpart that puts the package away again.
 */
#include "frame/packages/AssetBundleSceneLoader.h"

#include "frame/packages/AssetBundleManager.h"
#include "frame/packages/ResourceInfo.h"
#include "platform/log.h"

namespace lc {

AssetBundleSceneLoader::AssetBundleSceneLoader(ResourceInfo* resourceInfo, ILoadEventHandler* loadEventHandler)
    : _resourceInfo(resourceInfo), _loadEventHandler(loadEventHandler) {
    if (!resourceInfo) Debug::LogError("Resource info can't be null!!");
}

void AssetBundleSceneLoader::SetStatus(EStatus value) {
    _status = value;
    if (_loadEventHandler) _loadEventHandler->OnStatusChanged(value);
}

void AssetBundleSceneLoader::Start(Component* loaderObj, std::string sceneName, bool, std::function<void()>) {
    loaderObj->StartCoroutine(LoadRoutine(std::move(sceneName)));
}

Routine AssetBundleSceneLoader::LoadRoutine(std::string sceneName) {
    // The routine runs on the caller's component and can outlive this loader, so after the wait it
    // checks this before touching a member.
    const std::weak_ptr<bool> alive = alive_;
    SetStatus(EStatus::None);
    const ResourceInfo::SceneAssetBundleInfo* scene =
        _resourceInfo ? _resourceInfo->GetSceneAssetBundleInfo(sceneName) : nullptr;
    // A scene without a package entry goes straight from None to ChangeScene.
    if (scene) {
        SetStatus(EStatus::StoreSceneResource);
        _storingPercent = 0;
        AssetBundleManager* cache = AssetBundleManager::Instance();
        const Ref<AssetBundleManager> cacheRef(cache);
        cache->StoreAssetBundleAsync(scene->assetbundle);
        Debug::Log("Store AssetBundle : " + scene->assetbundle);
        // A cache that has been destroyed ends the wait as well; otherwise the routine would wait
        // for it without end.
        co_await WaitUntil([cacheRef] { return !cacheRef.Get() || cacheRef.Get()->IsReady(); });
        if (alive.expired()) co_return;
    }
    SetStatus(EStatus::ChangeScene);
}

void AssetBundleSceneLoader::PuyAwaySceneAssetBundle(const std::string& sceneName) {
    if (!_resourceInfo) return;
    if (const ResourceInfo::SceneAssetBundleInfo* scene = _resourceInfo->GetSceneAssetBundleInfo(sceneName))
        AssetBundleManager::Instance()->PutAwayAssetBundle(scene->assetbundle);
}

}  // namespace lc
