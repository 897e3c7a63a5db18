/*
 * Drives UI_SmoothScrollSnap with scripted fingers, keys and wheel steps and checks which page it
 * chooses and where its content comes to rest. MakeList builds the view, the row of pages and the
 * scroll component; AddPages fills the row, and Init or Refresh then picks a page. Input takes
 * effect while frames run, so the tests run some before they read a result. The static Dragging
 * flag is shared between lists and can still be set when a test ends, so the fixture clears it
 * before and after. SnapDragTest starts from three pages and records what the two page observables
 * publish.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "screens/ui/UI_SmoothScrollSnap.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// A 1080 x 600 scroll view in the middle of a 1080 x 1920 screen (one canvas unit
// a pixel) whose content holds pages 1000 wide, 20 apart: a page is 1020 units.
class SmoothScrollSnapTest : public testing::EngineTest {
protected:
    // One page plus the gap after it, 1000 + 20: neighbouring resting places of the content are
    // this far apart.
    static constexpr int kWidth = 1020;

    void SetUp() override {
        EngineTest::SetUp();
        UI_SmoothScrollSnap::Dragging = false;
        Input::SetSource(&input);
        EventSystem::Ensure();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        snap = MakeList("Stages");
    }
    void TearDown() override {
        UI_SmoothScrollSnap::Dragging = false;
        EngineTest::TearDown();
    }
    UI_SmoothScrollSnap* MakeList(const std::string& name) {
        GameObject* view = GameObject::Create(name, canvas->transform());
        view->AddComponent<RectTransform>()->sizeDelta = {1080, 600};
        view->AddComponent<Image>();
        GameObject* pages = GameObject::Create("Content", view->transform());
        RectTransform* content = pages->AddComponent<RectTransform>();
        content->sizeDelta = {1000, 600};
        pages->AddComponent<HorizontalLayoutGroup>()->spacing = 20;
        ScrollRect* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->vertical = false;
        // Lets the content travel past either end and stay there; a clamping or springing mode
        // would move it by itself and blur what the snap script does.
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        UI_SmoothScrollSnap* s = view->AddComponent<UI_SmoothScrollSnap>();
        s->ContentRectTransform = content;
        return s;
    }
    void AddPages(UI_SmoothScrollSnap* s, int count) {
        Transform* content = s->ContentRectTransform->transform();
        for (int i = 0; i < count; ++i)
            GameObject::Create("Page", content)->AddComponent<RectTransform>()->sizeDelta = {1000, 600};
    }
    float ContentX(const UI_SmoothScrollSnap* s = nullptr) const {
        return (s ? s : snap)->ContentRectTransform->anchoredPosition.x;
    }
    // Presses in the middle of the list, moves `dx` in `steps` frames of 0.02 s and lets go.
    void Drag(float dx, int steps) {
        // The centre of the screen, which is also inside the list. The gesture lasts about `steps`
        // x 0.02 s, so Drag(-120, 4) moves 30 a frame for 0.08 s and counts as a flick, while
        // Drag(-630, 25) takes half a second and is judged by distance.
        Vector2 p{540, 960};
        input.tracker().FingerDown(0, p);
        driver.RunFrames(1);
        for (int i = 0; i < steps; ++i) {
            p.x += dx / static_cast<float>(steps);
            input.tracker().FingerMove(0, p);
            driver.RunFrames(1);
        }
        input.tracker().FingerUp(0, p);
        driver.RunFrames(1);
    }
    void Settle() { driver.RunSeconds(2); }

    ScriptedInputSource input;
    GameObject* canvas = nullptr;
    UI_SmoothScrollSnap* snap = nullptr;
};

TEST_F(SmoothScrollSnapTest, InitMeasuresThePageOnceAndJumpsToThePage) {
    AddPages(snap, 3);
    snap->Init(snap->ContentRectTransform.Get(), 2);
    driver.RunFrames(1);
    EXPECT_EQ(snap->OnePageWidth, kWidth);
    // Page i rests at -1020 * i. Its column edge lies half a page higher, at 510 - 1020 * i, so
    // page 1 owns the content positions from -510 down to -1530.
    EXPECT_EQ(snap->CenterXList, (std::vector<int>{0, -1020, -2040}));
    EXPECT_EQ(snap->ColumnXList, (std::vector<int>{510, -510, -1530}));
    EXPECT_EQ(snap->CurrentPage, 2);
    EXPECT_EQ(ContentX(), -2040.0f);
    EXPECT_EQ(snap->CurrentPageObs.Value(), -1);  // laying out is not choosing

    // Measured again, a first page of 400 plus the gap of 20 would give 420 rather than 1020.
    snap->ContentRectTransform->transform()->GetChild(0)->gameObject()->GetComponent<RectTransform>()->sizeDelta.x = 400;
    snap->Refresh(1);
    driver.RunFrames(1);
    EXPECT_EQ(snap->OnePageWidth, kWidth);  // measured once
    EXPECT_EQ(ContentX(), -1020.0f);
}

TEST_F(SmoothScrollSnapTest, RefreshBeyondTheLastPageSettlesOnTheLast) {
    AddPages(snap, 3);
    // Three pages give indexes 0 to 2, so 7 is cut down to 2, at -2 * 1020 = -2040.
    snap->Refresh(7);
    driver.RunFrames(3);
    EXPECT_EQ(snap->CurrentPage, 2);
    EXPECT_EQ(ContentX(), -2040.0f);
}

TEST_F(SmoothScrollSnapTest, RefreshWithoutPagesWaitsForThem) {
    snap->Refresh(1);
    driver.RunFrames(10);
    EXPECT_TRUE(snap->CenterXList.empty());
    AddPages(snap, 1);  // pages arriving one a frame: it waits for the one it wants
    driver.RunFrames(1);
    AddPages(snap, 1);
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 1);
    EXPECT_EQ(ContentX(), -1020.0f);
}

TEST_F(SmoothScrollSnapTest, RefreshOnAHiddenListLaysOutAtOnceOrWhenItIsShownAgain) {
    snap->gameObject()->SetActive(false);
    snap->Refresh(1);  // no pages yet: kept for later
    AddPages(snap, 3);
    driver.RunFrames(2);
    EXPECT_TRUE(snap->CenterXList.empty());
    snap->gameObject()->SetActive(true);
    // The request for page 1 made while hidden is carried out in the first frame after the list is
    // shown.
    driver.RunFrames(1);
    EXPECT_EQ(ContentX(), -1020.0f);

    snap->gameObject()->SetActive(false);
    snap->Refresh(2);
    EXPECT_EQ(ContentX(), -2040.0f);  // pages there: at once
}

class SnapDragTest : public SmoothScrollSnapTest {
protected:
    void SetUp() override {
        SmoothScrollSnapTest::SetUp();
        AddPages(snap, 3);
        // Subscribing delivers the current value at once, so `chosen` starts with -1, before any
        // page was chosen.
        subs.Add(snap->CurrentPageObs.Subscribe([this](const int& p) { chosen.push_back(p); }));
        subs.Add(snap->DragPageObs.Subscribe([this](const int& p) { heading.push_back(p); }));
    }
    void StartOn(int page) {
        snap->Init(snap->ContentRectTransform.Get(), page);
        driver.RunFrames(1);
    }
    SubscriptionBag subs;
    std::vector<int> chosen, heading;
};

TEST_F(SnapDragTest, ASlowDragPastHalfAPageSettlesOnTheNextPage) {
    StartOn(0);
    Drag(-630, 25);  // half a second; the content is left about 600 to the left
    EXPECT_FALSE(UI_SmoothScrollSnap::Dragging);
    EXPECT_EQ(snap->CurrentPage, 1);
    EXPECT_EQ(chosen.back(), 1);
    EXPECT_EQ(heading.back(), 1);
    driver.RunFrames(1);
    EXPECT_TRUE(snap->bMoveing.Value());
    Settle();
    EXPECT_NEAR(ContentX(), -1020.0f, 1.0f);
    EXPECT_FALSE(snap->bMoveing.Value());
}

// The glide ends exactly on the page and the list then holds still, to the
// bit: a screen at rest gives the renderer no new picture to draw.
TEST_F(SnapDragTest, AFlickArrivesExactlyOnThePageAndThenStaysStill) {
    StartOn(0);
    // 120 is far short of the 510 needed by distance; the speed of the gesture turns the page.
    Drag(-120, 4);
    ASSERT_EQ(snap->CurrentPage, 1);
    // Counts frames up to 300, six seconds at 0.02 s each, so a glide that stops close to -1020
    // without reaching it fails instead of looping forever.
    int frames = 0;
    while (ContentX() != -1020.0f && frames < 300) driver.RunFrames(1), ++frames;
    EXPECT_LT(frames, 300) << "the content stopped at " << ContentX();
    EXPECT_FALSE(snap->bMoveing.Value());
    const Vector2 rest = snap->ContentRectTransform->anchoredPosition;
    for (int i = 0; i < 30; ++i) {
        driver.RunFrames(1);
        const Vector2 now = snap->ContentRectTransform->anchoredPosition;
        // Compares the bytes, so even a change of the last bit, or 0 turning into -0, shows up
        // where a tolerance would hide it.
        EXPECT_EQ(std::memcmp(&now, &rest, sizeof now), 0) << "frame " << i << " at rest moved to " << now.x;
    }
    // A step still eases out of the page as before.
    input.tracker().Key(KeyCode::RightArrow);
    driver.RunFrames(2);
    // Two frames into the step the content is between the pages, more than 10 units from both: it
    // eases instead of jumping.
    EXPECT_LT(ContentX(), -1020.0f - 10.0f);
    EXPECT_GT(ContentX(), -2040.0f + 10.0f);
}

TEST_F(SnapDragTest, ASlowDragShortOfHalfAPageReturnsToThePage) {
    StartOn(1);
    // From -1020 the content gets no further than about -720, still short of page 1's edge at
    // -510, so distance keeps page 1.
    Drag(300, 25);
    EXPECT_EQ(heading.back(), 0);  // rightwards: the previous page
    EXPECT_EQ(snap->CurrentPage, 1);
    Settle();
    EXPECT_NEAR(ContentX(), -1020.0f, 1.0f);
}

TEST_F(SnapDragTest, QuickFlicksTurnOnePageEitherWay) {
    StartOn(0);
    Drag(-120, 4);
    EXPECT_EQ(snap->CurrentPage, 1);
    Settle();
    Drag(120, 4);
    EXPECT_EQ(snap->CurrentPage, 0);
    EXPECT_EQ(chosen, (std::vector<int>{-1, 1, 0}));
    Settle();
    EXPECT_NEAR(ContentX(), 0.0f, 1.0f);
}

TEST_F(SnapDragTest, AFlickLeftOnTheLastPageChoosesNothingAndLeavesTheContent) {
    StartOn(2);
    Drag(-120, 5);  // 0.1 s
    EXPECT_TRUE(UI_SmoothScrollSnap::Dragging);
    EXPECT_EQ(snap->CurrentPage, 2);
    const float left = ContentX();
    EXPECT_LT(left, -2040.0f - 50.0f);
    Settle();
    // Exact equality: with Dragging still set no glide runs, so two seconds change nothing.
    EXPECT_EQ(ContentX(), left);
}

TEST_F(SnapDragTest, DraggingBeyondHalfAPageLeftOfTheFirstPageChoosesNothing) {
    StartOn(0);
    Drag(700, 25);
    EXPECT_TRUE(UI_SmoothScrollSnap::Dragging);
    EXPECT_EQ(chosen.back(), 0);
    const float left = ContentX();
    EXPECT_GT(left, 510.0f);
    Settle();
    EXPECT_EQ(ContentX(), left);
}

TEST_F(SnapDragTest, WhileOneListIsDraggedNoListMovesByItself) {
    UI_SmoothScrollSnap* other = MakeList("Characters");
    other->gameObject()->transform()->SetSiblingIndex(0);  // under the stages list
    AddPages(other, 2);
    other->Init(other->ContentRectTransform.Get(), 0);
    StartOn(0);
    other->ContentRectTransform->anchoredPosition.x = -300;
    PointerEventData e;
    e.position = {540, 960};
    // Called directly, without a finger: the flag it sets is shared, and that alone has to hold
    // the other list at -300.
    snap->OnBeginDrag(e);
    driver.RunSeconds(1);
    EXPECT_EQ(ContentX(other), -300.0f);
    // 1.2 s in all and just 40 to the left: too slow for a flick and too short for a new page.
    driver.RunSeconds(0.2f);
    e.position = {500, 960};
    snap->OnEndDrag(e);  // a slow drag that stays on its page
    Settle();
    EXPECT_NEAR(ContentX(other), 0.0f, 1.0f);
}

TEST_F(SnapDragTest, TheArrowKeysStepOnePageWithinTheList) {
    StartOn(0);
    input.tracker().Key(KeyCode::LeftArrow);
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 0);
    input.tracker().Key(KeyCode::RightArrow);
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 1);
    EXPECT_EQ(chosen.back(), 1);
    EXPECT_TRUE(snap->bMoveing.Value());
    Settle();
    EXPECT_NEAR(ContentX(), -1020.0f, 1.0f);
    for (int i = 0; i < 3; ++i) {
        input.tracker().Key(KeyCode::RightArrow);
        driver.RunFrames(1);
    }
    EXPECT_EQ(snap->CurrentPage, 2);
}

TEST_F(SnapDragTest, TheWheelStepsThePageUnderThePointer) {
    StartOn(1);
    // The list covers 300 units either side of y = 960, so 900 is on it and 1500 is not.
    input.tracker().Scroll({0, -1}, {300, 900});  // towards the player: onwards
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 2);
    input.tracker().Scroll({0, 1}, {300, 1500});  // above the list
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 2);
    input.tracker().Scroll({0, 2}, {300, 900});
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 1);
}

TEST_F(SnapDragTest, KeysAndWheelLeaveACoveredListAlone) {
    StartOn(0);
    GameObject* popup = GameObject::Create("Popup", canvas->transform());
    // Created after the list, the full-screen image lies on top of it and takes the pointer at the
    // spot where the wheel would otherwise reach the list.
    popup->AddComponent<RectTransform>()->Stretch();
    popup->AddComponent<Image>();
    input.tracker().Key(KeyCode::RightArrow);
    input.tracker().Scroll({0, -1}, {540, 960});
    driver.RunFrames(1);
    EXPECT_EQ(snap->CurrentPage, 0);
}

}  // namespace
}  // namespace lc
