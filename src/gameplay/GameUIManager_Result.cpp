#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "gameplay/GameUIManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui_text.h"
#include "gameplay/GameManager.h"
#include "screens/DefeatPresenter.h"
#include "screens/PopupManager.h"
#include "screens/VictoryPresenter.h"

namespace lc {

namespace {

GameObject* FindByName(GameObject* go, std::string_view name) {
    if (!go) return nullptr;
    if (go->name() == name) return go;
    for (Transform* child : go->transform()->children())
        if (GameObject* found = FindByName(child->gameObject(), name)) return found;
    return nullptr;
}

eButton ResultPopup(eStageType StageType, bool bWin) {
    if (StageType == eStageType::Normal) return bWin ? eButton::Victory : eButton::Defeat;
    return bWin ? eButton::Victory_Challenge : eButton::Defeat_Challenge;
}

}  // namespace

GameObject* GameUIManager::FindDisplayObject(std::string_view name) const {
    const Transform* root = InGameParent.Get();
    return root ? FindByName(root->gameObject(), name) : nullptr;
}

void GameUIManager::InitGameUI() {
    Start();  // the stage may open before this display's first frame
    InitValue();
    InitMainPercent();
    InitStarPos();
    InitBlinkStar();
    InitMyRecord();
    InitChallengeModeStar();
    StartCoroutine(InitPercentText_Cor());
    ActiveHomeButton(true);
    InitAdsButton();
    // Retry undoes tool placements, so it only makes sense once a tool was used.
    ActiveRetryButton(false);
    SetActiveAddedPercent(false);
    ClearModelPos();
    PopupManager::Instance()->ClearAllPopup();
}

void GameUIManager::ResultUIShow(eStageType StageType, bool bWin, int MyPercent, int MyStar, bool bNewRecord) {
    GameObject* popup = PopupManager::Instance()->PopupShow(ResultPopup(StageType, bWin), ePopupType::Fixed, -1, 0.0f);
    if (!popup) return;
    // The challenge form fills itself from the recorded result when not given one.
    if (auto* victory = popup->GetComponentInChildren<VictoryPresenter>(true))
        victory->Init(MyStar, MyPercent, bNewRecord);
    if (auto* defeat = popup->GetComponentInChildren<DefeatPresenter>(true)) defeat->Init(MyPercent, LeaderPercent());
}

int GameUIManager::LeaderPercent() const {
    const GameManager* manager = GameManager::Instance();
    int best = 0;
    for (int i = 1; manager && manager->IsActiveMarkIdx(i); ++i)
        best = std::max(best, static_cast<int>(manager->GetPercent_Round(i)));
    return best;
}

void GameUIManager::SetActiveAddedPercent(bool bActive) {
    if (GameObject* display = FindDisplayObject("AddedSuccess_Percent")) display->SetActive(bActive);
}

std::string GameUIManager::AddedPercentText(float AddedPercent) {
    const int tenths = static_cast<int>(std::floor(AddedPercent * 10.0f));
    const int whole = tenths / 10, part = std::abs(tenths % 10);
    std::string number = (tenths < 0 && whole == 0 ? "-" : "") + std::to_string(whole);
    if (part != 0) number += "." + std::to_string(part);
    return "+" + number + "%";
}

void GameUIManager::SetAddedPercent(float AddedPercent) {
    GameObject* label = FindDisplayObject("AddedSuccess_Percent_Text");
    Text* text = label ? label->GetComponentInChildren<Text>(true) : nullptr;
    if (text) text->SetText(AddedPercentText(AddedPercent));
}

}  // namespace lc
