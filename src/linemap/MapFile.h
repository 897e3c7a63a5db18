#pragma once
// Compiled stage maps on disk: every stored field of a GameMap, its mesh, the
// touch collider, the dot sources and the tool and star lists.
//
// Layout (little-endian): magic "LCMAP\r\n\x1a", u32 version, u64 payload
// size, u32 CRC-32 of the payload, payload. Decoding checks every count
// against the bytes left and every index against what it names, so a
// truncated, damaged or foreign file is refused with a message and never
// read past its end.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "common/SimpleLineActor.h"
#include "linemap/LinePoint.h"
#include "platform/render.h"

namespace lc {

class GameMap;

struct MapFileData {
    std::string name;  // the map's resource name
    // The stored fields of GameMap.
    bool bMapLoadEnd = false;
    int VertexListCnt = 0;
    std::vector<LinePoint> LinePointList;
    int InitLinePointListCnt = 0;
    std::vector<Vector3> JointPoint;
    std::vector<Vector3> RawPosList;
    std::vector<Vector3> PosList;
    std::vector<eActing> eActingList;
    std::vector<SimpleLineActor> ActorInfoList;
    std::vector<int> StarPercentList;
    float TotalDistance = 0.0f;
    float TotalInitDistance = 0.0f;
    std::vector<eActor> eActorList;
    // The map mesh (collider layer "MapMesh") and the touch area ("MapCollision").
    Mesh mesh;
    Mesh touchMesh;
    // The dot sources placed on the map.
    std::vector<SimpleLineActor> actors;
};

namespace MapFile {

inline constexpr uint32_t kVersion = 1;

std::string Encode(const MapFileData& data);
// `fileName` names the file in messages: "<file>: <fault>".
bool Decode(std::string_view bytes, std::string_view fileName, MapFileData& out, std::string& error);

// Written to a temporary file first and renamed over the target, so a failed
// write never leaves half a map behind.
bool Write(const std::filesystem::path& path, const MapFileData& data, std::string& error);
bool Read(const std::filesystem::path& path, MapFileData& out, std::string& error);

// The stored fields of a constructed map.
void CopyStoredFields(const GameMap& map, MapFileData& out);
// Puts the stored fields back into a map.
void ApplyStoredFields(const MapFileData& data, GameMap& map);

uint32_t Crc32(std::string_view bytes);

}  // namespace MapFile

}  // namespace lc
