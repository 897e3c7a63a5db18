#include <string>

#include "content/PopupPrefabs.h"
#include "content/UiKit.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/animated_picture.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "screens/CharacterItemBuyPresenter.h"
#include "screens/CrossPromotionPresenter_Gif.h"
#include "screens/CrossPromotionSuccessPresenter.h"

namespace lc {

namespace {

GameObject* BuildCharacterItemBuy() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("Popup_CharacterItemBuy", {880, 900}, root);
    auto* presenter = root->AddComponent<CharacterItemBuyPresenter>();
    presenter->stringId = std::string(TextIds::UI_PopupText_CharacterBuy);
    Transform* p = panel->transform();
    UiKit::LabelNode("Title", p, {0, 355}, {800, 120}, 64, Theme::TextPrimary, TextIds::UI_Buy, true);
    // The character on offer stands on a spotlight, its price in coins beside it.
    GameObject* spot = UiKit::Node("Spotlight", p, {0, 100}, {300, 70});
    UiKit::Fill(spot, Theme::Inset, UiKit::ShapeSprite(Sprite::Shape::Circle));
    presenter->ModelHolder = UiKit::Node("Ch_Transform", p, {0, 200}, {200, 200})->transform();
    presenter->ModelHolder->SetLocalScale({1.25f, 1.25f, 1});
    UiKit::Coin("Coin", p, {170, 130}, 84);
    GameObject* body = UiKit::LabelNode("Body", p, {0, -65}, {780, 200}, 52, Theme::TextPrimary);
    presenter->BodyText = body->GetComponent<Text>();
    presenter->Cancel = UiKit::MakeButton("Cancel", p, {-205, -330}, {360, 140}, Theme::Neutral, TextIds::UI_Cancel);
    presenter->Ok = UiKit::MakeButton("Ok", p, {205, -330}, {360, 140}, Theme::Accent, TextIds::UI_Buy);
    UiKit::MirrorForRightToLeft(panel, {presenter->Cancel->gameObject(), presenter->Ok->gameObject()});
    return root;
}

GameObject* BuildPromotionReward() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("TamselGameRewardPopup", {820, 760}, root);
    auto* presenter = root->AddComponent<CrossPromotionSuccessPresenter>();
    Transform* p = panel->transform();
    UiKit::LabelNode("Thanks", p, {0, 240}, {740, 190}, 54, Theme::TextPrimary, TextIds::UI_Promo_Thanks, true);
    GameObject* glow = UiKit::Node("Glow", p, {0, 40}, {260, 260});
    UiKit::Fill(glow, Color{1.0f, 0.78f, 0.25f, 0.08f}, UiKit::ShapeSprite(Sprite::Shape::Circle));
    UiKit::Coin("Coin", p, {0, 40}, 150);
    GameObject* reward = UiKit::LabelNode("Reward", p, {0, -120}, {600, 120}, 96, Theme::Gold, {}, true);
    presenter->RewardText = reward->GetComponent<Text>();
    presenter->Ok = UiKit::MakeButton("Ok", p, {0, -275}, {420, 140}, Theme::Accent, TextIds::UI_OK);
    return root;
}

// The banner: the promoted game's moving picture, its name, the coins the next
// visit earns (while it still earns some) and the button to the store page.
GameObject* BuildPromotionLink() {
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame("TamselGameLinkPopup", {880, 980}, root);
    Transform* p = panel->transform();
    GameObject* frame = UiKit::Node("PictureFrame", p, {0, 190}, {736, 420});
    UiKit::Rounded(frame, Theme::Inset, 28);
    GameObject* picture = UiKit::Node("Picture", frame->transform(), {0, 0}, {704, 396});
    UiKit::Fill(picture, Color::white());
    auto* player = picture->AddComponent<AnimatedPicturePlayer>();
    GameObject* name = UiKit::LabelNode("GameName", p, {0, -80}, {800, 90}, 56, Theme::TextPrimary, {}, true);

    GameObject* gift = UiKit::Node("Gift", p, {0, -185}, {620, 96});
    UiKit::Rounded(gift, Theme::Inset, 48);
    UiKit::LabelNode("Caption", gift->transform(), {-90, 0}, {380, 90}, 42, Theme::TextSecondary, TextIds::UI_Promo_Reward);
    UiKit::Coin("Coin", gift->transform(), {150, 0}, 64);
    GameObject* reward = UiKit::LabelNode("Reward", gift->transform(), {235, 0}, {120, 90}, 52, Theme::Gold, {}, true);
    gift->SetActive(false);

    auto* presenter = root->AddComponent<CrossPromotionPresenter_Gif>();
    presenter->gifPlayer = player;
    presenter->GameNameText = name->GetComponent<Text>();
    presenter->Gift = gift;
    presenter->RewardText = reward->GetComponent<Text>();
    presenter->CloseButton = UiKit::MakeButton("Close", p, {-215, -360}, {330, 140}, Theme::Neutral, TextIds::UI_Close);
    presenter->MoreGames = UiKit::MakeButton("MoreGames", p, {175, -360}, {410, 140}, Theme::Accent, TextIds::UI_MoreGames);
    UiKit::MirrorForRightToLeft(panel, {presenter->CloseButton->gameObject(), presenter->MoreGames->gameObject()});
    return root;
}

}  // namespace

void RegisterOfferPopups() {
    Resources::RegisterPrefab("UI/Lobby/Popup_CharacterItemBuy", BuildCharacterItemBuy);
    Resources::RegisterPrefab("UI/Popup/TamselGameRewardPopup", BuildPromotionReward);
    Resources::RegisterPrefab("UI/Popup/TamselGameLinkPopup", BuildPromotionLink);
}

}  // namespace lc
