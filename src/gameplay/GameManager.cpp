#include "gameplay/GameManager.h"

#include "gamedata/GameInfo.h"
#include "linemap/GameMap.h"
#include "screens/PopupManager.h"

namespace lc {

void GameManager::Awake() { instance_ = this; }

void GameManager::Start() {
    CurrentStageInfo = GameInfo::Instance().CurrentStageInfo;
    if (CurrentStageInfo)
        GameInitialize(eGameInitializeType::Start, CurrentStageInfo->StageType, CurrentStageInfo->StageIdx);
    else
        GameInitialize(eGameInitializeType::Start, eStageType::None, -1);
    if (bTestDraw)
        if (GameMap* map = GameMap::Instance()) map->DrawLinePointToShere();
}

void GameManager::OnDestroy() {
    DestoryMap();
    if (instance_.Get() == this) instance_.Reset();
}

int GameManager::EquippedCharacter() const { return GameInfo::Instance().GetSaveEquipCharacter(); }

void GameManager::ProhibitPointSelect(eActing Acting) {
    eButton notice = eButton::None;
    switch (Acting) {
        case eActing::Put_In: notice = eButton::NotPutIn; break;
        case eActing::Cut: notice = eButton::NotCut; break;
        case eActing::Join: notice = eButton::NotJoin; break;
        case eActing::Put_Out: return;  // put out refuses silently
    }
    PopupManager::Instance()->PopupShow(notice, ePopupType::OnlyText, 54, 1.0f);
}

}  // namespace lc
