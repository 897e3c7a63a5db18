#pragma once
// The display layer of the game screen. One per game screen, the current one
// reached through Instance(); null when the game screen is not up (a map run on
// its own), so callers check before they use it.
//
// Implementation by area: GameUIManager.cpp (registration),
// GameUIManager_ActingMarks.cpp (one mark per tool of the stage's list),
// GameUIManager_Buttons.cpp (home, retry and advertisement-bonus buttons),
// GameUIManager_Result.cpp (attempt reset, result pop-ups, bonus display),
// GameUIManager_ButtonProcess.cpp (presses of pop-ups and buttons),
// GameUIManager_Gauge.cpp (gauge, stars, record, percentage labels),
// GameUIManager_Frame.cpp (the per-frame update and the back key),
// GameUIManager_Ads.cpp (the advertisement bonus and the grade guide).

#include <any>
#include <array>
#include <atomic>
#include <string>
#include <string_view>
#include <vector>

#include "gamedata/StageTypes.h"
#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "common/GameManagerTypes.h"
#include "platform/math.h"
#include "platform/observable.h"
#include "platform/routine.h"
#include "platform/component.h"
#include "platform/object.h"
#include "common/PopupTypes.h"

namespace lc {

class Button;
class GameObject;
class Image;
class Text;
class Transform;

// How a rewarded advertisement ended, or that the tutorial grants the bonus without one.
enum class eRewardAds_Close_Type : int { PopupClose = 0, FullView = 1, TutorialView = 2 };

class GameUIManager : public Component {
public:
    static inline Ref<GameUIManager> instance_;
    static GameUIManager* Instance() { return instance_.Get(); }

    Ref<Transform> InGameParent;  // root under which named display objects are looked up
    Ref<Transform> Canvas_;       // the screen's canvas; pop-ups open under it
    Ref<Transform> ActingParent;  // container of the tool marks
    Ref<GameObject> CharacterModel;            // the equipped character's model
    Ref<Transform> CharacterModelTransForm;    // its holder
    Ref<Button> HomeButton;
    Ref<Button> AdBonusButton;
    Ref<Button> RetryButton;

    Ref<Text> Ads;             // remaining and maximum advertisement bonuses
    Ref<Text> AdsRemainTime;   // time until the next bonus recharges
    std::string PreRemainTime;
    Ref<GameObject> MyPercentMainGauge;
    Ref<Image> FillImage;      // fill 0..1 is the player's share
    std::vector<Ref<GameObject>> StarList;   // the three stars on the gauge
    std::vector<int> StarIdxList{0, 0, 0};   // the stage's star thresholds in percent
    std::vector<Ref<GameObject>> BlinkStar;  // each star's lit state ("StarAct")
    std::array<Ref<Text>, 5> TextList{};     // one percentage label per colour slot
    std::array<eActor, 5> ActorList{eActor::None, eActor::None, eActor::None, eActor::None, eActor::None};
    float ModelInitXOpet = -220.0f;          // holder x at 0 %
    Vector3 ModelPos{};

    eReservedNextProcess_Type ReservedType = eReservedNextProcess_Type::None;
    // Set by the advertisement callbacks, which may come from outside the frame loop;
    // the frame update reads and clears them.
    std::atomic<bool> bRewardAdsPopupClose{false};
    std::atomic<bool> bRewardAdsFullView{false};
    std::atomic<bool> bRewardAdsFullView_PopupShow{false};
    bool bActingAdd = false;  // the bonus was taken in this attempt

    // Gauge geometry: 440 units wide, 0 % at x = -220.
    static constexpr float kGaugeWidth = 440.0f;
    static float GaugeX(float Percent) { return Percent * 4.4f - 220.0f; }

    // ---- Buttons (GameUIManager_Buttons.cpp) ---------------------------------------
    // Once play starts none of the three buttons is usable.
    void InitForGameStartBefore();
    void ActiveHomeButton(bool bActive);
    void ActiveAdsButton(bool bActive);
    void ActiveRetryButton(bool bActive);

