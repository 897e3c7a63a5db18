/*
 * Drives popup animations, tweens and delayed calls frame by frame and reads back what they did to
 * scale, alpha and a list of calls. A frame stands for 0.02 s, so frame counts are lengths of
 * time: 5 frames make 0.1 s. Objects are configured before the first frame runs, then the driver
 * is stepped. The pause tests set the shared time scale to 0 while frames run and put it back to 1
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/time.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/delayed_call.h"
#include "platform/ui/tween.h"
#include "UiFixture.h"

namespace lc {
namespace {

class AnimatorTest : public testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        popup = MakeBox(MakeCanvas()->transform(), "popup", {0, 0}, {600, 400});
        animator = popup->AddComponent<Animator>();
        animator->BindBool("Popup_Open", AnimatorClip::Open());
        animator->BindBool("Popup_Close", AnimatorClip::Close());
    }
    // Dereferences the group unchecked, so the popup must already carry a CanvasGroup when this is
    // called.
    float Alpha() const { return popup->GetComponent<CanvasGroup>()->alpha; }
    GameObject* popup = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, OpenGrowsAndFadesInOverItsDuration) {
    animator->SetBool("Popup_Open", true);
    EXPECT_EQ(animator->currentState(), "open");
    // No frame has run yet: setting the parameter puts the popup in the clip's starting pose at
    // once, so it cannot flash at full size first.
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    driver.RunFrames(5);  // 0.1 s: on the way
    EXPECT_GT(Alpha(), 0.0f);
    EXPECT_LT(Alpha(), 1.0f);
    driver.RunFrames(6);
    EXPECT_FLOAT_EQ(popup->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_FALSE(animator->closeFinished());
}

TEST_F(AnimatorTest, CloseReportsItsEndOnce) {
    std::vector<std::string> finished;
    Subscription s = animator->onStateFinished.Subscribe([&](const std::string& st) { finished.push_back(st); });
    animator->SetBool("Popup_Open", true);
    driver.RunFrames(12);
    // Popup_Open is still true here; the change of Popup_Close to true is enough to start the
    // closing clip.
    animator->SetBool("Popup_Close", true);
    driver.RunFrames(5);
    EXPECT_FALSE(animator->closeFinished());
    driver.RunFrames(7);
    EXPECT_TRUE(animator->closeFinished());
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Extra frames after the end, so that a second report of "close" would show up in the list.
    driver.RunFrames(5);
    EXPECT_EQ(finished, (std::vector<std::string>{"open", "close"}));
}

TEST_F(AnimatorTest, UnboundParametersAreStoredAndSettingTrueAgainDoesNotReplay) {
    animator->SetBool("Skill", true);
    EXPECT_TRUE(animator->GetBool("Skill"));
    EXPECT_FALSE(animator->GetBool("Unknown"));
    EXPECT_FALSE(animator->isPlaying());
    animator->SetBool("Popup_Open", true);
    driver.RunFrames(12);
    // The value is already true, so nothing changes and no clip starts.
    animator->SetBool("Popup_Open", true);
    EXPECT_FALSE(animator->isPlaying());
}

class TweenTest : public testing::UiTest {
protected:
    // Sets the fields after the component is added but before any frame, so the tween has to read
    // them later than its creation. With linear ease the scale is 2 * elapsed / duration.
    Tween* MakeTween(const std::string& id, float delay, float duration) {
        GameObject* go = MakeBox(MakeCanvas()->transform(), "t", {0, 0}, {10, 10});
        auto* t = go->AddComponent<Tween>();
        t->id = id;
        t->property = Tween::Property::Scale;
        t->from = {0, 0, 0};
        t->to = {2, 2, 2};
        t->ease = Ease::Linear;
        t->delay = delay;
        t->duration = duration;
        return t;
    }
    static float X(Tween* t) { return t->transform()->localScale().x; }
};

TEST_F(TweenTest, RestartJumpsToTheStartWaitsTheDelayThenRuns) {
    Tween* t = MakeTween("a", 0.2f, 0.4f);
    t->autoPlay = false;
    t->autoKill = false;
    // 1 is neither end of the tween (0 and 2), so a tween that started by itself would be noticed.
    t->transform()->SetLocalScale({1, 1, 1});
    driver.RunFrames(1);
    EXPECT_FLOAT_EQ(X(t), 1.0f);  // no auto play
    t->Restart();
    EXPECT_FLOAT_EQ(X(t), 0.0f);
    driver.RunFrames(10);  // 0.2 s of delay
    EXPECT_NEAR(X(t), 0.0f, 1e-4f);
    // 0.2 s of the 0.4 s have run, half of the way from 0 to 2.
    driver.RunFrames(10);  // half way
    EXPECT_NEAR(X(t), 1.0f, 1e-3f);
    driver.RunFrames(15);
    EXPECT_FLOAT_EQ(X(t), 2.0f);
    EXPECT_FALSE(t->isPlaying());
    // Going back needs the tween alive after its end, hence autoKill off above. A delay here would
    // leave the scale at 2 after 10 frames instead of 1.
    t->PlayBackwards();  // no delay going back
    driver.RunFrames(10);
    EXPECT_NEAR(X(t), 1.0f, 1e-3f);
    driver.RunFrames(15);
    EXPECT_FLOAT_EQ(X(t), 0.0f);
}

TEST_F(TweenTest, AnAutoKilledTweenIsSpentButAKeptOneReplays) {
    Tween* spent = MakeTween("a", 0, 0.1f);
    Tween* kept = MakeTween("a", 0, 0.1f);
    kept->autoKill = false;
    driver.RunFrames(10);
    EXPECT_TRUE(spent->isKilled());
    // The count covers both tweens with the id, though the spent one does not play again and stays
    // at its end value.
    EXPECT_EQ(Tween::RestartAll("a"), 2);
    EXPECT_FALSE(spent->isPlaying());
    EXPECT_TRUE(kept->isPlaying());
    EXPECT_FLOAT_EQ(X(kept), 0.0f);
    EXPECT_FLOAT_EQ(X(spent), 2.0f);
}

TEST_F(TweenTest, IgnoringTimeScaleRunsWhileTheGameIsPaused) {
    Tween* paused = MakeTween("p", 0, 0.2f);
    Tween* realtime = MakeTween("r", 0, 0.2f);
    realtime->ignoreTimeScale = true;
    Time::SetTimeScale(0);
    driver.RunFrames(20);
    Time::SetTimeScale(1);
    // The paused tween shows its start value, although no scaled time has passed for it.
    EXPECT_FLOAT_EQ(X(paused), 0.0f);
    EXPECT_FLOAT_EQ(X(realtime), 2.0f);
}

TEST_F(TweenTest, FadeDrivesTheGroupAlpha) {
    Tween* t = MakeTween("f", 0, 0.2f);
    t->property = Tween::Property::Fade;
    t->from = {1, 0, 0};
    t->to = {0, 0, 0};
    // The group joins after the tween was made but before its first frame; the fade takes its
    // alpha from the x of from and to.
    auto* group = t->gameObject()->AddComponent<CanvasGroup>();
    driver.RunFrames(12);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

class DelayedCallTest : public testing::UiTest {};

TEST_F(DelayedCallTest, RealTimeCallsRunWhileTheGameIsPausedAndNotBeforeTheirTime) {
    std::vector<std::string> calls;
    DOVirtual::DelayedCall(0.1f, [&] { calls.push_back("real"); });
    // The last argument false puts the call on scaled time; left out, the call runs on real time.
    DOVirtual::DelayedCall(0.1f, [&] { calls.push_back("scaled"); }, false);
    // Due at 0.05 s, inside the first 0.08 s, so a kill that failed would show in the empty check.
    DelayedCallHandle killed = DOVirtual::DelayedCall(0.05f, [&] { calls.push_back("killed"); });
    killed.Kill();
    Time::SetTimeScale(0);
    driver.RunFrames(4);  // 0.08 s
    EXPECT_TRUE(calls.empty());
    driver.RunFrames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // Scaled time starts to count only now: 6 frames give 0.12 s, past the 0.1 s delay.
    driver.RunFrames(6);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_FALSE(killed.IsPending());
}

TEST_F(DelayedCallTest, AZeroDelayWaitsForTheNextFrame) {
    int calls = 0;
    DOVirtual::DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    driver.RunFrames(1);
    EXPECT_EQ(calls, 1);
    driver.RunFrames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace lc
