#include "linemap/GameMap.h"
#include "linemap/MapFile.h"

namespace lc::MapFile {

void CopyStoredFields(const GameMap& map, MapFileData& out) {
    out.bMapLoadEnd = map.bMapLoadEnd;
    out.VertexListCnt = map.VertexListCnt;
    out.LinePointList = map.LinePointList;
    // Who claimed a point belongs to one play, not to the map.
    for (LinePoint& p : out.LinePointList) p.Point.Reset();
    out.InitLinePointListCnt = map.InitLinePointListCnt;
    out.JointPoint = map.JointPoint;
    out.RawPosList = map.RawPosList;
    out.PosList = map.PosList;
    out.eActingList = map.eActingList;
    out.ActorInfoList = map.ActorInfoList;
    out.StarPercentList = map.StarPercentList;
    out.TotalDistance = map.TotalDistance;
    out.TotalInitDistance = map.TotalInitDistance;
    out.eActorList = map.eActorList;
}

void ApplyStoredFields(const MapFileData& data, GameMap& map) {
    map.bMapLoadEnd = data.bMapLoadEnd;
    map.VertexListCnt = data.VertexListCnt;
    map.LinePointList = data.LinePointList;
    map.InitLinePointListCnt = data.InitLinePointListCnt;
    map.JointPoint = data.JointPoint;
    map.RawPosList = data.RawPosList;
    map.PosList = data.PosList;
    map.eActingList = data.eActingList;
    map.ActorInfoList = data.ActorInfoList;
    map.StarPercentList = data.StarPercentList;
    map.TotalDistance = data.TotalDistance;
    map.TotalInitDistance = data.TotalInitDistance;
    map.eActorList = data.eActorList;
}

}  // namespace lc::MapFile
