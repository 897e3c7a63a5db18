#include "content/GameHud.h"

#include <string>

#include "content/UiKit.h"
#include "gamedata/RightToLeftRow.h"
#include "gameplay/GameUIManager.h"
#include "platform/game_object.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui_text.h"

namespace lc {

namespace {

// The whole display keeps to the top 220 reference pixels and the tool bar to the
// bottom ones, so that a stage's lines stay clear of both at the opening framing.
constexpr float kGaugeScale = 1.7f;  // the gauge's 440 local units span most of the screen width
constexpr float kTopRowY = 876.0f;
constexpr float kGaugeY = 760.0f;
constexpr float kButtonSize = 112.0f;

GameObject* Circle(std::string name, Transform* parent, Vector2 at, float d, Color c) {
    GameObject* go = UiKit::Node(std::move(name), parent, at, {d, d});
    UiKit::Fill(go, c, UiKit::ShapeSprite(Sprite::Shape::Circle));
    return go;
}

// A round icon button; `icon` draws its picture on the face.
template <typename Icon>
Button* IconButton(std::string name, Transform* parent, Vector2 at, Color face, Icon icon) {
    Button* button = UiKit::MakeButton(std::move(name), parent, at, {kButtonSize, kButtonSize}, face, {});
    icon(button->gameObject()->transform()->Find("Face"));
    return button;
}

void HomeIcon(Transform* face) {
    GameObject* roof = UiKit::Node("Roof", face, {0, 18}, {64, 40});
    UiKit::Fill(roof, Theme::TextPrimary, UiKit::ShapeSprite(Sprite::Shape::Star));
    UiKit::Rounded(UiKit::Node("House", face, {0, -14}, {52, 40}), Theme::TextPrimary, 6);
    UiKit::Rounded(UiKit::Node("Door", face, {0, -22}, {16, 24}), Theme::Neutral, 4);
}

void RetryIcon(Transform* face) {
    GameObject* ring = UiKit::Node("Arrow", face, {0, 0}, {70, 70});
    UiKit::Fill(ring, Theme::TextPrimary, UiKit::ShapeSprite(Sprite::Shape::Ring));
    UiKit::Fill(UiKit::Node("Gap", face, {22, 22}, {30, 30}), Theme::Accent);
    Circle("Tip", face, {30, 8}, 18, Theme::TextPrimary);
}

void AdIcon(Transform* face) {
    UiKit::Rounded(UiKit::Node("Screen", face, {0, 6}, {74, 52}), Theme::TextPrimary, 8);
    GameObject* play = UiKit::Node("Play", face, {2, 6}, {30, 30});
    UiKit::Fill(play, Theme::GoldDeep, UiKit::ShapeSprite(Sprite::Shape::Star));
    UiKit::Fill(UiKit::Node("Plus", face, {40, -36}, {34, 34}), Theme::Positive,
                UiKit::ShapeSprite(Sprite::Shape::Circle));
}

void BuildButtons(GameUIManager& hud, Transform* inGame) {
    hud.HomeButton = IconButton("HomeButton", inGame, {-456, kTopRowY}, Theme::Neutral, HomeIcon);
    hud.RetryButton = IconButton("RetryButton", inGame, {-330, kTopRowY}, Theme::Accent, RetryIcon);
    Button* bonus = IconButton("AdBonusButton", inGame, {456, kTopRowY}, Theme::GoldDeep, AdIcon);
    hud.AdBonusButton = bonus;
    // The allowance sits under its button, right of the gauge, far enough out
    // that the rider at the gauge's start clears it when the row is mirrored.
    hud.Ads = UiKit::Label(UiKit::Node("Ads", inGame, {470, kGaugeY + 4}, {130, 48}), 34, Theme::TextPrimary, {}, true);
    hud.AdsRemainTime = UiKit::Label(UiKit::Node("AdsRemainTime", inGame, {470, kGaugeY - 40}, {130, 44}),
                                     Text::kReadableFontSize, Theme::TextSecondary);
}

GameObject* GaugeStar(int i, Transform* gauge) {
    GameObject* star = UiKit::Node("Star_" + std::to_string(i + 1), gauge, {0, 0}, {40, 40});
    UiKit::Star(star, Theme::StarOff);
    GameObject* lit = UiKit::Node("StarAct", star->transform(), {0, 0}, {44, 44});
    UiKit::Star(lit, Theme::Gold);
    lit->SetActive(false);
    return star;
}

void BuildChallengeHeader(Transform* gauge) {
    GameObject* header = UiKit::Node("ChallengeInfo", gauge, {0, -44}, {280, 40});
    UiKit::Rounded(header, Theme::Inset, 18);
    UiKit::LabelNode("Stage", header->transform(), {-60, 0}, {160, 40}, 20, Theme::TextPrimary, {}, true);
    UiKit::Star(UiKit::Node("StarMark", header->transform(), {48, 0}, {24, 24}), Theme::Gold);
    UiKit::LabelNode("Star_Text", header->transform(), {100, 0}, {80, 40}, 20, Theme::Gold, {}, true);
    // Read from the right in a right-to-left language: the stage first, then the stars.
    auto* row = header->AddComponent<RightToLeftRow>();
    for (const char* name : {"Stage", "StarMark", "Star_Text"})
        row->Items.emplace_back(header->transform()->Find(name)->gameObject()->GetComponent<RectTransform>());
    header->SetActive(false);
}

void BuildGauge(GameUIManager& hud, Transform* inGame) {
    GameObject* gauge = UiKit::Node("MyPercentMainGauge", inGame, {-40, kGaugeY}, {440, 30});
    gauge->transform()->SetLocalScale({kGaugeScale, kGaugeScale, 1});
    UiKit::Rounded(UiKit::Node("Back", gauge->transform(), {0, 0}, {452, 36}), Theme::PanelEdge, 18);
    UiKit::Rounded(UiKit::Node("Track", gauge->transform(), {0, 0}, {440, 26}), Theme::Inset, 13);
    Image* fill = UiKit::Rounded(UiKit::Node("Fill", gauge->transform(), {0, 0}, {440, 26}), Theme::Accent, 13);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillOrigin = Image::kOriginLeft;
    fill->fillAmount = 0.0f;
    hud.MyPercentMainGauge = gauge;
    hud.FillImage = fill;
    hud.StarList.clear();
    for (int i = 0; i < 3; ++i) hud.StarList.emplace_back(GaugeStar(i, gauge->transform()));
    GameObject* record = UiKit::Node("MyRecord", gauge->transform(), {0, -26}, {14, 22});
    UiKit::Rounded(record, Theme::Gold, 4);
    record->SetActive(false);
    BuildChallengeHeader(gauge->transform());
    // The character rides along the bar, in the gauge's own frame.
    GameObject* rail = UiKit::Node("ModelRail", gauge->transform(), {0, 4}, {0, 0});
    GameObject* holder = UiKit::Node("CharacterModelHolder", rail->transform(), {hud.ModelInitXOpet, 0}, {60, 60});
    hud.CharacterModelTransForm = holder->transform();
}

void BuildPercentMarks(Transform* inGame) {
    // Between the retry and the advertisement buttons: room for five colours.
    GameObject* marks = UiKit::Node("Mark_Percent", inGame, {66, kTopRowY}, {660, 60});
    auto* row = marks->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 10.0f;
    row->childAlignment = TextAnchor::MiddleCenter;
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Mark_" + std::to_string(i);
        GameObject* slot = UiKit::Node(name, marks->transform(), {0, 0}, {124, 58});
        UiKit::Rounded(UiKit::Node("Panel", slot->transform(), {0, 0}, {124, 58}), Theme::Toast, 26);
        Circle(name, slot->transform(), {-40, 0}, 24, Color::white());
        UiKit::Label(UiKit::Node("Label", slot->transform(), {14, 0}, {92, 58}), 34, Color::white(), {}, true)
            ->SetText("0 %");
        slot->SetActive(false);
    }
}

void BuildBonusDisplay(Transform* inGame) {
    GameObject* announce = UiKit::Node("AddedSuccess", inGame, {0, 300}, {800, 160});
    UiKit::Label(announce, 96, Theme::Gold, {}, true)->SetText("BONUS");
    announce->SetActive(false);
    GameObject* percent = UiKit::Node("AddedSuccess_Percent", inGame, {0, 170}, {420, 130});
    UiKit::Rounded(UiKit::Node("Panel", percent->transform(), {0, 0}, {420, 130}), Theme::Toast, 50);
    UiKit::Label(UiKit::Node("AddedSuccess_Percent_Text", percent->transform(), {0, 0}, {400, 130}), 80,
                 Theme::Positive, {}, true);
    percent->SetActive(false);
}

// In a right-to-left language the top row reads from the right (home first,
// then retry, the colours' shares with the player's first, the advertisement
// button last) and the gauge's row follows it, so that the allowance stays under
// its button. The gauge itself still fills from the left: its star marks sit at
// the shares they stand for, not in reading order.
void MirrorTopRows(Transform* inGame) {
    auto* row = inGame->gameObject()->AddComponent<RightToLeftRow>();
    for (const char* name : {"HomeButton", "RetryButton", "Mark_Percent", "AdBonusButton", "Ads", "AdsRemainTime",
                             "MyPercentMainGauge"})
        if (Transform* item = inGame->Find(name)) row->Items.emplace_back(item->gameObject()->GetComponent<RectTransform>());
    if (Transform* marks = inGame->Find("Mark_Percent")) row->Sequences.emplace_back(marks);
}

}  // namespace

void BuildGameHud(GameUIManager& hud, Transform* inGame) {
    BuildGauge(hud, inGame);
    BuildPercentMarks(inGame);
    BuildBonusDisplay(inGame);
    BuildButtons(hud, inGame);
    MirrorTopRows(inGame);
    GameObject* tools = UiKit::Node("ActingParent", inGame, {0, -840}, {900, 160});
    auto* row = tools->AddComponent<HorizontalLayoutGroup>();
    row->spacing = 24.0f;
    row->childAlignment = TextAnchor::MiddleCenter;
    hud.ActingParent = tools->transform();
}

}  // namespace lc
