/*
 * Plays presses, moves and releases on small canvases and checks which object reacts. Points are
 * given from the canvas centre and turned into pointer positions by At, so a box at {50, 0} and
 * 200 wide spans x -50 to 150. Buttons made by the fixture append their names to one list, which
 * shows both who was clicked and in what order. Down opens a gesture and Up closes it, and what
 * happens between them decides whether it is a click, a drag or nothing. The scroll tests build on
 * the same fixture and add a masked view with content wider than itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "UiFixture.h"

namespace lc {
namespace {

class EventSystemTest : public testing::UiTest {
protected:
    // A button that records its clicks in `clicks`.
    Button* MakeButton(Transform* parent, const std::string& name, Vector2 centre, Vector2 size = {200, 100}) {
        auto* b = MakeBox(parent, name, centre, size)->AddComponent<Button>();
        // The name is captured by value because the callback outlives this call; the subscription
        // is kept in the fixture for the whole test.
        subs.push_back(b->onClick.Subscribe([this, name](const Unit&) { clicks.push_back(name); }));
        return b;
    }
    std::vector<std::string> clicks;
    // Declared after clicks, so it is destroyed first, while the list the callbacks write to still
    // exists.
    std::vector<Subscription> subs;
};

// The buttons span x -100 to 100 and -50 to 150: 60 lies in both, -80 only in the lower one.
TEST_F(EventSystemTest, TheLastSiblingIsOnTopAndTakesTheClick) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "under", {0, 0});
    MakeButton(canvas->transform(), "over", {50, 0});
    EXPECT_EQ(EventSystem::RaycastTop(At({60, 0}))->name(), "over");
    EXPECT_EQ(EventSystem::RaycastTop(At({-80, 0}))->name(), "under");
    Tap(At({60, 0}));
    Tap(At({-80, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"over", "under"}));
}

TEST_F(EventSystemTest, ReorderingSiblingsChangesWhoIsOnTop) {
    GameObject* canvas = MakeCanvas();
    Button* under = MakeButton(canvas->transform(), "under", {0, 0});
    MakeButton(canvas->transform(), "over", {0, 0});
    // Puts the first button after its sibling, and so above it, without creating anything anew.
    under->transform()->SetAsLastSibling();
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"under"}));
}

// Two covers lie above the button, and each lets the pointer through in its own way: the first by
// its image's own flag, the second by a group on its object.
TEST_F(EventSystemTest, GraphicsThatAreNoRaycastTargetLetThePointerThrough) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "button", {0, 0});
    MakeBox(canvas->transform(), "overlay", {0, 0}, {400, 400})->GetComponent<Image>()->raycastTarget = false;
    GameObject* group = MakeBox(canvas->transform(), "group", {0, 0}, {400, 400});
    group->AddComponent<CanvasGroup>()->blocksRaycasts = false;
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

// The icon is hit first but has no Button of its own, so the click goes up to its parent.
TEST_F(EventSystemTest, AChildGraphicClicksTheButtonAboveIt) {
    GameObject* canvas = MakeCanvas();
    Button* b = MakeButton(canvas->transform(), "button", {0, 0});
    MakeBox(b->transform(), "icon", {0, 0}, {50, 50});
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(EventSystemTest, CanvasesStackBySortOrderThenHierarchy) {
    // Created first, so by hierarchy alone it would lie below; its higher sort order is what puts
    // it on top.
    GameObject* high = MakeCanvas(5, "high");
    GameObject* low = MakeCanvas(0, "low");
    MakeButton(high->transform(), "on high", {0, 0});
    MakeButton(low->transform(), "on low", {0, 0});
    Tap(At({0, 0}));
    high->GetComponent<Canvas>()->sortingOrder = 0;  // a tie: the later canvas wins
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"on high", "on low"}));
}

TEST_F(EventSystemTest, AClickNeedsPressAndReleaseOnTheSameButton) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "a", {-300, 0});
    MakeButton(canvas->transform(), "b", {300, 0});
    Down(At({-300, 0}));
    MoveTo(At({300, 0}));
    // The press was on a and the release on b, so neither gets a click.
    Up(At({300, 0}));
    EXPECT_TRUE(clicks.empty());
    // Leaving and coming back before the release still counts, as on phones.
    Down(At({300, 0}));
    MoveTo(At({0, 300}));
    MoveTo(At({300, 10}));
    Up(At({300, 10}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

// Either switch is enough to silence a button: its own interactable flag, or that of a CanvasGroup
// on its object.
TEST_F(EventSystemTest, ButtonsThatDoNotReactStaySilent) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "off", {-300, 0})->interactable = false;
    Button* grouped = MakeButton(canvas->transform(), "grouped", {300, 0});
    grouped->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
    Tap(At({-300, 0}));
    Tap(At({300, 0}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(EventSystemTest, APressedButtonShowsItsPressedTint) {
    GameObject* canvas = MakeCanvas();
    Button* b = MakeButton(canvas->transform(), "b", {0, 0});
    Image* img = b->GetComponent<Image>();
    Down(At({0, 0}));
    EXPECT_TRUE(b->isPressed());
    EXPECT_EQ(img->stateTint, b->pressedColor);
    // The tint follows the pointer during the gesture, not just the press itself.
    MoveTo(At({400, 400}));  // off the button: it looks released
    EXPECT_EQ(img->stateTint, b->normalColor);
    Up(At({400, 400}));
    EXPECT_FALSE(b->isPressed());
}

TEST_F(EventSystemTest, AButtonWithAFadeGroupFadesWholeWhileItDoesNotReact) {
    GameObject* canvas = MakeCanvas();
    Button* b = MakeButton(canvas->transform(), "b", {0, 0});
    auto* group = b->gameObject()->AddComponent<CanvasGroup>();
    b->fadeGroup = group;
    b->interactable = false;
    // The fade is applied in a frame, so one has to run after each change of interactable before
    // alpha is read.
    Engine::Frame(0.02f);
    EXPECT_FLOAT_EQ(group->alpha, b->disabledGroupAlpha);
    Tap(At({0, 0}));
    EXPECT_TRUE(clicks.empty());  // faded, and still silent
    b->interactable = true;
    Engine::Frame(0.02f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Tap(At({0, 0}));
    EXPECT_EQ(clicks, (std::vector<std::string>{"b"}));
}

// Two different questions: whether the pointer is on the interface now, and whether the current
// gesture began there. Game code that asks only the first would take over a drag once it slides
// off a button.
TEST_F(EventSystemTest, GameInputCanTellWhenThePointerIsOnTheUi) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "b", {0, 0});
    Down(At({0, 0}));
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerCapturedByUI());
    MoveTo(At({400, 400}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_TRUE(EventSystem::IsPointerCapturedByUI());  // the gesture began on the button
    Up(At({400, 400}));
    // A new press on an empty spot starts a new gesture, so the capture from the last one is gone.
    Down(At({400, 400}));
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
    EXPECT_FALSE(EventSystem::IsPointerCapturedByUI());
}

TEST_F(EventSystemTest, ToggleGroupKeepsExactlyOneOn) {
    GameObject* canvas = MakeCanvas();
    auto* group = canvas->AddComponent<ToggleGroup>();
    auto* a = MakeBox(canvas->transform(), "a", {-300, 0}, {100, 100})->AddComponent<Toggle>();
    auto* b = MakeBox(canvas->transform(), "b", {300, 0}, {100, 100})->AddComponent<Toggle>();
    a->SetGroup(group);
    b->SetGroup(group);
    a->SetIsOn(true);
    Tap(At({300, 0}));
    EXPECT_FALSE(a->isOn.Value());
    EXPECT_TRUE(b->isOn.Value());
    Tap(At({300, 0}));  // the toggle that is on stays on
    EXPECT_TRUE(b->isOn.Value());
    // Writes the value directly instead of calling SetIsOn, and the group must still turn the
    // other toggle off.
    a->isOn.SetValue(true);  // from code too
    EXPECT_FALSE(b->isOn.Value());
}

TEST_F(EventSystemTest, SliderFollowsThePointer) {
    GameObject* canvas = MakeCanvas();
    auto* slider = MakeBox(canvas->transform(), "slider", {0, 0}, {400, 40})->AddComponent<Slider>();
    std::vector<float> seen;
    Subscription s = slider->onValueChanged.Subscribe([&](const float& v) { seen.push_back(v); });
    // The slider spans x -200 to 200, so 100 gives (100 + 200) / 400 = 0.75.
    Down(At({100, 0}));  // three quarters along
    EXPECT_NEAR(slider->value(), 0.75f, 1e-4f);
    // Unclamped this would be (-300 + 200) / 400 = -0.25.
    MoveTo(At({-300, 0}));  // past the start: clamped
    Up(At({-300, 0}));
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // One report for the press and one for the move; the release changes nothing and adds none.
    ASSERT_EQ(seen.size(), 2u);
}

class ScrollRectTest : public EventSystemTest {
protected:
    // Content 1800 wide in a view 600 wide can slide 1200 units, from x 0 to -1200. The view's
    // mask spans x -300 to 300 from the canvas centre.
    void SetUp() override {
        EventSystemTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = MakeBox(canvas->transform(), "view", {0, 0}, {600, 300});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        GameObject* content = GameObject::Create("content", view->transform());
        auto* crt = content->AddComponent<RectTransform>();
        // Anchors and pivot at the left edge make anchoredPosition.x the distance between the left
        // edges of content and view, so 0 is the start of the scroll.
        crt->anchorMin = crt->anchorMax = crt->pivot = {0, 0.5f};
        crt->sizeDelta = {1800, 300};
        crt->anchoredPosition = {0, 0};  // the content's left edge at the view's (canvas x 240)
        scroll->content = crt;
        // The content's centre lies at -300 + 900 = 600, so the item's is at 600 - 800 = -200 from
        // the canvas centre.
        MakeButton(content->transform(), "item", {-800, 0}, {200, 200});  // canvas x 240..440
        subs.push_back(scroll->onBeginDrag.Subscribe([this](const PointerEventData&) { events.push_back("begin"); }));
        subs.push_back(scroll->onEndDrag.Subscribe([this](const PointerEventData&) { events.push_back("end"); }));
    }
    ScrollRect* scroll = nullptr;
    std::vector<std::string> events;
};

TEST_F(ScrollRectTest, DraggingFromAButtonScrollsAndCancelsTheClick) {
    const float x0 = scroll->content->anchoredPosition.x;
    Down(At({-200, 0}));  // on the item
    // This move passes the drag threshold and begins the drag at -250; the 50 units up to here do
    // not move the content.
    MoveTo(At({-250, 0}));
    MoveTo(At({-300, 0}));
    // The item has moved along to x -350 to -150 and is still under the pointer, so it is the drag
    // that takes the click away, not a release elsewhere.
    Up(At({-300, 0}));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end"}));
    // The content follows the pointer from where the drag began (past the threshold).
    EXPECT_NEAR(scroll->content->anchoredPosition.x, x0 - 50, 1e-3f);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEnds) {
    const float x0 = scroll->content->anchoredPosition.x;
    // x 0 is beside the item, which ends at -100, so the drag starts from the view's empty part.
    Down(At({0, 0}));
    MoveTo(At({200, 0}));  // would pull the content's left edge into the view
    Up(At({200, 0}));
    EXPECT_NEAR(scroll->content->anchoredPosition.x, x0, 1e-3f);
    // 0 stands for the left end, where the content already was.
    EXPECT_NEAR(scroll->normalizedPosition().x, 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ItemsScrolledOutOfTheViewTakeNoClicks) {
    scroll->content->anchoredPosition.x -= 250;  // the item is now left of the view
    // The item is now at x -550 to -350, past the view's left edge at -300. The first tap meets it
    // outside the mask; the second falls inside the view, where the item used to be.
    Tap(At({-200 - 250, 0}));
    Tap(At({-200, 0}));
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace lc
