// Setting up an attempt: a new stage, a retry in place, the next stage.

#include "frame/GameSceneManager.h"
#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "gamedata/GameInfo.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameUIManager.h"
#include "gameplay/TutorialManager.h"
#include "linemap/GameMap.h"
#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/transform.h"

namespace lc {

namespace {
constexpr Vector3 kCamOpening{0.0f, 0.0f, -10.0f};
constexpr float kOpeningZoomSpeed = 4.0f;
}  // namespace

void GameManager::InitValue() {
    bGameEnd = false;
    bGameStart = false;
    bGameEndPause = false;
    bPause = false;
    MoveEndPointCnt = 0;
    ActorDistInfo.clear();
    // A bonus cut short by a retry must not hold the next attempt's end.
    bCriticalAniEnd = true;
    LastResult = {};
    bStartRequested_ = false;
    ++attempt_;
}

void GameManager::DestoryMap() {
    if (GameMap* map = GameMap::Instance()) map->DestoryMap();
    ClearMovePoint();
    DestoryPreLoadMovePointList();
}

void GameManager::LoadStageMap(eStageType StageType, int StageIdx) {
    const std::string name = GameInfo::Instance().GetStageName(StageType, StageIdx);
    if (name.empty()) return;  // GetStageName has logged the unknown stage
    if (!ResourceManager::Instance()->GetGameObject(name))
        Debug::LogError("GameManager: the map of stage " + name + " could not be loaded");
}

void GameManager::InitTutorial() {
    GameInfo& info = GameInfo::Instance();
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial) tutorial->Clear();
    if (info.IsTutorialStageEnter(bTutorialEnter)) {
        bTutorialEnter = true;
        if (tutorial) {
            tutorial->gameObject()->SetActive(true);
            tutorial->Init(info.GetCurrentStageTutorialType());
        }
    } else if (tutorial) {
        tutorial->gameObject()->SetActive(false);
    }
    if (info.CurrentStageInfo && info.CurrentStageInfo->StageType == eStageType::Challenge)
        info.SetChallengeTutorialShow();
}

void GameManager::GameInitialize(eGameInitializeType InitializeType, eStageType StageType, int StageIdx) {
    InitValue();
    GameInfo& info = GameInfo::Instance();
    info.LoadLookPreferences();
    // Without the scene switcher the scene was opened on its own, map included.
    const bool bNormalLaunch = GameSceneManager::Instance() != nullptr;
    if (InitializeType == eGameInitializeType::Retry) {
        // A won challenge stage has already drawn the run's next stage while its
        // victory screen is up; a retry replays the map on screen, so that stage
        // is the one the result goes to, and the run draws its next stage anew
        // once it is won again.
        if (CurrentStageInfo) info.CurrentStageInfo = CurrentStageInfo;
        if (GameMap* map = GameMap::Instance()) map->InitMapData();
    } else {
        if (bNormalLaunch) {
            DestoryMap();
            eMyActor = info.GetActor(info.GetSaveEquipCharacter());
            bTestDraw = false;
            bTableDataUse = true;
            CriticalAlways = false;
            LoadStageMap(StageType, StageIdx);
        }
        bTutorialEnter = false;
    }
    InitTutorial();

    if (Camera* cam = GameCamera.Get()) {
        cam->transform()->SetPosition(kCamOpening);
        cam->orthographicSize = CamZoomInit;
        CamPosAlpha = 0.0f;
        StartCoroutine(ReservedCamSize(cam->orthographicSize, CamZoomOrigin, kOpeningZoomSpeed));
    } else {
        CamPosAlpha = 0.0f;
    }

    SoundManager* sound = SoundManager::Instance();
    if (!bNormalLaunch) sound->InitForGame();
    sound->Play(eSound::BGM_Game);

    ClearMovePoint();
    StartCoroutine(InitActorListTextInfo_Cor());
    if (GameUIManager* hud = GameUIManager::Instance()) hud->InitGameUI();
    DestoryPreLoadMovePointList();
    StartCoroutine(ReservedPreLoadMovePointList());
}

Routine GameManager::InitActorListTextInfo_Cor() {
    const int attempt = attempt_;
    ActorDistInfo.clear();
    ActorDistInfo.emplace_back(eMyActor);
    co_await WaitUntil([] {
        const GameMap* map = GameMap::Instance();
        return map && map->bMapLoadEnd;
    });
    if (attempt == attempt_) AddMapColours();
}

void GameManager::AddMapColours() {
    const GameMap* map = GameMap::Instance();
    if (!map || !map->bMapLoadEnd || ActorDistInfo.empty()) return;
    for (eActor actor : map->eActorList)
        if (GetListIdx(actor) < 0) ActorDistInfo.emplace_back(actor);
}

void GameManager::Retry() { GameInitialize(eGameInitializeType::Retry, eStageType::None, -1); }

void GameManager::RetryActing() {
    // Once play is due the dots would start on a map whose tools were taken back.
    if (bStartRequested_ || bGameStart) return;
    if (GameMap* map = GameMap::Instance()) map->InitMapData();
    ClearMovePoint();
    if (GameUIManager* hud = GameUIManager::Instance()) hud->InitGameUI();
}

void GameManager::Retry_Challenge() {
    GameInfo& info = GameInfo::Instance();
    info.ClearChallengeModeStageInfo();
    StageInfoPtr first = info.RandomChallengeModeStage();
    if (!first) {
        Debug::LogWarning("GameManager::Retry_Challenge: there is no challenge stage to play");
        return;
    }
    CurrentStageInfo = first;
    GameInitialize(eGameInitializeType::Start, first->StageType, first->StageIdx);
}

bool GameManager::IsNextStage() const {
    return CurrentStageInfo &&
           GameInfo::Instance().GetStageInfo(CurrentStageInfo->StageType, CurrentStageInfo->StageIdx + 1) != nullptr;
}

void GameManager::MoveNextStage() {
    if (!CurrentStageInfo) return;
    GameInfo& info = GameInfo::Instance();
    const eStageType type = CurrentStageInfo->StageType;
    const int next = CurrentStageInfo->StageIdx + 1;
    StageInfoPtr following = info.GetStageInfo(type, next);
    if (!following) return;
    info.CurrentStageInfo = following;
    info.SaveLastSelectStageIdx(type, next);
    CurrentStageInfo = following;
    GameInitialize(eGameInitializeType::NextStage, type, next);
}

}  // namespace lc
