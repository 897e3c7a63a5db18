// Script commands for the whole game: click by name, keys, the wheel, and `at`
// counted from the current scene's entry.

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "frame/InputScript.h"
#include "frame/ScriptPlayer.h"
#include "frame/UiClickTarget.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

TEST(ScriptCommandsTest, ClickKeyAndScrollParseAndTheirErrorsNameTheLine) {
    auto parsed = ParseInputScript("click Button_Start\nkey Left\nkey Escape\nscroll 540 900 0 -2 px\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 4u);
    EXPECT_EQ(parsed.commands[0].op, ScriptOp::Click);
    EXPECT_EQ(parsed.commands[0].id, "Button_Start");
    EXPECT_EQ(parsed.commands[2].id, "Escape");
    EXPECT_TRUE(parsed.commands[3].pixels);
    EXPECT_FLOAT_EQ(parsed.commands[3].values[3], -2.0f);

    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"wait 1\nclick\n", "line 2: click takes one object name"},
        {"click A B\n", "line 1: click takes one object name"},
        {"key Home\n", "line 1: unknown key 'Home' (Left, Right, Up, Down, Tab, Shift+Tab, Enter, Space or Escape)"},
        {"key\n", "line 1: key takes one key name (Left, Right, Up, Down, Tab, Shift+Tab, Enter, Space or Escape)"},
        {"pad x\n", "line 1: unknown controller button 'x' (a, b, up, down, left, right, lb or rb)"},
        {"pad a b\n", "line 1: pad takes one controller button (a, b, up, down, left, right, lb or rb)"},
        {"scroll 1 2 3\n", "line 1: scroll takes 4 numbers, got 3"},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseInputScript(c.text).error, c.expected) << c.text;
}

