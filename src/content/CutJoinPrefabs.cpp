#include "content/CutJoinPrefabs.h"

#include <memory>
#include <string>

#include "gamedata/GameInfo.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"

namespace lc {

namespace {

// Out of the play area until the tool moves them.
constexpr Vector3 kParked{1000.0f, 1000.0f, 1000.0f};
// Across the line the tool scales the block to the line width; along the line
// it is the piece the cut takes out of the length (0.7 of the default width).
constexpr float kBlockLength = 0.105f;
constexpr int kBlockSortingOrder = 2050;  // over the map, under the dots

// A unit cube around the origin: seen along z it is a square whatever the roll.
MeshPtr UnitCube() {
    static const MeshPtr mesh = [] {
        auto m = std::make_shared<Mesh>();
        for (int i = 0; i < 8; ++i)
            m->vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        m->triangles = {0, 2, 1, 1, 2, 3, 4, 5, 6, 5, 7, 6, 0, 1, 4, 1, 5, 4,
                        2, 6, 3, 3, 6, 7, 0, 4, 2, 2, 4, 6, 1, 3, 5, 3, 7, 5};
        return m;
    }();
    return mesh;
}

GameObject* BuildBlockShape(const char* name, Color color) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(kParked);
    go->transform()->SetLocalScale({0.16f, 0.16f, kBlockLength});
    go->AddComponent<MeshFilter>()->sharedMesh = UnitCube();
    auto* renderer = go->AddComponent<MeshRenderer>();
    // Each block gets a material of its own: the tool recolours it.
    renderer->material = std::make_shared<Material>(Material{name, color});
    renderer->sortingOrder = kBlockSortingOrder;
    return go;
}

GameObject* BuildCuttingBlock() {
    GameObject* go = BuildBlockShape("CuttingBlock", Color::black());
    go->SetLayer(Layers::CuttingBlock);
    go->AddComponent<BoxCollider>();
    return go;
}

GameObject* BuildCuttingPreview() { return BuildBlockShape("CuttingPreview", {1.0f, 1.0f, 1.0f, 0.6f}); }

void RegisterMaterial(std::string_view path, Color color) {
    MaterialAssets::Register(std::string(path), std::make_shared<Material>(Material{std::string(path), color}));
}

}  // namespace

void RegisterCutJoinPrefabs() {
    Resources::RegisterPrefab(std::string(GameInfo::CUTTINGBLOCK_RESOURCE_NAME), BuildCuttingBlock);
    Resources::RegisterPrefab(std::string(GameInfo::CUTTINGPREVIEW_RESOURCE_NAME), BuildCuttingPreview);
    RegisterMaterial(GameInfo::CUTTINGLINE_MATERIAL_NAME, {1.0f, 0.25f, 0.25f, 1.0f});
    RegisterMaterial(GameInfo::BLANKLINE_MATERIAL_NAME, {1.0f, 1.0f, 1.0f, 0.5f});
    RegisterMaterial(GameInfo::JOINLINE_MATERIAL_NAME, GameInfo::Magenta);
}

}  // namespace lc
