#pragma once
// Small hand-made line graphs on a GameMap, with the meshes the touch queries
// cast against: a strip of two triangles per segment on the map-mesh layer and
// a wider strip on "MapCollision", as the stage compiler lays them out.

#include <initializer_list>
#include <memory>
#include <vector>

#include "linemap/GameMap.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc::test_support {

inline GameMap* MakeEmptyMap() {
    return GameObject::Create("GameMap")->AddComponent<GameMap>();
}

// Appends a line through the points (next and previous links along it) and
// returns the index of its first point. A closed line links its last point
// back to the first.
inline int AddLine(GameMap& map, std::initializer_list<Vector3> points, bool bClosed = false) {
    auto& list = map.LinePointList;
    const int first = static_cast<int>(list.size());
    const int count = static_cast<int>(points.size());
    int i = 0;
    for (Vector3 p : points) {
        const int idx = first + i;
        LinePoint lp(p, idx);
        const bool bLast = i == count - 1;
        lp.NextLinkPointIdx = {bLast ? (bClosed ? first : -1) : idx + 1};
        lp.PreLinkPointIdx = {i == 0 ? (bClosed ? first + count - 1 : -1) : idx - 1};
        list.push_back(lp);
        ++i;
    }
    map.InitLinePointListCnt = static_cast<int>(list.size());
    return first;
}

// Two points at one joint position reach each other as branches.
inline void AddBranch(GameMap& map, int a, int b) {
    map.LinePointList[static_cast<size_t>(a)].NextLinkPointIdx.push_back(b);
    map.LinePointList[static_cast<size_t>(b)].NextLinkPointIdx.push_back(a);
}

// Two triangles per segment of the graph, `width` wide.
inline MeshPtr StripMeshAlongSegments(const GameMap& map, float width) {
    auto mesh = std::make_shared<Mesh>();
    const auto& list = map.LinePointList;
    for (const LinePoint& p : list) {
        if (p.NextLinkPointIdx.empty() || p.NextLinkPointIdx[0] < 0) continue;
        const Vector3 a = p.CurrentPoint;
        const Vector3 b = list[static_cast<size_t>(p.NextLinkPointIdx[0])].CurrentPoint;
        const Vector3 d = (b - a).normalized();
        const Vector3 side = Vector3{-d.y, d.x, 0} * (width * 0.5f);
        // Each strip overlaps its ends a little so that casts at the points hit it.
        const Vector3 a0 = a - d * (width * 0.5f), b0 = b + d * (width * 0.5f);
        const int v = mesh->vertexCount();
        mesh->vertices.insert(mesh->vertices.end(), {a0 + side, a0 - side, b0 + side, b0 - side});
        mesh->triangles.insert(mesh->triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    return mesh;
}

inline GameObject* AddStripCollider(const GameMap& map, float width, int layer, const char* name) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->AddComponent<MeshCollider>()->SetSharedMesh(StripMeshAlongSegments(map, width));
    return go;
}

// The map mesh (0.15 wide, as the default line width) and its touch area.
inline void AddMapMeshes(const GameMap& map) {
    AddStripCollider(map, 0.15f, Layers::MapMesh, "MapMesh");
    AddStripCollider(map, 0.6f, Layers::MapCollision, "MapCollision");
}

// An object on `layer` with a small sphere collider standing just in front of the map.
inline GameObject* AddBlocker(Vector3 at, int layer, float radius = 0.1f) {
    GameObject* go = GameObject::Create("Blocker");
    go->SetLayer(layer);
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>()->radius = radius;
    return go;
}

inline Camera* AddMainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform()->SetPosition({0, 0, -10});
    return go->AddComponent<Camera>();
}

// Screen position (pixels) of a world position under the main camera.
inline Vector3 ScreenAt(Vector3 world) {
    Vector3 s = Camera::main()->WorldToScreenPoint(world);
    s.z = 0;
    return s;
}

}  // namespace lc::test_support
