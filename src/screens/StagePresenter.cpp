#include "screens/StagePresenter.h"

#include <algorithm>
#include <string>

#include "frame/MapSpritesPoolManager.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"

namespace lc {

namespace {
constexpr const char* kSelectMark = "UI/Lobby/SelectMark";
constexpr const char* kTutorialMark = "UI/Lobby/TutorialMark";
}  // namespace

void StagePresenter::Init(eStageType StageType, int StageIdx, Transform* Parent) {
    StageType_ = StageType;
    StageIdx_ = StageIdx;
    gameObject()->SetName("StageSlot_" + std::to_string(StageIdx));
    PlaceInGroup(Parent);
    StageInfo = GameInfo::Instance().GetStageInfo(StageType, StageIdx);
    if (Text* number = StageNumber.Get()) number->SetText(std::to_string(StageIdx + 1));
    AddMarks();
}

void StagePresenter::PlaceInGroup(Transform* Parent) {
    transform()->SetParent(Parent, false);
    transform()->SetLocalScale(Vector3::one());
    RectTransform* rect = GetComponent<RectTransform>();
    const RectTransform* group = Parent ? Parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    if (!rect || !group) return;
    const int cell = StageIdx_ % GameInfo::MAX_STAGECNT_ONEGROUP;
    const float w = group->sizeDelta.x / kColumns, h = group->sizeDelta.y / kRows;
    const float col = static_cast<float>(cell % kColumns), row = static_cast<float>(cell / kColumns);
    rect->anchoredPosition = {-group->sizeDelta.x * 0.5f + w * (col + 0.5f), group->sizeDelta.y * 0.5f - h * (row + 0.5f)};
}

void StagePresenter::AddMarks() {
    if (!StageInfo) return;
    GameInfo& info = GameInfo::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    if (!StageInfo->bLock && info.GetSaveLastSelectStageIdx(StageType_) == StageIdx_)
        if (GameObject* mark = resources->GetGameObject(kSelectMark, transform())) mark->transform()->SetAsFirstSibling();
    if (!StageInfo->bClear && StageInfo->TutorialType != eTutorialType::None)
        resources->GetGameObject(kTutorialMark, transform());
}

void StagePresenter_EnterAble::Init(eStageType StageType, int StageIdx, Transform* Parent) {
    StagePresenter::Init(StageType, StageIdx, Parent);
    // The picture may come a few frames later: a page of slots does not draw them all in one frame.
    if (MapImage) {
        MapSpritesPoolManager::Instance()->RequestSprite(StageIdx, MapImage);
        lookChanged_ = GameInfo::Instance().LookChanged.Subscribe([this](const Unit&) {
            if (MapImage) MapSpritesPoolManager::Instance()->RequestSprite(StageIdx_, MapImage);
        });
    }
    if (Button* button = StageEnterButton.Get())
        enterClick_ = button->onClick.Subscribe([this](const Unit&) { Enter(); });
}

void StagePresenter_EnterAble::Enter() {
    const LobbyUIManager* lobby = LobbyUIManager::Instance();
    // A far group being built: entering waits until it is done.
    if (lobby && !lobby->bStageEnterAble) return;
    GameInfo::Instance().SetCurrentSelectedStage(StageType_, StageIdx_);
    LobbyUIManager::OpenGameScreen();
}

void StagePresenter_Clear::Init(eStageType StageType, int StageIdx, Transform* Parent) {
    StagePresenter_EnterAble::Init(StageType, StageIdx, Parent);
    if (!StageInfo) return;
    const int stars = std::min(StageInfo->StarCnt, static_cast<int>(StarRating.size()));
    for (int i = 1; i < stars; ++i)
        if (Image* star = StarRating[static_cast<size_t>(i)].Get()) star->SetEnabled(true);
    if (Text* progress = Progress.Get()) {
        const GameInfo& info = GameInfo::Instance();
        const int percent = std::clamp(static_cast<int>(StageInfo->Percent), 0, GameInfo::kNumberTextCount - 1);
        progress->SetText(info.intToPercentString[static_cast<size_t>(percent)]);
    }
}

}  // namespace lc
