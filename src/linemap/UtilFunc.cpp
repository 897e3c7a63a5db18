#include "linemap/UtilFunc.h"

#include <algorithm>
#include <cstdlib>

#include "platform/camera.h"

namespace lc {

namespace {

constexpr int kMapMeshMask = Layers::MaskOf(Layers::MapMesh);
// Casts along z reach this far on each side of a probed point.
constexpr float kProbeDepth = 5.0f;

Vector3 HalfWay(Vector3 a, Vector3 b) { return a + (b - a) * 0.5f; }

bool ProbeAlongZ(Vector3 p, RaycastHit& hit, int mask) {
    return Physics::Linecast({p.x, p.y, p.z - kProbeDepth}, {p.x, p.y, p.z + kProbeDepth}, hit, mask);
}

bool TouchCast(float x, float y, RaycastHit& hit, int mask) {
    return Physics::Linecast({x, y, -10.0f}, {x, y, 1000.0f}, hit, mask);
}

// Side lengths are compared strictly, so ties pick nothing.
bool PickSide(float d12, float d13, float d23, eTriangleLineType type, int& side) {
    auto beats = [type](float a, float b) { return type == eTriangleLineType::LARGEST ? a > b : a < b; };
    auto between = [](float a, float b, float c) { return (a > b && a < c) || (a < b && a > c); };
    if (type == eTriangleLineType::MIDDLE) {
        if (between(d12, d13, d23)) side = 12;
        else if (between(d13, d12, d23)) side = 13;
        else if (between(d23, d12, d13)) side = 23;
        else return false;
        return true;
    }
    if (beats(d12, d13) && beats(d12, d23)) side = 12;
    else if (beats(d13, d12) && beats(d13, d23)) side = 13;
    else if (beats(d23, d13) && beats(d23, d12)) side = 23;
    else return false;
    return true;
}

}  // namespace

Vector3 UtilFunc::SearchCenterPoint(Vector3 Point_1, Vector3 Point_2, Vector3 Point_3,
                                    eTriangleLineType SearchType) {
    const float d12 = (Point_1 - Point_2).sqrMagnitude();
    const float d13 = (Point_1 - Point_3).sqrMagnitude();
    const float d23 = (Point_2 - Point_3).sqrMagnitude();
    int side = 0;
    if (PickSide(d12, d13, d23, SearchType, side)) {
        if (side == 12) CenterPoint = HalfWay(Point_1, Point_2);
        else if (side == 13) CenterPoint = HalfWay(Point_1, Point_3);
        else CenterPoint = HalfWay(Point_2, Point_3);
    }
    return CenterPoint;
}

bool UtilFunc::GetIntersectPoint(Vector3 AP1, Vector3 AP2, Vector3 BP1, Vector3 BP2, Vector3& CrossPoint) {
    CrossPoint = Vector3{0, 0, 0};
    const float dAx = AP2.x - AP1.x, dAy = AP2.y - AP1.y;
    const float dBx = BP2.x - BP1.x, dBy = BP2.y - BP1.y;
    const float wx = AP1.x - BP1.x, wy = AP1.y - BP1.y;
    const float den = dAx * dBy - dAy * dBx;
    if (den == 0.0f) return false;
    const float numB = dAx * wy - dAy * wx;
    const double u = static_cast<double>(numB) / static_cast<double>(den);
    if (u > 1.0) return false;
    const float numA = dBx * wy - dBy * wx;
    const double t = static_cast<double>(numA) / static_cast<double>(den);
    if (t < 0.0 || t > 1.0 || u < 0.0) return false;
    // Two segments leaving the same point are one line going on, not a crossing.
    if (numB == 0.0f && numA == 0.0f) return false;
    CrossPoint = Vector3{static_cast<float>(AP1.x + dAx * t), static_cast<float>(AP1.y + dAy * t), 0.0f};
    return true;
}

bool UtilFunc::IsLineToMeshColTest(Vector3 Point1, Vector3 Point2, bool& bColTest, int LoopCnt,
                                   bool bNearby, int /*FirstIdx*/, int /*SecondIdx*/) {
    HitTriangleList.clear();
    bColTest = false;
    const float step = 1.0f / static_cast<float>(LoopCnt);
    const Vector3 delta = Point2 - Point1;
    for (int i = 0; i < LoopCnt; ++i) {
        float f = i == LoopCnt - 1 ? 0.99f : (i == 0 ? 0.01f : static_cast<float>(i) * step);
        if (!ProbeAlongZ(Point1 + delta * f, HitInfo, kMapMeshMask)) return false;
        int tri = HitInfo.triangleIndex;
        if (std::find(HitTriangleList.begin(), HitTriangleList.end(), tri) == HitTriangleList.end())
            HitTriangleList.push_back(tri);
    }
    bColTest = true;
    const int n = static_cast<int>(HitTriangleList.size());
    if (n == 0) return false;
    if (bNearby && n < LoopCnt / 2 && std::abs(HitTriangleList.front() - HitTriangleList.back()) < 2)
        return true;
    if (n == 2) return true;
    if (n == 3 || n == 4) {
        auto [lo, hi] = std::minmax_element(HitTriangleList.begin(), HitTriangleList.end());
        return *hi - *lo > 10;
    }
    return false;
}

bool UtilFunc::IsIntersectTriangle(Vector3 CalPoint, float Opset, int MaskedLayer) {
    const int mask = Layers::MaskOf(MaskedLayer);
    const Vector3 probes[4] = {{CalPoint.x, CalPoint.y + Opset, CalPoint.z},
                               {CalPoint.x, CalPoint.y - Opset, CalPoint.z},
                               {CalPoint.x + Opset, CalPoint.y, CalPoint.z},
                               {CalPoint.x - Opset, CalPoint.y, CalPoint.z}};
    RaycastHit hit;
    for (const Vector3& p : probes)
        if (!ProbeAlongZ(p, hit, mask)) return false;
    return true;
}

bool UtilFunc::IsMeshCollisionFromMousePos(Vector3 MousePos, RaycastHit& _HitInfo, int MaskedLayer) {
    Camera* cam = Camera::main();
    if (!cam) return false;
    const Vector3 w = cam->ScreenToWorldPoint({MousePos.x, MousePos.y, 0.0f});
    return TouchCast(w.x, w.y, _HitInfo, MaskedLayer);
}

bool UtilFunc::IsMeshCollision(Vector3 CollisionPos, RaycastHit& _HitInfo, int MaskedLayer) {
    return TouchCast(CollisionPos.x, CollisionPos.y, _HitInfo, MaskedLayer);
}

std::vector<std::string> UtilFunc::SplitString(std::string_view strSrc, char Delimiter) {
    std::vector<std::string> fields;
    std::string field;
    bool inQuotes = false;
    for (char c : strSrc) {
        if (c == '"') {
            inQuotes = !inQuotes;
        } else if (c == ' ' || (c == Delimiter && !inQuotes)) {
            fields.push_back(std::move(field));
            field.clear();
            inQuotes = false;
        } else {
            field += c;
        }
    }
    return fields;
}

}  // namespace lc
