#include <algorithm>

#include "linemap/GameMap.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/layers.h"

namespace lc {

void GameMap::MeshInstantiate_GetMeshInfo() {
    if (GameMapObject) return;
    if (!GameMapObjectResource) {
        Debug::LogError("GameMap " + gameObject()->name() + " has no map mesh template");
        return;
    }
    GameObject* mesh = GameObject::Instantiate(*GameMapObjectResource);
    if (!mesh) return;
    if (!mesh->activeSelf()) mesh->SetActive(true);
    GameMapObject = mesh;
    MeshFilter* filter = mesh->GetComponent<MeshFilter>();
    if (!filter) filter = mesh->GetComponentInChildren<MeshFilter>(true);
    MeshList = filter;
}

void GameMap::MapInstantiate() {
    if (!GameMapObjectResource) return;
    if (GameObject* copy = GameObject::Instantiate(*GameMapObjectResource)) copy->SetLayer(Layers::Default);
}

void GameMap::ClearMeshColor(Color MeshColor) {
    MeshFilter* filter = MeshList.Get();
    if (!filter || !filter->sharedMesh) return;
    Mesh& mesh = *filter->sharedMesh;
    ColorList = mesh.colors;
    if (!ColorList.empty())
        std::fill(ColorList.begin(), ColorList.end(), MeshColor);
    else
        ColorList.assign(static_cast<size_t>(mesh.vertexCount()), MeshColor);
    mesh.SetColors(ColorList);
    changedVertices_.clear();
    pushedMeshVersion_ = mesh.version;
    meshColoursPushed_ = true;
}

void GameMap::MeshColorApply() {
    MeshFilter* filter = MeshList.Get();
    if (!filter || !filter->sharedMesh) return;
    Mesh& mesh = *filter->sharedMesh;
    // A renderer expects no colours or one per vertex.
    if (static_cast<int>(ColorList.size()) != mesh.vertexCount()) return;
    const bool inStep = meshColoursPushed_ && mesh.version == pushedMeshVersion_ &&
                        mesh.colors.size() == ColorList.size() && changedVertices_.size() < ColorList.size();
    if (inStep) {
        // The mesh still holds the last push: copying the changes is the same write.
        for (int v : changedVertices_) mesh.colors[static_cast<size_t>(v)] = ColorList[static_cast<size_t>(v)];
        ++mesh.version;
    } else {
        mesh.SetColors(ColorList);
    }
    changedVertices_.clear();
    pushedMeshVersion_ = mesh.version;
    meshColoursPushed_ = true;
}

}  // namespace lc
