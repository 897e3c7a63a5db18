// Finger events become per-frame touch phases; events that come faster than
// frames are spread over the following frames and none is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/input.h"

namespace lc {
namespace {

// One letter per sample of finger 0: B began, M moved, S stationary, E ended,
// C cancelled, - no touch; "+" after the letter when the pointer went down.
std::string Phases(TouchTracker& tracker, int samples) {
    std::string out;
    for (int i = 0; i < samples; ++i) {
        const InputState s = tracker.Sample();
        char letter = '-';
        for (const Touch& t : s.touches) {
            if (t.fingerId != 0) continue;
            switch (t.phase) {
                case TouchPhase::Began: letter = 'B'; break;
                case TouchPhase::Moved: letter = 'M'; break;
                case TouchPhase::Stationary: letter = 'S'; break;
                case TouchPhase::Ended: letter = 'E'; break;
                case TouchPhase::Canceled: letter = 'C'; break;
            }
        }
        out += letter;
        if (s.pointerDown) out += '+';
        if (s.backPressed) out += 'K';
    }
    return out;
}

struct BurstCase {
    const char* name;
    std::function<void(TouchTracker&)> beforeFirstSample;  // events of the first frame
    std::string phases;                                    // of the samples that follow
};

TEST(TouchTracker, EventsFasterThanFramesAreAllSeen) {
    const Vector2 a{10, 10}, b{50, 80};
    const BurstCase cases[] = {
        {"one tap in a frame", [&](TouchTracker& t) { t.FingerDown(0, a); t.FingerUp(0, a); }, "B+E--"},
        {"two taps in a frame",
         [&](TouchTracker& t) {
             t.FingerDown(0, a);
             t.FingerUp(0, a);
             t.FingerDown(0, b);
             t.FingerUp(0, b);
         },
         "B+EB+E-"},
        {"three taps in a frame",
         [&](TouchTracker& t) {
             for (int i = 0; i < 3; ++i) {
                 t.FingerDown(0, a);
                 t.FingerUp(0, a);
             }
         },
         "B+EB+EB+E-"},
        {"a tap then a press that stays",
         [&](TouchTracker& t) {
             t.FingerDown(0, a);
             t.FingerUp(0, a);
             t.FingerDown(0, b);
         },
         "B+EB+SS"},
        {"a press that moves twice is one touch",
         [&](TouchTracker& t) {
             t.FingerDown(0, a);
             t.FingerMove(0, b);
             t.FingerMove(0, a);
         },
         "B+SS"},
    };
    for (const BurstCase& c : cases) {
        TouchTracker tracker;
        c.beforeFirstSample(tracker);
        const int samples = static_cast<int>(std::count_if(c.phases.begin(), c.phases.end(), [](char x) { return x != '+'; }));
        EXPECT_EQ(Phases(tracker, samples), c.phases)
            << c.name;
    }
}

// A back press ("K" after the sample that has it) and a release in one frame
// are sampled in the order they came, whatever the frame holds besides.
TEST(TouchTracker, ABackPressAndAReleaseInOneFrameKeepTheirOrder) {
    const Vector2 a{10, 10}, b{50, 80};
    const BurstCase cases[] = {
        {"release, then back", [&](TouchTracker& t) { t.FingerUp(0, a); t.Back(); }, "E-K-"},
        {"back, then release", [&](TouchTracker& t) { t.Back(); t.FingerUp(0, a); }, "SKE-"},
        {"back, then a release that moved", [&](TouchTracker& t) { t.Back(); t.FingerUp(0, b); }, "MKE-"},
        {"back alone", [&](TouchTracker& t) { t.Back(); }, "SKS"},
        {"release, back, a whole tap",
         [&](TouchTracker& t) {
             t.FingerUp(0, a);
             t.Back();
             t.FingerDown(0, b);
             t.FingerUp(0, b);
         },
         "EB+KE-"},  // the tap's press shows with the back press, its release after it
        {"back, release, back: one press each side",
         [&](TouchTracker& t) {
             t.Back();
             t.FingerUp(0, a);
             t.Back();
         },
         "SKE-"},
    };
    for (const BurstCase& c : cases) {
        TouchTracker tracker;
        tracker.FingerDown(0, a);
        ASSERT_EQ(Phases(tracker, 1), "B+");
        c.beforeFirstSample(tracker);
        const int samples =
            static_cast<int>(std::count_if(c.phases.begin(), c.phases.end(), [](char x) { return x != '+' && x != 'K'; }));
        EXPECT_EQ(Phases(tracker, samples), c.phases) << c.name;
    }
    // A tap begun and ended inside the frame of a later back press: down, up, then back.
    TouchTracker tracker;
    tracker.FingerDown(0, a);
    tracker.FingerUp(0, a);
    tracker.Back();
    EXPECT_EQ(Phases(tracker, 4), "B+E-K-");
}

TEST(TouchTracker, AReleaseNotYetSampledIsKeptWhenTheFingerComesBack) {
    TouchTracker tracker;
    tracker.FingerDown(0, {1, 1});
    EXPECT_EQ(Phases(tracker, 1), "B+");
    tracker.FingerUp(0, {1, 1});
    tracker.FingerDown(0, {40, 40});
    EXPECT_TRUE(tracker.IsDown(0));  // the second press
    tracker.FingerMove(0, {60, 60});  // moves the second press, not the first
    InputState s = tracker.Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Ended);
    EXPECT_EQ(s.touches[0].position, Vector2(1, 1));
    EXPECT_TRUE(s.pointerUp);
    s = tracker.Sample();
    ASSERT_EQ(s.touches.size(), 1u);
    EXPECT_EQ(s.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(s.touches[0].position, Vector2(60, 60));
    tracker.FingerUp(0);
    EXPECT_EQ(Phases(tracker, 2), "E-");
}

TEST(TouchTracker, CancellingDropsTheTouchesThatHaveNotBegun) {
    TouchTracker tracker;
    tracker.FingerDown(0, {1, 1});
    tracker.FingerUp(0, {1, 1});
    tracker.FingerDown(0, {2, 2});
    tracker.CancelAll();
    EXPECT_FALSE(tracker.IsDown(0));
    EXPECT_EQ(Phases(tracker, 2), "C-");
}

}  // namespace
}  // namespace lc
