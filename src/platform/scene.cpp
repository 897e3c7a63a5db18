#include "platform/scene.h"

#include <map>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/world.h"

namespace lc {
namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> b;
    return b;
}

World::SceneRecord* FindByName(std::string_view name) {
    for (auto& s : World::Current().Scenes())
        if (s.name == name) return &s;
    return nullptr;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::IsRegistered(std::string_view name) { return Builders().count(name) > 0; }

void SceneManager::ClearRegistry() { Builders().clear(); }

bool SceneManager::LoadSceneAdditive(std::string_view name) {
    auto it = Builders().find(name);
    if (it == Builders().end()) {
        Debug::LogError("Scene '" + std::string(name) + "' couldn't be loaded: it is not registered");
        return false;
    }
    World& w = World::Current();
    World::SceneRecord* rec = FindByName(name);
    if (rec && rec->loaded) {
        Debug::LogWarning("Scene '" + std::string(name) + "' is already loaded");
        return false;
    }
    int maxOrder = 0, maxHandle = 0;
    for (auto& s : w.Scenes()) {
        maxOrder = std::max(maxOrder, s.loadOrder);
        maxHandle = std::max(maxHandle, s.handle);
    }
    if (!rec) {
        w.Scenes().push_back(World::SceneRecord{std::string(name), maxHandle + 1, true, maxOrder + 1});
        rec = &w.Scenes().back();
    } else {
        rec->loaded = true;
        rec->loadOrder = maxOrder + 1;
    }
    const int handle = rec->handle;
    const int saved = w.CreationScene();
    w.SetCreationScene(handle);
    {
        World::ConstructionScope scope;
        it->second();
    }
    // The builder may have switched the creation scene itself.
    if (w.CreationScene() == handle) w.SetCreationScene(saved);
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    World& w = World::Current();
    World::SceneRecord* rec = FindByName(name);
    if (!rec || !rec->loaded) return false;
    if (rec->handle == World::kBaseScene) {
        Debug::LogWarning("The base scene is never unloaded");
        return false;
    }
    rec->loaded = false;
    for (GameObject* root : w.RootObjectsOfScene(rec->handle)) GameObject::Destroy(root);
    if (w.CreationScene() == rec->handle) w.SetCreationScene(World::kBaseScene);
    return true;
}

bool SceneManager::IsLoaded(std::string_view name) {
    World::SceneRecord* rec = FindByName(name);
    return rec && rec->loaded;
}

std::vector<std::string> SceneManager::LoadedScenes() {
    std::vector<std::string> out;
    for (auto& s : World::Current().Scenes())
        if (s.loaded) out.push_back(s.name);
    return out;
}

bool SceneManager::SetActiveScene(std::string_view name) {
    World::SceneRecord* rec = FindByName(name);
    if (!rec || !rec->loaded) return false;
    World::Current().SetCreationScene(rec->handle);
    return true;
}

std::string SceneManager::ActiveSceneName() {
    const World::SceneRecord* rec = World::Current().FindScene(World::Current().CreationScene());
    return rec ? rec->name : std::string();
}

}  // namespace lc
