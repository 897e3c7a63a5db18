#pragma once
// The steps of GameMap::MakeLinePointList after the mesh has been read: centre
// points, back-turn removal, joints, links (BuildLineGraph) and the mesh
// vertices of each point (LinkMeshVertices).

#include "linemap/GameMap.h"

namespace lc::construction {

// Fills PosList, RawPosList (Debug), JointPoint and LinePointList with its links
// from VertexList and IndexList.
void BuildLineGraph(GameMap& map, eMapBuild_Type buildType, bool fast);

// LinkedVertexIdxList of every line point from casts into the map mesh.
void LinkMeshVertices(GameMap& map, bool fast);

}  // namespace lc::construction
