#pragma once
// The process-wide game state: one instance, created on first use and kept for
// the run. Members are grouped by area; each area's code lives in its own file,
// GameInfo_<Area>.cpp. All state that survives a restart goes through the keys of
// DeviceKeys.h.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/Singleton.h"
#include "gamedata/CharacterInfo.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/ELanguage.h"
#include "gamedata/ShopList_CharacterTable.h"
#include "gamedata/SoundOnOff.h"
#include "gamedata/SoundTypes.h"
#include "gamedata/StageInfo.h"
#include "gamedata/StageTypes.h"
#include "common/ActingTypes.h"
#include "common/ActorTypes.h"
#include "common/TutorialTypes.h"
#include "platform/math.h"
#include "platform/observable.h"
#include "platform/routine.h"
#include "common/AchievementTypes.h"
#include "common/PopupTypes.h"
#include "common/ServiceSettings.h"

namespace lc {

class GameInfo : public Singleton<GameInfo> {
public:
    GameInfo() = default;

    // ---- Preferences (GameInfo_Preferences.cpp) --------------------------------
    void SaveBGM(bool bOn);
    eSoundOnOff GetSaveBGM() const;  // On only when "BGM" is 1
    void SaveEffectSound(bool bOn);
    eSoundOnOff GetSaveEffectSound() const;  // On only when "EffectSound" is 1
    bool IsShowGradeGuide() const;           // the rating request was shown already
    void SetShowGradeGuide();
    void SaveLogIn(bool bLogIn);
    bool GetSaveLogIn() const;
    void SaveFirstLogIn();
    int GetFirstLogIn() const;
    void SaveNRU();
    int GetNRU() const;
    // The look options: the colour-blind palette and patterns on claimed lines
    // (both off until chosen). Read from the store at start-up and when a stage
    // opens; the lookups below use the values held here.
    void SaveColourBlindColours(bool bOn);
    void SaveLinePatterns(bool bOn);
    void LoadLookPreferences();
    bool bColourBlindColours = false;
    bool bLinePatterns = false;
    // Raised when either look option changes, so what is on screen follows at once.
    Subject<Unit> LookChanged;

    // ---- Language (GameInfo_Language.cpp) ---------------------------------------
    // The committed text language; None until the first ChangeLanguage.
    ReactiveProperty<ELanguage> gameLanguage{ELanguage::None};

    // The stored choice, or on the first start the device's language.
    void InitGameLanguage();
    // The same with the device language given as a tag ("pt_BR").
    void InitGameLanguage(std::string_view deviceLanguageTag);
    // Stores the choice, reloads the texts and notifies gameLanguage. None (and
    // any value that is not a language) changes nothing.
    void ChangeLanguage(ELanguage language);
    // Maps a device language tag and changes to it.
    void ChangeLanguage(std::string_view deviceLanguageTag);

    // ---- Constants ------------------------------------------------------------------
    static constexpr std::string_view STAGE_GROUP_NAME = "UI/Lobby/Stage_Group";
    static constexpr std::string_view STAGE_TOGGLE_NAME = "UI/Lobby/Stage_Toggle_Mark";
    static constexpr std::string_view STAGE_NAME_LOCK = "UI/Lobby/Stage_Slot_Lock";
    static constexpr std::string_view STAGE_NAME_OPEN = "UI/Lobby/Stage_Slot_Open";
    static constexpr std::string_view STAGE_NAME_CLEAR = "UI/Lobby/Stage_Slot_Clear";
    static constexpr std::string_view SHOP_NAME = "UI/Lobby/ShopItem_Slot";
    static constexpr std::string_view SHOP_NAME_3D = "UI/Lobby/ShopItem_Slot_3D";
    static constexpr std::string_view LOBBYITEMPREFAB = "UI/Lobby/Main_Ch_Slot";
    static constexpr std::string_view LOBBYITEMPREFAB_3D = "UI/Lobby/Main_Ch_3D_Slot";
    static constexpr std::string_view CUTTINGBLOCK_RESOURCE_NAME = "Acting/CuttingBlock";
    static constexpr std::string_view CUTTINGLINE_MATERIAL_NAME = "Acting/CutLine";
    static constexpr std::string_view CUTTINGPREVIEW_RESOURCE_NAME = "Acting/CuttingPreview";
    static constexpr std::string_view JOINLINE_MATERIAL_NAME = "Acting/JoinLine";
    static constexpr std::string_view BLANKLINE_MATERIAL_NAME = "Acting/NewBlankLine";
    static constexpr int MAX_POINT_VARIATION = 5;
    static constexpr float PutinDist = 0.15f;
    static constexpr float JoinDist = 0.13f;
    static constexpr std::string_view SAVE_DATA = "Plexor.dat";  // name of the cloud save
    // The store pages come from the service settings.
    std::string aosMarketUrl = ServiceSettings::Current().AosMarketUrl();
    std::string iosMarketUrl = ServiceSettings::Current().IosMarketUrl();

