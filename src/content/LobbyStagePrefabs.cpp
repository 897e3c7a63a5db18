// The stage page (header, paging list of groups, page toggles) and the stage
// slots of its three kinds, with the selection and tutorial marks.

#include <algorithm>
#include <string>

#include "content/LobbyKit.h"
#include "frame/ResourceManager.h"
#include "gamedata/GameInfo.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"
#include "screens/StagePresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace lc {

namespace {

// The badge positions below are fixed numbers measured from the centre of a slot this size, so
// they have to be adjusted if it changes.
constexpr Vector2 kSlot{236, 262};
constexpr Vector2 kGroup{1040, 1400};
constexpr float kGroupSpacing = 40.0f;  // a page is exactly the reference width
constexpr float kListY = -40.0f;
// Above the top row and below the bottom one: the selection frame's glow and
// the slot badges stick out of a slot's cell, and the list's mask would cut them.
constexpr float kListMargin = 20.0f;
constexpr Vector2 kPicture{212, 176};
constexpr float kPictureY = 30.0f;
constexpr float kStarsY = -92.0f;

Image* SlotFace(Transform* slot, Color edge, Color face) {
    // Larger by 8 in each direction and drawn first, so a border of 4 shows around the face. The
    // corner radius is larger by the same 4, which keeps the border even round the corners.
    UiKit::Rounded(UiKit::Node("Edge", slot, {0, 0}, {kSlot.x + 8, kSlot.y + 8}), edge, 36);
    return UiKit::Rounded(UiKit::Node("Face", slot, {0, 0}, kSlot), face, 32, true);
}

Text* NumberBadge(Transform* slot) {
    // Reaches 6 past the slot's left edge and 13 past its top, which the list's margin of 20
    // leaves room for.
    GameObject* badge = UiKit::Node("Number", slot, {-90, 110}, {68, 68});
    UiKit::Fill(badge, Theme::Accent, UiKit::ShapeSprite(Sprite::Shape::Circle));
    return UiKit::Label(UiKit::Node("Text", badge->transform(), {0, 0}, {68, 68}), 32, Theme::TextPrimary, {}, true);
}

// The dim stars of a slot; with `lit`, each has a gold star over it (off but the first).
std::vector<Ref<Image>> Stars(Transform* slot, bool lit) {
    std::vector<Ref<Image>> litStars;
    GameObject* row = UiKit::Node("Stars", slot, {-44, kStarsY}, {140, 48});
    for (int i = 0; i < 3; ++i) {
        GameObject* star = UiKit::Node("Star_" + std::to_string(i + 1), row->transform(), {-44.0f + 44.0f * i, 0}, {40, 40});
        UiKit::Star(star, Theme::StarOff);
        // An open slot has only the dim stars, so the returned list stays empty.
        if (!lit) continue;
        Image* gold = UiKit::Star(UiKit::Node("StarAct", star->transform(), {0, 0}, {44, 44}), Theme::Gold);
        gold->SetEnabled(i == 0);
        litStars.emplace_back(gold);
    }
    return litStars;
}

// Builds what the open and cleared slots share, for any presenter with MapImage, StageNumber and
// StageEnterButton. The root comes back through the reference, so that callers can add their own
// parts to it.
template <typename Presenter>
Presenter* EnterableSlot(const char* name, Color edge, GameObject*& root) {
    root = UiKit::Node(name, nullptr, {0, 0}, kSlot);
    Transform* t = root->transform();
    Image* face = SlotFace(t, edge, Theme::Panel);
    UiKit::Rounded(UiKit::Node("Picture", t, {0, kPictureY}, kPicture), Theme::Inset, 22);
    // No picture until Init finds the stage's one.
    Image* map = UiKit::Fill(UiKit::Node("MapImage", t, {0, kPictureY}, {172, 172}), Color{1, 1, 1, 0});
    auto* presenter = root->AddComponent<Presenter>();
    presenter->MapImage = map;
    presenter->StageNumber = NumberBadge(t);
    auto* button = root->AddComponent<Button>();
    // The face is the part that receives the pointer, so it is also what the button tints.
    button->targetGraphic = face;
    // The group sits on the root and therefore covers the picture, number and stars as well as the
    // face.
    button->fadeGroup = root->AddComponent<CanvasGroup>();
    presenter->StageEnterButton = button;
    return presenter;
}

GameObject* BuildOpenSlot() {
    GameObject* root = nullptr;
    EnterableSlot<StagePresenter_Open>("Stage_Slot_Open", Theme::PanelEdge, root);
    Stars(root->transform(), false);
    return root;
}

GameObject* BuildClearSlot() {
    GameObject* root = nullptr;
    auto* presenter = EnterableSlot<StagePresenter_Clear>("Stage_Slot_Clear", Theme::Positive, root);
    // In order from left to right, so index 0 is the first star.
    presenter->StarRating = Stars(root->transform(), true);
    // The row of stars ends at 26 and this label starts at 28, so the two just fit side by side.
    GameObject* progress = UiKit::LabelNode("Progress", root->transform(), {76, kStarsY}, {96, 48}, 32,
                                            Theme::TextPrimary, {}, true);
    presenter->Progress = progress->GetComponent<Text>();
    return root;
}

GameObject* BuildLockSlot() {
    GameObject* root = UiKit::Node("Stage_Slot_Lock", nullptr, {0, 0}, kSlot);
    Transform* t = root->transform();
    // The face is returned but not used, because a locked slot has no button to enter by.
    SlotFace(t, Theme::Inset, Color{0.09f, 0.105f, 0.155f, 1.0f});
    GameObject* shackle = UiKit::Node("Shackle", t, {0, 56}, {64, 64});
    UiKit::Fill(shackle, Theme::StarOff, UiKit::ShapeSprite(Sprite::Shape::Ring));
    // Drawn over the ring: it reaches up to 53 and the ring down to 24, so only the arch stays
    // visible.
    UiKit::Rounded(UiKit::Node("Lock", t, {0, 20}, {86, 66}), Theme::StarOff, 12);
    auto* presenter = root->AddComponent<StagePresenter_Lock>();
    presenter->StageNumber =
        UiKit::Label(UiKit::Node("Number", t, {0, -78}, {200, 70}), 44, Theme::TextSecondary, {}, true);
    return root;
}

GameObject* BuildSelectMark() {
    // Drawn behind the slot (its first child): a bright frame and a soft glow around it.
    GameObject* mark = UiKit::Node("SelectMark", nullptr, {0, 0}, {kSlot.x + 40, kSlot.y + 40});
    // The glow reaches 20 past the slot on each side, exactly the list's margin; a larger one
    // would be cut off in the outer rows. The frame reaches 10, of which 6 show beyond the slot's
    // own border.
    UiKit::Rounded(mark, Color{0.259f, 0.620f, 0.980f, 0.28f}, 52);
    UiKit::Rounded(UiKit::Node("Frame", mark->transform(), {0, 0}, {kSlot.x + 20, kSlot.y + 20}), Theme::Accent, 42);
    return mark;
}

GameObject* BuildTutorialMark() {
    // The position is part of the prefab and is meant from the centre of a slot: the top right
    // corner, opposite the number.
    GameObject* mark = UiKit::Node("TutorialMark", nullptr, {92, 112}, {60, 60});
    UiKit::Fill(mark, Theme::Positive, UiKit::ShapeSprite(Sprite::Shape::Circle));
    UiKit::Label(UiKit::Node("Text", mark->transform(), {0, 0}, {60, 60}), 40, Theme::TextPrimary, {}, true)->SetText("?");
    return mark;
}

// An empty page of fixed size; the slots are added to it later.
GameObject* BuildGroup() { return UiKit::Node("Stage_Group", nullptr, {0, 0}, kGroup); }

GameObject* BuildPageToggle() {
    GameObject* root = UiKit::Node("Stage_Toggle_Mark", nullptr, {0, 0}, {44, 44});
    Image* off = UiKit::Fill(root, Theme::StarOff, UiKit::ShapeSprite(Sprite::Shape::Circle), true);
    Image* on = UiKit::Fill(UiKit::Node("On", root->transform(), {0, 0}, {44, 44}), Theme::Accent,
                            UiKit::ShapeSprite(Sprite::Shape::Circle));
    // No group is set here, since the prefab cannot know its row; PageToggles does that for each
    // copy.
    on->SetEnabled(false);
    auto* toggle = root->AddComponent<Toggle>();
    toggle->targetGraphic = off;
    toggle->graphic = on;
    return root;
}

// The paging list: drags, the wheel and the arrow keys move it a page at a time.
UI_SmoothScrollSnap* StageList(LobbyUIManager& lobby, Transform* page, int groups) {
    // A page of 1040 and a spacing of 40 make a step of 1080, the width of the view, so a page at
    // rest has no neighbour showing beside it.
    GameObject* view = UiKit::Node("Scroll View", page, {0, kListY}, {1080, kGroup.y + 2 * kListMargin});
    UiKit::Fill(view, Color{0, 0, 0, 0}, nullptr, true);
    view->AddComponent<RectMask2D>();
    GameObject* content = UiKit::Node("Content", view->transform(), {0, 0}, {kGroup.x, kGroup.y});
    content->AddComponent<HorizontalLayoutGroup>()->spacing = kGroupSpacing;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = content->GetComponent<RectTransform>();
    scroll->vertical = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    auto* snap = view->AddComponent<UI_SmoothScrollSnap>();
    snap->ContentRectTransform = content->GetComponent<RectTransform>();
    ResourceManager* resources = ResourceManager::Instance();
    // A group that fails to load is skipped and the others are still made. Names carry the index
    // g, so they would then no longer match the child positions.
    for (int g = 0; g < groups; ++g)
        if (GameObject* group = resources->GetGameObject(GameInfo::STAGE_GROUP_NAME, content->transform()))
            group->SetName("Stage_Group_" + std::to_string(g));
    lobby.SelectedMode = content->transform();
    return snap;
}

void PageToggles(LobbyUIManager& lobby, Transform* page, int groups) {
    GameObject* row = UiKit::Node("Stage_Toggle", page, {0, -820}, {1000, 60});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 18.0f;
    layout->childAlignment = TextAnchor::MiddleCenter;
    auto* group = row->AddComponent<ToggleGroup>();
    ResourceManager* resources = ResourceManager::Instance();
    for (int g = 0; g < groups; ++g) {
        GameObject* mark = resources->GetGameObject(GameInfo::STAGE_TOGGLE_NAME, row->transform());
        // If the prefab cannot be loaded once, the row simply ends there.
        if (!mark) break;
        mark->SetName("StagePage_" + std::to_string(g));
        // Being in one group lets only one page mark be lit at a time.
        if (Toggle* toggle = mark->GetComponent<Toggle>()) toggle->SetGroup(group);
    }
    lobby.SelectedToggleMark = row->transform();
}

}  // namespace

