/*
 * Checks the plain look-ups behind the pop-ups without opening a screen: ids to names and back,
 * flags to a layout path, and ids to text keys or layouts of their own. An id without an entry
 * yields an empty result, which callers can test for.
 */
#include <gtest/gtest.h>

#include "gamedata/GameInfo.h"
#include "screens/PopupManager.h"
#include "common/PopupTypes.h"

namespace lc {
namespace {

// Walks past the gaps in the numbering, such as 22, whose empty names are skipped.
TEST(PopupTypesTest, EveryIdNameRoundTripsAndUnknownNamesAreRefused) {
    int named = 0;
    for (int v = 0; v <= 50; ++v) {
        const auto id = static_cast<eButton>(v);
        const std::string_view name = eButtonName(id);
        if (name.empty()) continue;
        ++named;
        eButton back = eButton::None;
        ASSERT_TRUE(eButtonFromName(name, back)) << name;
        EXPECT_EQ(back, id);
    }
    // Keeps the loop from passing by skipping too much. A new id in this range changes the number;
    // one above 50 also needs a longer loop.
    EXPECT_EQ(named, 41);
    eButton untouched = eButton::Retry;
    EXPECT_FALSE(eButtonFromName("notcut", untouched));  // letter case counts
    EXPECT_FALSE(eButtonFromName("", untouched));
    // A refused name must leave the caller's value alone.
    EXPECT_EQ(untouched, eButton::Retry);
    EXPECT_TRUE(eButtonName(static_cast<eButton>(22)).empty());
}

// The order in which flags are combined does not matter: BackText, Title and NoButton still give
// NoButton_TitleBackText. AllPopupHide adds no piece, so it shares its layout with the plain
// one-button set.
TEST(PopupTypesTest, LayoutNameJoinsThePiecesInTheirFixedOrder) {
    struct Case {
        ePopupType flags;
        const char* name;
    };
    const Case cases[] = {
        {ePopupType::OnlyText, "UI/Popup/Popup_NoBack"},
        {ePopupType::OneButton | ePopupType::NoTitle, "UI/Popup/Popup_One_Button_NoTitle"},
        {ePopupType::TwoButton | ePopupType::NoTitle, "UI/Popup/Popup_Two_Button_NoTitle"},
        {ePopupType::AllPopupHide | ePopupType::OneButton | ePopupType::NoTitle, "UI/Popup/Popup_One_Button_NoTitle"},
        {ePopupType::BackText | ePopupType::Title | ePopupType::NoButton, "UI/Popup/Popup_NoButton_TitleBackText"},
        {ePopupType::None, "UI/Popup/Popup_"},
    };
    for (const Case& c : cases) EXPECT_EQ(PopupManager::LayoutName(c.flags), c.name) << static_cast<int>(c.flags);
    // Pins the number itself, since renumbered flags could still produce the right names.
    EXPECT_EQ(static_cast<int>(ePopupType::AllPopupHide | ePopupType::OneButton | ePopupType::NoTitle), 336);
}

// The tables are independent: CharacterItem_Buy has both a body key and a layout of its own,
// Victory has no body key, and GoLobby has no layout of its own because its layout comes from the
// flags.
TEST(PopupTypesTest, LookUpTablesOfThePopUps) {
    EXPECT_EQ(GameInfo::GetBodyText(eButton::Retry_Challenge), "Game_Retry");
    EXPECT_EQ(GameInfo::GetBodyText(eButton::CharacterItem_Buy), "UI_PopupText_CharacterBuy");
    EXPECT_EQ(GameInfo::GetPopupResourceName(eButton::CharacterItem_Buy), "UI/Lobby/Popup_CharacterItemBuy");
    EXPECT_EQ(GameInfo::GetPopupResourceName(eButton::CrossPromotionSuccess), "UI/Popup/TamselGameRewardPopup");
    for (eButton id : {eButton::None, eButton::Victory, eButton::Retry_Acting, eButton::CrossPromotion})
        EXPECT_TRUE(GameInfo::GetBodyText(id).empty()) << eButtonName(id);
    for (eButton id : {eButton::GoLobby, eButton::NotCut, eButton::Retry})
        EXPECT_TRUE(GameInfo::GetPopupResourceName(id).empty()) << eButtonName(id);
    EXPECT_TRUE(GameInfo::GetTitleText(eButton::GoLobby).empty());
}

}  // namespace
}  // namespace lc
