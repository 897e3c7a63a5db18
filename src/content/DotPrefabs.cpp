#include "content/DotPrefabs.h"

#include <memory>
#include <string>

#include "gamedata/GameInfo.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "gameplay/MovePointCollider.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"

namespace lc {

namespace {

// Dots draw over the trails (2100, 2101).
constexpr int kDotSortingOrder = 2200;
constexpr size_t kTrailMaterialNameRoom = 48;

SpritePtr SharedSprite(Sprite::Shape shape, const char* name, float size) {
    auto sprite = std::make_shared<Sprite>();
    sprite->shape = shape;
    sprite->name = name;
    sprite->size = {size, size};
    return sprite;
}

const SpritePtr& DotSprite() {
    static const SpritePtr sprite = SharedSprite(Sprite::Shape::Circle, "Dot", 0.22f);
    return sprite;
}

const SpritePtr& RingSprite() {
    static const SpritePtr sprite = SharedSprite(Sprite::Shape::Ring, "ActorRing", 1.0f);
    return sprite;
}

ParticleEffect* AddEffect(GameObject& dot, const char* name, bool moving) {
    GameObject* child = GameObject::Create(name, dot.transform());
    auto* effect = child->AddComponent<ParticleEffect>();
    effect->sortingOrder = kDotSortingOrder - 1;
    if (moving) {
        // A light sparkle behind the running dot.
        effect->loop = true;
        effect->burstCount = 0;
        effect->emissionRate = 12.0f;
        effect->startLifetime = 0.3f;
        effect->startSize = 0.06f;
        effect->startSpeed = 0.2f;
    } else {
        // A soft glow around the dot.
        effect->loop = true;
        effect->burstCount = 1;
        effect->emissionRate = 4.0f;
        effect->startSize = 0.12f;
        effect->startSpeed = 0.3f;
    }
    return effect;
}

GameObject* BuildMovePoint() {
    GameObject* go = GameObject::Create("Blank_MovePoint");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = DotSprite();
    sprite->sortingOrder = kDotSortingOrder;
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->emitting = true;
    // The trail shows the stretch the dot has claimed, so it keeps the line's
    // width all the way back to where the dot set out.
    trail->startWidth = trail->endWidth = 0.15f;
    // The dot's own copy, tinted and named when it starts to run; the name gets
    // its room here so that starting a pooled dot does not allocate.
    trail->material = std::make_shared<Material>();
    trail->material->name.reserve(kTrailMaterialNameRoom);
    auto* point = go->AddComponent<MovePoint>();
    point->MovePointImage = sprite;
    point->PointTrailRederer = trail;
    point->PointTransForm = go->transform();
    point->Dot = AddEffect(*go, "Dot", false);
    point->MoveDot = AddEffect(*go, "MoveDot", true);

    GameObject* colliderObject = GameObject::Create("Collider", go->transform());
    auto* sphere = colliderObject->AddComponent<SphereCollider>();
    sphere->radius = 0.2f;
    sphere->center = MovePoint::ColliderPos;
    colliderObject->AddComponent<MovePointCollider>()->Parent = point;
    point->Collider = sphere;
    point->ColliderTransForm = colliderObject->transform();

    go->SetLayerRecursively(Layers::MovePointer);
    return go;
}

GameObject* BuildActorMarker() {
    GameObject* go = GameObject::Create("Point");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = RingSprite();
    sprite->color = Color::white();
    sprite->sortingOrder = kDotSortingOrder + 1;
    go->transform()->SetLocalPosition({0.0f, 0.0f, -0.01f});
    // A ring around the source's dot, which shows at world scale.
    go->transform()->SetLocalScale({0.4f, 0.4f, 1.0f});
    return go;
}

GameObject* BuildLineActor() {
    GameObject* go = GameObject::Create("LineActor");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    sprite->sprite = DotSprite();
    sprite->sortingOrder = kDotSortingOrder;
    auto* actor = go->AddComponent<LineActor>();
    actor->ActorImage = sprite;
    return go;
}

}  // namespace

void RegisterDotPrefabs() {
    Resources::RegisterPrefab(std::string(GameInfo::MOVEPOINT_RESOURCE_NAME), BuildMovePoint);
    Resources::RegisterPrefab(std::string(GameInfo::ACTORPOINT_RESOURCE_NAME), BuildActorMarker);
    Resources::RegisterPrefab(std::string(GameInfo::LINEACTOR_RESOURCE_NAME), BuildLineActor);
}

}  // namespace lc
