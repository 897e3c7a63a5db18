#include "content/PopupPrefabs.h"

#include <string>

#include "content/UiKit.h"
#include "gamedata/TextIds.h"
#include "gamedata/LocalizedText.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"
#include "screens/IndicatorController.h"
#include "screens/PopupPresenter.h"
#include "screens/Spinner.h"

namespace lc {

namespace {

enum class Buttons { None, One, Two };

struct MessageLayout {
    const char* piece;  // the name's part after "UI/Popup/Popup_"
    Buttons buttons;
    bool bTitle;
};

constexpr MessageLayout kMessageLayouts[] = {
    {"NoButton_NoTitle", Buttons::None, false},  {"NoButton_Title", Buttons::None, true},
    {"One_Button_NoTitle", Buttons::One, false}, {"One_Button_Title", Buttons::One, true},
    {"Two_Button_NoTitle", Buttons::Two, false}, {"Two_Button_Title", Buttons::Two, true},
};

constexpr float kPanelWidth = 880.0f;
constexpr float kTitleBand = 130.0f;
constexpr float kButtonBand = 230.0f;
constexpr float kBodyHeight = 300.0f;

// The body and title labels start disabled: the manager enables them once it
// has set their text ids, so no frame shows the layout's own text.
LocalizedText* DormantText(GameObject* label) {
    auto* localized = label->GetComponent<LocalizedText>();
    if (!localized) localized = label->AddComponent<LocalizedText>();
    localized->SetEnabled(false);
    return localized;
}

void AddButtons(PopupPresenter& presenter, Transform* panel, Buttons buttons, float y) {
    if (buttons == Buttons::One) {
        presenter.OK = UiKit::MakeButton("OK", panel, {0, y}, {420, 140}, Theme::Accent, TextIds::UI_OK);
    } else if (buttons == Buttons::Two) {
        presenter.Cancel = UiKit::MakeButton("Cancel", panel, {-205, y}, {360, 140}, Theme::Neutral, TextIds::UI_Cancel);
        presenter.OK = UiKit::MakeButton("OK", panel, {205, y}, {360, 140}, Theme::Accent, TextIds::UI_OK);
        UiKit::MirrorForRightToLeft(panel->gameObject(), {presenter.Cancel->gameObject(), presenter.OK->gameObject()});
    }
}

GameObject* BuildMessage(const MessageLayout& layout) {
    const float height = 80.0f + kBodyHeight + (layout.bTitle ? kTitleBand : 0.0f) +
                         (layout.buttons == Buttons::None ? 0.0f : kButtonBand);
    GameObject* root = nullptr;
    GameObject* panel = UiKit::PopupFrame(std::string("Popup_") + layout.piece, {kPanelWidth, height}, root);
    auto* presenter = root->AddComponent<PopupPresenter>();
    float top = height * 0.5f - 40.0f;
    if (layout.bTitle) {
        GameObject* title = UiKit::LabelNode("Title", panel->transform(), {0, top - kTitleBand * 0.5f},
                                             {kPanelWidth - 120, kTitleBand}, 64, Theme::TextPrimary, {}, true);
        presenter->Title_Text = title->GetComponent<Text>();
        presenter->Title_Localize = DormantText(title);
        top -= kTitleBand;
    }
    GameObject* body = UiKit::LabelNode("Body", panel->transform(), {0, top - kBodyHeight * 0.5f},
                                        {kPanelWidth - 120, kBodyHeight}, 54, Theme::TextPrimary);
    presenter->Body_Text = body->GetComponent<Text>();
    presenter->Body_Localize = DormantText(body);
    AddButtons(*presenter, panel->transform(), layout.buttons, -height * 0.5f + 40.0f + kButtonBand * 0.5f);
    return root;
}

// A short notice: a pill in the upper part of the screen that lets touches through.
GameObject* BuildNotice() {
    GameObject* root = UiKit::PopupRoot("Popup_NoBack");
    auto* presenter = root->AddComponent<PopupPresenter>();
    GameObject* pill = UiKit::Node("Pill", root->transform(), {0, 560}, {940, 210});
    UiKit::Rounded(UiKit::Node("Edge", pill->transform(), {0, 0}, {948, 218}), Theme::PanelEdge, 70);
    UiKit::Rounded(UiKit::Node("Face", pill->transform(), {0, 0}, {940, 210}), Theme::Toast, 66);
    GameObject* body = UiKit::LabelNode("Body", pill->transform(), {0, 0}, {860, 190}, 54, Theme::TextPrimary);
    presenter->Body_Text = body->GetComponent<Text>();
    presenter->Body_Localize = DormantText(body);
    return root;
}

GameObject* BuildIndicator() {
    GameObject* root = GameObject::Create("IndicatorController");
    root->AddComponent<RectTransform>();
    // Above every screen and pop-up.
    root->AddComponent<Canvas>()->sortingOrder = 5000;
    GameObject* cover = UiKit::Cover("Indicator", root->transform());
    UiKit::Fill(cover, Color{0.0f, 0.0f, 0.0f, 0.55f}, nullptr, true);
    GameObject* track = UiKit::Node("Track", cover->transform(), {0, 40}, {150, 150});
    UiKit::Fill(track, Theme::PanelEdge, UiKit::ShapeSprite(Sprite::Shape::Ring));
    GameObject* arc = UiKit::Node("Arc", cover->transform(), {0, 40}, {150, 150});
    Image* arcImage = UiKit::Fill(arc, Theme::Accent, UiKit::ShapeSprite(Sprite::Shape::Ring));
    arcImage->type = Image::Type::Filled;
    arcImage->fillMethod = Image::FillMethod::Radial360;
    arcImage->fillOrigin = Image::kRadialTop;
    arcImage->fillAmount = 0.28f;
    arc->AddComponent<Spinner>();
    UiKit::LabelNode("Text", cover->transform(), {0, -110}, {800, 80}, 44, Theme::TextSecondary, TextIds::UI_PleaseWait);
    cover->SetActive(false);
    root->AddComponent<IndicatorController>()->Indicator = cover;
    return root;
}

}  // namespace

void RegisterMessagePopups() {
    for (const MessageLayout& layout : kMessageLayouts)
        Resources::RegisterPrefab(std::string("UI/Popup/Popup_") + layout.piece, [layout] { return BuildMessage(layout); });
    Resources::RegisterPrefab("UI/Popup/Popup_NoBack", BuildNotice);
}

void RegisterIndicator() { Resources::RegisterPrefab(kIndicatorResource, BuildIndicator); }

void RegisterPopupContent() {
    RegisterMessagePopups();
    RegisterResultPopups();
    RegisterOfferPopups();
    RegisterPromotionPictures();
    RegisterIndicator();
    RegisterStoreNotice();
}

}  // namespace lc
