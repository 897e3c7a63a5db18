/*
 * Drives a full-screen cover through its fades and checks its alpha, whether it is active, and
 * when the deferred call comes. FadeInStart clears the cover, waits for the stay, may fade out
 * again, and then makes the call; FadeOutStart only raises the cover and sets bFadeOutEnd. The
 * tests step the engine in frames of 0.02 s and measure on the real-time clock, so the time limits
 * allow for a frame or two.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <vector>

#include "platform/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "screens/ui/FadeController.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// A controller on a canvas and its cover, a child named "Fade", as the base scene holds them.
class FadeControllerTest : public testing::EngineTest {
protected:
    // The controller is not told about its cover here. Tests of the fade-in leave it to find the
    // child by name, while those of the fade-out set both fields by hand.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* canvas = GameObject::Create("FadeCanvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        fade = canvas->AddComponent<FadeController>();
        cover = GameObject::Create("Fade", canvas->transform());
        cover->AddComponent<RectTransform>()->Stretch();
        image = cover->AddComponent<Image>();
    }
    // A deferred call that notes the real time it ran at and the scene it was given.
    DelegatePara Recorder() {
        return DelegatePara(
            [this](std::vector<std::any>& args) {
                // Writes to the fixture through this, so the call must not outlive the test. The
                // argument has to be stored as an int, as any_cast throws on any other type.
                calls.push_back(Time::realtimeSinceStartup());
                passed = std::any_cast<int>(args.at(0));
            },
            {std::any(3)});
    }
    float Alpha() const { return image->color.a; }

    FadeController* fade = nullptr;
    GameObject* cover = nullptr;
    Image* image = nullptr;
    std::vector<float> calls;
    int passed = -1;
};

TEST_F(FadeControllerTest, RegistersItselfAsTheInstance) { EXPECT_EQ(FadeController::Instance(), fade); }

TEST_F(FadeControllerTest, AFadeInWithStayMinusOneClearsTheCoverHidesItAndNeverCallsBack) {
    // After the colour come the fade-in time, the stay and the fade-out time. A stay of -1 means
    // that no call follows, even though one is passed.
    fade->FadeInStart(Recorder(), Color::white(), 0.5f, -1, 1);
    EXPECT_EQ(fade->FadeImageObject.Get(), cover);  // found by its name
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    driver.RunFrames(12);  // 0.24 s
    // 0.24 of 0.5 seconds have gone, so alpha is 1 - 0.48 = 0.52.
    EXPECT_NEAR(Alpha(), 1.0f - 0.24f / 0.5f, 1e-3f);
    EXPECT_EQ(image->color.r, 1.0f);
    driver.RunSeconds(0.4f);
    EXPECT_FALSE(cover->activeSelf());
    EXPECT_EQ(Alpha(), 0.0f);
    driver.RunSeconds(5);
    EXPECT_TRUE(calls.empty());
}

TEST_F(FadeControllerTest, AFadeInWithAStayCallsBackThatLongAfterTheCoverHasCleared) {
    fade->FadeInStart(Recorder(), Color::white(), 0.5f, 1.5f, 0);
    float cleared = -1;
    driver.RunUntil(
        [&] {
            // Notes only the first moment at which the cover is clear, so the stay can be measured
            // from there and not from the start.
            if (cleared < 0 && Alpha() == 0.0f) cleared = Time::realtimeSinceStartup();
            return !calls.empty();
        },
        4);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NEAR(cleared, 0.5f, 0.021f);
    EXPECT_NEAR(calls[0] - cleared, 1.5f, 0.041f);
    EXPECT_EQ(passed, 3);
    driver.RunSeconds(1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(cover->activeSelf());  // left up, transparent
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(FadeControllerTest, TheFadeOutAfterTheStayRaisesTheCoverBeforeTheCall) {
    fade->FadeInStart(Recorder(), Color::black(), 0.2f, 0.2f, 0.4f);
    float highest = 0;
    driver.RunUntil(
        [&] {
            // Sampling stops at the call, because the cover is transparent again afterwards. The
            // peak is seen only between frames, which is why 0.9 is enough below.
            if (calls.empty()) highest = std::max(highest, Alpha());
            return !calls.empty();
        },
        3);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_GT(highest, 0.9f);
    EXPECT_NEAR(calls[0], 0.8f, 0.07f);  // 0.2 + 0.2 + 0.4, a frame more for each step
    EXPECT_EQ(image->color.r, 0.0f);
    EXPECT_EQ(Alpha(), 0.0f);
}

TEST_F(FadeControllerTest, FadesRunOnRealTimeWhileTheGameIsPaused) {
    Time::SetTimeScale(0);
    fade->FadeInStart({}, Color::white(), 0.5f, -1, 1);
    // 30 frames are 0.6 s of real time, enough for the 0.5 s fade. On scaled time it would not
    // move at all.
    driver.RunFrames(30);
    Time::SetTimeScale(1);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(FadeControllerTest, AFadeOutCoversFullyThenHidesTheCoverAtTheEndOfThatFrame) {
    fade->FadeImageObject = cover;
    fade->FadeImage = image;
    fade->FadeOutStart(Color::black(), 0.5f);
    EXPECT_FALSE(fade->bFadeOutEnd);
    driver.RunFrames(10);
    EXPECT_NEAR(Alpha(), 0.2f / 0.5f, 1e-3f);
    EXPECT_TRUE(driver.RunUntil([&] { return fade->bFadeOutEnd; }, 1));
    // The 0.5 s fade and one frame more, give or take a frame.
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.52f, 0.021f);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(cover->activeSelf());
}

TEST_F(FadeControllerTest, AFadeOutOnAnInactiveCoverEndsOnTimeAndShowsNothing) {
    fade->FadeImageObject = cover;
    fade->FadeImage = image;
    cover->SetActive(false);
    fade->FadeOutStart(Color::white(), 0.5f);
    bool shown = false;
    EXPECT_TRUE(driver.RunUntil(
        [&] {
            // Remembers any showing, so that a cover that flashes up for a single frame is caught
            // too.
            shown = shown || cover->activeSelf();
            return fade->bFadeOutEnd;
        },
        1));
    EXPECT_NEAR(Time::realtimeSinceStartup(), 0.52f, 0.021f);
    driver.RunFrames(3);
    EXPECT_FALSE(shown || cover->activeSelf());
}

TEST_F(FadeControllerTest, WithoutACoverAFadeLogsAndEnds) {
    // Destroyed before the fade starts, so the search by name finds nothing. From here on cover
    // and image point at destroyed objects, and Alpha must not be used.
    GameObject::DestroyImmediate(cover);
    LogCapture log;
    // The stay is 0 and not -1, so the call is left out because the cover is missing and not
    // because of the arguments.
    fade->FadeInStart(Recorder(), Color::white(), 0.1f, 0, 0);
    driver.RunSeconds(1);
    EXPECT_TRUE(log.Contains("no cover object"));
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace lc
