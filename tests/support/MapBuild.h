#pragma once
// Maps built the way the stage compiler builds them, for construction tests and
// benchmarks: strips along polylines, a map object in the current world, and
// MakeLinePointList run on it.

#include <memory>
#include <vector>

#include "linemap/GameMap.h"
#include "linemap/authoring/StageCompiler.h"
#include "linemap/authoring/StageMesh.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/resources_prefab.h"

namespace lc::test_support {

inline StageLine Polyline(std::vector<Vector2> points, bool closed = false) {
    StageLine line;
    line.points = std::move(points);
    line.closed = closed;
    return line;
}

// The mesh object template: mesh, renderer-less filter and a collider on "MapMesh".
inline PrefabPtr MeshPrefab(MeshPtr mesh) {
    return std::make_shared<Prefab>("test/MapMesh", [mesh] {
        GameObject* go = GameObject::Create("MapMesh");
        go->SetLayer(Layers::MapMesh);
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
        return go;
    });
}

// A map in the current world over `mesh`, constructed with the given evaluation.
inline GameMap* BuildMap(MeshPtr mesh, eMapBuild_Type type = eMapBuild_Type::Release,
                         GameMap::eConstructionEval eval = GameMap::eConstructionEval::Fast) {
    GameObject* holder = GameObject::Create("TestMap");
    GameMap* map = holder->AddComponent<GameMap>();
    map->GameMapObjectResource = MeshPrefab(std::move(mesh));
    GameMap::eConstructionEval saved = GameMap::ConstructionEval;
    GameMap::ConstructionEval = eval;
    map->MakeLinePointList(type);
    GameMap::ConstructionEval = saved;
    return map;
}

inline MeshPtr StageMeshOf(const std::vector<StageLine>& lines) {
    return BuildStageMesh(lines, kStageLineWidth).map;
}

// Strips in exactly the given order and direction (no reordering).
inline MeshPtr MeshInOrder(const std::vector<StageLine>& lines) {
    auto mesh = std::make_shared<Mesh>();
    for (const StageLine& l : lines) AppendStrip(*mesh, SubdivideLine(l, false, 0), l.closed, kStageLineWidth);
    return mesh;
}

// A grid of `count` horizontal and `count` vertical open lines, `length` long.
inline std::vector<StageLine> GridLines(int count, float length) {
    std::vector<StageLine> lines;
    const float half = length * 0.5f, spacing = (length - 0.6f) / static_cast<float>(count - 1);
    for (int k = 0; k < count; ++k) {
        float c = -half + 0.3f + spacing * static_cast<float>(k) + 0.013f;
        lines.push_back(Polyline({{-half - 0.1f, c}, {half + 0.1f, c}}));
        lines.push_back(Polyline({{c + 0.007f, -half - 0.1f}, {c + 0.007f, half + 0.1f}}));
    }
    return lines;
}

// A small valid stage: a loop crossed by a chord, one source of each kind.
inline StageSource SampleStage(std::string name = "Sample") {
    StageSource s;
    s.name = std::move(name);
    s.stars = {30, 50, 70};
    s.tools = {"Put_In", "Cut"};
    s.lines = {Polyline({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}}, true), Polyline({{-3, 0.013f}, {3, 0.013f}})};
    s.actors = {{"Me", "", {-2, 0.7f}, 0}, {"Other", "Enemy_Cyan_01", {2, -0.6f}, 0}};
    return s;
}

}  // namespace lc::test_support
