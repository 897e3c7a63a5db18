#include "linemap/authoring/StageCompiler.h"

#include <algorithm>
#include <memory>

#include "linemap/GameMap.h"
#include "linemap/MapPrefab.h"
#include "linemap/authoring/StageNames.h"
#include "platform/game_object.h"

namespace lc {

namespace {

// Seams and directions tried before a stage is given up.
constexpr int kEmissionVariants = 8;

SimpleLineActor ToActor(const StageActorSource& a) {
    eActorType type = a.type == "Me" ? eActorType::Me : eActorType::Other;
    // A player's source takes the player's colour at play; the stored one is a default.
    eActor color = a.color.empty() ? eActor::MyActor_SkyBlue01 : ActorFromName(a.color).value_or(eActor::None);
    return SimpleLineActor(Vector3(a.at), color, type);
}

void FillSourceFields(const StageSource& source, const StageMesh& mesh, MapFileData& d) {
    d.name = source.name;
    d.mesh.vertices = mesh.map->vertices;
    d.mesh.triangles = mesh.map->triangles;
    d.touchMesh.vertices = mesh.touch->vertices;
    d.touchMesh.triangles = mesh.touch->triangles;
    for (const std::string& tool : source.tools) d.eActingList.push_back(*ActingFromName(tool));
    d.StarPercentList.assign(source.stars.begin(), source.stars.end());
    for (const StageActorSource& a : source.actors) {
        d.actors.push_back(ToActor(a));
        d.ActorInfoList.push_back(d.actors.back());
        eActor c = d.actors.back().CreateColor;
        if (std::find(d.eActorList.begin(), d.eActorList.end(), c) == d.eActorList.end()) d.eActorList.push_back(c);
    }
}

// Runs MakeLinePointList on a map built in the current world, then removes it.
void Construct(const std::shared_ptr<MapFileData>& data) {
    GameObject* holder = GameObject::Create("StageCompiler:" + data->name);
    GameMap* map = holder->AddComponent<GameMap>();
    Ref<GameMap> previous = GameMap::instance_;
    MapFile::ApplyStoredFields(*data, *map);
    map->GameMapObjectResource = MapPrefab::MakeMeshPrefab(data);
    map->MakeLinePointList(eMapBuild_Type::Release);
    MapFile::CopyStoredFields(*map, *data);
    // The stored map has not been set up for play yet.
    data->bMapLoadEnd = false;
    data->TotalDistance = data->TotalInitDistance;
    if (GameObject* meshObject = map->GameMapObject.Get()) GameObject::DestroyImmediate(meshObject);
    GameObject::DestroyImmediate(holder);
    if (previous) GameMap::instance_ = previous;
}

}  // namespace

StageCompileResult CompileStage(const StageSource& source) {
    StageCompileResult first;
    for (int variant = 0; variant < kEmissionVariants; ++variant) {
        StageCompileResult result;
        result.problems = CheckStageLayout(source, kStageLineWidth);
        // A fault of the drawing itself is not cured by another emission.
        if (!result.problems.empty()) return result;
        result.mesh = BuildStageMesh(source.lines, kStageLineWidth, variant);
        auto data = std::make_shared<MapFileData>();
        FillSourceFields(source, result.mesh, *data);
        Construct(data);
        result.map = *data;
        result.problems = CheckStageGraph(source, result.mesh, result.map);
        if (result.ok()) return result;
        if (variant == 0) first = std::move(result);
    }
    return first;
}

}  // namespace lc
