#include <vector>

#include "ScreensFixture.h"
#include "platform/log.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/CrossPromotionPresenter_Gif.h"
#include "screens/CrossPromotionSuccessPresenter.h"

namespace lc {
namespace {

class OfferPresenterTest : public test::ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        OpenLobby();
        LoadPromotions();
    }
    template <typename T>
    T* Show(eButton id) {
        GameObject* popup = Popups().PopupShow(id, ePopupType::Fixed, -1, 0.0f);
        return popup ? popup->GetComponent<T>() : nullptr;
    }
};

TEST_F(OfferPresenterTest, TheBuyDialogNamesTheOfferAndEndsItsPriceWithCoin) {
    LoadTable<ShopList_CharacterTable>({"7,Sky,19,4,2,300"});
    auto* buy = Show<CharacterItemBuyPresenter>(eButton::CharacterItem_Buy);
    ASSERT_NE(buy, nullptr);
    buy->Init(19);
    EXPECT_EQ(buy->ItemIdx, 19);
    EXPECT_EQ(buy->BodyText->text(), "Buy Sky?\nPrice: 300 Coin ");

    LogCapture log;
    buy->Ok->Press();
    EXPECT_EQ(log.Count("press of CharacterItem_Buy (flags 9, extra 19)"), 1);
    EXPECT_FALSE(Popups().IsOpen(eButton::CharacterItem_Buy));  // removed at once
}

TEST_F(OfferPresenterTest, CancelClosesTheBuyDialogWithItsAnimationAndAnUnknownRowChangesNothing) {
    auto* buy = Show<CharacterItemBuyPresenter>(eButton::CharacterItem_Buy);
    LogCapture log;
    buy->Init(99);
    EXPECT_EQ(log.Count("no shop row offers character 99"), 1);
    EXPECT_EQ(buy->BodyText->text(), "");
    EXPECT_EQ(buy->ItemIdx, -1);
    buy->Cancel->Press();
    EXPECT_EQ(buy->GetComponent<Animator>()->currentState(), "close");
    EXPECT_FALSE(log.Contains("press of"));  // a plain close, no press for the shop
    RunSeconds(0.3f);
    EXPECT_FALSE(Popups().IsOpen(eButton::CharacterItem_Buy));
}

TEST_F(OfferPresenterTest, TheBannerShowsTheCoinsOfTheNextVisitAndNoneAfterTheThird) {
    PromotionState(true, 0);
    auto* banner = Show<CrossPromotionPresenter_Gif>(eButton::CrossPromotion);
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(banner->PromotionTable, nullptr);
    EXPECT_TRUE(banner->Gift->activeSelf());
    EXPECT_EQ(banner->RewardText->text(), "10");
    EXPECT_EQ(banner->GameNameText->text(), "Enigma");
    const struct {
        int count;
        const char* text;
    } cases[] = {{1, "20"}, {2, "30"}, {3, ""}, {7, ""}};
    for (const auto& c : cases) {
        PromotionState(true, c.count);
        banner->PromotionRewardActive(true);
        EXPECT_TRUE(banner->Gift->activeSelf()) << c.count;
        EXPECT_EQ(banner->RewardText->text(), c.text) << c.count;
    }
    banner->PromotionRewardActive(false);
    EXPECT_FALSE(banner->Gift->activeSelf());
    EXPECT_EQ(banner->RewardText->text(), "");
}

TEST_F(OfferPresenterTest, TheBannerPlaysThePromotedGamesPicture) {
    auto* banner = Show<CrossPromotionPresenter_Gif>(eButton::CrossPromotion);
    AnimatedPicturePlayer* player = banner->gifPlayer.Get();
    EXPECT_EQ(player->FileName, "Promo_Enigma.gif");
    ASSERT_TRUE(player->isPlaying());
    ASSERT_GE(player->picture()->frames.size(), 4u);
    auto* image = player->GetComponent<Image>();
    EXPECT_EQ(image->sprite, player->picture()->frames[0]);
    RunSeconds(0.5f);
    EXPECT_GT(player->frameIndex(), 0);
    EXPECT_EQ(image->sprite, player->picture()->frames[static_cast<size_t>(player->frameIndex())]);
    EXPECT_EQ(CrossPromotionPresenter_Gif::PictureFileName("Promo_X"), "Promo_X.gif");
}

TEST_F(OfferPresenterTest, ASecondBannerPressSendsNoSecondStatisticsEvent) {
    PromotionState(false, 3);
    auto* banner = Show<CrossPromotionPresenter_Gif>(eButton::CrossPromotion);
    banner->MoreGames->Press();
    banner->MoreGames->Press();
    EXPECT_EQ(CountEvents("analytics", "CrossPromotionMove"), 1);
    EXPECT_EQ(Info().GetCrossPromoLink(), 1);
    EXPECT_EQ(links->opened.size(), 2u);
    EXPECT_FALSE(Popups().IsOpen(eButton::CrossPromotionSuccess));
}

TEST_F(OfferPresenterTest, TheRewardPopUpShowsTheCoinsOfTheVisitBeingCounted) {
    Info().GetRandomPromotionInfo();
    PromotionState(true, 1);
    const int coins = Info().GetCoin();
    Popups().ButtonDown(eButton::CrossPromotion, eButtonActingType::Exe | eButtonActingType::PopUpClose);
    auto* reward = Popups().Popup(eButton::CrossPromotionSuccess)->GetComponent<CrossPromotionSuccessPresenter>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->RewardText->text(), "20");
    EXPECT_EQ(Info().GetCoin(), coins + 20);
    EXPECT_TRUE(Popups().PressPopupButton(eButton::CrossPromotionSuccess, true));
    RunSeconds(0.3f);
    EXPECT_FALSE(Popups().IsOpen(eButton::CrossPromotionSuccess));
}

}  // namespace
}  // namespace lc
