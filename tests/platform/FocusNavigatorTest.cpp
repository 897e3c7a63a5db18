// The keyboard focus: arrows and Tab move it between the widgets on show,
// Return and Space press, a pop-up keeps it inside, the pointer puts the ring
// away, and a controller's buttons arrive as the same keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/game_object.h"
#include "platform/gamepad.h"
#include "platform/mouse_touch.h"
#include "platform/ui/button.h"
#include "platform/ui/event_system.h"
#include "platform/ui/focus_navigator.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/text_language.h"
#include "platform/ui/toggle.h"
#include "UiFixture.h"

namespace lc {
namespace {

// Whether the arrows were still there for the components of the frame.
class ArrowReader : public Component {
public:
    // Frames in which Update still saw the key go down. A key the navigator has used up must not
    // be counted here.
    int left = 0, right = 0;

protected:
    void Update() override {
        left += Input::GetKeyDown(KeyCode::LeftArrow) ? 1 : 0;
        right += Input::GetKeyDown(KeyCode::RightArrow) ? 1 : 0;
    }
};

// Builds screens of named buttons and logs their clicks, so that a test can send a key and compare
// names.
class FocusNavigatorTest : public testing::UiTest {
protected:
    // The language outlives a single test, and one test switches it to Arabic, so it is set back
    // to English here.
    void TearDown() override {
        TextLanguage::Set("en");
        UiTest::TearDown();
    }
    // The handler captures the name by value, because it runs long after this call has returned.
    // Its subscription is kept in subs for as long as the fixture lives.
    Button* MakeButton(Transform* parent, const std::string& name, Vector2 centre, Vector2 size = {200, 100}) {
        auto* b = MakeBox(parent, name, centre, size)->AddComponent<Button>();
        subs.push_back(b->onClick.Subscribe([this, name](const Unit&) { clicks.push_back(name); }));
        return b;
    }
    // One key press and one whole frame, so the focus and the clicks can be checked straight after
    // the call.
    void Key(KeyCode key) {
        input.tracker().Key(key);
        Engine::Frame(0.02f);
    }
    // Dereferences the current navigator, so a test first makes its canvas and runs a frame.
    static FocusNavigator& Nav() { return *FocusNavigator::current(); }
    static std::string Focused() {
        const Selectable* s = Nav().focused();
        return s ? s->gameObject()->name() : "";
    }
    // Null as long as no ring object exists, which lets a test tell a ring never made from one
    // that is merely hidden.
    static const FocusRing* Ring() {
        const GameObject* go = GameObject::Find("FocusRing");
        return go ? go->GetComponent<FocusRing>() : nullptr;
    }
    // A 3 x 3 grid of buttons "r<row>c<col>" 300 apart, and a wide one under it.
    void MakeGrid(Transform* parent) {
        // Row 0 is the top one: r0c2 lies at (300, 300) and r2c1 at (0, -300).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                MakeButton(parent, "r" + std::to_string(r) + "c" + std::to_string(c),
                           {static_cast<float>(c - 1) * 300.0f, static_cast<float>(1 - r) * 300.0f});
        // At 900 x 120 it has the largest area on the screen, against 200 x 100 for a grid button,
        // so the first focus key lands on it.
        MakeButton(parent, "wide", {0, -600}, {900, 120});
    }

