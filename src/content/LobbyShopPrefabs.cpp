// The lobby's character pages: the main page's carousel of owned characters,
// the shop page (four tabs of nine in paging lists, the details of the
// character shown, the buy, equip and visit buttons, the new marks) and the
// two slots a character's model stands in.

#include <array>
#include <string>
#include <string_view>

#include "content/LobbyKit.h"
#include "content/LobbyShopParts.h"
#include "gamedata/GameInfo.h"
#include "gamedata/LocalizedText.h"
#include "gamedata/TextIds.h"
#include "platform/game_object.h"
#include "platform/resources_prefab.h"
#include "platform/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui_text.h"
#include "screens/LobbyUIManager.h"
#include "screens/ShopItemPresenter.h"
#include "screens/ui/UI_SmoothScrollSnap.h"

namespace lc {

namespace {

// Together with the spacing this makes a step of 340 from one page to the next.
constexpr Vector2 kCarouselSlot{320, 420};
constexpr float kCarouselSpacing = 20.0f;
constexpr Vector2 kShopSlot{380, 540};
constexpr float kShopSpacing = 40.0f;
// Shared by the lists, their arrows and the dots below, so that they move together.
constexpr float kShopListY = 250.0f;
constexpr int kTabs = 4;
// Names and colours are both indexed by tab number minus one, so their order must agree.
constexpr std::array<std::string_view, kTabs> kTabNames{TextIds::UI_Shop_Tab_1, TextIds::UI_Shop_Tab_2,
                                                         TextIds::UI_Shop_Tab_3, TextIds::UI_Shop_Tab_4};
constexpr std::array<Color, kTabs> kTabColours{GameInfo::Yellow, GameInfo::Orange, GameInfo::SkyBlue, GameInfo::Green};

Image* Disc(std::string name, Transform* parent, Vector2 at, Vector2 size, Color c) {
    return UiKit::Fill(UiKit::Node(std::move(name), parent, at, size), c, UiKit::ShapeSprite(Sprite::Shape::Circle));
}

// A coral badge with a white star: something newly unlocked waits to be looked at.
GameObject* NewBadge(Transform* parent, Vector2 at, float size) {
    GameObject* badge = UiKit::Node("Mark_New", parent, at, {size, size});
    UiKit::Fill(badge, Theme::Coral, UiKit::ShapeSprite(Sprite::Shape::Circle));
    UiKit::Star(UiKit::Node("Star", badge->transform(), {0, 0}, {size * 0.62f, size * 0.62f}), Theme::TextPrimary);
    // Starts hidden; whoever finds something new has to switch it on.
    badge->SetActive(false);
    return badge;
}

// A chevron made of two bars, pointing left (-1) or right (1).
void Chevron(Transform* parent, float side, Color c) {
    // For side 1 the bar turned by 45 degrees sits 10 below the middle and rises to the right,
    // while the other sits 10 above and falls to the right, so they meet in a point on the right.
    // For side -1 the offsets swap sign and the point is on the left.
    for (float turn : {45.0f, -45.0f}) {
        GameObject* bar = UiKit::Node("Bar", parent, {-side * 6.0f, turn * side > 0 ? -10.0f : 10.0f}, {36, 10});
        UiKit::Rounded(bar, c, 5);
        bar->transform()->SetLocalEulerAngles({0, 0, turn});
    }
}

// Round arrow buttons either side of a paging list, big enough to hit in a
// small desktop window.
constexpr float kStepButton = 96.0f;

// The two buttons sit at -x and x and differ only in their step and chevron. Each gets its own
// copy of the list references, so one pair can serve all the shop's tabs.
void StepButtons(Transform* page, std::string prefix, float y, float x, std::vector<Ref<UI_SmoothScrollSnap>> lists) {
    for (int step : {-1, 1}) {
        Button* button = UiKit::MakeButton(prefix + (step < 0 ? "Prev" : "Next"), page, {x * static_cast<float>(step), y},
                                           {kStepButton, kStepButton}, Theme::Neutral, {});
        // Depends on MakeButton naming the button's face "Face"; the chevron is parented to it
        // without a check.
        Chevron(button->gameObject()->transform()->Find("Face"), static_cast<float>(step), Theme::TextPrimary);
        auto* stepper = button->gameObject()->AddComponent<PageStepButton>();
        stepper->StepButton = button;
        stepper->Lists = lists;
        stepper->Step = step;
    }
}

// A paging list: the view takes the drags, the content is one page wide and
// holds the pages side by side.
UI_SmoothScrollSnap* PagingList(std::string name, Transform* parent, Vector2 at, Vector2 view, Vector2 pageSize,
                                float spacing, Transform*& content) {
    GameObject* v = UiKit::Node(std::move(name), parent, at, view);
    // Fully transparent, but it gives the view a graphic to be hit, so a drag can also start in
    // the gaps between pages.
    UiKit::Fill(v, Color{0, 0, 0, 0}, nullptr, true);
    // Cuts off the pages that lie outside the view, since the content's children reach far past
    // it.
    v->AddComponent<RectMask2D>();
    GameObject* c = UiKit::Node("Content", v->transform(), {0, 0}, pageSize);
    c->AddComponent<HorizontalLayoutGroup>()->spacing = spacing;
    auto* scroll = v->AddComponent<ScrollRect>();
    scroll->content = c->GetComponent<RectTransform>();
    scroll->vertical = false;
    // The scroll rect neither clamps nor springs back by itself, which would pull against the
    // snapping.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    auto* snap = v->AddComponent<UI_SmoothScrollSnap>();
    snap->ContentRectTransform = c->GetComponent<RectTransform>();
    auto* focus = v->AddComponent<CarouselFocus>();
    focus->Content = c->GetComponent<RectTransform>();
    // The distance between page centres, not the width of a page: 320 + 20 = 340 in the carousel
    // and 380 + 40 = 420 in the shop. CarouselFocus measures how far a page is from the middle in
    // this unit, so spacing must be counted in.
    focus->PageWidth = pageSize.x + spacing;
    // Handed back because pages are added below the content, while the returned snap component
    // sits on the view.
    content = c->transform();
    return snap;
}

// Where a model stands in a slot: a spotlight on the floor and the holder above it.
Transform* ModelStage(Transform* stage, float floorY, float modelY, float scale, float spot, Color floor) {
    // Made before the holder so that it is drawn beneath the model. The height is 24% of the
    // width, so a spot of 250 becomes a flat ellipse 60 high.
    Disc("Spotlight", stage, {0, floorY}, {spot, spot * 0.24f}, floor);
    GameObject* holder = UiKit::Node("Ch_Transform", stage, {0, modelY}, {200, 200});
    // Scales whatever is placed in the holder without touching the spotlight.
    holder->transform()->SetLocalScale({scale, scale, 1});
    return holder->transform();
}

// A character's name; Arabic lines are the deepest, about twice the size.
Text* NameLabel(Transform* parent, Vector2 at, Vector2 size, int fontSize) {
    GameObject* name = UiKit::LabelNode("Name", parent, at, size, fontSize, Theme::TextPrimary, {}, true);
    // ShopSlotLook changes a name only through this component, passing the record's name as the
    // text id; a label without it would stay empty.
    name->AddComponent<LocalizedText>();
    return name->GetComponent<Text>();
}

// ---- The slots ------------------------------------------------------------------------------------

GameObject* BuildCarouselSlot() {
    GameObject* root = UiKit::Node("Character", nullptr, {0, 0}, kCarouselSlot);
    auto* slot = root->AddComponent<CharacterSlotPresenter>();
    // CarouselFocus looks for a child with exactly this name. It scales the child and not the
    // root, so the size that the list's layout works with stays the same while the character
    // shrinks.
    GameObject* stage = UiKit::Node("Stage", root->transform(), {0, 0}, kCarouselSlot);
    // CarouselFocus fades the slot through this group; without it the slot would shrink but never
    // fade.
    stage->AddComponent<CanvasGroup>();
    slot->CharacterSlotTransForm = ModelStage(stage->transform(), -95, 30, 1.5f, 250, Color{1.0f, 1.0f, 1.0f, 0.07f});
    NameLabel(stage->transform(), {0, -165}, {310, 72}, 42);
    return root;
}

// The lock, coin, video and social marks of an offer, and the equipped tick.
void SlotBadges(ShopItemPresenter& presenter, ShopSlotLook& look, Transform* stage) {
    // Parent of the coin, video and social marks and of the price text, so that hiding this one
    // node once the character is owned hides them all.
    GameObject* price = UiKit::Node("PriceState", stage, {0, -232}, {300, 54});
    presenter.PriceState = price;
    Transform* p = price->transform();
    look.Coin = UiKit::Coin("Coin", p, {-70, 0}, 44);
    // In the same place as the coin, which works because ShopSlotLook shows at most one of the
    // two. The social mark sits in the middle, as the price text is empty for that kind of offer.
    GameObject* video = UiKit::Node("Video", p, {-70, 0}, {50, 38});
    UiKit::Rounded(video, Theme::Coral, 10);
    UiKit::Star(UiKit::Node("Play", video->transform(), {0, 0}, {22, 22}), Theme::TextPrimary);
    look.Video = video;
    GameObject* social = UiKit::Node("Social", p, {0, 0}, {48, 48});
    UiKit::Fill(social, Theme::Accent, UiKit::ShapeSprite(Sprite::Shape::Circle));
    Disc("Head", social->transform(), {0, 8}, {18, 18}, Theme::TextPrimary);
    UiKit::Rounded(UiKit::Node("Body", social->transform(), {0, -11}, {28, 14}), Theme::TextPrimary, 7);
    look.Social = social;
    GameObject* text = UiKit::LabelNode("PriceText", p, {30, 0}, {180, 54}, 40, Theme::Gold, {}, true);
    presenter.PriceText = text->GetComponent<Text>();

    // Hangs on the stage and not on PriceState, so it is not hidden along with the price;
    // ShopSlotLook switches it separately.
    GameObject* bar = UiKit::Node("AdsSlider", stage, {0, -262}, {220, 12});
    UiKit::Rounded(bar, Theme::Inset, 6);
    // Has no size of its own, since the slider lays it out as its fillRect.
    GameObject* fill = UiKit::Node("Fill", bar->transform(), {0, 0}, {0, 0});
    UiKit::Rounded(fill, Theme::Coral, 6);
    auto* slider = bar->AddComponent<Slider>();
    // Only shows progress; the player must not be able to drag it.
    slider->interactable = false;
    slider->fillRect = fill->GetComponent<RectTransform>();
    presenter.AdsSlider = slider;

    GameObject* equipped = UiKit::Node("Equipped", stage, {145, 225}, {66, 66});
    UiKit::Fill(equipped, Theme::Positive, UiKit::ShapeSprite(Sprite::Shape::Circle));
    GameObject* tickShort = UiKit::Node("TickShort", equipped->transform(), {-10, -4}, {22, 9});
    UiKit::Rounded(tickShort, Theme::TextPrimary, 4);
    // The short bar falls to the right and the long one rises. Their lower ends meet near (-3,
    // -12), which forms the tick, so moving or turning one bar means adjusting the other.
    tickShort->transform()->SetLocalEulerAngles({0, 0, -45});
    GameObject* tickLong = UiKit::Node("TickLong", equipped->transform(), {7, 2}, {36, 9});
    UiKit::Rounded(tickLong, Theme::TextPrimary, 4);
    tickLong->transform()->SetLocalEulerAngles({0, 0, 50});
    // Hidden until ShopSlotLook has read a record that is both owned and equipped.
    equipped->SetActive(false);
    presenter.EquipObject = equipped;

    GameObject* lock = UiKit::Node("Lock", stage, {-145, 225}, {60, 60});
    UiKit::Fill(lock, Theme::Neutral, UiKit::ShapeSprite(Sprite::Shape::Circle));
    UiKit::Fill(UiKit::Node("Shackle", lock->transform(), {0, 8}, {26, 26}), Theme::TextPrimary, UiKit::ShapeSprite(Sprite::Shape::Ring));
    // Added after the ring so that it covers the lower part: the case reaches up to 4 and the ring
    // down to -5, which leaves only the arch in view.
    UiKit::Rounded(UiKit::Node("Case", lock->transform(), {0, -8}, {32, 24}), Theme::TextPrimary, 5);
    look.Lock = lock;
}

GameObject* BuildShopSlot() {
    // The parent is null because this is a prefab builder; whoever loads the slot decides where it
    // goes.
    GameObject* root = UiKit::Node("ShopItem", nullptr, {0, 0}, kShopSlot);
    auto* presenter = root->AddComponent<ShopItemPresenter>();
    auto* look = root->AddComponent<ShopSlotLook>();
    // The look reads both the character's record and several badge references through the
    // presenter, so it does nothing until this is set.
    look->Presenter = presenter;
    GameObject* stage = UiKit::Node("Stage", root->transform(), {0, 0}, kShopSlot);
    stage->AddComponent<CanvasGroup>();
    Transform* s = stage->transform();
    // The first child of the stage, so that the model, the name and the badges are drawn over it.
    UiKit::Rounded(UiKit::Node("Card", s, {0, 0}, kShopSlot), Theme::Panel, 40);
    ModelStage(s, -95, 50, 1.7f, 290, Theme::Inset);
    GameObject* bottom = UiKit::Node("Bottom", s, {0, -170}, {340, 70});
    presenter->BottomObject = bottom;
    look->Name = NameLabel(bottom->transform(), {0, 0}, {330, 72}, 44);
    // Comes last so that the badges lie on top of the card and the model.
    SlotBadges(*presenter, *look, s);
    return root;
}

// ---- The shop page's parts ---------------------------------------------------------------------------

void ShopTabs(LobbyUIManager& lobby, Transform* page) {
    GameObject* row = UiKit::Node("ShopTabs", page, {0, 630}, {1040, 110});
    auto* group = row->AddComponent<ToggleGroup>();
    // Tabs count from 1, as do the TabIdx values and node names, while the arrays count from 0;
    // hence the t - 1 in each lookup.
    for (int t = 1; t <= kTabs; ++t) {
        const Vector2 size{240, 100};
        GameObject* root = UiKit::Node("Toggle_ShopTab0" + std::to_string(t), row->transform(),
                                       {-390.0f + 260.0f * static_cast<float>(t - 1), 0}, size);
        Image* face = UiKit::Rounded(root, Theme::Inset, 30, true);
        Image* chosen = UiKit::Rounded(UiKit::Node("Chosen", root->transform(), {0, 0}, size), Theme::PanelEdge, 30);
        // The toggle drives this image as its graphic, so it starts off like an unchosen tab.
        chosen->SetEnabled(false);
        UiKit::LabelNode("Label", root->transform(), {0, 6}, {224, 70}, 38, Theme::TextPrimary, kTabNames[static_cast<size_t>(t - 1)], true);
        UiKit::Rounded(UiKit::Node("Colour", root->transform(), {0, -34}, {150, 10}), kTabColours[static_cast<size_t>(t - 1)], 5);
        auto* toggle = root->AddComponent<Toggle>();
        toggle->targetGraphic = face;
        toggle->graphic = chosen;
        toggle->SetGroup(group);
        // Set after joining the group, with the first tab as the one chosen at the start.
        toggle->SetIsOn(t == 1);
        auto* presenter = root->AddComponent<ShopTabListPresenter>();
        presenter->TabIdx = t;
        presenter->ShopTabToggle = toggle;
        lobby.NewMark[static_cast<size_t>(t - 1)] = NewBadge(root->transform(), {104, 40}, 42);
    }
}

// All the lists lie on top of each other, one for each tab, and none is hidden here. The arrows
// step every active list and the dots follow the last active one, so only the chosen tab's list
// should be left active.
std::vector<Ref<UI_SmoothScrollSnap>> ShopLists(Transform* page) {
    std::vector<Ref<UI_SmoothScrollSnap>> lists;
    for (int t = 1; t <= kTabs; ++t) {
        // PagingList needs somewhere to put the content, but here the list presenter goes on the
        // view and the value is not used further.
        Transform* content = nullptr;
        UI_SmoothScrollSnap* snap = PagingList("Scroll View_ShopList0" + std::to_string(t), page, {0, kShopListY},
                                               {1080, kShopSlot.y + 40}, kShopSlot, kShopSpacing, content);
        // The same number as on the tab's own presenter, which is what pairs a tab with its list.
        snap->gameObject()->AddComponent<ShopItemListPresenter>()->TabIdx = t;
        lists.emplace_back(snap);
    }
    return lists;
}

void Dots(Transform* page, const std::vector<Ref<UI_SmoothScrollSnap>>& lists) {
    constexpr int kDots = 9;
    // Centred 320 below the lists' middle. The view is 580 high and so ends at 290, which leaves
    // the dots just under it.
    GameObject* row = UiKit::Node("PageDots", page, {0, kShopListY - 320}, {kDots * 36.0f, 24});
    auto* dots = row->AddComponent<PageDots>();
    dots->Lists = lists;
    // Nine dots from -144 to 144. PageDots later hides those beyond the page count and centres the
    // rest, using its own Spacing, whose default is the same 36; change both together. A list with
    // more than nine pages would need more dots.
    for (int i = 0; i < kDots; ++i)
        dots->Dots.emplace_back(Disc("Dot" + std::to_string(i + 1), row->transform(),
                                     {(static_cast<float>(i) - (kDots - 1) * 0.5f) * 36.0f, 0}, {18, 18}, Theme::StarOff));
}

// The states share one place in the panel, so they start hidden and only one should show at a
// time.
GameObject* StateNode(std::string name, Transform* parent) {
    GameObject* go = UiKit::Node(std::move(name), parent, {0, 20}, {900, 150});
    go->SetActive(false);
    return go;
}

void Details(LobbyUIManager& lobby, Transform* page) {
    GameObject* info = UiKit::Node("ShopInfo", page, {0, -450}, {980, 600});
    UiKit::Rounded(info, Theme::Panel, 44);
    lobby.ShopInfo = info;
    Transform* d = info->transform();
    // No reference to this badge is kept on the lobby, so code that switches it has to find it by
    // its name under ShopInfo.
    NewBadge(d, {450, 260}, 64);
    GameObject* skill = UiKit::LabelNode("SkillText", d, {0, 180}, {900, 150}, 44, Theme::TextSecondary);
    lobby.SkillText = skill->GetComponent<Text>();

    // Info_Star, Info_Ad and Info_Facebook are siblings of this node, not children, so hiding it
    // does not hide them.
    lobby.Info_PriceState = StateNode("Info_PriceState", d);
    GameObject* done = UiKit::LabelNode("Text_Done", d, {0, 20}, {900, 90}, 54, Theme::Positive, TextIds::UI_Owned, true);
    done->SetActive(false);
    lobby.Text_Done = done;

    GameObject* star = StateNode("Info_Star", d);
    UiKit::Coin("Coin", star->transform(), {-70, 0}, 96);
    GameObject* price = UiKit::LabelNode("StarPriceText", star->transform(), {100, 0}, {220, 100}, 72, Theme::Gold, {}, true);
    // Keeps the number's left edge beside the coin whether the price has one digit or several.
    price->GetComponent<Text>()->alignment = TextAnchor::MiddleLeft;
    lobby.Info_Star = star;

    GameObject* ad = StateNode("Info_Ad", d);
    Transform* a = ad->transform();
    UiKit::LabelNode("Caption", a, {0, 42}, {880, 70}, 42, Theme::TextPrimary, TextIds::UI_Shop_AdsUnlock);
    GameObject* bar = UiKit::Node("Slider", a, {-80, -34}, {560, 30});
    UiKit::Rounded(bar, Theme::Inset, 15);
    GameObject* fill = UiKit::Node("Fill", bar->transform(), {0, 0}, {0, 0});
    UiKit::Rounded(fill, Theme::Coral, 15);
    auto* slider = bar->AddComponent<Slider>();
    slider->interactable = false;
    slider->fillRect = fill->GetComponent<RectTransform>();
    UiKit::LabelNode("AdsText", a, {300, -34}, {180, 70}, 50, Theme::TextPrimary, {}, true);
    lobby.Info_Ad = ad;

    GameObject* social = StateNode("Info_Facebook", d);
    UiKit::LabelNode("Caption", social->transform(), {0, 0}, {880, 100}, 44, Theme::TextPrimary, TextIds::UI_Shop_FacebookUnlock);
    lobby.Info_Facebook = social;

    // One place for all three buttons; which of them shows depends on the state of the character,
    // so they are all switched off below until that is known.
    const Vector2 at{0, -195}, size{520, 140};
    lobby.Button_ShopBuy = UiKit::MakeButton("Button_ShopBuy", d, at, size, Theme::Accent, TextIds::UI_Buy);
    lobby.Button_ShopEquip = UiKit::MakeButton("Button_ShopEquip", d, at, size, Theme::Positive, TextIds::UI_Equip);
    lobby.Button_ShopFaceBook = UiKit::MakeButton("Button_ShopFaceBook", d, at, size, Theme::Accent, TextIds::UI_Shop_Visit);
    for (Button* b : {lobby.Button_ShopBuy.Get(), lobby.Button_ShopEquip.Get(), lobby.Button_ShopFaceBook.Get()})
        b->gameObject()->SetActive(false);
}

}  // namespace

// The page must exist already. Besides the view it fills in CharacterParent, where the slots
// belong, and CharacterSnap, which turns them.
void BuildCharacterCarousel(LobbyUIManager& lobby, Transform* page, Vector2 at) {
    Transform* content = nullptr;
    UI_SmoothScrollSnap* snap = PagingList("Scroll View", page, at, {1080, kCarouselSlot.y + 20}, kCarouselSlot,
                                           kCarouselSpacing, content);
    lobby.CharacterParent = content;
    lobby.CharacterSnap = snap;
    // Arrows 96 wide centred at 488 reach to 536, just inside the view's half width of 540. Made
    // after the list, they lie on top and get the click first.
    StepButtons(page, "Button_Character", at.y, 488, {Ref<UI_SmoothScrollSnap>(snap)});
}

void BuildShopPage(LobbyUIManager& lobby, Transform* canvas) {
    GameObject* page = LobbyKit::FullPage("Panel_Shop", canvas);
    Transform* p = page->transform();
    lobby.Button_ShopClose = LobbyKit::BackButton("Button_ShopClose", p, {-450, 860});
    LobbyKit::Title(p, {0, 860}, 560, TextIds::UI_Shop);
    LobbyKit::CoinPill("Coins", p, {360, 745});
    ShopTabs(lobby, p);
    // The lists come before the arrows and dots, which both need references to them, and so the
    // arrows are also drawn above the lists.
    const std::vector<Ref<UI_SmoothScrollSnap>> lists = ShopLists(p);
    StepButtons(p, "Button_ShopList", kShopListY, 488, lists);
    Dots(p, lists);
    Details(lobby, p);
    // This badge belongs to the main page's shop button. If that button has not been built yet,
    // the badge is left out without an error.
    if (Button* shop = lobby.Button_Shop.Get()) NewBadge(shop->gameObject()->transform(), {170, 60}, 56);
    // Hidden once it is complete; the page starts closed.
    page->SetActive(false);
    lobby.Panel_Shop = page;
}

// Only stores the builders under their paths; a slot is built when its path is loaded, so this has
// to run before the first load.
void RegisterLobbyShopPrefabs() {
    Resources::RegisterPrefab(std::string(GameInfo::LOBBYITEMPREFAB_3D), BuildCarouselSlot);
    Resources::RegisterPrefab(std::string(GameInfo::SHOP_NAME_3D), BuildShopSlot);
}

}  // namespace lc
