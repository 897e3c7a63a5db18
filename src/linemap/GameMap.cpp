#include "linemap/GameMap.h"

#include <algorithm>

#include "frame/GameSceneManager.h"
#include "gameplay/Acting.h"
#include "gameplay/GameManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"

namespace lc {

void GameMap::Awake() {
    instance_ = this;
    bMapLoadEnd = false;
    if (StarPercentList.empty()) StarPercentList = {20, 40, 60};
}

void GameMap::Start() {
    // Editing prototypes stay out of normal play.
    if (GameSceneManager::Instance() && gameObject()->name() == "MapProtoType") {
        GameObject::Destroy(gameObject());
        return;
    }
    const GameManager* manager = GameManager::Instance();
    if (manager && manager->bTableDataUse)
        MeshInstantiate_GetMeshInfo();
    else
        MakeLinePointList(eMapBuild_Type::Debug);
    InitMapData();
    // The mesh draws behind the dots and trails.
    if (GameObject* mesh = GameMapObject.Get()) mesh->transform()->Translate({0.0f, 0.0f, 1.0f});
    SubscribeActingAble();
}

void GameMap::SubscribeActingAble() {
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial) return;
    Ref<GameMap> self(this);
    actingAbleSubscription_ = tutorial->ActingAble.Subscribe([self](const bool& able) {
        GameMap* map = self.Get();
        if (!map) return;
        for (const Ref<Acting>& acting : map->ActingList)
            if (Acting* a = acting.Get()) a->SetPause(!able);
    });
}

void GameMap::InitMapData() {
    TotalDistance = TotalInitDistance;
    const GameManager* manager = GameManager::Instance();
    ClearMeshColor(manager ? manager->MeshColor : Color{0.5f, 0.5f, 0.5f, 1.0f});
    InitActorList();
    InitActingList();
    RecoverLinPointListInfo();
    bMapLoadEnd = true;
}

void GameMap::Retry() { InitMapData(); }

void GameMap::DestoryMap() {
    ClearActingList();
    ClearActorList();
    if (GameObject* mesh = GameMapObject.Get()) GameObject::Destroy(mesh);
    GameMapObject.Reset();
    GameObject::Destroy(gameObject());
}

void GameMap::RecoverLinPointListInfo() {
    for (LinePoint& point : LinePointList) {
        point.bSelected = false;
        point.eActor = eActor::None;
    }
    const int initCount = std::max(InitLinePointListCnt, 0);
    while (static_cast<int>(LinePointList.size()) > initCount) {
        const int removed = LinePointList.back().PointIdx;
        for (LinePoint& point : LinePointList) std::erase(point.NextLinkPointIdx, removed);
        LinePointList.pop_back();
    }
}

bool GameMap::IsJointPoint(int PointIdx) const {
    if (PointIdx < 0 || PointIdx >= GetLinePointCnt()) return false;
    const Vector3 pos = LinePointList[static_cast<size_t>(PointIdx)].CurrentPoint;
    return std::find(JointPoint.begin(), JointPoint.end(), pos) != JointPoint.end();
}

}  // namespace lc
