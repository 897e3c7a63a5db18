#include "content/ActingPrefabs.h"

#include <string>

#include "gameplay/Acting_Cut.h"
#include "gameplay/Acting_Join.h"
#include "gameplay/Acting_PutIn.h"
#include "gameplay/Acting_PutOut.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/resources_prefab.h"

namespace lc {

namespace {
// The stroke tools draw their guide line (start to finger) on this child.
void AddBlankLine(GameObject& tool) {
    GameObject* child = GameObject::Create("BlankLine", tool.transform());
    child->AddComponent<LineRenderer>()->SetPositionCount(2);
}

template <typename T>
void RegisterTool(const std::string& name, bool bStroke) {
    Resources::RegisterPrefab("Acting/" + name, [name, bStroke] {
        GameObject* go = GameObject::Create(name);
        if (bStroke) AddBlankLine(*go);
        go->AddComponent<T>();
        return go;
    });
}
}  // namespace

void RegisterActingPrefabs() {
    RegisterTool<Acting_PutIn>("Acting_PutIn", false);
    RegisterTool<Acting_PutOut>("Acting_PutOut", false);
    RegisterTool<Acting_Cut>("Acting_Cut", true);
    RegisterTool<Acting_Join>("Acting_Join", true);
}

}  // namespace lc
