#include "linemap/MapPrefab.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>

#include "gamedata/GameInfo.h"
#include "gameplay/LineActor.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/resources.h"
#include "platform/transform.h"

namespace lc::MapPrefab {

namespace {

// Names become file names: nothing that could leave the maps folder.
bool IsMapName(std::string_view name) {
    if (name.empty() || name.size() > 128) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

GameObject* BuildMeshObject(const MapFileData& d) {
    GameObject* go = GameObject::Create(std::string(kMeshObjectName));
    go->SetLayer(Layers::MapMesh);
    // Each instance colours its own copy of the mesh.
    auto mesh = std::make_shared<Mesh>(d.mesh);
    go->AddComponent<MeshFilter>()->sharedMesh = mesh;
    auto* renderer = go->AddComponent<MeshRenderer>();
    renderer->material = std::make_shared<Material>(Material{d.name, Color::white()});
    go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);

    GameObject* touch = GameObject::Create(std::string(kTouchObjectName), go->transform());
    touch->SetLayer(Layers::MapCollision);
    touch->AddComponent<MeshCollider>()->SetSharedMesh(std::make_shared<Mesh>(d.touchMesh));
    return go;
}

void AddActor(GameObject* root, const SimpleLineActor& a) {
    GameObject* go = nullptr;
    if (PrefabPtr prefab = Resources::LoadPrefab(GameInfo::LINEACTOR_RESOURCE_NAME))
        go = GameObject::Instantiate(*prefab, root->transform());
    if (!go) go = GameObject::Create("LineActor", root->transform());
    LineActor* actor = go->GetComponent<LineActor>();
    if (!actor) actor = go->AddComponent<LineActor>();
    actor->eActor = a.CreateColor;
    actor->eActorType = a.eActorType;
    go->transform()->SetLocalPosition(a.CreatePos);
}

struct CachedFile {
    std::filesystem::file_time_type written;
    uintmax_t size = 0;
    PrefabPtr prefab;  // null for a refused file
};

std::map<std::string, CachedFile, std::less<>>& Cache() {
    static std::map<std::string, CachedFile, std::less<>> cache;
    return cache;
}

}  // namespace

PrefabPtr MakeMeshPrefab(std::shared_ptr<const MapFileData> data) {
    std::string path = data->name + "/" + std::string(kMeshObjectName);
    return std::make_shared<Prefab>(path, [data] { return BuildMeshObject(*data); });
}

PrefabPtr MakeMapPrefab(std::shared_ptr<const MapFileData> data) {
    PrefabPtr meshPrefab = MakeMeshPrefab(data);
    return std::make_shared<Prefab>(data->name, [data, meshPrefab] {
        GameObject* root = GameObject::Create(data->name);
        for (const SimpleLineActor& a : data->actors) AddActor(root, a);
        GameMap* map = root->AddComponent<GameMap>();
        MapFile::ApplyStoredFields(*data, *map);
        map->GameMapObjectResource = meshPrefab;
        return root;
    });
}

std::filesystem::path MapFileOf(std::string_view name) {
    const std::string path = "maps/" + std::string(name) + ".map";
    if (std::optional<std::filesystem::path> found = Resources::FindFile(path)) return *found;
    return Resources::DataDir() / path;
}

PrefabPtr LoadMapPrefab(std::string_view name) {
    if (!IsMapName(name)) return nullptr;
    return LoadMapPrefabFile(MapFileOf(name), name);
}

PrefabPtr LoadMapPrefabFile(const std::filesystem::path& file, std::string_view name) {
    if (!IsMapName(name)) return nullptr;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    CachedFile current{std::filesystem::last_write_time(file, ec), std::filesystem::file_size(file, ec), nullptr};
    const std::string key = file.string();
    auto it = Cache().find(key);
    if (it != Cache().end() && it->second.written == current.written && it->second.size == current.size)
        return it->second.prefab;
    auto data = std::make_shared<MapFileData>();
    std::string error;
    if (!MapFile::Read(file, *data, error)) {
        Debug::LogError("Map refused: " + error);
    } else if (data->name != name) {
        Debug::LogError("Map refused: " + file.string() + ": it holds map '" + data->name + "'");
    } else {
        current.prefab = MakeMapPrefab(std::move(data));
    }
    Cache().insert_or_assign(key, current);
    return current.prefab;
}

void RegisterMapPrefabLoader() { Resources::AddPrefabLoader(LoadMapPrefab); }

}  // namespace lc::MapPrefab
