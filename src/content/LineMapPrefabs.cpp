#include "content/LineMapPrefabs.h"

#include <memory>

#include "content/DotPrefabs.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "linemap/TestLinePointSphere.h"
#include "platform/assets.h"
#include "platform/game_object.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"

namespace lc {

namespace {

// Only dot meets dot and dot meets cut block report contacts; a dot source's own
// dot reports none.
void ConfigureDotContacts() {
    for (int layer = 0; layer < 32; ++layer) {
        const bool dotPartner = layer == Layers::MovePointer || layer == Layers::CuttingBlock;
        Physics::IgnoreLayerCollision(Layers::MovePointer, layer, !dotPartner);
        Physics::IgnoreLayerCollision(Layers::PutOut, layer, true);
    }
}

// Slot order: red, magenta, cyan, purple opponents, then the player.
void RegisterTrailMaterials() {
    const Color tints[5] = {GameInfo::Red, GameInfo::Magenta, GameInfo::Cyan, GameInfo::Purple, Color::white()};
    for (int slot = 0; slot < 5; ++slot) {
        auto material = std::make_shared<Material>();
        material->name = TrailMaterialPath(slot);
        material->color = tints[slot];
        MaterialAssets::Register(material->name, material);
    }
}

GameObject* BuildTestSphere() {
    GameObject* go = GameObject::Create("TestLinePointSphere");
    static const SpritePtr sprite = [] {
        auto s = std::make_shared<Sprite>();
        s->shape = Sprite::Shape::Circle;
        s->name = "TestLinePointSphere";
        return s;
    }();
    auto* renderer = go->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = 3000;
    go->AddComponent<TestLinePointSphere>();
    return go;
}

}  // namespace

std::string TrailMaterialPath(int slot) {
    return std::string(GameInfo::MOVEPOINT_MATERIAL_NAME) + "_" + std::to_string(slot);
}

void AssignTrailMaterials(GameManager& manager) {
    for (int slot = 0; slot < 5; ++slot)
        manager.MovePointMaterial[static_cast<size_t>(slot)] =
            ResourceManager::Instance()->GetMaterial(TrailMaterialPath(slot));
}

void RegisterLineMapPrefabs() {
    RegisterDotPrefabs();
    RegisterTrailMaterials();
    Resources::RegisterPrefab(std::string(GameInfo::TEST_SPHERE_NAME), BuildTestSphere);
    ConfigureDotContacts();
}

}  // namespace lc
