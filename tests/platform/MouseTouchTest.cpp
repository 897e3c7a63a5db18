/*
 * Checks how mouse input turns into touches, and how keys, scrolling and window coordinates are
 * reported. Mouse calls go to the emulator, which feeds the tracker it was built on; Frame() then
 * advances the emulator and samples the tracker, giving one frame's snapshot. What a test sees
 * therefore depends on the calls made before each Frame(). The last test needs no fixture and
 * checks plain coordinate arithmetic.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/mouse_touch.h"

namespace lc {
namespace {

class MouseTouchTest : public ::testing::Test {
protected:
    // Steps the emulator first and samples second, so that what the step feeds the tracker shows
    // in the same snapshot.
    InputState Frame() {
        mouse.AdvanceFrame();
        return tracker.Sample();
    }
    // The result points into s, so it is valid only as long as that snapshot lives; null means no
    // finger has this id.
    static const Touch* Find(const InputState& s, int id) {
        for (const Touch& t : s.touches)
            if (t.fingerId == id) return &t;
        return nullptr;
    }
    // Distance between the two pinch fingers, or -1 when either is absent, a value no real
    // distance can take.
    static float Spread(const InputState& s) {
        const Touch* a = Find(s, MouseTouchEmulator::kPinchFingers[0]);
        const Touch* b = Find(s, MouseTouchEmulator::kPinchFingers[1]);
        return a && b ? Vector2::Distance(a->position, b->position) : -1.0f;
    }
    // Declared before mouse because members are built in this order and mouse is initialised with
    // tracker.
    TouchTracker tracker;
    MouseTouchEmulator mouse{tracker};
};

TEST_F(MouseTouchTest, TheLeftButtonIsOneFinger) {
    mouse.LeftDown({100, 200});
    InputState s = Frame();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].fingerId, 0);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    EXPECT_TRUE(s.pointerDown);
    mouse.Move({130, 240});
    s = Frame();
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
    EXPECT_EQ(s.touches[0].deltaPosition, (Vector2{30, 40}));
    s = Frame();
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Stationary);
    mouse.LeftUp({130, 240});
    s = Frame();
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(s.pointerUp);
    // A lifted finger is reported as Ended for one frame and is gone from the next.
    EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(MouseTouchTest, MovingWithoutAButtonTouchesNothing) {
    mouse.Move({10, 10});
    EXPECT_TRUE(Frame().touches.empty());
}

TEST_F(MouseTouchTest, ARightButtonDragIsTwoFingersMovingTogether) {
    mouse.RightDown({500, 500});
    InputState s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Began);
    const float apart = Vector2::Distance(s.touches[0].position, s.touches[1].position);
    EXPECT_GT(apart, 0.0f);
    mouse.Move({520, 470});
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    for (const Touch& t : s.touches) {
        EXPECT_EQ(t.phase, TouchPhase::Moved);
        EXPECT_EQ(t.deltaPosition, (Vector2{20, -30}));
    }
    EXPECT_FLOAT_EQ(Vector2::Distance(s.touches[0].position, s.touches[1].position), apart);
    mouse.RightUp({520, 470});
    s = Frame();
    ASSERT_EQ(s.touches.size(), 2u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches[1].phase, TouchPhase::Ended);
}

TEST_F(MouseTouchTest, TheWheelSpreadsOrClosesTwoFingersAroundThePointer) {
    for (float notches : {1.0f, -1.0f}) {
        SCOPED_TRACE(notches);
        mouse.Wheel({300, 400}, notches);
        InputState s = Frame();
        ASSERT_EQ(s.touches.size(), 2u);
        EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
        const Vector2 mid = (s.touches[0].position + s.touches[1].position) * 0.5f;
        EXPECT_EQ(mid, (Vector2{300, 400}));
        float last = Spread(s);
        const float start = last;
        // After the Began frame come exactly pinchFrames frames of movement, each changing the
        // spread in the same direction; the frame after them reports Ended.
        for (int i = 0; i < mouse.pinchFrames; ++i) {
            s = Frame();
            ASSERT_EQ(s.touches.size(), 2u);
            EXPECT_EQ(s.touches[0].phase, TouchPhase::Moved);
            const float now = Spread(s);
            EXPECT_TRUE(notches > 0 ? now > last : now < last) << "frame " << i;
            last = now;
        }
        EXPECT_NEAR(last / start, notches > 0 ? mouse.zoomPerNotch : 1.0f / mouse.zoomPerNotch, 1e-3f);
        s = Frame();
        EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
        EXPECT_TRUE(Frame().touches.empty());
    }
}

TEST_F(MouseTouchTest, MoreWheelDuringAGestureExtendsIt) {
    mouse.Wheel({300, 400}, 1);
    const float start = Spread(Frame());
    Frame();
    // One step of the first notch is already used here, yet pinchFrames more frames follow with
    // both fingers present, and the total ratio is one zoomPerNotch factor for each notch.
    mouse.Wheel({300, 400}, 1);
    float last = 0;
    for (int i = 0; i < mouse.pinchFrames; ++i) last = Spread(Frame());
    EXPECT_NEAR(last / start, mouse.zoomPerNotch * mouse.zoomPerNotch, 1e-3f);
}

TEST_F(MouseTouchTest, LosingFocusCancelsEveryFinger) {
    mouse.LeftDown({1, 1});
    mouse.RightDown({5, 5});
    Frame();
    mouse.CancelAll();
    const InputState s = Frame();
    // One finger from the left button plus two from the right.
    ASSERT_EQ(s.touches.size(), 3u);
    for (const Touch& t : s.touches) EXPECT_EQ(t.phase, TouchPhase::Canceled);
    EXPECT_FALSE(mouse.leftHeld());
}

TEST_F(MouseTouchTest, TwoFingerGesturesAreTouchesThatLeaveThePointerAlone) {
    mouse.Wheel({300, 400}, 1);
    InputState s = Frame();
    EXPECT_EQ(s.touches.size(), 2u);
    EXPECT_FALSE(s.pointerDown || s.pointerHeld);
    mouse.RightDown({500, 500});  // ends the pinch, starts a pan
    mouse.LeftDown({100, 100});
    for (int i = 0; i < 3; ++i) {
        s = Frame();
        EXPECT_TRUE(s.pointerHeld);
        EXPECT_EQ(s.pointerPosition, (Vector2{100, 100}));  // the left button's finger
    }
    mouse.LeftUp({100, 100});
    s = Frame();
    EXPECT_TRUE(s.pointerUp);
    // The pan's fingers are still down here, but the pointer does not pass over to them once the
    // left finger is gone.
    s = Frame();
    EXPECT_FALSE(s.pointerDown || s.pointerHeld || s.pointerUp);
    EXPECT_EQ(s.touches.size(), 2u);  // the pan goes on
}

TEST_F(MouseTouchTest, KeysAndTheWheelCountForTheFrameTheyHappenIn) {
    tracker.Key(KeyCode::RightArrow);
    tracker.Scroll({0, -1}, {10, 20});
    tracker.Scroll({0.5f, -1}, {30, 40});
    InputState s = Frame();
    EXPECT_EQ(s.keysDown, 1u << static_cast<unsigned>(KeyCode::RightArrow));
    // Scrolls within a frame add up, 0 + 0.5 and -1 + -1, while the position is that of the latest
    // one.
    EXPECT_EQ(s.scrollDelta, (Vector2{0.5f, -2}));
    EXPECT_EQ(s.scrollPosition, (Vector2{30, 40}));
    s = Frame();
    EXPECT_EQ(s.keysDown, 0u);
    EXPECT_EQ(s.scrollDelta, (Vector2{}));
}

TEST(WindowPixelToScreen, FlipsYAndRemovesTheLetterbox) {
    const Rect area{656, 0, 607, 1080};  // a 1920x1080 window
    EXPECT_EQ(WindowPixelToScreen({656, 1080}, area), (Vector2{0, 0}));
    EXPECT_EQ(WindowPixelToScreen({1263, 0}, area), (Vector2{607, 1080}));
    // x loses the left bar, 700 - 656 = 44; y is counted from the area's bottom edge, 1080 - 100 =
    // 980.
    EXPECT_EQ(WindowPixelToScreen({700, 100}, area), (Vector2{44, 980}));
    const Rect tall{0, 240, 1080, 1920};
    EXPECT_EQ(WindowPixelToScreen({10, 2160}, tall), (Vector2{10, 0}));
}

}  // namespace
}  // namespace lc
