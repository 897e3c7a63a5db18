#include "linemap/LineGraphBuild.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "linemap/ConstructionIndex.h"
#include "linemap/JointSearch.h"
#include "linemap/LinkTests.h"
#include "linemap/MapProbe.h"
#include "linemap/PointLinks.h"
#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/physics/physics.h"
#include "platform/transform.h"

namespace lc::construction {

namespace {

constexpr float kCentreProbeOffset = 0.003f;
constexpr float kDuplicateSqr = 0.00000009f;
constexpr float kBackTurnReachSqr = 0.09f;
constexpr float kVertexProbeShift = 0.001f;
constexpr float kProbeDepth = 5.0f;
// Wider than any hit tolerance of the mesh casts.
constexpr float kCoverageMargin = 0.002f;
constexpr float kCoverageCell = 0.02f;

// Toward zero at 4 decimals, as the stored graphs have always been cut.
float CutTo4Decimals(float v) {
    float scaled = v * 10000.0f;
    return static_cast<float>(std::trunc(static_cast<double>(scaled))) / 10000.0f;
}

Vector3 ChooseCentre(Vector3 a, Vector3 b, Vector3 c, const Matrix4x4& toWorld, bool identity, MapProbe& probe) {
    auto world = [&](Vector3 v) { return identity ? v : toWorld.MultiplyVector(v); };
    Vector3 w = world(UtilFunc::SearchCenterPoint(a, b, c, eTriangleLineType::LARGEST));
    if (probe.AroundOnMesh(w, kCentreProbeOffset)) return w;
    w = world(UtilFunc::SearchCenterPoint(a, b, c, eTriangleLineType::SMALLEST));
    if (probe.AroundOnMesh(w, kCentreProbeOffset)) return w;
    return world(UtilFunc::SearchCenterPoint(a, b, c, eTriangleLineType::MIDDLE));
}

// Step 2: one centre point per triangle, thinned.
void CollectCentrePoints(GameMap& map, bool fast) {
    GameObject* meshObject = map.GameMapObject.Get();
    const Matrix4x4 toWorld = meshObject ? meshObject->transform()->localToWorldMatrix() : Matrix4x4{};
    const bool identity = !meshObject || (meshObject->transform()->parent() == nullptr &&
                                          meshObject->transform()->localRotation() == Quaternion::identity() &&
                                          meshObject->transform()->localScale() == Vector3::one());
    const auto& idx = map.IndexList;
    const int vertexCount = static_cast<int>(map.VertexList.size());
    PointBuckets near(BoxAround(map.VertexList), 0.01f);
    MapProbe probe(fast);
    std::vector<Vector3>& pos = map.PosList;
    int skipped = 0;
    for (size_t t = 0; t + 2 < idx.size(); t += 3) {
        if (std::min({idx[t], idx[t + 1], idx[t + 2]}) < 0 || std::max({idx[t], idx[t + 1], idx[t + 2]}) >= vertexCount) {
            ++skipped;
            continue;
        }
        Vector3 w = ChooseCentre(map.VertexList[idx[t]], map.VertexList[idx[t + 1]], map.VertexList[idx[t + 2]],
                                 toWorld, identity, probe);
        w = {CutTo4Decimals(w.x), CutTo4Decimals(w.y), CutTo4Decimals(w.z)};
        bool duplicate = false;
        if (fast) {
            near.ForEachNear(w, [&](int k) { duplicate = duplicate || (pos[k] - w).sqrMagnitude() < kDuplicateSqr; });
        } else {
            for (const Vector3& p : pos) duplicate = duplicate || (p - w).sqrMagnitude() < kDuplicateSqr;
        }
        if (duplicate) continue;
        if (pos.size() >= 2 && (w - pos.back()).sqrMagnitude() < GameMap::MINIMUMLINEDIST_SQR) continue;
        if (fast) near.Add(static_cast<int>(pos.size()), w);
        pos.push_back(w);
    }
    if (skipped > 0)
        Debug::LogError("MakeLinePointList: " + std::to_string(skipped) +
                        " triangles name vertices the mesh does not have; they were left out");
}

// Step 3: sharp back-turns of a line are noise of the mesh.
void RemoveBackTurns(std::vector<Vector3>& p) {
    for (int l = static_cast<int>(p.size()) - 2; l >= 1; --l) {
        Vector3 toNext = p[l + 1] - p[l], toPrev = p[l - 1] - p[l];
        if (toNext.sqrMagnitude() < kBackTurnReachSqr && toPrev.sqrMagnitude() < kBackTurnReachSqr &&
            Vector3::Angle(toNext, toPrev) < GameMap::TwistPointAngle)
            p.erase(p.begin() + l);
    }
}

// Everything on the map-mesh layer that a cast could hit.
struct Footprint {
    std::unique_ptr<CoverageGrid> coverage;
    // Widest triangle, when one mesh is all there is on the layer (triangle
    // indices of two colliders could not be told apart).
    float triangleSpan = 0;
};

void AddMeshBoxes(const MeshCollider& c, std::vector<Box2>& boxes) {
    const MeshPtr& mesh = c.sharedMesh();
    if (!mesh) return;
    const Matrix4x4 m = c.transform()->localToWorldMatrix();
    const auto& tris = mesh->triangles;
    const int vertexCount = mesh->vertexCount();
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        if (std::min({tris[t], tris[t + 1], tris[t + 2]}) < 0 ||
            std::max({tris[t], tris[t + 1], tris[t + 2]}) >= vertexCount)
            continue;
        Box2 box = Box2::Around(m.MultiplyPoint(mesh->vertices[tris[t]]));
        box.Add(m.MultiplyPoint(mesh->vertices[tris[t + 1]]));
        box.Add(m.MultiplyPoint(mesh->vertices[tris[t + 2]]));
        boxes.push_back(box.Grown(kCoverageMargin));
    }
}

Footprint MapMeshFootprint() {
    std::vector<Box2> boxes;
    int colliders = 0, meshes = 0;
    for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->layer() != Layers::MapMesh) continue;
        ++colliders;
        if (auto* meshCollider = dynamic_cast<MeshCollider*>(c)) {
            ++meshes;
            AddMeshBoxes(*meshCollider, boxes);
        } else {
            Bounds b = c->WorldBounds();
            boxes.push_back(Box2{b.min.x, b.min.y, b.max.x, b.max.y}.Grown(kCoverageMargin));
        }
    }
    Footprint f;
    f.coverage = std::make_unique<CoverageGrid>(boxes, kCoverageCell);
    if (colliders == 1 && meshes == 1) f.triangleSpan = f.coverage->LargestBox();
    return f;
}

