#include <algorithm>

#include <gtest/gtest.h>

#include "frame/InputScript.h"
#include "frame/ScriptPlayer.h"

namespace lc {
namespace {

TEST(InputScriptTest, ParsesEveryCommandWithCommentsAndPixels) {
    auto r = ParseInputScript(
        "# opening\r\n"
        "wait 0.5\n"
        "tap 1 -2   # on the loop\n"
        "drag 0 0 100 200 0.3 px\n"
        "pan 0 0 1 1 0.5\n"
        "pinch 0 0 1 2 0.4\n"
        "\n"
        "back\n"
        "press Victory\n"
        "until-end\n");
    ASSERT_TRUE(r.ok()) << r.error;
    ASSERT_EQ(r.commands.size(), 8u);
    EXPECT_EQ(r.commands[1].op, ScriptOp::Tap);
    EXPECT_EQ(r.commands[1].line, 3);
    EXPECT_FLOAT_EQ(r.commands[1].values[1], -2.0f);
    EXPECT_TRUE(r.commands[2].pixels);
    EXPECT_EQ(r.commands[6].id, "Victory");
}

TEST(InputScriptTest, ErrorsNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"wait 1\njump 2\n", "line 2: unknown command 'jump'"},
        {"tap 1\n", "line 1: tap takes 2 numbers, got 1"},
        {"\n\ntap 1 x\n", "line 3: 'x' is not a number"},
        {"wait -1\n", "line 1: a time cannot be negative"},
        {"press\n", "line 1: press takes one popup id"},
    };
    for (const auto& c : cases) {
        auto r = ParseInputScript(c.text);
        EXPECT_EQ(r.error, c.expected) << c.text;
        EXPECT_TRUE(r.commands.empty());
    }
}

TEST(ScriptPlayerTest, DragPressesMovesHoldsAndLifts) {
    auto parsed = ParseInputScript("drag 0 0 100 0 0.1 px\n");
    TouchTracker tracker;
    ScriptPlayer player(parsed.commands, tracker, {});
    std::vector<TouchPhase> phases;
    float now = 0;
    for (int frame = 0; frame < 10 && !player.Finished(); ++frame) {
        player.BeforeFrame(now);
        auto s = tracker.Sample();
        if (!s.touches.empty()) phases.push_back(s.touches[0].phase);
        now += 0.05f;
    }
    ASSERT_TRUE(player.Finished());
    auto s = tracker.Sample();
    if (!s.touches.empty()) phases.push_back(s.touches[0].phase);
    ASSERT_GE(phases.size(), 4u);
    EXPECT_EQ(phases.front(), TouchPhase::Began);
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
    EXPECT_NE(std::find(phases.begin(), phases.end(), TouchPhase::Moved), phases.end());
}

// Tap lines without a wait between them meet in one frame: the second goes
// down as the first comes up, and both must reach the game.
TEST(ScriptPlayerTest, TapsWithoutAWaitAreEachSeen) {
    auto parsed = ParseInputScript("tap 10 10 px\ntap 20 20 px\ntap 30 30 px\n");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    TouchTracker tracker;
    ScriptPlayer player(parsed.commands, tracker, {});
    int downs = 0, ups = 0;
    for (int frame = 0; frame < 20; ++frame) {
        player.BeforeFrame(frame / 120.0f);
        const InputState s = tracker.Sample();
        downs += s.pointerDown ? 1 : 0;
        ups += s.pointerUp ? 1 : 0;
    }
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(downs, 3);
    EXPECT_EQ(ups, 3);
}

TEST(ScriptPlayerTest, PressingAPopupThatIsNotOpenFailsWithItsLine) {
    auto parsed = ParseInputScript("wait 0\npress Victory\n");
    TouchTracker tracker;
    ScriptPlayer player(parsed.commands, tracker, {{}, [](const std::string&, bool) { return false; }, {}, {}});
    player.BeforeFrame(0);
    EXPECT_TRUE(player.Finished());
    EXPECT_EQ(player.FailedLine(), 2);
}

}  // namespace
}  // namespace lc
