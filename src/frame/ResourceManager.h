#pragma once
// Every template, picture, material and audio clip the game uses comes through
// here by resource path; each path is loaded once and the result (a miss
// included) is kept for the rest of the process.

#include <array>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "frame/MonoSingleton.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"

namespace lc {

class MovePoint;

class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    std::map<std::string, PrefabPtr, std::less<>> GameObjectList;
    std::map<std::string, PrefabPtr, std::less<>> PrefabList;
    std::map<std::string, SpritePtr, std::less<>> SpriteList;
    std::map<std::string, MaterialPtr, std::less<>> MaterialList;
    std::map<std::string, AudioClipPtr, std::less<>> AudioClipList;
    // Stage entry templates by kind: 0 locked, 1 cleared, 2 open.
    std::array<PrefabPtr, 3> StagePrefabList{};
    // The moving-dot template.
    PrefabPtr MovePoint;
    static inline bool bInit = false;

    // A new instance of the template at the path; null (logged once) when the path holds none.
    GameObject* GetGameObject(std::string_view ResourceName, Transform* parent = nullptr);

    // The T component of a new instance of the template at the path.
    template <typename T>
    T* GetPrefab(std::string_view strPrefab, Transform* parent = nullptr) {
        GameObject* go = Instantiate(Cached(PrefabList, strPrefab), strPrefab, parent);
        if (!go) return nullptr;
        if (T* t = go->GetComponent<T>()) return t;
        return go->GetComponentInChildren<T>(true);
    }

    // A new moving dot; the path is used only for the first load.
    class MovePoint* GetMovePoint(std::string_view strPrefab, Transform* parent = nullptr);

    // A new stage entry of kind Type (0..2); the path is used only for the slot's first load.
    GameObject* GetStagePrefab(std::string_view strPrefab, int Type, Transform* parent = nullptr);

    // Shared assets (not copies); null when missing.
    SpritePtr GetSprite(std::string_view strSprite);
    MaterialPtr GetMaterial(std::string_view MaterialName);
    AudioClipPtr GetAudioClip(std::string_view strAudioClip);

protected:
    void Start() override;
    void OnSingletonDestroy() override;

private:
    PrefabPtr Cached(std::map<std::string, PrefabPtr, std::less<>>& cache, std::string_view path);
    GameObject* Instantiate(const PrefabPtr& prefab, std::string_view path, Transform* parent);
    void ReportMissing(std::string_view path);
    std::set<std::string, std::less<>> reportedMissing_;
    bool ownsInit_ = false;
};

}  // namespace lc
