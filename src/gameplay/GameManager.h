#pragma once
// Controller of one stage attempt in the game screen. One per game screen, the
// current one reached through Instance().
//
// Implementation by area: GameManager.cpp (life cycle, refusal notices),
// GameManager_Init.cpp (attempt set-up, retry, next stage), GameManager_Start.cpp
// (start of play), GameManager_Tally.cpp (coverage and percent queries),
// GameManager_End.cpp (settlement and result), GameManager_Bonus.cpp (character
// bonus), GameManager_Camera.cpp (pan, zoom and the return to the initial view),
// GameManager_Dots.cpp (spawning, the dot pool, end count).

#include <array>
#include <deque>
#include <vector>

#include "gamedata/StageInfo.h"
#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "common/GameManagerTypes.h"
#include "common/TutorialTypes.h"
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
    // Spare dot objects, handed out from the front.
    std::deque<Ref<MovePoint>> PreLoadMovePointList;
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

    // ---- Result of the attempt, as GameEnd decided it ----------------------------------------
    struct StageResult {
        bool bShown = false;  // GameEnd has run for this attempt
        bool bWin = false;
        int Percent = 0;      // the player's rounded percentage
        int StarCnt = 0;
        bool bNewRecord = false;
    };
    StageResult LastResult;

    // ---- Stage flow (GameManager_Init.cpp) ----------------------------------------------------
    void GameInitialize(eGameInitializeType InitializeType, eStageType StageType, int StageIdx);
    void InitValue();
    // Destroys the map, every dot and the dot pool.
    void DestoryMap();
    // Builds ActorDistInfo: the player's colour first, the map's colours once it has loaded.
    Routine InitActorListTextInfo_Cor();
    // Appends the map's colours that ActorDistInfo lacks once the map has loaded.
    void AddMapColours();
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
    // ---- Settlement and result (GameManager_End.cpp, GameManager_Bonus.cpp) ------------------
    // The last dot has ended: fixes the rounding remainder, may play the bonus and
    // ends the attempt.
    void AllMovePointEnd();
    // Sets bGameEnd at once, then waits for the bonus and any hold, then Delay, then GameEnd.
    Routine ReservedGameEnd(float Delay);
    Routine ReservedCriticalAni();
    void GameEnd();
    void GameEndPause() { bGameEndPause = true; }
    void GameEndResume() { bGameEndPause = false; }

    // ---- Camera (GameManager_Camera.cpp) --------------------------------------------------------
    // The camera stands at CamInit (differences below 0.00001 count as equal).
    bool IsCamControllEnd() const;
    // Animates the orthographic size from CamInit_ to CamEnd at Speed (1 / seconds).
    Routine ReservedCamSize(float CamInit_, float CamEnd, float Speed);

    // ---- Coverage (GameManager_Tally.cpp) --------------------------------------------------------
    // Rounds to the nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float RoundHalfEven(float Value);
    // One tally: each colour's run length as a share of GameMap::TotalDistance, in percent.
    void TallyPercent();
    float GetMyPercent() const;
    float GetMyPercent_Round() const;
    float GetPercent_Round(int Idx) const;
    Color GetColor(int Idx) const;
    eActor GetActor(int Idx) const;
    bool IsActiveMarkIdx(int Idx) const { return Idx < static_cast<int>(ActorDistInfo.size()); }
    void ProhibitPointSelect(eActing Acting);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    // Two-finger pan and pinch zoom while play has not started or has ended.
    void CamControlStep(Camera& cam);
    // Brings the view back to its initial framing after play started.
    void CamReturnStep(Camera& cam);
    Routine ReservedNextChallengeStage(StageInfoPtr Next);
    Routine ReservedChallengeComplete();
    int EquippedCharacter() const;
    // Tutorial decision of GameInitialize.
    void InitTutorial();
    void LoadStageMap(eStageType StageType, int StageIdx);

    // Every attempt gets a new number; routines of an earlier attempt stop when
    // they see that it changed (a retry during the camera return or the bonus).
    int attempt_ = 0;
    bool bStartRequested_ = false;
    // TallyPercent's copy of MovePointList: each dot's colour slot (-1: not
    // counted) and run, read from the dot until it ends, after which neither
    // changes. The dots leave the list only all together (ClearMovePoint).
    struct DotRun {
        int slot = -1;
        float run = 0.0f;
        bool ended = false;
    };
    std::vector<DotRun> dotRuns_;
    // The leading runs that have all ended, and their sums per colour in list order.
    size_t endedLead_ = 0;
    std::vector<float> endedLeadSums_;
};

}  // namespace lc
