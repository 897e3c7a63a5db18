#include "linemap/authoring/MapDump.h"

#include <nlohmann/json.hpp>

#include "linemap/authoring/StageNames.h"

namespace lc {

namespace {

nlohmann::json Xyz(Vector3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json Point(const LinePoint& p) {
    return {{"idx", p.PointIdx},
            {"pos", Xyz(p.CurrentPoint)},
            {"next", p.NextLinkPointIdx},
            {"pre", p.PreLinkPointIdx},
            {"newLine", p.bNewLinePoint},
            {"vertices", p.LinkedVertexIdxList}};
}

}  // namespace

std::string DumpMapJson(const MapFileData& map) {
    nlohmann::json points = nlohmann::json::array(), joints = nlohmann::json::array();
    for (const LinePoint& p : map.LinePointList) points.push_back(Point(p));
    for (Vector3 j : map.JointPoint) joints.push_back(Xyz(j));
    nlohmann::json tools = nlohmann::json::array(), actors = nlohmann::json::array();
    for (eActing a : map.eActingList) tools.push_back(std::string(ActingKindName(a)));
    for (const SimpleLineActor& a : map.actors)
        actors.push_back({{"type", a.eActorType == eActorType::Me ? "Me" : "Other"},
                          {"color", std::string(ActorName(a.CreateColor))},
                          {"at", Xyz(a.CreatePos)}});
    nlohmann::json doc = {{"points", points},
                          {"joints", joints},
                          {"initCount", map.InitLinePointListCnt},
                          {"totalInitDistance", map.TotalInitDistance},
                          {"vertexCount", map.VertexListCnt},
                          {"triangleCount", map.mesh.triangles.size() / 3},
                          {"tools", tools},
                          {"stars", map.StarPercentList},
                          {"actors", actors}};
    return doc.dump(1) + "\n";
}

}  // namespace lc
