/*
 * Translates button ids to their enumerator names and back through one constexpr table. The
 * eButtonName and eButtonFromName functions scan the table from the front, and the other two
 * forward to them, so both spellings give the same answers. An id missing from the table would
 * have no name in either direction.
 */
#include "common/PopupTypes.h"

#include <array>

namespace lc {

namespace {

struct ButtonEntry {
    eButton value;
    std::string_view name;
};

// Builds id and text from the same token, so renaming an enumerator renames its string too.
#define LC_BUTTON(n) ButtonEntry{eButton::n, #n}
constexpr std::array kButtons = {
    LC_BUTTON(None),                LC_BUTTON(Debug),
    LC_BUTTON(ActingAdd),           LC_BUTTON(Retry),
    LC_BUTTON(Retry_Acting),        LC_BUTTON(GoLobby),
    LC_BUTTON(GoLobby_Challenge),   LC_BUTTON(NextStage),
    LC_BUTTON(NoLobby),             LC_BUTTON(NoNextStage),
    LC_BUTTON(ShowGradeGuide),      LC_BUTTON(Victory),
    LC_BUTTON(Defeat),              LC_BUTTON(Retry_Challenge),
    LC_BUTTON(Victory_Challenge),   LC_BUTTON(Defeat_Challenge),
    LC_BUTTON(ChallengeComplete),   LC_BUTTON(NotPutIn),
    LC_BUTTON(NotCut),              LC_BUTTON(NotJoin),
    LC_BUTTON(GameExit),            LC_BUTTON(CharacterBuySuccess),
    LC_BUTTON(CharacterBuy_NotEnoughCoin), LC_BUTTON(CharacterEquip),
    LC_BUTTON(ChangeLanguage),      LC_BUTTON(ChangeLanguage_Success),
    LC_BUTTON(LogInFail_Retry),     LC_BUTTON(LogIn_try),
    LC_BUTTON(Option_Save),         LC_BUTTON(Option_Save_Success),
    LC_BUTTON(Option_Save_Fail),    LC_BUTTON(Option_Load),
    LC_BUTTON(Option_Load_Success), LC_BUTTON(Option_Load_NotExist),
    LC_BUTTON(Option_Load_Fail),    LC_BUTTON(CharacterItem_Buy),
    LC_BUTTON(ChallengeMode_Open),  LC_BUTTON(ChallengeMode_Enter),
    LC_BUTTON(TutorialView),        LC_BUTTON(CrossPromotion),
    LC_BUTTON(CrossPromotionSuccess), LC_BUTTON(StoreDamaged),
    LC_BUTTON(StoreUnusable),
};
#undef LC_BUTTON

}  // namespace

// The ids have gaps: 21 gives "CharacterBuySuccess", but 22 names nothing and gives an empty view.
std::string_view eButtonName(eButton button) {
    for (const ButtonEntry& e : kButtons)
        if (e.value == button) return e.name;
    return {};
}

// Writes button only on a match, so the caller's value survives an unknown name.
bool eButtonFromName(std::string_view name, eButton& button) {
    for (const ButtonEntry& e : kButtons)
        if (e.name == name) {
            button = e.value;
            return true;
        }
    return false;
}

std::string_view ButtonName(eButton button) { return eButtonName(button); }

// The name "None" is in the table and yields eButton::None, whereas an unknown name yields
// nullopt; callers can tell the two apart.
std::optional<eButton> ButtonFromName(std::string_view name) {
    eButton button = eButton::None;
    if (!eButtonFromName(name, button)) return std::nullopt;
    return button;
}

}  // namespace lc
