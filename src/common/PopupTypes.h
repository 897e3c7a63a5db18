#pragma once
// Ids of pop-ups and buttons, the layout flags of a pop-up and what a button
// press asks of the popup system. A pop-up is opened under an eButton id and
// reports its presses under the same id.

#include <optional>
#include <string_view>

namespace lc {

// Layout flags; combined with |.
enum class ePopupType : int {
    None = 0,
    OnlyText = 1,      // text-only layout ("NoBack")
    BackText = 2,
    Fixed = 4,         // a layout resource of its own; no text is filled in
    Title = 8,
    NoTitle = 16,
    NoButton = 32,
    OneButton = 64,
    TwoButton = 128,
    AllPopupHide = 256,  // every open pop-up closes at once before this one opens
};

// What a button press does; bit flags.
enum class eButtonActingType : int {
    Exe = 1,                     // the confirming action
    Exe_Reverse = 2,             // the declining action
    PopUpClose = 4,              // close the pop-up of this id with its animation
    PopUpClose_Immediately = 8,  // remove the pop-up of this id at once
    AlllPopUpClose = 16,         // remove every open pop-up at once
};

enum class eButton : int {
    None = 0,
    Debug = 1,
    ActingAdd = 2,
    Retry = 3,
    Retry_Acting = 4,
    GoLobby = 5,
    GoLobby_Challenge = 6,
    NextStage = 7,
    NoLobby = 8,
    NoNextStage = 9,
    ShowGradeGuide = 10,
    Victory = 11,
    Defeat = 12,
    Retry_Challenge = 13,
    Victory_Challenge = 14,
    Defeat_Challenge = 15,
    ChallengeComplete = 16,
    NotPutIn = 17,
    NotCut = 18,
    NotJoin = 19,
    GameExit = 20,
    CharacterBuySuccess = 21,
    CharacterBuy_NotEnoughCoin = 23,
    CharacterEquip = 24,
    ChangeLanguage = 26,
    ChangeLanguage_Success = 27,
    LogInFail_Retry = 28,
    LogIn_try = 29,
    Option_Save = 32,
    Option_Save_Success = 33,
    Option_Save_Fail = 35,
    Option_Load = 36,
    Option_Load_Success = 37,
    Option_Load_NotExist = 38,
    Option_Load_Fail = 39,
    CharacterItem_Buy = 40,
    ChallengeMode_Open = 41,
    ChallengeMode_Enter = 42,
    TutorialView = 43,
    CrossPromotion = 46,
    CrossPromotionSuccess = 47,
    // The game's own notices about the device store, at start or when a save fails.
    StoreDamaged = 100,
    StoreUnusable = 101,
};

constexpr ePopupType operator|(ePopupType a, ePopupType b) {
    return static_cast<ePopupType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(ePopupType value, ePopupType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}
constexpr eButtonActingType operator|(eButtonActingType a, eButtonActingType b) {
    return static_cast<eButtonActingType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(eButtonActingType value, eButtonActingType flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
}

// The enumerator's name ("NotCut"); empty for a value that names none.
std::string_view eButtonName(eButton button);
// The value of an enumerator name (exact letter case); false for an unknown name.
bool eButtonFromName(std::string_view name, eButton& button);

// The same two look-ups in the older spelling.
std::string_view ButtonName(eButton button);
std::optional<eButton> ButtonFromName(std::string_view name);

}  // namespace lc
