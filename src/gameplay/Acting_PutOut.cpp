#include "gameplay/Acting_PutOut.h"

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "gameplay/ToolFeedback.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/physics/layers.h"
#include "platform/transform.h"

namespace lc {

namespace {

// The dot shown on a source carries the moving-dot component; its colliders sit
// on the dot object or below it.
MovePoint* SourceDot(GameObject* hitObject) {
    for (Transform* t = hitObject ? hitObject->transform() : nullptr; t; t = t->parent())
        if (MovePoint* dot = t->gameObject()->GetComponent<MovePoint>()) return dot;
    return nullptr;
}

}  // namespace

void Acting_PutOut::Update() {
    if (!IsUpdateState()) {
        bActIn = false;
        return;
    }
    if (IsTouchDown()) bActIn = true;
    if (Input::touchCount() >= 2) {
        bActIn = false;
        return;
    }
    if (!bActIn || !IsTouchUp()) return;

    constexpr int mask = Layers::MaskOf(Layers::PutOut) | Layers::MaskOf(Layers::TutoCol);
    RaycastHit hit;
    const auto nothing = [] { ToolFeedback::RippleAtPointer(); };
    if (!UtilFunc::IsMeshCollisionFromMousePos(Input::mousePosition(), hit, mask)) return nothing();
    if (hit.layer() != Layers::PutOut) return;  // a tutorial blocker
    const MovePoint* dot = SourceDot(hit.gameObject());
    const GameManager* manager = GameManager::Instance();
    GameMap* map = GameMap::Instance();
    if (!dot || !manager || !map) return;
    if (dot->eActor == manager->eMyActor) return nothing();
    const Vector3 at = dot->transform()->position();
    const Color colour = GameInfo::Instance().GetActorColor_Simple(dot->eActor);
    map->ActorListRemove(hit.transform()->position());
    ToolFeedback::Burst(at, colour);
    SoundManager::Instance()->Play(eSound::Eff_Dot);
    ActingEnd();
}

}  // namespace lc
