#include "gameplay/Acting_PutIn.h"

#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/ToolFeedback.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/input.h"
#include "platform/transform.h"
#include "platform/physics/layers.h"

namespace lc {

namespace {

// A touch beside the lines still counts when it lands on the touch area close
// enough to a line point.
bool NearLineTouch(const GameMap& map, Vector3 pointer, Vector3& HitPos) {
    constexpr int mask = Layers::MaskOf(Layers::MapCollision) | Layers::MaskOf(Layers::TutoCol);
    RaycastHit hit;
    if (!UtilFunc::IsMeshCollisionFromMousePos(pointer, hit, mask)) return false;
    if (hit.layer() != Layers::MapCollision || map.LinePointList.empty()) return false;
    Vector3 at = hit.point;
    at.z = map.LinePointList.front().CurrentPoint.z;
    return map.GetDistToNearestPoint(at, HitPos) < GameInfo::PutinDist;
}

bool SourceUnder(Vector3 pointer) {
    RaycastHit hit;
    return UtilFunc::IsMeshCollisionFromMousePos(pointer, hit, Layers::MaskOf(Layers::PutOut));
}

}  // namespace

void Acting_PutIn::Update() {
    if (!IsUpdateState()) {
        bActIn = false;
        return;
    }
    if (IsTouchDown()) bActIn = true;
    if (Input::touchCount() >= 2) {
        bActIn = false;  // a two-finger gesture belongs to the camera
        return;
    }
    if (!bActIn || !IsTouchUp()) return;

    GameMap* map = GameMap::Instance();
    GameManager* manager = GameManager::Instance();
    if (!map || !manager) return;
    const Vector3 pointer = Input::mousePosition();
    Vector3 HitPos;
    ePointSelectType type = ePointSelectType::Nothing;
    if (!map->GetSelectPoint(pointer, HitPos, type, eActing_Type::Put_In)) {
        if (!NearLineTouch(*map, pointer, HitPos)) {
            ToolFeedback::RippleAtPointer();
            return;
        }
        if (SourceUnder(pointer)) {
            manager->ProhibitPointSelect(eActing::Put_In);
            return;
        }
    }
    LineActor* actor = ResourceManager::Instance()->GetPrefab<LineActor>(GameInfo::LINEACTOR_RESOURCE_NAME);
    if (!actor) return;  // the resource manager has logged the missing template
    actor->Init(HitPos, manager->eMyActor, eActorType::Me);
    map->ActorListAdd(actor);
    ToolFeedback::DropIn(actor->transform()->position(), GameInfo::Instance().GetActorColor_Simple(manager->eMyActor));
    SoundManager::Instance()->Play(eSound::Eff_Dot);
    ActingEnd();
}

}  // namespace lc