    // ---- Start-up (GameInfo_Init.cpp) -------------------------------------------------
    // Number caches, language, stage lists, characters, first-start event, daily reset.
    void Init();
    // Number texts shared by the screens; entries 0-109 are filled, 110-119 stay empty.
    static constexpr int kNumberTextCount = 120;
    using NumberTexts = std::array<std::string, kNumberTextCount>;
    NumberTexts intToString;                      // "7"
    NumberTexts intToString_Time;                 // "07" (last two digits)
    NumberTexts intToPercentString;               // "7%"
    NumberTexts intToPercentString_ContainBlank;  // "7 %"
    void InitNumberTexts();

    // ---- Stages (GameInfo_Stages.cpp) -------------------------------------------------
    // The three lists share their records: a change through one shows in all.
    std::vector<StageInfoPtr> StageInfoList;           // table order
    std::vector<StageInfoPtr> NormalStageInfoList;     // position = StageIdx
    std::vector<StageInfoPtr> ChallengeStageInfoList;  // table order
    StageInfoPtr CurrentStageInfo;                     // the stage being played, or null
    int ChallengeModeCurrentLevel = 1;
    int ChallengeModeMaxLevel = -1;
    int LastSelectStageIdx = -1;  // -1 until read from the store
    int PreNormalClearCnt = 0;
    int CurNormalClearCnt = 0;
    static constexpr int MAX_STAGECNT_ONEGROUP = 20;
    static constexpr int ChallengeModeOpenCnt = 30;
    static constexpr int kStoredNormalStageSlots = 300;  // rewritten by restores and maintenance
    // Raised after UpdateStageInfoList rebuilt the lists; the lobby refreshes its stage list.
    Subject<Unit> StageInfoListUpdated;

    void InitStage();
    void UpdateStageInfoList();
    void SaveStage(eStageType StageType, int StageIdx, bool bClear, bool bLock, int StarCnt, float Percent);
    // False when nothing usable is stored (a damaged record is logged); the outputs
    // then read not cleared, locked, 0 stars, 0 percent.
    bool GetSaveStage(eStageType StageType, int StageIdx, bool& bClear, bool& bLock, int& StarCnt,
                      float& Percent) const;
    StageInfoPtr GetStageInfo(eStageType StageType, int StageIdx) const;
    StageInfoPtr GetStageInfo_Fast(int StageIdx) const;  // null outside the normal list
    std::string GetStageName(eStageType StageType, int StageIdx) const;
    int GetNormalModeStageLength() const;
    int GetNormalModeClearStageCnt() const;  // leading run of cleared normal stages
    int GetChallengeModeClearStageCnt() const;
    void SetCurrentSelectedStage(eStageType StageType, int StageIdx);

    // ---- Stage result (GameInfo_StageResult.cpp) ---------------------------------------
    std::vector<int> GetCurrentStageStarPercentList() const;
    int GetCurrentStageStarCnt(int Percent) const;
    // Records a finished attempt of CurrentStageInfo: record, unlock, services, coins.
    void CurrentStageResultRecord(bool bWin, int StarCnt, float Percent);
    eTutorialType GetCurrentStageTutorialType() const;
    bool IsTutorialStageEnter(bool bTutorialEnter) const;

