#pragma once
// Map resources: a compiled map file turned into an object template. The
// template builds the map object (named after the map) with its GameMap holding
// the stored fields and one LineActor child per dot source; the GameMap's
// GameMapObjectResource builds the mesh object (mesh, renderer and collider on
// "MapMesh", with a "MapCollision" child for touches).

#include <filesystem>
#include <memory>
#include <string_view>

#include "linemap/MapFile.h"
#include "platform/resources_prefab.h"

namespace lc::MapPrefab {

inline constexpr std::string_view kMeshObjectName = "MapMesh";
inline constexpr std::string_view kTouchObjectName = "MapCollision";

PrefabPtr MakeMeshPrefab(std::shared_ptr<const MapFileData> data);
PrefabPtr MakeMapPrefab(std::shared_ptr<const MapFileData> data);

// The file a map resource is loaded from: maps/<name>.map in the data folder,
// else in a stored content package's folder (DataDir()/maps/<name>.map when
// neither holds one).
std::filesystem::path MapFileOf(std::string_view name);

// MapFileOf(name) as a template; null when `name` cannot name a map or no such
// file exists. A file that is refused is logged with its fault.
PrefabPtr LoadMapPrefab(std::string_view name);
// The map file `file` as the template of map `name`, with the same checks.
PrefabPtr LoadMapPrefabFile(const std::filesystem::path& file, std::string_view name);

// Adds LoadMapPrefab to the resource loaders (once per registry reset).
void RegisterMapPrefabLoader();

}  // namespace lc::MapPrefab
