#include "gameplay/LineActor.h"

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/DotLook.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {

namespace {

constexpr float kActorPointRadius = 0.8f;
// The wider target that the put-out tool's touch ray hits.
constexpr float kActorTouchRadius = 1.3f;

}  // namespace

void LineActor::Init(Vector3 CreatePos, lc::eActor Actor, lc::eActorType ActorType) {
    eActor = Actor;
    eActorType = ActorType;
    bIsAddedActor = true;
    Init(CreatePos);
}

void LineActor::Init(Vector3 CreatePos) {
    Vector3 at = CreatePos == Vector3::zero() ? transform()->position() : CreatePos;
    at.z = GameInfo::ActorOpset;
    transform()->SetPosition(at);
    transform()->SetLocalScale(Vector3::one() * GameInfo::ActorScale);
    const GameMap* map = GameMap::Instance();
    MyPointIdx = map ? map->GetSmallestPointIdx(at) : 0;
    if (eActorType == lc::eActorType::Me)
        if (const GameManager* manager = GameManager::Instance()) eActor = manager->eMyActor;
    SetActorSpriteRenderer();
    ePreActor = eActor;
    if (SpriteRenderer* sprite = ActorImage.Get()) sprite->SetEnabled(false);
    CreateActorPoint();
    AttachToMap();
}

void LineActor::CreateActorPoint() {
    GameInfo& info = GameInfo::Instance();
    MovePoint* point = ResourceManager::Instance()->GetMovePoint(info.GetActorPrefabName(eActor));
    ActorGameObject = point;
    if (!point) return;
    point->FindParts();
    GameObject* object = point->gameObject();
    object->SetActive(true);
    const Color color = info.GetActorColor_Simple(eActor);
    point->eActor = eActor;
    ApplyDotLook(*point->MovePointImage, eActor, color);
    point->MoveSpeed = info.GetActorSpeed(eActor);
    object->transform()->SetParent(transform(), false);
    object->transform()->SetLocalPosition(Vector3::zero());
    // The source shows at the size of a running dot; its touch targets keep the
    // actor's scale.
    object->transform()->SetLocalScale(Vector3::one() / GameInfo::ActorScale);
    if (Transform* colliders = point->ColliderTransForm.Get())
        colliders->SetLocalScale(Vector3::one() * GameInfo::ActorScale);
    object->SetName("LineActorObject");
    if (ParticleEffect* dot = point->Dot.Get()) {
        dot->startColor = color;
        if (ParticleEffect* moveDot = point->MoveDot.Get()) moveDot->startColor = color;
    }
    if (SphereCollider* sphere = point->Collider.Get()) {
        sphere->radius = kActorPointRadius;
        sphere->gameObject()->AddComponent<SphereCollider>()->radius = kActorTouchRadius;
    }
    // The source's own dot never takes part in dot contacts.
    object->SetLayerRecursively(Layers::PutOut);
    if (eActorType == lc::eActorType::Me)
        ResourceManager::Instance()->GetGameObject(GameInfo::ACTORPOINT_RESOURCE_NAME, object->transform());
}

void LineActor::SetActorSpriteRenderer() {
    if (ePreActor == eActor) return;
    if (!ActorImage) ActorImage = GetComponent<SpriteRenderer>();
    if (SpriteRenderer* sprite = ActorImage.Get()) sprite->color = GameInfo::Instance().GetActorColor_Simple(eActor);
}

void LineActor::AttachToMap() {
    const GameMap* map = GameMap::Instance();
    if (!map || MyPointIdx < 0 || MyPointIdx >= map->GetLinePointCnt()) return;
    const Vector3 point = map->LinePointList[static_cast<size_t>(MyPointIdx)].CurrentPoint;
    transform()->SetPosition({point.x, point.y, GameInfo::ActorOpset});
}

void LineActor::StartPoint() {
    if (GameManager* manager = GameManager::Instance()) {
        manager->NewMovePoint(MyPointIdx, eActor, 0.0f);
        manager->InsertJointPointToNewMovePoint(MyPointIdx, eActor);
    }
    StartCoroutine(ReservedDestroyActorPoint_Cor());
}

Routine LineActor::ReservedDestroyActorPoint_Cor() {
    co_await NextFrame();
    co_await WaitUntil([this] { return static_cast<bool>(ActorImage); });
    DestoryActorPoint();
}

void LineActor::DestoryActorPoint() {
    if (SpriteRenderer* sprite = ActorImage.Get()) sprite->SetEnabled(false);
    if (MovePoint* point = ActorGameObject.Get()) GameObject::Destroy(point->gameObject());
    ActorGameObject.Reset();
}

void LineActor::DestroyAll() {
    GameObject::Destroy(gameObject());
    DestoryActorPoint();
}

void LineActor::Clear() {
    if (bIsAddedActor)
        DestroyAll();
    else
        DestoryActorPoint();
}

}  // namespace lc
