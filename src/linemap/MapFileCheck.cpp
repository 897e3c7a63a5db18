#include "linemap/MapFileCheck.h"

#include <algorithm>
#include <cmath>

namespace lc {

namespace {

bool Fault(std::string& fault, std::string text) {
    fault = std::move(text);
    return false;
}

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string At(std::string_view what, size_t i) { return std::string(what) + " " + std::to_string(i); }

bool CheckMesh(const Mesh& m, std::string_view what, std::string& fault) {
    for (size_t i = 0; i < m.vertices.size(); ++i)
        if (!Finite(m.vertices[i])) return Fault(fault, At(std::string(what) + " vertex", i) + " is not finite");
    if (m.triangles.size() % 3 != 0)
        return Fault(fault, std::string(what) + " has " + std::to_string(m.triangles.size()) +
                       " triangle indices, not a multiple of 3");
    for (size_t i = 0; i < m.triangles.size(); ++i)
        if (m.triangles[i] < 0 || m.triangles[i] >= m.vertexCount())
            return Fault(fault, At(std::string(what) + " triangle", i / 3) + " uses vertex " + std::to_string(m.triangles[i]) +
                           " of " + std::to_string(m.vertexCount()));
    if (!m.colors.empty() && m.colors.size() != m.vertices.size())
        return Fault(fault, std::string(what) + " has " + std::to_string(m.colors.size()) + " colours for " +
                       std::to_string(m.vertices.size()) + " vertices");
    return true;
}

bool CheckLinks(const std::vector<int>& links, int count, size_t point, std::string_view what, std::string& fault) {
    for (int k : links)
        if (k < -1 || k >= count)
            return Fault(fault, At("line point", point) + " has " + std::string(what) + " " + std::to_string(k) +
                           " outside the " + std::to_string(count) + " points");
    return true;
}

bool CheckPoints(const MapFileData& d, std::string& fault) {
    const int count = static_cast<int>(d.LinePointList.size());
    for (size_t i = 0; i < d.LinePointList.size(); ++i) {
        const LinePoint& p = d.LinePointList[i];
        if (p.PointIdx != static_cast<int>(i))
            return Fault(fault, At("line point", i) + " says it is point " + std::to_string(p.PointIdx));
        if (!Finite(p.CurrentPoint)) return Fault(fault, At("line point", i) + " has no finite position");
        if (!CheckLinks(p.NextLinkPointIdx, count, i, "a next link", fault) ||
            !CheckLinks(p.PreLinkPointIdx, count, i, "a previous link", fault))
            return false;
        for (int v : p.LinkedVertexIdxList)
            if (v < 0 || v >= d.mesh.vertexCount())
                return Fault(fault, At("line point", i) + " colours vertex " + std::to_string(v) + " of " +
                               std::to_string(d.mesh.vertexCount()));
    }
    if (d.InitLinePointListCnt < 0 || d.InitLinePointListCnt > count)
        return Fault(fault, "the constructed point count " + std::to_string(d.InitLinePointListCnt) + " is outside 0.." +
                       std::to_string(count));
    return true;
}

// Positions in an order that agrees with ==, for finite ones (CheckPoints has
// made sure every point's is).
bool Before(const Vector3& a, const Vector3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

bool CheckLists(const MapFileData& d, std::string& fault) {
    // Looked up, not scanned: big maps have thousands of joints.
    std::vector<Vector3> positions;
    positions.reserve(d.LinePointList.size());
    for (const LinePoint& p : d.LinePointList) positions.push_back(p.CurrentPoint);
    std::sort(positions.begin(), positions.end(), Before);
    for (size_t i = 0; i < d.JointPoint.size(); ++i) {
        const Vector3 j = d.JointPoint[i];
        auto at = std::lower_bound(positions.begin(), positions.end(), j, Before);
        const bool onPoint = Finite(j) && at != positions.end() && *at == j;
        if (!onPoint) return Fault(fault, At("joint", i) + " is not the position of a line point");
    }
    auto allFinite = [](const std::vector<Vector3>& v) { return std::all_of(v.begin(), v.end(), Finite); };
    if (!allFinite(d.RawPosList) || !allFinite(d.PosList)) return Fault(fault, "a construction position is not finite");
    for (const auto* list : {&d.ActorInfoList, &d.actors})
        for (const SimpleLineActor& a : *list)
            if (!Finite(a.CreatePos)) return Fault(fault, "an actor has no finite position");
    for (int s : d.StarPercentList)
        if (s < 0 || s > 100) return Fault(fault, "star threshold " + std::to_string(s) + " is outside 0..100");
    if (!std::isfinite(d.TotalDistance) || !std::isfinite(d.TotalInitDistance) || d.TotalInitDistance < 0)
        return Fault(fault, "the line length is not a finite length");
    return true;
}

}  // namespace

bool CheckMapData(const MapFileData& d, std::string& fault) {
    if (d.name.empty()) return Fault(fault, "the map has no name");
    if (d.eActingList.empty()) return Fault(fault, "the map has no tools (a stage needs at least one)");
    if (!CheckMesh(d.mesh, "mesh", fault) || !CheckMesh(d.touchMesh, "touch mesh", fault)) return false;
    if (d.VertexListCnt != d.mesh.vertexCount())
        return Fault(fault, "the stored vertex count " + std::to_string(d.VertexListCnt) + " differs from the mesh's " +
                       std::to_string(d.mesh.vertexCount()));
    return CheckPoints(d, fault) && CheckLists(d, fault);
}

}  // namespace lc