// Each key or button press has a frame of its own, so two in a row are two presses.
TEST(ScriptCommandsTest, KeysButtonsAndTheWheelReachTheFrameInputOneAFrame) {
    auto parsed = ParseInputScript("key Right\nkey Right\nkey Shift+Tab\nkey Enter\nkey Space\nkey Up\n"
                                   "pad down\npad a\npad b\nkey Escape\nscroll 100 200 0 1 px\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    auto bit = [](KeyCode k) { return 1u << static_cast<unsigned>(k); };
    const uint32_t expected[] = {bit(KeyCode::RightArrow), bit(KeyCode::RightArrow), bit(KeyCode::BackTab),
                                 bit(KeyCode::Return),     bit(KeyCode::Space),      bit(KeyCode::UpArrow),
                                 bit(KeyCode::DownArrow),  bit(KeyCode::Return),     0u,
                                 0u};
    TouchTracker tracker;
    ScriptPlayer player(parsed.commands, tracker, {});
    int backs = 0;
    for (size_t frame = 0; frame < std::size(expected); ++frame) {
        player.BeforeFrame(static_cast<float>(frame));
        const InputState s = tracker.Sample();
        EXPECT_EQ(s.keysDown, expected[frame]) << frame;
        backs += s.backPressed ? 1 : 0;
    }
    EXPECT_EQ(backs, 2);  // pad b, then Escape
    player.BeforeFrame(10.0f);
    ASSERT_TRUE(player.Finished());
    const InputState s = tracker.Sample();
    EXPECT_FLOAT_EQ(s.scrollDelta.y, 1.0f);
    EXPECT_FLOAT_EQ(s.scrollPosition.x, 100.0f);
}

TEST(ScriptCommandsTest, AtCountsFromTheOriginItIsGiven) {
    auto parsed = ParseInputScript("at 1\nback\n");
    TouchTracker tracker;
    ScriptPlayer::Hooks hooks;
    hooks.atOrigin = [] { return 10.0f; };
    ScriptPlayer player(parsed.commands, tracker, hooks);
    player.BeforeFrame(10.5f);
    EXPECT_FALSE(player.Finished());
    player.BeforeFrame(11.0f);
    EXPECT_TRUE(player.Finished());
}

// A click waits for its object, then presses in one frame and lifts in the next
// at the point the look-up gave; an object that never shows fails the script.
TEST(ScriptCommandsTest, ClickWaitsForItsObjectAndGivesUpAfterFiveSecondsNamingTheLine) {
    struct Case {
        float showsAt;  // < 0: never
        bool bPlays;
    };
    for (const Case& c : {Case{2.0f, true}, Case{4.9f, true}, Case{-1.0f, false}}) {
        SCOPED_TRACE(c.showsAt);
        auto parsed = ParseInputScript("wait 1\n\nclick StageSlot_3\n");
        TouchTracker tracker;
        float now = 0.0f;
        ScriptPlayer::Hooks hooks;
        hooks.findUiObject = [&](const std::string& name, Vector2& at) {
            EXPECT_EQ(name, "StageSlot_3");
            at = {300, 400};
            return c.showsAt >= 0 && now >= 1.0f + c.showsAt;
        };
        ScriptPlayer player(parsed.commands, tracker, hooks);
        std::vector<Vector2> downs, ups;
        for (; now < 8.0f && !player.Finished(); now += 1.0f / 120.0f) {
            player.BeforeFrame(now);
            const InputState s = tracker.Sample();
            if (s.pointerDown) downs.push_back(s.pointerPosition);
            if (s.pointerUp) ups.push_back(s.pointerPosition);
        }
        if (c.bPlays) {
            EXPECT_EQ(player.FailedLine(), 0) << player.Failure();
            ASSERT_EQ(downs.size(), 1u);
            ASSERT_EQ(ups.size(), 1u);
            EXPECT_FLOAT_EQ(downs[0].x, 300.0f);
            EXPECT_FLOAT_EQ(ups[0].y, 400.0f);
        } else {
            EXPECT_EQ(player.FailedLine(), 3);
            EXPECT_EQ(player.Failure(), "line 3: no active, visible UI object named StageSlot_3 within 5 seconds");
            EXPECT_NEAR(now, 6.0f, 0.02f);
            EXPECT_TRUE(downs.empty());
        }
    }
}

class UiClickTargetTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(540, 960);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        button = Widget("Button_Start", canvas, {200, -300}, {400, 160})->AddComponent<Button>();
        clicks = button->onClick.Subscribe([this](const Unit&) { ++clicked; });
        Input::SetSource(&input);
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EngineTest::TearDown();
    }
    static GameObject* Widget(const char* name, GameObject* parent, Vector2 at, Vector2 size) {
        GameObject* go = GameObject::Create(name, parent->transform());
        auto* rect = go->AddComponent<RectTransform>();
        rect->anchoredPosition = at;
        rect->sizeDelta = size;
        go->AddComponent<Image>()->raycastTarget = true;
        return go;
    }
    // Plays "click Button_Start" through the engine; true when the script went through.
    bool PlayClick() {
        auto parsed = ParseInputScript("click Button_Start\n");
        ScriptPlayer::Hooks hooks;
        hooks.findUiObject = [](const std::string& name, Vector2& at) { return FindClickPoint(name, at); };
        ScriptPlayer player(parsed.commands, input.tracker(), hooks);
        for (int frame = 0; frame < 700 && !player.Finished(); ++frame) {
            player.BeforeFrame(Time::time());
            Engine::Frame(1.0f / 120.0f);
        }
        Engine::Frame(1.0f / 120.0f);
        return player.FailedLine() == 0;
    }

    ScriptedInputSource input;
    GameObject* canvas = nullptr;
    Button* button = nullptr;
    int clicked = 0;
    Subscription clicks;
};

TEST_F(UiClickTargetTest, TheCentreOfAVisibleButtonIsFoundAndClicked) {
    Vector2 at;
    ASSERT_TRUE(FindClickPoint("Button_Start", at));
    // 540x960 is half the reference: the centre is (540 + 200, 960 - 300) / 2.
    EXPECT_NEAR(at.x, 370.0f, 0.5f);
    EXPECT_NEAR(at.y, 330.0f, 0.5f);
    EXPECT_FALSE(FindClickPoint("Button_Shop", at));
    EXPECT_TRUE(PlayClick());
    EXPECT_EQ(clicked, 1);
}

TEST_F(UiClickTargetTest, AnObjectAPlayerCouldNotPressIsNotThere) {
    struct Case {
        const char* name;
        std::function<void()> hide;
    };
    const std::vector<Case> cases = {
        {"inactive", [this] { button->gameObject()->SetActive(false); }},
        {"not interactable", [this] { button->interactable = false; }},
        {"covered", [this] { Widget("Fade", canvas, {0, 0}, {1080, 1920}); }},
        {"off the screen", [this] { button->GetComponent<RectTransform>()->anchoredPosition = {0, 1500}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.hide();
        Vector2 at;
        EXPECT_FALSE(FindClickPoint("Button_Start", at));
        TearDown();
    }
}

}  // namespace
}  // namespace lc
