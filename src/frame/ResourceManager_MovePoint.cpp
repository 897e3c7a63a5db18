#include "frame/ResourceManager.h"
#include "gameplay/MovePoint.h"

namespace lc {

MovePoint* ResourceManager::GetMovePoint(std::string_view strPrefab, Transform* parent) {
    // One template serves every dot; the path counts only for the first load.
    if (!MovePoint) MovePoint = Resources::LoadPrefab(strPrefab);
    GameObject* go = Instantiate(MovePoint, strPrefab, parent);
    if (!go) return nullptr;
    if (class MovePoint* point = go->GetComponent<class MovePoint>()) return point;
    return go->GetComponentInChildren<class MovePoint>(true);
}

}  // namespace lc
