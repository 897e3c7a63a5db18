#include <algorithm>

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {

namespace {

// Spare dots wait out of sight.
constexpr Vector3 kPoolPosition{0.0f, 0.0f, -100.0f};

bool HasLink(const std::vector<int>& links) { return !links.empty() && links[0] != -1; }

int ToolPoolShare(eActing acting) {
    switch (acting) {
        case eActing::Put_In: return 2;
        case eActing::Put_Out: return -2;
        case eActing::Join: return 4;
        case eActing::Cut: return 0;
    }
    return 0;
}

MovePoint* NewPooledDot() {
    MovePoint* point = ResourceManager::Instance()->GetMovePoint(GameInfo::MOVEPOINT_RESOURCE_NAME);
    if (point) point->gameObject()->SetActive(false);
    return point;
}

}  // namespace

void GameManager::NewMovePoint(int _CurrentIdx, eActor Actor, float AddedDistance) {
    GameMap* map = GameMap::Instance();
    if (!map) return;
    std::vector<LinePoint>& list = map->LinePointList;
    if (_CurrentIdx < 0 || _CurrentIdx >= static_cast<int>(list.size())) {
        Debug::LogError("No line point " + std::to_string(_CurrentIdx) + " to release dots from");
        return;
    }
    list[static_cast<size_t>(_CurrentIdx)].bSelected = true;
    for (const bool inverse : {true, false}) {
        const LinePoint& point = list[static_cast<size_t>(_CurrentIdx)];
        if (!HasLink(inverse ? point.NextLinkPointIdx : point.PreLinkPointIdx)) continue;
        MovePoint* dot = GetMovePoint(Actor);
        if (!dot) return;
        dot->Init(_CurrentIdx, inverse, *map, Actor, static_cast<int>(MovePointList.size()), AddedDistance);
        dot->gameObject()->SetActive(true);
        MovePointList.emplace_back(dot);
    }
}

MovePoint* GameManager::GetMovePoint(eActor Actor) {
    MovePoint* point = nullptr;
    while (!point && !PreLoadMovePointList.empty()) {
        point = PreLoadMovePointList.front().Get();
        PreLoadMovePointList.pop_front();
    }
    if (!point) point = NewPooledDot();
    if (!point) return nullptr;
    point->FindParts();
    const Color color = GameInfo::Instance().GetActorColor_Simple(Actor);
    if (ParticleEffect* dot = point->Dot.Get()) dot->startColor = color;
    if (ParticleEffect* moveDot = point->MoveDot.Get()) moveDot->startColor = color;
    return point;
}

void GameManager::InsertJointPointToNewMovePoint(int JointIdx, eActor eActor) {
    GameMap* map = GameMap::Instance();
    if (!map || JointIdx < 0 || JointIdx >= map->GetLinePointCnt()) return;
    // Copied: spawning must not depend on the list staying put.
    const std::vector<int> links = map->LinePointList[static_cast<size_t>(JointIdx)].NextLinkPointIdx;
    for (size_t k = 1; k < links.size(); ++k) NewMovePoint(links[k], eActor, 0.0f);
}

int GameManager::PreLoadMovePointCount() const {
    const GameMap* map = GameMap::Instance();
    if (!map) return 0;
    int count = 2 * static_cast<int>(map->ActorList.size());
    for (const LinePoint& point : map->LinePointList) {
        const auto& next = point.NextLinkPointIdx;
        if (next.size() >= 2 && std::find(next.begin(), next.end(), -1) == next.end()) ++count;
    }
    for (eActing acting : map->eActingList) count += ToolPoolShare(acting);
    return count;
}

Routine GameManager::ReservedPreLoadMovePointList() {
    co_await WaitUntil([] {
        const GameMap* map = GameMap::Instance();
        return map && map->bMapLoadEnd;
    });
    DestoryPreLoadMovePointList();
    const int count = PreLoadMovePointCount();
    for (int i = 0; i < count; ++i) {
        MovePoint* point = NewPooledDot();
        if (!point) break;
        point->transform()->SetPosition(kPoolPosition);
        PreLoadMovePointList.emplace_back(point);
    }
}

void GameManager::DestoryPreLoadMovePointList() {
    for (const Ref<MovePoint>& ref : PreLoadMovePointList)
        if (MovePoint* point = ref.Get()) GameObject::Destroy(point->gameObject());
    PreLoadMovePointList.clear();
}

void GameManager::ClearMovePoint() {
    for (auto it = MovePointList.rbegin(); it != MovePointList.rend(); ++it)
        if (MovePoint* point = it->Get()) GameObject::Destroy(point->gameObject());
    MovePointList.clear();
    dotRuns_.clear();
    endedLead_ = 0;
    endedLeadSums_.clear();
}

void GameManager::PauseMovePointList() {
    for (const Ref<MovePoint>& ref : MovePointList)
        if (MovePoint* point = ref.Get()) point->Pause();
}

void GameManager::ResumeMovePointList() {
    for (const Ref<MovePoint>& ref : MovePointList)
        if (MovePoint* point = ref.Get()) point->Resume();
}

int GameManager::GetListIdx(eActor Actor) const {
    for (size_t i = 0; i < ActorDistInfo.size(); ++i)
        if (ActorDistInfo[i].Actor == Actor) return static_cast<int>(i);
    return -1;
}

void GameManager::SendMoveEnd(MovePoint* /*MoveEndPoint*/) {
    ++MoveEndPointCnt;
    if (MoveEndPointCnt == static_cast<int>(MovePointList.size())) AllMovePointEnd();
}

bool GameManager::IsAllMovePointEnd() const {
    return !MovePointList.empty() && MoveEndPointCnt >= static_cast<int>(MovePointList.size());
}

}  // namespace lc