    // Names in the order pressed; a button pressed twice appears twice.
    std::vector<std::string> clicks;
    std::vector<Subscription> subs;
};

TEST_F(FocusNavigatorTest, NothingIsDrawnUntilAFocusKeyAndThePointerPutsTheRingAway) {
    GameObject* canvas = MakeCanvas();
    MakeGrid(canvas->transform());
    for (int i = 0; i < 5; ++i) Engine::Frame(0.02f);
    ASSERT_NE(FocusNavigator::current(), nullptr);
    EXPECT_EQ(Ring(), nullptr);  // a pointer player's screens draw exactly as before
    Tap(At({300, 300}));
    EXPECT_EQ(Ring(), nullptr);
    EXPECT_EQ(clicks, std::vector<std::string>{"r0c2"});

    // The first key brings the ring out on the screen's largest widget, its
    // main action; it does not move yet.
    Key(KeyCode::DownArrow);
    EXPECT_TRUE(Nav().ringShown());
    EXPECT_EQ(Focused(), "wide");
    ASSERT_NE(Ring(), nullptr);
    EXPECT_TRUE(Ring()->shown());
    // The frame lies around the widget, outside it.
    const Rect ring = Ring()->outerScreenRect();
    // The corners of "wide": its centre (0, -600) less and plus half its size, 450 and 60.
    const Vector2 lo = At({-450, -600 - 60}), hi = At({450, -600 + 60});
    EXPECT_LT(ring.xMin(), lo.x);
    EXPECT_LT(ring.yMin(), lo.y);
    EXPECT_GT(ring.xMax(), hi.x);
    EXPECT_GT(ring.yMax(), hi.y);
    // Bounds the ring from above too: less than 980 across, the widget's 900 and 40 for each side.
    EXPECT_LT(ring.width, 900 + 2 * 40);
    // With the ring on show an arrow moves at once. All of the bottom row lies above "wide", and
    // r2c1 is the one straight over its centre.
    Key(KeyCode::UpArrow);
    EXPECT_EQ(Focused(), "r2c1");

    // The pointer puts it away; the next key brings it back where it was.
    Tap(At({0, -600}));
    EXPECT_FALSE(Nav().ringShown());
    EXPECT_FALSE(Ring()->shown());
    Key(KeyCode::Return);  // only brings it out: nothing is pressed unseen
    EXPECT_TRUE(Ring()->shown());
    // The tap pressed "wide" but left the remembered focus on r2c1.
    EXPECT_EQ(Focused(), "r2c1");
    // "wide" comes from the tap. Had Return pressed the focused button, r2c1 would follow it.
    EXPECT_EQ(clicks, (std::vector<std::string>{"r0c2", "wide"}));
}

TEST_F(FocusNavigatorTest, ArrowsGoToTheNearestWidgetTheirWayAndLeaveTheEdgeToThePage) {
    GameObject* canvas = MakeCanvas();
    MakeGrid(canvas->transform());
    // It spans 430 to 530 across and -900 to -820 down, so it is to the right of r2c2 but shares
    // no height with it, nor with "wide".
    MakeButton(canvas->transform(), "low", {480, -860}, {100, 80});  // right of the grid, far below it
    auto* reader = GameObject::Create("Reader")->AddComponent<ArrowReader>();
    Engine::Frame(0.02f);
    // The flag leftToPage says that the navigator finds no widget that way, keeps its focus and
    // lets the page's own components read the key.
    struct Case {
        const char* from;
        KeyCode key;
        const char* to;
        bool leftToPage;
    } cases[] = {
        {"r1c1", KeyCode::RightArrow, "r1c2", false}, {"r1c1", KeyCode::LeftArrow, "r1c0", false},
        {"r1c1", KeyCode::UpArrow, "r0c1", false},    {"r1c1", KeyCode::DownArrow, "r2c1", false},
        {"r2c0", KeyCode::DownArrow, "wide", false},  {"wide", KeyCode::UpArrow, "r2c1", false},
        {"r1c2", KeyCode::RightArrow, "r1c2", true},  {"r0c0", KeyCode::LeftArrow, "r0c0", true},
        {"r2c2", KeyCode::RightArrow, "r2c2", true},  // "low" is not in its row
        {"wide", KeyCode::RightArrow, "low", false},  {"r2c2", KeyCode::DownArrow, "wide", false},
        {"r0c2", KeyCode::UpArrow, "r0c2", false},
    };
    for (const Case& c : cases) {
        // Each case sets its own start, so none depends on the one before. The key that follows
        // moves at once, without first having to bring the ring out.
        Nav().Focus(GameObject::Find(c.from)->GetComponent<Selectable>());
        // The counters run on through all the cases, so only the difference belongs to this key.
        const int before = reader->left + reader->right;
        Key(c.key);
        EXPECT_EQ(Focused(), c.to) << c.from;
        // The reader counts left and right only, so for the up and down cases this stays 0 whether
        // or not the key was used.
        EXPECT_EQ(reader->left + reader->right - before, c.leftToPage ? 1 : 0) << c.from;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusNavigatorTest, TabFollowsTheReadingOrderMirroredForRightToLeftAndSkipsWhatCannotBePressed) {
    GameObject* canvas = MakeCanvas();
    MakeGrid(canvas->transform());
    // Three kinds of widget must drop out: one not interactable, one inactive and one outside the
    // screen. Of the eleven buttons eight remain.
    GameObject::Find("r0c1")->GetComponent<Button>()->interactable = false;
    GameObject::Find("r1c0")->SetActive(false);
    MakeButton(canvas->transform(), "offscreen", {0, 1200});
    Engine::Frame(0.02f);
    auto names = [](bool rtl) {
        std::vector<std::string> out;
        for (const auto& c : FocusNavigator::CandidatesInReadingOrder(rtl)) out.push_back(c.widget->gameObject()->name());
        return out;
    };
    // Rows run from top to bottom in both directions of writing; only the order within a row is
    // mirrored.
    EXPECT_EQ(names(false), (std::vector<std::string>{"r0c0", "r0c2", "r1c1", "r1c2", "r2c0", "r2c1", "r2c2", "wide"}));
    EXPECT_EQ(names(true), (std::vector<std::string>{"r0c2", "r0c0", "r1c2", "r1c1", "r2c2", "r2c1", "r2c0", "wide"}));

    Key(KeyCode::Tab);  // brings the ring out on the largest
    EXPECT_EQ(Focused(), "wide");
    Key(KeyCode::Tab);  // wraps round to the first
    EXPECT_EQ(Focused(), "r0c0");
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r0c2");
    // Two steps back from r0c2: first to r0c0, then round the start to "wide", the last.
    Key(KeyCode::BackTab);
    Key(KeyCode::BackTab);
    EXPECT_EQ(Focused(), "wide");

    // Arabic is written from right to left, so Tab now goes from r1c2 to its left neighbour r1c1.
    TextLanguage::Set("ar");
    Nav().Focus(GameObject::Find("r1c2")->GetComponent<Selectable>());
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "r1c1");
    Key(KeyCode::RightArrow);  // the arrows stay where they point
    EXPECT_EQ(Focused(), "r1c2");
}

TEST_F(FocusNavigatorTest, APopupKeepsTheFocusInsideAndHandsItBackWhenItCloses) {
    GameObject* page = MakeCanvas(0, "Page");
    MakeGrid(page->transform());
    Engine::Frame(0.02f);
    // Gives the page a focus other than its largest widget, so that the return at the end can't be
    // mistaken for a fresh choice.
    Nav().Focus(GameObject::Find("r1c2")->GetComponent<Selectable>());
    Engine::Frame(0.02f);

    GameObject* popup = MakeCanvas(10, "Popup");
    // Covers the whole page but is no button, so it can't take the focus itself.
    GameObject* blocker = MakeBox(popup->transform(), "Blocker", {0, 0}, {1080, 1920});
    // Both buttons are the same size, so size can't decide between them; Cancel comes first
    // because it is further left.
    MakeButton(blocker->transform(), "Cancel", {-205, -100}, {360, 140});
    Button* ok = MakeButton(blocker->transform(), "OK", {205, -100}, {360, 140});
    // A second handler on OK, beside the one that logs the click: pressing it closes the pop-up.
    subs.push_back(ok->onClick.Subscribe([popup](const Unit&) { popup->SetActive(false); }));
    Engine::Frame(0.02f);
    EXPECT_EQ(Focused(), "Cancel");  // the pop-up's first button
    Key(KeyCode::UpArrow);           // nothing of the page under it
    // Two Tabs among two buttons go to OK and round to Cancel again. A page button among the
    // candidates would break the circle.
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Cancel");
    Key(KeyCode::RightArrow);
    EXPECT_EQ(Focused(), "OK");
    Key(KeyCode::Return);
    EXPECT_EQ(clicks, std::vector<std::string>{"OK"});
    // The pop-up closes during the frame of the key press, so one more frame runs before the focus
    // is checked.
    Engine::Frame(0.02f);
    EXPECT_EQ(Focused(), "r1c2");  // back where it was before the pop-up
}

TEST_F(FocusNavigatorTest, ReturnAndSpacePressButtonsAndToggles) {
    GameObject* canvas = MakeCanvas();
    MakeButton(canvas->transform(), "Play", {0, 200});
    auto* toggle = MakeBox(canvas->transform(), "Music", {0, -200}, {200, 100})->AddComponent<Toggle>();
    Engine::Frame(0.02f);
    // Only brings the ring out, on Play; the two keys after it do the pressing.
    Key(KeyCode::Tab);
    Key(KeyCode::Return);
    Key(KeyCode::Space);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Play", "Play"}));
    Key(KeyCode::DownArrow);
    EXPECT_EQ(Focused(), "Music");
    // The toggle starts off: Space turns it on and Return off again, so either key flips it.
    Key(KeyCode::Space);
    EXPECT_TRUE(toggle->isOn.Value());
    Key(KeyCode::Return);
    EXPECT_FALSE(toggle->isOn.Value());
}

// The field keys is a mask with one bit for each KeyCode. Back is a flag of its own, so "b"
// expects an empty mask.
TEST_F(FocusNavigatorTest, ControllerButtonsAreTheFocusKeysTheBackKeyAndTheZoom) {
    struct Case {
        const char* name;
        uint32_t keys;
        bool back;
        float spread;  // the emulated fingers' distance grows (+1), shrinks (-1) or nothing (0)
    } cases[] = {
        {"a", 1u << static_cast<unsigned>(KeyCode::Return), false, 0},
        {"b", 0, true, 0},
        {"up", 1u << static_cast<unsigned>(KeyCode::UpArrow), false, 0},
        {"down", 1u << static_cast<unsigned>(KeyCode::DownArrow), false, 0},
        {"left", 1u << static_cast<unsigned>(KeyCode::LeftArrow), false, 0},
        {"right", 1u << static_cast<unsigned>(KeyCode::RightArrow), false, 0},
        {"lb", 0, false, -1},
        {"rb", 0, false, 1},
    };
    for (const Case& c : cases) {
        // A fresh tracker and emulator for each button, so no key or finger is carried over from
        // the case before.
        TouchTracker tracker;
        MouseTouchEmulator zoom(tracker);
        const auto button = PadButtonFromName(c.name);
        ASSERT_TRUE(button) << c.name;
        PressPadButton(*button, tracker, zoom, {540, 960});
        InputState s = tracker.Sample();
        EXPECT_EQ(s.keysDown, c.keys) << c.name;
        EXPECT_EQ(s.backPressed, c.back) << c.name;
        EXPECT_FALSE(s.pointerDown) << c.name;  // the zoom never presses the UI
        // Buttons that don't zoom must leave no fingers behind, and the distance checks below need
        // two.
        if (c.spread == 0) {
            EXPECT_TRUE(s.touches.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(s.touches.size(), 2u) << c.name;
        const float start = (s.touches[1].position - s.touches[0].position).magnitude();
        // The fingers lie evenly about the x of the point passed in, 540.
        EXPECT_FLOAT_EQ((s.touches[0].position + s.touches[1].position).x * 0.5f, 540.0f) << c.name;
        // The spread changes over frames, not at the press, so some must pass before the second
        // measurement. Both fingers must still be down then.
        for (int i = 0; i < 10; ++i) zoom.AdvanceFrame();
        s = tracker.Sample();
        ASSERT_EQ(s.touches.size(), 2u) << c.name;
        const float end = (s.touches[1].position - s.touches[0].position).magnitude();
        // Multiplying by the sign lets one check serve both ways: for "lb" the distance shrinks,
        // and a negative change times -1 is positive.
        EXPECT_GT((end - start) * c.spread, 0.0f) << c.name;
    }
    // A name not in the table gives an empty result, and case matters: "a" is known but "A" is
    // not.
    EXPECT_FALSE(PadButtonFromName("x"));
    EXPECT_FALSE(PadButtonFromName("A"));
}

}  // namespace
}  // namespace lc
