#include <algorithm>

#include "gameplay/LineActor.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace lc {

void GameMap::InitActorList() {
    ClearActorList();
    ActorInfoList.clear();
    eActorList.clear();
    for (LineActor* actor : gameObject()->GetComponentsInChildren<LineActor>(false)) {
        actor->Init(Vector3::zero());
        ActorList.emplace_back(actor);
        ActorInfoList.emplace_back(actor->transform()->position(), actor->eActor, actor->eActorType);
        if (std::find(eActorList.begin(), eActorList.end(), actor->eActor) == eActorList.end())
            eActorList.push_back(actor->eActor);
    }
}

void GameMap::ClearActorList() {
    // Clearing may destroy added sources; walk a copy.
    const std::vector<Ref<LineActor>> actors = ActorList;
    for (const Ref<LineActor>& ref : actors)
        if (LineActor* actor = ref.Get()) actor->Clear();
    ActorList.clear();
}

void GameMap::StartActorList() {
    const std::vector<Ref<LineActor>> actors = ActorList;
    for (const Ref<LineActor>& ref : actors)
        if (LineActor* actor = ref.Get()) actor->StartPoint();
}

void GameMap::ActorListAdd(LineActor* AddActor) {
    if (AddActor) ActorList.emplace_back(AddActor);
}

void GameMap::ActorListRemove(Vector3 ActorPosition) {
    for (auto it = ActorList.begin(); it != ActorList.end(); ++it) {
        LineActor* actor = it->Get();
        if (!actor || (actor->transform()->position() - ActorPosition).sqrMagnitude() >= 0.0000000001f) continue;
        actor->DestoryActorPoint();
        ActorList.erase(it);
        return;
    }
}

}  // namespace lc
