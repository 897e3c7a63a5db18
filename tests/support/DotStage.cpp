#include "support/DotStage.h"

#include <memory>

#include "content/ActingPrefabs.h"
#include "content/LineMapPrefabs.h"
#include "gameplay/GameManager.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "support/LineGraphs.h"

namespace lc::testing {

namespace {

PrefabPtr MeshObjectTemplate(int vertexCount) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices.assign(static_cast<size_t>(vertexCount), Vector3::zero());
    return std::make_shared<Prefab>("TestMapMesh", [mesh] {
        GameObject* go = GameObject::Create("MapMesh");
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        return go;
    });
}

}  // namespace

DotStage::DotStage(std::vector<LinePoint> graph, eActor player) {
    RegisterLineMapPrefabs();
    RegisterActingPrefabs();
    GameObject* managerObject = GameObject::Create("GameManager");
    GameManager* gm = managerObject->AddComponent<GameManager>();
    // The stage flow (start, tally, camera) stays out: the dot operations are driven directly.
    gm->SetEnabled(false);
    gm->eMyActor = player;
    gm->bTestDraw = false;
    AssignTrailMaterials(*gm);

    GameObject* mapObject = GameObject::Create("Map");
    GameMap* gameMap = mapObject->AddComponent<GameMap>();
    gameMap->InitLinePointListCnt = static_cast<int>(graph.size());
    gameMap->TotalInitDistance = TotalSegmentLength(graph);
    gameMap->VertexListCnt = static_cast<int>(graph.size());
    gameMap->GameMapObjectResource = MeshObjectTemplate(static_cast<int>(graph.size()));
    gameMap->LinePointList = std::move(graph);
    ListColours({player});
}

GameManager& DotStage::manager() const { return *GameManager::Instance(); }
GameMap& DotStage::map() const { return *GameMap::Instance(); }
std::vector<LinePoint>& DotStage::points() const { return map().LinePointList; }

LineActor* DotStage::AddActor(int pointIdx, eActor colour, eActorType type) {
    GameObject* go = GameObject::Create("LineActor", map().transform());
    auto* actor = go->AddComponent<LineActor>();
    actor->ActorImage = go->AddComponent<SpriteRenderer>();
    actor->eActor = colour;
    actor->eActorType = type;
    const Vector3 at = points()[static_cast<size_t>(pointIdx)].CurrentPoint;
    go->transform()->SetPosition({at.x, at.y, 0.0f});
    return actor;
}

void DotStage::Open() { driver_.RunFrames(1); }

void DotStage::ListColours(std::vector<eActor> colours) {
    manager().ActorDistInfo.clear();
    for (eActor c : colours) manager().ActorDistInfo.emplace_back(c);
}

void DotStage::StartDots() { map().StartActorList(); }

void DotStage::SpawnAt(int pointIdx, eActor colour) {
    manager().NewMovePoint(pointIdx, colour, 0.0f);
    manager().InsertJointPointToNewMovePoint(pointIdx, colour);
}

bool DotStage::RunUntilAllEnded(float maxSeconds) {
    return driver_.RunUntil([this] { return AllEnded(); }, maxSeconds);
}

std::vector<MovePoint*> DotStage::Dots() const {
    std::vector<MovePoint*> out;
    for (const Ref<MovePoint>& ref : manager().MovePointList)
        if (MovePoint* p = ref.Get()) out.push_back(p);
    return out;
}

bool DotStage::AllEnded() const {
    for (MovePoint* p : Dots())
        if (!p->IsEnd()) return false;
    return true;
}

float DotStage::TotalMoved() const {
    float total = 0.0f;
    for (MovePoint* p : Dots()) total += p->TotalMovingDist;
    return total;
}

}  // namespace lc::testing
