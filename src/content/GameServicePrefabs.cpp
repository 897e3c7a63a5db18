#include "content/GameServicePrefabs.h"

#include <string>

#include "content/UiKit.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui_text.h"
#include "screens/ui/ButtonEscape.h"
#include "services/GameServiceScreens.h"

namespace lc {

namespace {

// Above every screen and pop-up, below the waiting indicator.
constexpr int kScreenSortingOrder = 4000;
constexpr Vector2 kPanelSize{980, 1720};
constexpr float kListWidth = 900.0f;
constexpr Vector2 kViewportSize{920, 1330};

Text* LeftLabel(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize, Color color,
                bool bold = false) {
    Text* text = UiKit::Label(UiKit::Node(std::move(name), parent, at, size), fontSize, color, {}, bold);
    text->alignment = TextAnchor::MiddleLeft;
    return text;
}

Text* RightLabel(std::string name, Transform* parent, Vector2 at, Vector2 size, int fontSize, Color color,
                 bool bold = false) {
    Text* text = UiKit::Label(UiKit::Node(std::move(name), parent, at, size), fontSize, color, {}, bold);
    text->alignment = TextAnchor::MiddleRight;
    return text;
}

// A round badge with a star: gold once unlocked, dim until then.
GameObject* Badge(std::string name, Transform* parent, Vector2 at, Color disc, Color star) {
    GameObject* badge = UiKit::Node(std::move(name), parent, at, {112, 112});
    UiKit::Fill(badge, disc, UiKit::ShapeSprite(Sprite::Shape::Circle));
    UiKit::Star(UiKit::Node("Star", badge->transform(), {0, 2}, {64, 64}), star);
    return badge;
}

GameObject* BuildScreen() {
    GameObject* root = GameObject::Create("GameServiceScreen");
    root->AddComponent<RectTransform>()->Stretch();
    root->AddComponent<Canvas>()->sortingOrder = kScreenSortingOrder;
    auto* screen = root->AddComponent<GameServiceScreen>();
    // It takes every touch meant for what lies below.
    UiKit::Dimming(root->transform());
    UiKit::Rounded(UiKit::Node("PanelEdge", root->transform(), {0, 0}, {kPanelSize.x + 8, kPanelSize.y + 8}),
                   Theme::PanelEdge, 60);
    GameObject* panel = UiKit::Node("Panel", root->transform(), {0, 0}, kPanelSize);
    UiKit::Rounded(panel, Theme::Panel, 56, true);

    GameObject* title = UiKit::LabelNode("Title", panel->transform(), {0, 770}, {860, 110}, 66, Theme::TextPrimary,
                                         {}, true);
    screen->Title = title->GetComponent<Text>();
    UiKit::Fill(UiKit::Node("Rule", panel->transform(), {0, 700}, {860, 4}), Theme::PanelEdge);

    GameObject* viewport = UiKit::Node("Viewport", panel->transform(), {0, 20}, kViewportSize);
    UiKit::Fill(viewport, Color{0, 0, 0, 0}, nullptr, true);  // catches the drags between rows
    viewport->AddComponent<RectMask2D>();
    GameObject* content = UiKit::Node("Content", viewport->transform(), {0, 0}, {kListWidth, 0});
    auto* contentRect = content->GetComponent<RectTransform>();
    contentRect->anchorMin = contentRect->anchorMax = {0.5f, 1.0f};
    contentRect->pivot = {0.5f, 1.0f};
    auto* scroll = viewport->AddComponent<ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = viewport->GetComponent<RectTransform>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = true;
    screen->Content = contentRect;

    Button* close = UiKit::MakeButton("Close", panel->transform(), {0, -750}, {440, 140}, Theme::Accent, {});
    close->gameObject()->AddComponent<ButtonEscape>();
    screen->CloseButton = close;
    screen->CloseLabel = close->gameObject()->GetComponentInChildren<Text>();
    return root;
}

GameObject* BuildAchievementRow() {
    GameObject* row = UiKit::Node("AchievementRow", nullptr, {0, 0}, {kListWidth, 184});
    auto* view = row->AddComponent<AchievementRowView>();
    UiKit::Rounded(UiKit::Node("Card", row->transform(), {0, 0}, {kListWidth, 168}), Theme::Inset, 28);
    GameObject* locked = Badge("Locked", row->transform(), {-370, 0}, Theme::Neutral, Theme::StarOff);
    GameObject* unlocked = Badge("Unlocked", row->transform(), {-370, 0}, Theme::Gold, Theme::GoldDeep);
    unlocked->SetActive(false);
    view->LockedMark = locked;
    view->UnlockedMark = unlocked;
    view->Name = LeftLabel("Name", row->transform(), {70, 50}, {640, 56}, 44, Theme::TextPrimary, true);
    view->Description = LeftLabel("Description", row->transform(), {70, 4}, {640, 46}, 32, Theme::TextSecondary);
    // The bar starts where the texts do.
    UiKit::Rounded(UiKit::Node("Track", row->transform(), {0, -50}, {500, 20}), Theme::Neutral, 10);
    GameObject* fill = UiKit::Node("Fill", row->transform(), {0, -50}, {500, 20});
    Image* bar = UiKit::Rounded(fill, Theme::Accent, 10);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillAmount = 0.0f;
    view->ProgressFill = bar;
    view->Percent = RightLabel("Percent", row->transform(), {345, -50}, {150, 44}, 32, Theme::TextPrimary, true);
    return row;
}

GameObject* BuildBoardHeader() {
    GameObject* header = UiKit::Node("BoardHeader", nullptr, {0, 0}, {kListWidth, 320});
    auto* view = header->AddComponent<BoardHeaderView>();
    view->Title = LeftLabel("Title", header->transform(), {0, 110}, {kListWidth, 70}, 52, Theme::Accent, true);
    GameObject* card = UiKit::Node("DeviceBest", header->transform(), {0, 0}, {kListWidth, 130});
    UiKit::Rounded(card, Theme::Inset, 28);
    view->DeviceLabel = LeftLabel("Label", card->transform(), {-170, 0}, {520, 56}, 36, Theme::TextSecondary);
    view->DeviceScore = RightLabel("Score", card->transform(), {250, 18}, {340, 64}, 54, Theme::Gold, true);
    view->DeviceDate = RightLabel("Date", card->transform(), {250, -36}, {340, 44}, 32, Theme::TextSecondary);
    view->EveryoneLabel =
        LeftLabel("Everyone", header->transform(), {0, -118}, {kListWidth, 56}, 36, Theme::TextSecondary);
    return header;
}

GameObject* BuildScoreRow() {
    GameObject* row = UiKit::Node("ScoreRow", nullptr, {0, 0}, {kListWidth, 104});
    auto* view = row->AddComponent<ScoreRowView>();
    UiKit::Rounded(UiKit::Node("Card", row->transform(), {0, 0}, {kListWidth, 92}), Theme::Inset, 22);
    GameObject* you = UiKit::Node("You", row->transform(), {0, 0}, {kListWidth, 92});
    UiKit::Rounded(you, Color{Theme::Accent.r, Theme::Accent.g, Theme::Accent.b, 0.22f}, 22);
    you->SetActive(false);
    view->YouMark = you;
    view->Rank = UiKit::Label(UiKit::Node("Rank", row->transform(), {-395, 0}, {80, 60}), 40, Theme::Gold, {}, true);
    view->Name = LeftLabel("Name", row->transform(), {-60, 0}, {560, 60}, 38, Theme::TextPrimary);
    view->Score = RightLabel("Score", row->transform(), {320, 14}, {220, 50}, 40, Theme::TextPrimary, true);
    view->Date = RightLabel("Date", row->transform(), {320, -28}, {220, 40}, 32, Theme::TextSecondary);
    return row;
}

}  // namespace

void RegisterGameServicePrefabs() {
    Resources::RegisterPrefab(GameServiceScreen::ScreenResource, BuildScreen);
    Resources::RegisterPrefab(GameServiceScreen::AchievementRowResource, BuildAchievementRow);
    Resources::RegisterPrefab(GameServiceScreen::BoardHeaderResource, BuildBoardHeader);
    Resources::RegisterPrefab(GameServiceScreen::ScoreRowResource, BuildScoreRow);
}

}  // namespace lc
