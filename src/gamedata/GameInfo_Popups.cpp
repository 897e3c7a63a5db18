#include "gamedata/GameInfo.h"

namespace lc {

std::string_view GameInfo::GetPopupResourceName(eButton Button) {
    switch (Button) {
        case eButton::Victory: return "UI/InGame/Popup_Victory";
        case eButton::Defeat: return "UI/InGame/Popup_Defeat";
        case eButton::Victory_Challenge: return "UI/InGame/Popup_Victory_Challenge";
        case eButton::Defeat_Challenge: return "UI/InGame/Popup_Defeat_Challenge";
        case eButton::CharacterItem_Buy: return "UI/Lobby/Popup_CharacterItemBuy";
        case eButton::TutorialView: return "UI/Lobby/Popup_Tutorial";
        case eButton::CrossPromotion: return "UI/Popup/TamselGameLinkPopup";
        case eButton::CrossPromotionSuccess: return "UI/Popup/TamselGameRewardPopup";
        default: return {};
    }
}

std::string_view GameInfo::GetBodyText(eButton Button) {
    switch (Button) {
        case eButton::ActingAdd: return "Game_ActingAdd";
        case eButton::Retry: return "Game_Retry";
        case eButton::GoLobby: return "Game_GoLobby";
        case eButton::GoLobby_Challenge: return "Game_GoLobby_Challenge";
        case eButton::NextStage: return "Game_NextStage";
        case eButton::NoLobby: return "Game_NoLobby";
        case eButton::NoNextStage: return "Game_NoNextStage";
        case eButton::ShowGradeGuide: return "ui_please_vote";
        case eButton::Retry_Challenge: return "Game_Retry";
        case eButton::ChallengeComplete: return "UI_PopupText_ChallengeComplete";
        case eButton::NotPutIn: return "Game_PopupText_NotPutIn";
        case eButton::NotCut: return "Game_PopupText_NotCut";
        case eButton::NotJoin: return "Game_PopupText_NotJoin";
        case eButton::GameExit: return "UI_PopupText_GameQuit";
        case eButton::CharacterBuySuccess: return "Shop_ButtonUI_Text_CharacterBuyDone";
        case eButton::CharacterBuy_NotEnoughCoin: return "UI_PopupText_CoinLess";
        case eButton::CharacterEquip: return "UI_PopupText_Equip";
        case eButton::ChangeLanguage: return "UI_PopupText_LanguageDesc";
        case eButton::ChangeLanguage_Success: return "UI_PopupText_LanguageSuccess";
        case eButton::LogInFail_Retry: return "UI_PopUpText_LoginFailReDo";
        case eButton::LogIn_try: return "UI_PopUpText_RecommandLoginWarning";
        case eButton::Option_Save: return "UI_PopupText_SaveWarning";
        case eButton::Option_Save_Success: return "UI_PopupText_SaveSuccess";
        case eButton::Option_Save_Fail: return "UI_PopupText_SaveFail";
        case eButton::Option_Load: return "UI_PopupText_LoadWarning";
        case eButton::Option_Load_Success: return "UI_PopupText_LoadSuccess";
        case eButton::Option_Load_NotExist: return "UI_PopupText_LoadDataEmpty";
        case eButton::Option_Load_Fail: return "UI_PopupText_LoadFail";
        case eButton::CharacterItem_Buy: return "UI_PopupText_CharacterBuy";
        case eButton::ChallengeMode_Open: return "UI_PopupText_ChallengeModeOpen";
        case eButton::ChallengeMode_Enter: return "UI_PopupText_ChallengeModeEnter";
        case eButton::StoreDamaged: return "UI_PopupText_StoreDamaged";
        case eButton::StoreUnusable: return "UI_PopupText_StoreUnusable";
        default: return {};
    }
}

std::string_view GameInfo::GetTitleText(eButton /*GameButton*/) { return {}; }

}  // namespace lc
