// The end of an attempt: settling the percentages once every dot has stopped,
// then the result.

#include <algorithm>

#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/random.h"
#include "screens/PopupManager.h"

namespace lc {

namespace {

constexpr float kEndDelay = 0.3f;
constexpr float kChallengeContinueDelay = 1.5f;
// The rounding remainder goes to the player only on a map covered this fully.
constexpr int kMaxFreePointsForFixUp = 3;

int FreePointCount() {
    const GameMap* map = GameMap::Instance();
    if (!map) return 0;
    return static_cast<int>(std::count_if(map->LinePointList.begin(), map->LinePointList.end(),
                                          [](const LinePoint& p) { return !p.bSelected; }));
}

bool TutorialShown() {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial && tutorial->IsTutorialView();
}

}  // namespace

void GameManager::AllMovePointEnd() {
    if (!ActorDistInfo.empty()) {
        int sum = 0;
        for (const ActorPercentInfo& entry : ActorDistInfo) sum += static_cast<int>(RoundHalfEven(entry.Percent));
        if (sum != 100 && FreePointCount() <= kMaxFreePointsForFixUp) {
            float others = 0.0f;
            for (size_t i = 1; i < ActorDistInfo.size(); ++i) others += RoundHalfEven(ActorDistInfo[i].Percent);
            // A player with next to nothing cannot give up a point the
            // opponents' rounding took: the share never goes below zero.
            ActorDistInfo.front().Percent = std::max(0.0f, 100.0f - others);
        }
    }
    if (!TutorialShown()) {
        const float draw = CurrentRandomSource().Range(0.0f, 100.0f);
        if (CriticalAlways || GameInfo::Instance().GetCriticalPercent(EquippedCharacter()) >= draw) {
            bCriticalAniEnd = false;
            StartCoroutine(ReservedCriticalAni());
        }
    }
    StartCoroutine(ReservedGameEnd(kEndDelay));
}

Routine GameManager::ReservedGameEnd(float Delay) {
    const int attempt = attempt_;
    bGameEnd = true;  // no later tally changes the settled values
    co_await WaitUntil([this] { return bCriticalAniEnd; });
    co_await WaitUntil([this] { return !bGameEndPause; });
    co_await WaitForSeconds(Delay);
    if (attempt == attempt_) GameEnd();
}

void GameManager::GameEnd() {
    bGameEnd = true;
    bAdsEnd = true;
    GameInfo& info = GameInfo::Instance();

    const float mine = GetMyPercent_Round();
    bool bWin = true;
    for (int i = 1; i < static_cast<int>(ActorDistInfo.size()); ++i)
        if (GetPercent_Round(i) >= mine) bWin = false;  // a tie loses
    const int Percent = static_cast<int>(mine);
    const int stars = info.GetCurrentStageStarCnt(Percent);
    const bool bNewRecord = CurrentStageInfo && CurrentStageInfo->Percent < static_cast<float>(Percent);
    if (CurrentStageInfo) info.CurrentStageResultRecord(bWin, stars, static_cast<float>(Percent));
    LastResult = {true, bWin, Percent, stars, bNewRecord};

    const eStageType stageType = CurrentStageInfo ? CurrentStageInfo->StageType : eStageType::Normal;
    if (bWin && stageType == eStageType::Challenge) {
        if (StageInfoPtr next = info.RandomChallengeModeStage())
            StartCoroutine(ReservedNextChallengeStage(next));
        else
            StartCoroutine(ReservedChallengeComplete());
    }
    if (GameUIManager* hud = GameUIManager::Instance()) hud->ResultUIShow(stageType, bWin, Percent, stars, bNewRecord);
    SoundManager* sound = SoundManager::Instance();
    sound->Stop(eSound::BGM_Game);
    sound->Play(bWin ? eSound::Eff_Vitory : eSound::Eff_Lose);
}

Routine GameManager::ReservedNextChallengeStage(StageInfoPtr Next) {
    const int attempt = attempt_;
    co_await WaitUntil([this] { return bAdsEnd; });
    co_await WaitForSeconds(kChallengeContinueDelay);
    if (attempt != attempt_) co_return;
    CurrentStageInfo = Next;
    GameInitialize(eGameInitializeType::NextStage, Next->StageType, Next->StageIdx);
}

Routine GameManager::ReservedChallengeComplete() {
    const int attempt = attempt_;
    co_await WaitForSeconds(kChallengeContinueDelay);
    if (attempt != attempt_) co_return;
    PopupManager::Instance()->PopupShow(eButton::ChallengeComplete, ePopupType::OneButton | ePopupType::NoTitle, -1,
                                        0.0f);
}

}  // namespace lc