    // ---- Challenge mode (GameInfo_Challenge.cpp) ---------------------------------------
    bool IsChallengeOpen() const;
    bool IsChallengeOpenPopupView() const;
    void SaveChallengeOpenPopuvView();
    bool IsChallengeTutorialShow() const;
    void SetChallengeTutorialShow();
    void ClearChallengeModeStageInfo();
    // An uncleared stage of the lowest level that has one; null when the run is complete.
    StageInfoPtr RandomChallengeModeStage();
    void GetChallengeInfo(int& StarCnt, int& StageCnt) const;
    int GetChallengeModeTotalStarCnt() const;

    // ---- Selection memory, ranking, maintenance (GameInfo_StageMemory.cpp) -------------
    void SaveLastSelectStageIdx(eStageType StageType, int StageIdx);
    int GetSaveLastSelectStageIdx(eStageType StageType);
    void SaveLastSelectStagePage(eStageType StageType, int Page);
    int GetSaveLastSelectStagePage(eStageType StageType) const;
    void SaveRankScore(eStageType StageType, int Score);
    int GetRankScore(eStageType StageType) const;
    void SetRankInfo_SendRankInfo(eStageType StageType);
    void AllStageClear();
    void AllStageInit();
    void SetStageSaveInfoList(eStageUpdate_Type UpdateType);

    // ---- Coins and characters (GameInfo_Economy.cpp) -----------------------------------
    std::vector<CharacterInfo> CharacterInfoList;  // table order
    ReactiveProperty<std::string> StarText{"0"};   // the coin count as text

    int GetCoin() const;
    void SetAddedCoin(int AddedCoin);  // never below 0
    void ClearCoin();
    void InitCharacterInfo();
    CharacterInfo* GetCharacterInfo(int Characteridx);
    CharacterInfo* GetCharacterInfo_Simple(int Characteridx);  // by position; null outside
    const ShopList_CharacterTable* GetShopItemInfo(int Idx) const;  // the shop row offering character Idx
    const ShopList_CharacterTable* GetFromLinkTID(int LinkTID) const;
    bool IsSaveCharacter(int CharacterIdx) const;
    void SaveCharacter(int CharacterIdx);
    void ClearAllSaveCharacter();
    void CharacterItemGet(int CharacterIdx);
    void CharacterItemBuy(int CharacterIdx);
    bool IsOwnCharacter(int ItemIdx);
    std::vector<int> GetOwnCharacterList() const;
    std::string GetSaveCharacter() const;  // "3,1,2,5,": count, then each owned index
    void SetCharacterItemEquip(int CharacterItemIdx);
    void ClearAllEquipItemInfo();
    void SaveEquipCharacter(int CharacterIdx);
    int GetSaveEquipCharacter() const;
    float GetCriticalPercent(int CharacterIdx);
    float GetCriticalOccupyPercent(int CharacterIdx);
    // The same through the character of a dot colour.
    float GetCriticalPercent(eActor Actor);
    float GetMoreDist(eActor Actor);

    // ---- Watched ads, social page, new items (GameInfo_NewItems.cpp) -------------------
    ReactiveProperty<bool> NewCharacterGet{false};
    std::array<std::vector<int>, 4> NeItemGetList;  // per shop tab (group - 1)
    ReactiveProperty<bool> Tab_1_NewCharacterGet{false};
    ReactiveProperty<bool> Tab_2_NewCharacterGet{false};
    ReactiveProperty<bool> Tab_3_NewCharacterGet{false};
    ReactiveProperty<bool> Tab_4_NewCharacterGet{false};

    int GetSaveAdsShowCnt() const;
    void SaveAdsShowCnt(int Cnt);
    void SaveAdsShowAddCnt();
    void AdsItemDataSaveAndUpdate();  // after each fully watched rewarded ad
    int GetSaveFacebookShowCnt() const;
    void SaveFacebookShowCnt(int Cnt);
    void SaveFacebookShowAddCnt();
    void FacebookItemDataUpdate();
    std::vector<int> GetFacebookOpenItemList() const;
    int GetFaceBookLink() const;
    void SaveFaceBookLink();
    int GetCrossPromoLink() const;
    void SaveCrossPromoLink();
    bool IsNewItem(int CharacterIdx);
    void NewItemShow(const CharacterInfo& info);
    ReactiveProperty<bool>& TabNewCharacterGet(int tab);  // tab 1-4

