#include <string>

#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "linemap/GameMap.h"
#include "linemap/GameMapDebugNames.h"
#include "linemap/TestLinePointSphere.h"
#include "platform/render.h"
#include "platform/transform.h"

namespace lc {

namespace {

int RawIndexOf(const std::vector<Vector3>& raw, Vector3 pos) {
    for (size_t r = 0; r < raw.size(); ++r)
        if ((raw[r] - pos).sqrMagnitude() < 0.0000000001f) return static_cast<int>(r);
    return -1;
}

TestLinePointSphere* NewMarker() {
    return ResourceManager::Instance()->GetPrefab<TestLinePointSphere>(GameInfo::TEST_SPHERE_NAME);
}

void Paint(TestLinePointSphere& marker, Color color) {
    if (auto* sprite = marker.GetComponentInChildren<SpriteRenderer>(true)) sprite->color = color;
}

}  // namespace

std::string LinePointMarkerName(int PointIdx, int RawIdx, const std::vector<int>& NextLinkPointIdx) {
    std::string name = std::to_string(PointIdx) + ":" + std::to_string(RawIdx) + ":Link:";
    if (NextLinkPointIdx.empty()) return name + "-1";
    for (size_t k = 0; k < NextLinkPointIdx.size(); ++k) {
        if (k > 0) name += ",";
        name += std::to_string(NextLinkPointIdx[k]);
    }
    return name;
}

void GameMap::DrawLinePointToShere() {
    if (RawPosList.empty()) return;
    for (int i = 0; i < GetLinePointCnt(); ++i) {
        const LinePoint& point = LinePointList[static_cast<size_t>(i)];
        TestLinePointSphere* marker = NewMarker();
        if (!marker) return;
        marker->transform()->SetPosition(point.CurrentPoint);
        marker->Current = i;
        marker->RawIdx = RawIndexOf(RawPosList, point.CurrentPoint);
        marker->NextLinkPointList = point.NextLinkPointIdx;
        marker->PreLinkPointList = point.PreLinkPointIdx;
        marker->LinkedVertexIdxList = point.LinkedVertexIdxList;
        const bool joint = IsJointPoint(i);
        Paint(*marker, joint ? Color::red() : Color::black());
        const float scale = joint ? 0.08f : 0.01f;
        marker->transform()->SetLocalScale({scale, scale, scale});
        marker->gameObject()->SetName(LinePointMarkerName(i, marker->RawIdx, point.NextLinkPointIdx));
    }
}

void GameMap::DrawDebugPoint(Vector3 Position, float Scale) {
    TestLinePointSphere* marker = NewMarker();
    if (!marker) return;
    marker->transform()->SetLocalScale({Scale, Scale, Scale});
    marker->transform()->SetPosition(Position);
}

}  // namespace lc