void BuildStagePage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = LobbyKit::FullPage("Panel_Stage", canvas);
    Transform* p = page->transform();
    GameObject* header = UiKit::Node("StageInfo_Common", p, {0, 860}, {1080, 140});
    lobby.Button_StageClose = LobbyKit::BackButton("Button_StageClose", header->transform(), {-450, 0});
    LobbyKit::Title(header->transform(), {0, 0}, 620, TextIds::UI_StageSelect);
    lobby.StageInfo_Common = header;
    const int stages = GameInfo::Instance().GetNormalModeStageLength();
    // Rounds up: with 20 to a group, 40 stages give 39 / 20 + 1 = 2 groups and 41 give 3. The max
    // keeps one page even when there are no stages.
    const int groups = std::max(1, (stages - 1) / GameInfo::MAX_STAGECNT_ONEGROUP + 1);
    UI_SmoothScrollSnap* snap = StageList(lobby, p, groups);
    // Both fields refer to the same list, so replacing it means setting both.
    lobby.Stagesnap = snap;
    lobby.SmoothScrollSnap = snap;
    // Takes the same count as the list, so that each page has its mark.
    PageToggles(lobby, p, groups);
    page->SetActive(false);
    lobby.Panel_Stage = page;
}

// Has to run before BuildStagePage, which loads the group and toggle prefabs itself; without them
// the page would have no groups and no marks.
void RegisterLobbyStagePrefabs() {
    Resources::RegisterPrefab(std::string(GameInfo::STAGE_NAME_LOCK), BuildLockSlot);
    Resources::RegisterPrefab(std::string(GameInfo::STAGE_NAME_OPEN), BuildOpenSlot);
    Resources::RegisterPrefab(std::string(GameInfo::STAGE_NAME_CLEAR), BuildClearSlot);
    Resources::RegisterPrefab("UI/Lobby/SelectMark", BuildSelectMark);
    Resources::RegisterPrefab("UI/Lobby/TutorialMark", BuildTutorialMark);
    Resources::RegisterPrefab(std::string(GameInfo::STAGE_GROUP_NAME), BuildGroup);
    Resources::RegisterPrefab(std::string(GameInfo::STAGE_TOGGLE_NAME), BuildPageToggle);
}

}  // namespace lc
