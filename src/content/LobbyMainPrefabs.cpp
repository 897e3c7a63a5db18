// The lobby's main page and the mode choice.

#include <cmath>
#include <string>
#include <tuple>

#include "content/LobbyKit.h"
#include "gamedata/CrossPromotionTable.h"
#include "gamedata/GameInfo.h"
#include "gamedata/LocalizedText.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/animated_picture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "screens/CrossPromotionPresenter_Gif.h"
#include "screens/LobbyUIManager.h"

namespace lc {

namespace {

void Wordmark(Transform* page) {
    GameObject* mark = UiKit::Node("Wordmark", page, {0, 640}, {900, 300});
    Transform* t = mark->transform();
    // Three dot sources joined by lines: the game in one picture.
    const Vector2 a{-120, 110}, b{0, 150}, c{120, 110};
    for (auto [from, to, name] : {std::tuple{a, b, "LineLeft"}, std::tuple{b, c, "LineRight"}}) {
        const Vector2 d = to - from;
        GameObject* line = UiKit::Node(name, t, (from + to) * 0.5f, {d.magnitude(), 10});
        UiKit::Rounded(line, Theme::PanelEdge, 5);
        line->transform()->SetLocalEulerAngles({0, 0, std::atan2(d.y, d.x) * 57.29578f});
    }
    const Color dots[] = {GameInfo::SkyBlue, GameInfo::Yellow, GameInfo::Red};
    const Vector2 at[] = {a, b, c};
    for (int i = 0; i < 3; ++i)
        UiKit::Fill(UiKit::Node("Dot" + std::to_string(i + 1), t, at[i], {44, 44}), dots[i],
                    UiKit::ShapeSprite(Sprite::Shape::Circle));
    GameObject* word = UiKit::LabelNode("Name", t, {0, -20}, {900, 170}, 136, Theme::TextPrimary, {}, true);
    word->GetComponent<Text>()->SetText("Lineclaim");
}

void PromotionBanner(LobbyUIManager& lobby, Transform* page) {
    if (CrossPromotionTable::dicTable.Empty()) return;
    GameObject* banner = UiKit::Node("CrossPromotion", page, {0, -820}, {960, 170});
    UiKit::Rounded(banner, Theme::Toast, 40);
    Transform* t = banner->transform();
    GameObject* frame = UiKit::Node("PictureFrame", t, {-340, 0}, {236, 138});
    UiKit::Rounded(frame, Theme::Inset, 16);
    GameObject* picture = UiKit::Node("Picture", frame->transform(), {0, 0}, {224, 126});
    UiKit::Fill(picture, Color::white());
    // Room for a name of two lines above the reward.
    GameObject* name = UiKit::LabelNode("GameName", t, {-45, 34}, {330, 100}, 40, Theme::TextPrimary, {}, true);
    GameObject* gift = UiKit::Node("Gift", t, {-45, -50}, {300, 56});
    UiKit::Coin("Coin", gift->transform(), {-40, 0}, 48);
    GameObject* reward = UiKit::LabelNode("Reward", gift->transform(), {30, 0}, {100, 56}, 40, Theme::Gold, {}, true);
    gift->SetActive(false);
    auto* presenter = banner->AddComponent<CrossPromotionPresenter_Gif>();
    presenter->gifPlayer = picture->AddComponent<AnimatedPicturePlayer>();
    presenter->GameNameText = name->GetComponent<Text>();
    presenter->Gift = gift;
    presenter->RewardText = reward->GetComponent<Text>();
    Button* more = UiKit::MakeButton("Button_MoreGames", t, {295, 0}, {330, 116}, Theme::Accent, TextIds::UI_MoreGames);
    // A smaller caption: the banner is one row, and some languages need two words or more.
    more->gameObject()->transform()->Find("Face/Label")->gameObject()->GetComponent<Text>()->fontSize = 38;
    presenter->MoreGames = more;
    lobby.CrossPromotion = presenter;
}

}  // namespace

void BuildMainPage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = LobbyKit::FullPage("Panel_Main", canvas);
    Transform* p = page->transform();
    lobby.Panel_Main = page;
    LobbyKit::CoinPill("Coins", p, {360, 870});
    Wordmark(p);
    BuildCharacterCarousel(lobby, p, {0, 170});
    lobby.Button_Start = UiKit::MakeButton("Button_Start", p, {0, -220}, {640, 190}, Theme::Accent, TextIds::UI_Play);
    lobby.Button_Shop = UiKit::MakeButton("Button_Shop", p, {-200, -440}, {380, 150}, Theme::Neutral, TextIds::UI_Shop);
    lobby.Button_Option =
        UiKit::MakeButton("Button_Option", p, {200, -440}, {380, 150}, Theme::Neutral, TextIds::UI_Settings);
    Button* signIn = UiKit::MakeButton("Button_Goggle", p, {0, -630}, {380, 120}, Theme::Neutral, {});
    lobby.Button_Goggle = signIn;
    signIn->gameObject()->transform()->Find("Face/Label")->gameObject()->GetComponent<Text>()->SetText("LOGIN");
    PromotionBanner(lobby, p);
}

void BuildModePage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = nullptr;
    GameObject* panel = LobbyKit::OverlayPage("Panel_Mode", canvas, {880, 960}, page);
    Transform* p = panel->transform();
    LobbyKit::Title(p, {0, 360}, 700, TextIds::UI_SelectMode);
    lobby.Button_ModeSelectClose_Up = LobbyKit::CloseButton("Button_ModeSelectClose_Up", p, {360, 400});
    lobby.Button_NormalMode =
        UiKit::MakeButton("Button_NormalMode", p, {0, 150}, {660, 180}, Theme::Accent, TextIds::UI_NormalMode);
    lobby.Button_ChallengeMode =
        UiKit::MakeButton("Button_ChallengeMode", p, {0, -80}, {660, 180}, Theme::GoldDeep, TextIds::UI_ChallengeMode);
    lobby.Button_ModeSelectClose_Down =
        UiKit::MakeButton("Button_ModeSelectClose_Down", p, {0, -340}, {420, 130}, Theme::Neutral, TextIds::UI_Close);
    page->SetActive(false);
    lobby.Panel_Mode = page;
}


}  // namespace lc