    // ---- Rewarded-advertisement allowance (GameInfo_Ads.cpp) ---------------------------
    ReactiveProperty<int> CurrentAdsCnt{0};
    float AdsTerm = 600.0f;  // seconds for one ad to come back
    int MaxAdsCnt = 10;
    float AdsCheckTerm = 0.0f;  // 0: check every frame
    std::string Premin, Presec, ResultTime;
    // Raised when the refill routine brings one ad back; the in-game display listens.
    Subject<int> AdsRecharged;

    int GetRemainAds() const;
    int GetMaxAdsCnt() const;
    int GetSaveAdsCnt() const;
    void SetSaveAdsCnt(int Value);
    float GetLastSaveAdsRewardTime() const;
    void SetLastSaveAdsRewardTime(float Time);
    void InitRewardAdsCnt();
    void AdsCntMinus();
    void AdsCntAdd();
    void SaveAdsInfo(int AdsCnt);
    bool IsAdsActive() const;
    std::string GetAdsString() const;  // "3 / 10"
    std::string GetRemainTime();       // "09 : 59"; empty when full
    // Runs for the whole app on the scene manager.
    static Routine UpdateAds();
    // Keeps a rewarded video loaded: whenever none is loaded and no request
    // waits, asks for one a second later (GameInfo_RewardAd.cpp). Runs for the
    // whole app on the scene manager.
    static Routine CheckRewardAd();
    int RewardADProcess();        // today's rewarded-ad count after this one
    int InterstitialADProcess();  // the same for "InterstitialADCnt"

    // ---- Clock and daily reset (GameInfo_Daily.cpp) ------------------------------------
    // Seconds since the start of the month, local time; drops back when a month begins.
    float GetNowTime() const;
    void DailyReset();

    // ---- Cross promotion (GameInfo_CrossPromotion.cpp) ---------------------------------
    ReactiveProperty<int> CrossPromotionCnt{-1};  // -1 until the lobby first reads it
    const CrossPromotionTable* CurrentPromotionTable = nullptr;
    float CrossRewardTerm = 60.0f;
    float PromotionCheck = 5.0f;
    int Max_CrossCnt = 3;
    // Raised by CheckCrossPromotion while a reward is available; the lobby's banner
    // switches its reward mark on when it is shown.
    Subject<Unit> CrossPromotionRewardReady;

    int GetCrossPromotionCnt() const;
    void SaveCroPromotionCnt(int Cnt);
    float GetLastSaveCrossRewardTime() const;
    void SaveLastCrossRewardTime(float Time);
    void InitCrossPromotion();
    const CrossPromotionTable* GetRandomPromotionInfo();
    const CrossPromotionTable* GetCurrentPromotion() const;
    bool IsCrossPromotionAble() const;
    void AddCrossPromotionCnt();
    // Started by the lobby when it opens.
    static Routine CheckCrossPromotion();

    // ---- Cloud save payload (GameInfo_Save.cpp) -----------------------------------------
    std::string MakeSaveData() const;
    std::string GetSaveStage() const;  // "m," then each open normal stage "12_1_3_85,"
    // Applies a payload; a payload that does not read as a whole is refused (false,
    // logged) and nothing is written.
    bool ParseAndSaveData(std::string_view Data);

