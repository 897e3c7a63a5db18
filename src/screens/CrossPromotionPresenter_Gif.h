#pragma once
// The promotion banner for the maker's other games: an animated picture of the
// promoted game, its name, the "more games" button and, while a visit still earns
// coins, the gift mark with the coins of the next visit. It lives on the lobby
// screen or in the "UI/Popup/TamselGameLinkPopup" layout.

#include "platform/component.h"
#include "platform/object.h"
#include "platform/observable.h"
#include "platform/ui/animated_picture.h"
#include "platform/ui/button.h"
#include "platform/ui_text.h"
#include "screens/PopupButtons.h"

namespace lc {

class GameObject;
struct CrossPromotionTable;

class CrossPromotionPresenter_Gif : public Component, public IPopupButtons {
public:
    Ref<Button> MoreGames;
    Ref<Text> RewardText;
    Ref<AnimatedPicturePlayer> gifPlayer;
    Ref<GameObject> Gift;
    Ref<Text> GameNameText;   // optional: the promoted game's name
    Ref<Button> CloseButton;  // optional: closes the banner's pop-up form without a visit
    const CrossPromotionTable* PromotionTable = nullptr;

    // Shows or hides the reward part: the gift mark and the coins of the next visit.
    void PromotionRewardActive(bool bActive);
    // "Promo_Enigma.gif" for the icon path "UI/CrossPromotion/Promo_Enigma".
    static std::string PictureFileName(std::string_view PromotionIcon);

    Button* ConfirmButton() const override { return MoreGames.Get(); }
    Button* DeclineButton() const override { return CloseButton.Get(); }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void OnMoreGames();
    Subscription moreGamesClick_, closeClick_;
};

}  // namespace lc