// Steps 8 and 9: joints in at their indices (last first), overshoots out.
void InsertJoints(std::vector<Vector3>& p, const std::vector<Vector3>& joints, const std::vector<int>& at) {
    for (int k = static_cast<int>(joints.size()) - 1; k >= 0; --k)
        p.insert(p.begin() + at[static_cast<size_t>(k)], joints[static_cast<size_t>(k)]);
}

void RemoveOvershoots(std::vector<Vector3>& p, const std::vector<Vector3>& overshoots) {
    if (overshoots.empty()) return;
    auto isOvershoot = [&](const Vector3& v) {
        return std::find(overshoots.begin(), overshoots.end(), v) != overshoots.end();
    };
    p.erase(std::remove_if(p.begin(), p.end(), isOvershoot), p.end());
}

}  // namespace

void BuildLineGraph(GameMap& map, eMapBuild_Type buildType, bool fast) {
    CollectCentrePoints(map, fast);
    RemoveBackTurns(map.PosList);
    if (buildType == eMapBuild_Type::Debug) map.RawPosList = map.PosList;

    Footprint footprint = fast ? MapMeshFootprint() : Footprint{};
    const CoverageGrid* coverage = footprint.coverage.get();
    const float halfWidth = HalfLineWidth();
    if (fast) map.ColoisionLineDistOpset = halfWidth;

    JointSearchResult joints;
    {
        LinkTests links(map, map.PosList, fast, coverage, footprint.triangleSpan, halfWidth);
        joints = FindJoints(map.PosList, links, halfWidth);
    }
    MergeJoints(joints.positions);
    if (!map.PosList.empty())
        for (Vector3& j : joints.positions) j.z = map.PosList[0].z;
    map.JointPoint = joints.positions;
    InsertJoints(map.PosList, joints.positions, joints.insertAt);
    RemoveOvershoots(map.PosList, joints.overshoots);

    map.LinePointList.clear();
    map.LinePointList.reserve(map.PosList.size());
    for (size_t k = 0; k < map.PosList.size(); ++k)
        map.LinePointList.emplace_back(map.PosList[k], static_cast<int>(k));
    LinkTests links(map, map.PosList, fast, coverage, footprint.triangleSpan, halfWidth);
    LinkPoints(map, links);
}

void LinkMeshVertices(GameMap& map, bool fast) {
    GameObject* meshObject = map.GameMapObject.Get();
    MapProbe probe(fast);
    const int triangleCount = static_cast<int>(map.IndexList.size() / 3);
    // A hit counts only on the map's own mesh: another collider's triangle
    // index would name vertices of a different mesh.
    auto cast = [&](Vector3 p, float dx) {
        RaycastHit hit;
        bool found = probe.Linecast({p.x + dx, p.y, p.z - kProbeDepth}, {p.x + dx, p.y, p.z + kProbeDepth}, hit);
        bool own = found && hit.gameObject() == meshObject && hit.triangleIndex >= 0 && hit.triangleIndex < triangleCount;
        return own ? hit.triangleIndex : -1;
    };
    auto append = [&](std::vector<int>& list, int t, bool onlyNew) {
        for (int k = 0; k < 3; ++k) {
            int v = map.IndexList[static_cast<size_t>(3 * t + k)];
            if (!onlyNew || std::find(list.begin(), list.end(), v) == list.end()) list.push_back(v);
        }
    };
    for (LinePoint& point : map.LinePointList) {
        const Vector3 p = point.CurrentPoint;
        int t = cast(p, 0.0f);
        if (t < 0) continue;
        append(point.LinkedVertexIdxList, t, false);
        int right = cast(p, kVertexProbeShift);
        if (right >= 0 && right != t) append(point.LinkedVertexIdxList, right, true);
        int left = cast(p, -kVertexProbeShift);
        if (left >= 0 && left != right) append(point.LinkedVertexIdxList, left, true);
    }
}

}  // namespace lc::construction