    // ---- Actors: dot colours, characters, actor resources (GameInfo_Actors.cpp) ----------
    static constexpr std::string_view TEST_SPHERE_NAME = "TestLinePointSphere";
    static constexpr std::string_view MOVEPOINT_MATERIAL_NAME = "Logic/MovePointMaterial";
    static constexpr std::string_view LINEACTOR_RESOURCE_NAME = "Logic/LineActor";
    static constexpr std::string_view MOVEPOINT_RESOURCE_NAME = "Logic/Character/Blank_MovePoint";
    static constexpr std::string_view ACTORPOINT_RESOURCE_NAME = "Logic/Character/Point";
    static constexpr float ActorScale = 0.2f;
    static constexpr float ActorOpset = -1.0f;  // z of every actor
    static constexpr Color Yellow{1.0f, 186.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Color Orange{1.0f, 132.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Color SkyBlue{0.0f, 186.0f / 255.0f, 1.0f, 1.0f};
    static constexpr Color Green{0.0f, 184.0f / 255.0f, 0.0f, 1.0f};
    static constexpr Color Cyan{0.0f, 0.4f, 1.0f, 1.0f};
    static constexpr Color Magenta{1.0f, 0.0f, 1.0f, 1.0f};
    static constexpr Color Purple{0.592f, 0.0f, 0.757f, 1.0f};
    static constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};

    // The family colour (of the colour-blind palette when that is chosen); Red
    // for any value outside the families.
    Color GetActorColor_Simple(eActor Actor) const;
    // The character row that supplies speed and bonus for a colour; 0 for none.
    int GetActorCharacterIdx(eActor Actor) const;
    // The first colour (ascending value) of that character; MyActor_SkyBlue01 when none.
    eActor GetActor(int CharacterIdx) const;
    // Template of a colour's dots: the same for every colour.
    std::string_view GetActorPrefabName(eActor Actor) const;
    // Dot speed of a colour from its character; a character without a record logs
    // an error and runs at kFallbackActorSpeed so that its dots still end.
    float GetActorSpeed(eActor Actor);
    static constexpr float kFallbackActorSpeed = 2.5f;

    // ---- Achievements and statistics (GameInfo_Service.cpp) -----------------------------
    static constexpr std::array<int, 11> ClearCntList = {5, 15, 25, 35, 45, 50, 100, 150, 200, 250, 300};
    static constexpr std::array<int, 3> StraightClearCntList = {30, 50, 100};
    static constexpr std::array<int, 2> ActingCntList = {250, 1000};
    static constexpr std::array<int, 4> ChallengeStraightClearCntList = {3, 10, 50, 100};
    static constexpr std::array<int, 6> StatisticsNormalClearCntList = {50, 100, 150, 200, 250, 300};
    static constexpr std::array<int, 6> StatisticsChallengeClearCntList = {5, 10, 15, 20, 30, 40};
    std::vector<eActing> ReservedActingAchieveMentList;  // tools used since the last result

    void SetStage_SendMessageForService(eStageType StageType, bool bClear);
    void ReservedSetActingAchieveMent(eActing ActingType);
    void SetActingAchievement(eActing ActingType);
    void SaveActingCnt(eActing ActingType, int Cnt);
    int GetActingCnt(eActing ActingType) const;
    void SaveAchieveIdx(eAchievement_Type AchievementType);
    int GetAchieveIdx(eAchievement_Type AchievementType) const;
    void SaveNormalStraightWinCnt(int Cnt);
    int GetNormalStraightWinCnt() const;
    void SaveNormalStraightWinAchievementIdx(int Idx);
    int GetNormalStraightWinAchievementIdx() const;
    void SaveChallengeStraightWinAchievementIdx(int Idx);
    int GetChallengeStraightWinAchievementIdx() const;
    void SaveChallengeStraightWinStatisticsIdx(int Idx);
    int GetChallengeStraightWinStatisticsIdx() const;

    // ---- Pop-up look-ups (GameInfo_Popups.cpp) -------------------------------------------
    // Layout resource of a pop-up with a layout of its own; empty for every other id.
    static std::string_view GetPopupResourceName(eButton Button);
    // Text id of a pop-up's body; empty for an id without one.
    static std::string_view GetBodyText(eButton Button);
    // No pop-up has a title text.
    static std::string_view GetTitleText(eButton GameButton);

    // ---- Sounds (GameInfo_Sound.cpp) -----------------------------------------------------
    // Playing rules of a sound from the sound tables; empty rules for an id without a row.
    SoundInfo GetSoundInfo(eSound Sound) const;
    // The sound's row id in its table; empty for an id that has none.
    std::string GetSoundTID(eSound Sound) const;
    eSoundType GetSoundType(eSound Sound) const;
};

}  // namespace lc
