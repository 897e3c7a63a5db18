#pragma once
// Stores the content package that holds a scene before the scene is entered;
// the handler switches the scene once the status reaches ChangeScene.

#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/routine.h"

namespace lc {

class ResourceInfo;

class AssetBundleSceneLoader {
public:
    enum class EStatus { StoreSceneResource = 0, ChangeScene = 1, Done = 2, None = 3 };

    class ILoadEventHandler {
    public:
        virtual ~ILoadEventHandler() = default;
        virtual void OnStatusChanged(EStatus status) = 0;
        virtual void OnPercentChanged(int percent) = 0;
    };

    AssetBundleSceneLoader(ResourceInfo* resourceInfo, ILoadEventHandler* loadEventHandler);

    int CurrentProgress() const { return _storingPercent; }
    bool IsDone() const { return _status == EStatus::Done; }
    EStatus Status() const { return _status; }
    void SetStatus(EStatus value);
    void Clear() { _status = EStatus::None; }
    // changeScene and onFinish take no part: the handler changes the scene.
    void Start(Component* loaderObj, std::string sceneName, bool changeScene, std::function<void()> onFinish);
    void PuyAwaySceneAssetBundle(const std::string& sceneName);

private:
    Routine LoadRoutine(std::string sceneName);

    ResourceInfo* _resourceInfo;
    ILoadEventHandler* _loadEventHandler;
    EStatus _status = EStatus::None;
    int _storingPercent = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A scene component naming the loader scene and the main scene; it has no
// behaviour of its own.
class AppBundleLoader : public Component {
public:
    std::string SCENE_LOADER;
    std::string SCENE_MAIN;
};

}  // namespace lc
