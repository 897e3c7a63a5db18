#include <algorithm>

#include "frame/ResourceManager.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/RightToLeftRow.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"

namespace lc {

namespace {
constexpr float kMarkInUseScale = 1.2f;
constexpr float kMarkWaitingScale = 0.9f;

void SetMarkState(GameObject& mark, bool bInUse) {
    const float s = bInUse ? kMarkInUseScale : kMarkWaitingScale;
    mark.transform()->SetLocalScale({s, s, s});
    if (Button* button = mark.GetComponentInChildren<Button>(true)) button->interactable = bInUse;
}

bool TutorialShown() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialView();
}
}  // namespace

std::string_view GameUIManager::ActingMarkName(eActing Acting) {
    switch (Acting) {
        case eActing::Put_In: return "UI/InGame/Mark_Tools_PutIn";
        case eActing::Put_Out: return "UI/InGame/Mark_Tools_PutOut";
        case eActing::Cut: return "UI/InGame/Mark_Tools_Cut";
        case eActing::Join: return "UI/InGame/Mark_Tools_Join";
    }
    return {};
}

void GameUIManager::AddActingUI(eActing Acting, int OrderIdx) {
    const std::string_view path = ActingMarkName(Acting);
    if (path.empty()) return;
    GameObject* mark = ResourceManager::Instance()->GetGameObject(path, ActingParent.Get());
    if (!mark) return;  // the resource manager has logged the missing path
    mark->transform()->SetLocalPosition({0, 0, 0});
    SetMarkState(*mark, OrderIdx == 0);
    ActingMarkList.emplace_back(mark);
    PlaceActingMarks();
}

void GameUIManager::PlaceActingMarks() {
    // The bar reads in the player's direction: the tool in use comes first, on
    // the right in a right-to-left language, as the top row does.
    const bool rightToLeft = RightToLeftRow::IsRightToLeft(GameTextManager::Instance()._language);
    for (const Ref<GameObject>& mark : ActingMarkList)
        if (GameObject* go = mark.Get()) {
            if (rightToLeft) go->transform()->SetAsFirstSibling();
            else go->transform()->SetAsLastSibling();
        }
}

void GameUIManager::RemoveFirstActingUI() {
    DropDestroyedMarks();
    if (!ActingMarkList.empty()) {
        GameObject::Destroy(ActingMarkList.front().Get());
        ActingMarkList.erase(ActingMarkList.begin());
        if (!ActingMarkList.empty()) SetMarkState(*ActingMarkList.front().Get(), true);
    }
    // A tool is down, so there is a placement to undo; the tutorial keeps its own pace.
    if (!TutorialShown()) ActiveRetryButton(true);
}

void GameUIManager::ClearActingUI() {
    for (const Ref<GameObject>& mark : ActingMarkList)
        if (GameObject* go = mark.Get()) GameObject::Destroy(go);
    ActingMarkList.clear();
}

void GameUIManager::DropDestroyedMarks() {
    std::erase_if(ActingMarkList, [](const Ref<GameObject>& m) { return !m.Get(); });
}

}  // namespace lc