    // ---- Attempt, result and bonus display (GameUIManager_Result.cpp) ---------------
    // Resets the display for a new attempt: gauge, stars, record, labels, buttons,
    // no bonus display, no pop-ups.
    void InitGameUI();
    void InitValue();
    void ClearModelPos();
    // The result pop-up of the stage kind: Victory / Defeat, or their challenge forms.
    void ResultUIShow(eStageType StageType, bool bWin, int MyPercent, int MyStar, bool bNewRecord);
    // The best opponent's rounded percentage (0 without opponents).
    int LeaderPercent() const;
    // Shows or hides "AddedSuccess_Percent".
    void SetActiveAddedPercent(bool bActive);
    // "AddedSuccess_Percent_Text" reads "+", the bonus truncated to one decimal, "%".
    void SetAddedPercent(float AddedPercent);
    static std::string AddedPercentText(float AddedPercent);
    // A display object by exact name under InGameParent (inactive ones included).
    GameObject* FindDisplayObject(std::string_view name) const;

    // ---- Gauge, stars, record, labels (GameUIManager_Gauge.cpp) --------------------
    void InitMainPercent();
    void InitStarPos();
    // Where the star marks of these thresholds sit on the bar: at their
    // percentage, but never closer than kStarMarkGap and never past its ends.
    static constexpr float kStarMarkGap = 44.0f;  // a star mark is 40 wide
    static std::vector<float> StarMarkXs(const std::vector<int>& Thresholds);
    void InitBlinkStar();
    void InitMyRecord();
    void InitChallengeModeStar();
    Routine InitPercentText_Cor();
    // Gauge fill, lit stars, the riding model and the labels for this frame.
    void UpdateGauge();

    // ---- Advertisement bonus and grade guide (GameUIManager_Ads.cpp) ---------------
    void RewardAdsViewProcess(eRewardAds_Close_Type CloseType);
    void AdsShowAfterProcess(eReservedNextProcess_Type Type);
    // True exactly once, after the 30th normal stage, unless the guide was shown before.
    bool ShowGradeGuide();
    void AdsCntAdd();
    void ChallengeTutorialEnd();

    // Leaves for the lobby screen through the scene switcher; a development
    // launch without one (or with one that has no screens to switch between)
    // shows the notice NoLobby instead.
    static void GoLobbyScreen();

    // ---- Back key (GameUIManager_Frame.cpp) ------------------------------------------
    void BackKeyProcess();

    // ---- Pop-up presses (GameUIManager_ButtonProcess.cpp) ---------------------------
    // Every pop-up or screen button pressed while the game screen is up arrives
    // here through PopupManager::ButtonDown. Presses without Exe change nothing.
    void DoButtonProcess(eButton PressButton, eButtonActingType ButtonActingType = eButtonActingType::Exe,
                         const std::any& AddePar = {});

    // ---- Tool marks (GameUIManager_ActingMarks.cpp) ------------------------------
    // The mark of the tool in use is larger and the only one that reacts.
    void AddActingUI(eActing Acting, int OrderIdx);
    // The tool in use was used up: the next mark becomes the one in use.
    void RemoveFirstActingUI();
    void ClearActingUI();
    // Resource path of a kind's mark; empty for a value that names no kind.
    static std::string_view ActingMarkName(eActing Acting);
    const std::vector<Ref<GameObject>>& GetActingMarks() const { return ActingMarkList; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void DropDestroyedMarks();
    void PlaceActingMarks();
    void BindButtons();
    void BindObservers();
    void CreateCharacterModel();
    void InitAdsButton();
    // The bonus offered at the opening waits for a video when none had loaded:
    // once one has (and nothing else stands in the way) the button becomes
    // usable; a video that goes again takes the offer back.
    void FollowAdsVideo();
    bool bAdsWaitingForVideo = false;
    static bool AdsTutorialShown();
    void RequestRewardAd();
    void ShowGradeGuidePopup(eReservedNextProcess_Type Type);
    void PauseTools(bool bPause);
    std::vector<Ref<GameObject>> ActingMarkList;
    std::vector<Subscription> subscriptions_;
    bool bBound_ = false;
};

}  // namespace lc
