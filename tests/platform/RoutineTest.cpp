/*
 * Checks when coroutines resume and what ends them. Host offers one routine for each kind of wait,
 * and each writes to a log or counts its resumes; a test starts one, runs frames of 0.02 seconds
 * through the driver and compares. Starting runs a routine up to its first wait, and the driver's
 * frames do the rest. The world's count of routines shows whether a stopped one is really gone.
 */
#include <string>
#include <vector>

#include "platform/routine.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// The routines read and write these members after each wait, so they must not be resumed once the
// component is destroyed.
class Host : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;
    int resumes = 0;

    Routine Seconds() {
        log.push_back("start");
        co_await WaitForSeconds(0.1f);
        log.push_back("after 0.1 at " + std::to_string(Time::frameCount()));
    }
    Routine Frames() {
        for (int i = 0; i < 3; ++i) {
            log.push_back("frame " + std::to_string(Time::frameCount()));
            co_await NextFrame();
        }
    }
    Routine Until() {
        co_await WaitUntil([this] { return flag; });
        log.push_back("flag");
    }
    Routine Child() {
        log.push_back("child in");
        co_await NextFrame();
        log.push_back("child out");
    }
    Routine Parent() {
        log.push_back("parent in");
        // The child starts inside this same call, so "child in" is logged before the first frame.
        // The parent goes on only when the child has ended.
        co_await Child();
        log.push_back("parent out");
    }
    // Never ends by itself, so `resumes` stands still only when something else has stopped the
    // routine.
    Routine Counter() {
        for (;;) {
            ++resumes;
            co_await NextFrame();
        }
    }
    Routine EndAndFixed() {
        co_await WaitForEndOfFrame();
        log.push_back("end of frame");
        co_await WaitForFixedUpdate();
        log.push_back(Time::inFixedTimeStep() ? "in fixed step" : "not in fixed step");
    }
    Routine Realtime() {
        // With a scale of 0 game time stands still, and a wait on scaled time would never end.
        Time::SetTimeScale(0);
        co_await WaitForSecondsRealtime(0.05f);
        log.push_back("real");
    }
};

class RoutineTest : public testing::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The scale is static, so the 0 set by Realtime would otherwise freeze game time in later
        // tests.
        Time::SetTimeScale(1);
        EngineTest::TearDown();
    }
};

TEST_F(RoutineTest, RunsAtOnceUntilTheFirstWait) {
    host->StartCoroutine(host->Seconds());
    EXPECT_EQ(host->log, std::vector<std::string>{"start"});
}

TEST_F(RoutineTest, SecondsWaitOnScaledGameTime) {
    host->StartCoroutine(host->Seconds());
    // Four frames make 0.08, short of the 0.1 asked for; the fifth reaches it, and the routine
    // resumes in that very frame.
    driver.RunFrames(4);  // t = 0.08
    EXPECT_EQ(host->log.size(), 1u);
    driver.RunFrames(1);  // t = 0.10
    ASSERT_EQ(host->log.size(), 2u);
    EXPECT_EQ(host->log[1], "after 0.1 at 5");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    host->StartCoroutine(host->Frames());
    driver.RunFrames(5);
    // "frame 0" comes from the start itself, before any frame has run. Of the five frames two give
    // the other entries, the third lets the loop end, and the rest must add nothing.
    EXPECT_EQ(host->log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
}

TEST_F(RoutineTest, UntilChecksEveryFrame) {
    host->StartCoroutine(host->Until());
    driver.RunFrames(3);
    // The condition has been false for three frames, and nothing may be logged until a frame runs
    // with the flag set.
    EXPECT_TRUE(host->log.empty());
    host->flag = true;
    driver.RunFrames(1);
    EXPECT_EQ(host->log, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, AwaitingAnotherRoutineWaitsForItsEnd) {
    host->StartCoroutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent in", "child in"}));
    driver.RunFrames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent in", "child in", "child out", "parent out"}));
}

TEST_F(RoutineTest, EndOfFrameAndPhysicsStepWaits) {
    host->StartCoroutine(host->EndAndFixed());
    // The end of the first frame comes after its physics step, so the second wait can only be met
    // in the next frame.
    driver.RunFrames(1);
    EXPECT_EQ(host->log, std::vector<std::string>{"end of frame"});
    driver.RunFrames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"end of frame", "in fixed step"}));
}

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    host->StartCoroutine(host->Realtime());
    // Two frames are 0.04 of real time, less than 0.05; two more make 0.08.
    driver.RunFrames(2);
    EXPECT_TRUE(host->log.empty());
    driver.RunFrames(2);
    EXPECT_EQ(host->log, std::vector<std::string>{"real"});
}

TEST_F(RoutineTest, StopsWhenTheObjectIsDeactivatedOrDestroyed) {
    host->StartCoroutine(host->Counter());
    driver.RunFrames(2);
    const int before = host->resumes;
    host->gameObject()->SetActive(false);
    driver.RunFrames(3);
    EXPECT_EQ(host->resumes, before);
    // Activating again does not revive the routine; it has to be started anew, as is done below.
    host->gameObject()->SetActive(true);
    driver.RunFrames(3);
    EXPECT_EQ(host->resumes, before);  // deactivation ended it for good

    host->StartCoroutine(host->Counter());
    // Destroy is followed by frames before the count is read, and by then the routine must be gone
    // from the world's list.
    GameObject::Destroy(host->gameObject());
    driver.RunFrames(3);
    EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsTheChild) {
    RoutineHandle h = host->StartCoroutine(host->Parent());
    // At this point the parent waits for the child and the child for the next frame. Stopping the
    // parent's handle must take both, so neither "child out" nor "parent out" appears.
    host->StopCoroutine(h);
    driver.RunFrames(3);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent in", "child in"}));
    EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST_F(RoutineTest, RoutineThatDestroysItsOwnObjectNeverRunsAfterwards) {
    // The routine destroys its own component while running, then waits once more. Being resumed
    // after that would write to a member of a destroyed object.
    struct Self : Component {
        int after = 0;
        Routine Run() {
            co_await NextFrame();
            GameObject::DestroyImmediate(gameObject());
            co_await NextFrame();
            ++after;  // must never run
        }
    };
    auto* s = GameObject::Create("self")->AddComponent<Self>();
    s->StartCoroutine(s->Run());
    driver.RunFrames(4);
    // `s` points to a destroyed component by now, so the test asks the world's count and does not
    // read `after`.
    EXPECT_EQ(World::Current().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivationStopsWhatStillRunsAfterOtherRoutinesEnded) {
    host->StartCoroutine(host->Parent());  // a parent and its child, both ending
    // One routine is stopped right after its start while the parent and child are still waiting,
    // so entries leave the list in different ways before the Counter below joins it. Deactivation
    // must still find that one.
    host->StopCoroutine(host->StartCoroutine(host->Counter()));
    driver.RunFrames(3);
    host->StartCoroutine(host->Counter());
    driver.RunFrames(1);
    const int before = host->resumes;
    host->gameObject()->SetActive(false);
    driver.RunFrames(2);
    EXPECT_EQ(host->resumes, before);
}

}  // namespace
}  // namespace lc
