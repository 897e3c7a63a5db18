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

}  // namespace lc::test_support
