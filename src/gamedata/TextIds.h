#pragma once
// Every text id the code looks up in GameText. Code names texts through these
// constants only, and every new id is added here and to kAllTextIds, so that the
// data checker can prove each one has a text in all fifteen languages.
// (Ids that come from the tables, such as CharacterTable::NameStrID, are checked
// from the tables themselves.)

#include <array>
#include <string_view>

namespace lc::TextIds {

// Pop-up bodies.
inline constexpr std::string_view Game_ActingAdd = "Game_ActingAdd";
inline constexpr std::string_view Game_Retry = "Game_Retry";
inline constexpr std::string_view Game_GoLobby = "Game_GoLobby";
inline constexpr std::string_view Game_GoLobby_Challenge = "Game_GoLobby_Challenge";
inline constexpr std::string_view Game_NextStage = "Game_NextStage";
inline constexpr std::string_view Game_NoLobby = "Game_NoLobby";
inline constexpr std::string_view Game_NoNextStage = "Game_NoNextStage";
inline constexpr std::string_view ui_please_vote = "ui_please_vote";
inline constexpr std::string_view UI_PopupText_ChallengeComplete = "UI_PopupText_ChallengeComplete";
inline constexpr std::string_view Game_PopupText_NotPutIn = "Game_PopupText_NotPutIn";
inline constexpr std::string_view Game_PopupText_NotCut = "Game_PopupText_NotCut";
inline constexpr std::string_view Game_PopupText_NotJoin = "Game_PopupText_NotJoin";
inline constexpr std::string_view UI_PopupText_GameQuit = "UI_PopupText_GameQuit";
inline constexpr std::string_view Shop_ButtonUI_Text_CharacterBuyDone = "Shop_ButtonUI_Text_CharacterBuyDone";
inline constexpr std::string_view UI_PopupText_CoinLess = "UI_PopupText_CoinLess";
inline constexpr std::string_view UI_PopupText_Equip = "UI_PopupText_Equip";
inline constexpr std::string_view UI_PopupText_LanguageDesc = "UI_PopupText_LanguageDesc";
inline constexpr std::string_view UI_PopupText_LanguageSuccess = "UI_PopupText_LanguageSuccess";
inline constexpr std::string_view UI_PopUpText_LoginFailReDo = "UI_PopUpText_LoginFailReDo";
inline constexpr std::string_view UI_PopUpText_RecommandLoginWarning = "UI_PopUpText_RecommandLoginWarning";
inline constexpr std::string_view UI_PopupText_SaveWarning = "UI_PopupText_SaveWarning";
inline constexpr std::string_view UI_PopupText_SaveSuccess = "UI_PopupText_SaveSuccess";
inline constexpr std::string_view UI_PopupText_SaveFail = "UI_PopupText_SaveFail";
inline constexpr std::string_view UI_PopupText_LoadWarning = "UI_PopupText_LoadWarning";
inline constexpr std::string_view UI_PopupText_LoadSuccess = "UI_PopupText_LoadSuccess";
inline constexpr std::string_view UI_PopupText_LoadDataEmpty = "UI_PopupText_LoadDataEmpty";
inline constexpr std::string_view UI_PopupText_LoadFail = "UI_PopupText_LoadFail";
inline constexpr std::string_view UI_PopupText_CharacterBuy =
    "UI_PopupText_CharacterBuy";  // format: {0} name, {1} price
inline constexpr std::string_view UI_PopupText_ChallengeModeOpen = "UI_PopupText_ChallengeModeOpen";
inline constexpr std::string_view UI_PopupText_ChallengeModeEnter = "UI_PopupText_ChallengeModeEnter";
inline constexpr std::string_view UI_PopupText_StoreDamaged = "UI_PopupText_StoreDamaged";  // format: {0} the copy
inline constexpr std::string_view UI_PopupText_StoreUnusable = "UI_PopupText_StoreUnusable";  // format: {0} why

// Shop details.
inline constexpr std::string_view UI_Occupy = "UI_Occupy";
inline constexpr std::string_view UI_OccupyPerCent = "UI_OccupyPerCent";
inline constexpr std::string_view UI_Shop_Tab_1 = "UI_Shop_Tab_1";
inline constexpr std::string_view UI_Shop_Tab_2 = "UI_Shop_Tab_2";
inline constexpr std::string_view UI_Shop_Tab_3 = "UI_Shop_Tab_3";
inline constexpr std::string_view UI_Shop_Tab_4 = "UI_Shop_Tab_4";
inline constexpr std::string_view UI_Equip = "UI_Equip";
inline constexpr std::string_view UI_Shop_AdsUnlock = "UI_Shop_AdsUnlock";
inline constexpr std::string_view UI_Shop_FacebookUnlock = "UI_Shop_FacebookUnlock";
inline constexpr std::string_view UI_Shop_Visit = "UI_Shop_Visit";

// Pop-up layouts and the waiting indicator.
inline constexpr std::string_view UI_OK = "UI_OK";
inline constexpr std::string_view UI_Cancel = "UI_Cancel";
inline constexpr std::string_view UI_Close = "UI_Close";
inline constexpr std::string_view UI_Home = "UI_Home";
inline constexpr std::string_view UI_Retry = "UI_Retry";
inline constexpr std::string_view UI_Next = "UI_Next";
inline constexpr std::string_view UI_Buy = "UI_Buy";
inline constexpr std::string_view UI_Victory = "UI_Victory";
inline constexpr std::string_view UI_Defeat = "UI_Defeat";
inline constexpr std::string_view UI_NewRecord = "UI_NewRecord";
inline constexpr std::string_view UI_TotalStars = "UI_TotalStars";
inline constexpr std::string_view UI_StagesCleared = "UI_StagesCleared";
inline constexpr std::string_view UI_Result_Coverage = "UI_Result_Coverage";
inline constexpr std::string_view UI_Defeat_Hint = "UI_Defeat_Hint";
inline constexpr std::string_view UI_Defeat_Close = "UI_Defeat_Close";
inline constexpr std::string_view UI_Defeat_Tie = "UI_Defeat_Tie";
inline constexpr std::string_view UI_Defeat_Far = "UI_Defeat_Far";
inline constexpr std::string_view UI_ColourBlindColours = "UI_ColourBlindColours";
inline constexpr std::string_view UI_LinePatterns = "UI_LinePatterns";
inline constexpr std::string_view UI_StageClear = "UI_StageClear";
inline constexpr std::string_view UI_ChallengeNext = "UI_ChallengeNext";
inline constexpr std::string_view UI_ChallengeOver = "UI_ChallengeOver";
inline constexpr std::string_view UI_RetryHint = "UI_RetryHint";
inline constexpr std::string_view UI_PleaseWait = "UI_PleaseWait";
inline constexpr std::string_view UI_StoreNotSaving = "UI_StoreNotSaving";
inline constexpr std::string_view UI_MoreGames = "UI_MoreGames";
inline constexpr std::string_view UI_Promo_Reward = "UI_Promo_Reward";
inline constexpr std::string_view UI_Promo_Thanks = "UI_Promo_Thanks";

// Lobby pages: labels, language names (each shown in its own language), tutorial list and pop-up.
inline constexpr std::string_view UI_Play = "UI_Play";
inline constexpr std::string_view UI_Shop = "UI_Shop";
inline constexpr std::string_view UI_Settings = "UI_Settings";
inline constexpr std::string_view UI_Coins = "UI_Coins";
inline constexpr std::string_view UI_SelectMode = "UI_SelectMode";
inline constexpr std::string_view UI_NormalMode = "UI_NormalMode";
inline constexpr std::string_view UI_ChallengeMode = "UI_ChallengeMode";
inline constexpr std::string_view UI_StageSelect = "UI_StageSelect";
inline constexpr std::string_view UI_Stage = "UI_Stage";
inline constexpr std::string_view UI_Music = "UI_Music";
inline constexpr std::string_view UI_Effects = "UI_Effects";
inline constexpr std::string_view UI_Language = "UI_Language";
inline constexpr std::string_view UI_HowToPlay = "UI_HowToPlay";
inline constexpr std::string_view UI_GameService = "UI_GameService";
inline constexpr std::string_view UI_Leaderboard = "UI_Leaderboard";
inline constexpr std::string_view UI_Achievements = "UI_Achievements";
inline constexpr std::string_view UI_CloudSave = "UI_CloudSave";
inline constexpr std::string_view UI_CloudLoad = "UI_CloudLoad";
inline constexpr std::string_view UI_Owned = "UI_Owned";
inline constexpr std::string_view UI_Language_Korean = "UI_Language_Korean";
inline constexpr std::string_view UI_Language_Japanese = "UI_Language_Japanese";
inline constexpr std::string_view UI_Language_English = "UI_Language_English";
inline constexpr std::string_view UI_Language_French = "UI_Language_French";
inline constexpr std::string_view UI_Language_Italian = "UI_Language_Italian";
inline constexpr std::string_view UI_Language_German = "UI_Language_German";
inline constexpr std::string_view UI_Language_Spanish = "UI_Language_Spanish";
inline constexpr std::string_view UI_Language_ChineseSimplified = "UI_Language_ChineseSimplified";
inline constexpr std::string_view UI_Language_ChineseTraditional = "UI_Language_ChineseTraditional";
inline constexpr std::string_view UI_Language_Indonesian = "UI_Language_Indonesian";
inline constexpr std::string_view UI_Language_Portuguese = "UI_Language_Portuguese";
inline constexpr std::string_view UI_Language_Russian = "UI_Language_Russian";
inline constexpr std::string_view UI_Language_Thai = "UI_Language_Thai";
inline constexpr std::string_view UI_Language_Turkish = "UI_Language_Turkish";
inline constexpr std::string_view UI_Language_Arabic = "UI_Language_Arabic";
inline constexpr std::string_view Tuto_Title_PutIn = "Tuto_Title_PutIn";
inline constexpr std::string_view Tuto_Title_PutOut = "Tuto_Title_PutOut";
inline constexpr std::string_view Tuto_Title_Cut = "Tuto_Title_Cut";
inline constexpr std::string_view Tuto_Title_Join = "Tuto_Title_Join";
inline constexpr std::string_view Tuto_Title_Ads = "Tuto_Title_Ads";
inline constexpr std::string_view Tuto_Title_CamControll = "Tuto_Title_CamControll";
inline constexpr std::string_view Tuto_Title_Challenge = "Tuto_Title_Challenge";
inline constexpr std::string_view Tuto_Desc_PutIn = "Tuto_Desc_PutIn";
inline constexpr std::string_view Tuto_Desc_PutOut = "Tuto_Desc_PutOut";
inline constexpr std::string_view Tuto_Desc_Cut = "Tuto_Desc_Cut";
inline constexpr std::string_view Tuto_Desc_Join = "Tuto_Desc_Join";
inline constexpr std::string_view Tuto_Desc_Ads = "Tuto_Desc_Ads";
inline constexpr std::string_view Tuto_Desc_CamControll = "Tuto_Desc_CamControll";
inline constexpr std::string_view Tuto_Desc_Challenge = "Tuto_Desc_Challenge";
// Hint steps of the tutorial stages.
inline constexpr std::string_view Tuto_PutIn_Step_2 = "Tuto_PutIn_Step_2";
inline constexpr std::string_view Tuto_PutIn_Step_3 = "Tuto_PutIn_Step_3";
inline constexpr std::string_view Tuto_PutIn_Step_3_1 = "Tuto_PutIn_Step_3_1";
inline constexpr std::string_view Tuto_PutIn_Step_4_1 = "Tuto_PutIn_Step_4_1";
inline constexpr std::string_view Tuto_PutOut_Step_2 = "Tuto_PutOut_Step_2";
inline constexpr std::string_view Tuto_PutOut_Step_3 = "Tuto_PutOut_Step_3";
inline constexpr std::string_view Tuto_Cut_Step_2 = "Tuto_Cut_Step_2";
inline constexpr std::string_view Tuto_Cut_Step_3 = "Tuto_Cut_Step_3";
inline constexpr std::string_view Tuto_Join_Step_2 = "Tuto_Join_Step_2";
inline constexpr std::string_view Tuto_Join_Step_3 = "Tuto_Join_Step_3";
inline constexpr std::string_view Tuto_Common_Step_Play = "Tuto_Common_Step_Play";
inline constexpr std::string_view Tuto_Common_Step_End = "Tuto_Common_Step_End";
inline constexpr std::string_view Tuto_Ads_Step_2 = "Tuto_Ads_Step_2";
inline constexpr std::string_view Tuto_Ads_Step_3 = "Tuto_Ads_Step_3";
inline constexpr std::string_view Tuto_Ads_Step_4 = "Tuto_Ads_Step_4";
inline constexpr std::string_view Tuto_Cam_Step_2 = "Tuto_Cam_Step_2";
inline constexpr std::string_view Tuto_Cam_Step_3 = "Tuto_Cam_Step_3";
inline constexpr std::string_view Tuto_Cam_Step_4 = "Tuto_Cam_Step_4";
inline constexpr std::string_view Tuto_Cam_Step_5 = "Tuto_Cam_Step_5";
inline constexpr std::string_view Tuto_Challenge_Step_2 = "Tuto_Challenge_Step_2";
inline constexpr std::string_view Tuto_Challenge_Step_3 = "Tuto_Challenge_Step_3";
inline constexpr std::string_view Tuto_Challenge_Step_4 = "Tuto_Challenge_Step_4";

inline constexpr std::array kAllTextIds = {
    Game_ActingAdd,
    Game_Retry,
    Game_GoLobby,
    Game_GoLobby_Challenge,
    Game_NextStage,
    Game_NoLobby,
    Game_NoNextStage,
    ui_please_vote,
    UI_PopupText_ChallengeComplete,
    Game_PopupText_NotPutIn,
    Game_PopupText_NotCut,
    Game_PopupText_NotJoin,
    UI_PopupText_GameQuit,
    Shop_ButtonUI_Text_CharacterBuyDone,
    UI_PopupText_CoinLess,
    UI_PopupText_Equip,
    UI_PopupText_LanguageDesc,
    UI_PopupText_LanguageSuccess,
    UI_PopUpText_LoginFailReDo,
    UI_PopUpText_RecommandLoginWarning,
    UI_PopupText_SaveWarning,
    UI_PopupText_SaveSuccess,
    UI_PopupText_SaveFail,
    UI_PopupText_LoadWarning,
    UI_PopupText_LoadSuccess,
    UI_PopupText_LoadDataEmpty,
    UI_PopupText_LoadFail,
    UI_PopupText_CharacterBuy,
    UI_PopupText_ChallengeModeOpen,
    UI_PopupText_ChallengeModeEnter,
    UI_PopupText_StoreDamaged,
    UI_PopupText_StoreUnusable,
    UI_Occupy,
    UI_OccupyPerCent,
    UI_Shop_Tab_1,
    UI_Shop_Tab_2,
    UI_Shop_Tab_3,
    UI_Shop_Tab_4,
    UI_Equip,
    UI_Shop_AdsUnlock,
    UI_Shop_FacebookUnlock,
    UI_Shop_Visit,
    UI_OK,
    UI_Cancel,
    UI_Close,
    UI_Home,
    UI_Retry,
    UI_Next,
    UI_Buy,
    UI_Victory,
    UI_Defeat,
    UI_NewRecord,
    UI_TotalStars,
    UI_StagesCleared,
    UI_Result_Coverage,
    UI_Defeat_Hint,
    UI_Defeat_Close,
    UI_Defeat_Tie,
    UI_Defeat_Far,
    UI_ColourBlindColours,
    UI_LinePatterns,
    UI_StageClear,
    UI_ChallengeNext,
    UI_ChallengeOver,
    UI_RetryHint,
    UI_PleaseWait,
    UI_StoreNotSaving,
    UI_MoreGames,
    UI_Promo_Reward,
    UI_Promo_Thanks,
    UI_Play,
    UI_Shop,
    UI_Settings,
    UI_Coins,
    UI_SelectMode,
    UI_NormalMode,
    UI_ChallengeMode,
    UI_StageSelect,
    UI_Stage,
    UI_Music,
    UI_Effects,
    UI_Language,
    UI_HowToPlay,
    UI_GameService,
    UI_Leaderboard,
    UI_Achievements,
    UI_CloudSave,
    UI_CloudLoad,
    UI_Owned,
    UI_Language_Korean,
    UI_Language_Japanese,
    UI_Language_English,
    UI_Language_French,
    UI_Language_Italian,
    UI_Language_German,
    UI_Language_Spanish,
    UI_Language_ChineseSimplified,
    UI_Language_ChineseTraditional,
    UI_Language_Indonesian,
    UI_Language_Portuguese,
    UI_Language_Russian,
    UI_Language_Thai,
    UI_Language_Turkish,
    UI_Language_Arabic,
    Tuto_Title_PutIn,
    Tuto_Title_PutOut,
    Tuto_Title_Cut,
    Tuto_Title_Join,
    Tuto_Title_Ads,
    Tuto_Title_CamControll,
    Tuto_Title_Challenge,
    Tuto_Desc_PutIn,
    Tuto_Desc_PutOut,
    Tuto_Desc_Cut,
    Tuto_Desc_Join,
    Tuto_Desc_Ads,
    Tuto_Desc_CamControll,
    Tuto_Desc_Challenge,
    Tuto_PutIn_Step_2,
    Tuto_PutIn_Step_3,
    Tuto_PutIn_Step_3_1,
    Tuto_PutIn_Step_4_1,
    Tuto_PutOut_Step_2,
    Tuto_PutOut_Step_3,
    Tuto_Cut_Step_2,
    Tuto_Cut_Step_3,
    Tuto_Join_Step_2,
    Tuto_Join_Step_3,
    Tuto_Common_Step_Play,
    Tuto_Common_Step_End,
    Tuto_Ads_Step_2,
    Tuto_Ads_Step_3,
    Tuto_Ads_Step_4,
    Tuto_Cam_Step_2,
    Tuto_Cam_Step_3,
    Tuto_Cam_Step_4,
    Tuto_Cam_Step_5,
    Tuto_Challenge_Step_2,
    Tuto_Challenge_Step_3,
    Tuto_Challenge_Step_4,
};

}  // namespace lc::TextIds
