#pragma once
// Controller of one stage attempt in the game screen. One per game screen, the
// current one reached through Instance().
//
// Implementation by area: GameManager.cpp (registration), GameManager_Dots.cpp
// (spawning, the dot pool, end count); the stage flow, tally, settlement and
// camera work live in further GameManager_*.cpp files.

#include <array>
#include <vector>

#include "gamedata/StageInfo.h"
#include "gameplay/ActingTypes.h"
#include "gameplay/ActorTypes.h"
#include "gameplay/GameManagerTypes.h"
#include "gameplay/TutorialTypes.h"
#include "platform/component.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/render.h"
#include "platform/routine.h"

namespace lc {

class Camera;
class GameObject;
class MovePoint;

class GameManager : public Component {
public:
    static inline Ref<GameManager> instance_;
    // The current stage controller; null when none exists.
    static GameManager* Instance() { return instance_.Get(); }

    // ---- Scene references ------------------------------------------------------
    Ref<Camera> GameCamera;
    Ref<GameObject> GameUI;  // root of the in-game display, with a child "Canvas"

    // ---- Camera ------------------------------------------------------------------
    Vector3 CamInit{0.0f, 0.0f, -10.0f};
    float CamZoomOrigin = 7.5f;
    float CamZoomInit = 9.0f;
    float CamZoomMin = 2.0f;
    float CamZoomMax = 7.5f;
    // x minimum, x maximum, y maximum, y minimum
    std::array<float, 4> CamRect{-3.5f, 3.5f, 4.5f, -4.5f};
    Vector3 CamLast{};
    float CamZoomLast = 0.0f;
    float CamLastTime = 0.0f;
    Vector3 TouchInitCam{};
    Vector3 TouchInit{};
    float PreDist = 0.0f;
    float CamPosAlpha = 0.0f;

    // ---- Stage -------------------------------------------------------------------
    StageInfoPtr CurrentStageInfo;
    eActor eMyActor = eActor::MyActor_SkyBlue01;  // the player's colour for this stage
    Color MeshColor{0.5f, 0.5f, 0.5f, 1.0f};      // colour of uncovered line
    // Trail materials: slots 0..3 the opponent colours, 4 the player's.
    std::array<MaterialPtr, 5> MovePointMaterial{};
    float LineWidth = 0.15f;
    eTutorialType TutorialType = eTutorialType::None;  // used only when no stage is selected

    // ---- Development switches (a normal start sets false, true, false) -------------
    bool bTestDraw = true;
    bool bTableDataUse = true;
    bool CriticalAlways = false;

    // ---- Dots ------------------------------------------------------------------------
    std::vector<Ref<MovePoint>> MovePointList;         // every dot of the attempt, spawn order
    std::vector<Ref<MovePoint>> PreLoadMovePointList;  // spare dot objects
    int MoveEndPointCnt = 0;

    // ---- Percentages: entry 0 is the player's colour -----------------------------------
    std::vector<ActorPercentInfo> ActorDistInfo;

    // ---- Flags ---------------------------------------------------------------------------
    bool bGameStart = false;
    bool bGameEnd = false;
    bool bGameEndPause = false;
    bool bPause = false;
    bool bTutorialEnter = false;
    bool bCriticalAniEnd = true;
    bool bAdsEnd = false;

    // ---- Dots (GameManager_Dots.cpp) ------------------------------------------------------
    // Takes point _CurrentIdx and releases a dot along each usable link of it.
    void NewMovePoint(int _CurrentIdx, eActor Actor, float AddedDistance);
    // A dot object from the pool (or a fresh one), inactive, coloured for Actor.
    MovePoint* GetMovePoint(eActor Actor);
    void InsertJointPointToNewMovePoint(int JointIdx, eActor eActor);
    // Fills the pool once the map has loaded.
    Routine ReservedPreLoadMovePointList();
    // How many spare dots the current map is expected to need.
    int PreLoadMovePointCount() const;
    void DestoryPreLoadMovePointList();
    void ClearMovePoint();
    void PauseMovePointList();
    void ResumeMovePointList();
    int GetListIdx(eActor Actor) const;
    // Every dot reports here once as it ends.
    void SendMoveEnd(MovePoint* MoveEndPoint);
    bool IsAllMovePointEnd() const;

    // ---- Stage flow, tally and settlement (further GameManager_*.cpp files) -------------------
    void GameInitialize(eGameInitializeType InitializeType, eStageType StageType, int StageIdx);
    void InitValue();
    void DestoryMap();
    void Retry();
    void RetryActing();
    void Retry_Challenge();
    bool IsNextStage() const;
    void MoveNextStage();
    void GameStart();
    // Held while bPause; starts play, waits for the camera to be back, then releases the dots.
    Routine ReservedGameStart();
    bool IsGameStart() const { return bGameStart; }
    bool IsGameEnd() const { return bGameEnd; }
    bool IsGamePlayDoing() const { return bGameStart && !bGameEnd; }
    void GameEnd();
    void GameEndPause();
    void GameEndResume();
    float GetMyPercent() const;
    float GetMyPercent_Round() const;
    float GetPercent_Round(int Idx) const;
    Color GetColor(int Idx) const;
    eActor GetActor(int Idx) const;
    bool IsActiveMarkIdx(int Idx) const { return Idx < static_cast<int>(ActorDistInfo.size()); }
    void ProhibitPointSelect(eActing Acting);

protected:
    void Awake() override;
};

}  // namespace lc
