#pragma once
// Ids of the lobby screen: its pages, how the page being left is treated, how
// the stage list opens, where a sign-in was asked for and where a character
// model is added.

#include <string_view>

namespace lc {

// The lobby page on show.
enum class eLobbyType : int {
    None = 0,
    Main = 1,
    ModeSelect = 2,
    StageSelect = 3,
    Shop = 4,
    Option = 5,
    LanguageChange = 6,
    Tutorial_Select = 7,
};

// How ChangeLobbyType treats the page it leaves.
enum class ePreLobbyChangeType : int {
    None = 0,
    Clear = 1,    // the option page closes as well
    Overlap = 2,  // the new page opens over the option page, which stays
};

// Asked of InitStageItemList; the list opens on the saved page either way.
enum class eStageViewType : int {
    LastClear = 0,
    LastView = 1,
};

enum class eLogInButton_Type : int {
    Direct = 0,  // a lobby button: the waiting display goes when sign-in ends
    Popup = 1,   // from a sign-in prompt
};

// Where a character model is being added; the model is the same either way.
enum class eModelAdd_Type : int {
    Lobby = 0,
    Shop = 1,
};

// The enumerator's name ("StageSelect"); "None" for a value that names no page.
constexpr std::string_view LobbyTypeName(eLobbyType type) {
    switch (type) {
        case eLobbyType::Main: return "Main";
        case eLobbyType::ModeSelect: return "ModeSelect";
        case eLobbyType::StageSelect: return "StageSelect";
        case eLobbyType::Shop: return "Shop";
        case eLobbyType::Option: return "Option";
        case eLobbyType::LanguageChange: return "LanguageChange";
        case eLobbyType::Tutorial_Select: return "Tutorial_Select";
        case eLobbyType::None: break;
    }
    return "None";
}

}  // namespace lc
