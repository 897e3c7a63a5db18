// What each frame looks at: only components that run, kept on the list of each
// per-frame hook they have, in creation order; Start due once for a component
// that became active and enabled. Pooled inactive objects cost nothing.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/EngineFixture.h"

namespace lc {
namespace {

std::vector<std::string> g_calls;

class Ticker : public Component {
public:
    std::string tag = "t";
    std::function<void()> onUpdate;  // runs in every Update

protected:
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override {
        g_calls.push_back(tag + ".Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
};

// Has no per-frame hook of its own.
class StartOnly : public Component {
protected:
    void Start() override { g_calls.push_back("s.Start"); }
};

class FrameScheduleTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_calls.clear();
    }
    static Ticker* Make(const std::string& tag, bool active = true) {
        GameObject* go = GameObject::Create(tag);
        go->SetActive(active);
        Ticker* t = go->AddComponent<Ticker>();
        t->tag = tag;
        return t;
    }
    static World::Schedule Scheduled() { return World::Current().Scheduled(); }
    static long Count(const std::string& call) { return std::count(g_calls.begin(), g_calls.end(), call); }
};

TEST_F(FrameScheduleTest, APoolOfInactiveObjectsIsOnNoListUntilActivated) {
    std::vector<GameObject*> pool;
    for (int i = 0; i < 100; ++i) pool.push_back(Make("d" + std::to_string(i), false)->gameObject());
    driver.RunFrames(3);
    World::Schedule s = Scheduled();
    EXPECT_EQ(s.startsDue + s.fixedUpdates + s.updates + s.lateUpdates, 0u);
    EXPECT_TRUE(g_calls.empty());

    for (int i = 0; i < 10; ++i) pool[static_cast<size_t>(i)]->SetActive(true);
    EXPECT_EQ(Scheduled().startsDue, 20u);  // each with its transform
    driver.RunFrames(1);
    s = Scheduled();
    EXPECT_EQ(s.startsDue, 0u);
    EXPECT_EQ(s.fixedUpdates, 10u);
    EXPECT_EQ(s.updates, 10u);
    EXPECT_EQ(s.lateUpdates, 10u);

    // Back into the pool: off the lists again, and no second Start when taken out.
    for (int i = 0; i < 10; ++i) pool[static_cast<size_t>(i)]->SetActive(false);
    EXPECT_EQ(Scheduled().updates, 0u);
    pool[0]->SetActive(true);
    driver.RunFrames(1);
    EXPECT_EQ(Count("d0.Start"), 1);
    EXPECT_EQ(Scheduled().updates, 1u);
}

TEST_F(FrameScheduleTest, ComponentsWithoutAPerFrameHookAreOnNoList) {
    GameObject::Create("s")->AddComponent<StartOnly>();  // and its transform
    driver.RunFrames(2);
    EXPECT_EQ(g_calls, std::vector<std::string>{"s.Start"});
    const World::Schedule s = Scheduled();
    EXPECT_EQ(s.startsDue + s.fixedUpdates + s.updates + s.lateUpdates, 0u);
}

TEST_F(FrameScheduleTest, StartRunsOnceInCreationOrderWhateverTheOrderOfActivation) {
    Ticker* a = Make("a", false);
    Ticker* b = Make("b", false);
    Ticker* c = Make("c", false);
    c->gameObject()->SetActive(true);
    a->gameObject()->SetActive(true);
    a->gameObject()->SetActive(false);  // out and in again before its Start
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    b->SetEnabled(false);  // disabled before its Start: starts once enabled
    driver.RunFrames(1);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 2),
              (std::vector<std::string>{"a.Start", "c.Start"}));
    EXPECT_EQ(Count("a.Start"), 1);
    EXPECT_EQ(Count("b.Start"), 0);
    g_calls.clear();
    b->SetEnabled(true);
    driver.RunFrames(1);
    EXPECT_EQ(std::vector<std::string>(g_calls.begin(), g_calls.begin() + 2),
              (std::vector<std::string>{"b.Start", "a.FixedUpdate"}));
}

TEST_F(FrameScheduleTest, ComponentEnabledDuringAPhaseRunsInItOnlyWhenItComesLater) {
    Ticker* before = Make("before");
    Ticker* trigger = Make("trigger");
    Ticker* after = Make("after");
    driver.RunFrames(1);
    before->SetEnabled(false);
    after->gameObject()->SetActive(false);
    trigger->onUpdate = [&] {
        before->SetEnabled(true);
        after->gameObject()->SetActive(true);
        trigger->onUpdate = nullptr;
    };
    g_calls.clear();
    driver.RunFrames(1);
    EXPECT_EQ(Count("before.Update"), 0);  // its turn had passed
    EXPECT_EQ(Count("after.Update"), 1);
    EXPECT_EQ(Count("before.LateUpdate"), 1);  // the next phase has it
}

TEST_F(FrameScheduleTest, ComponentSwitchedOffAndOnAheadOfThePhaseRunsOnce) {
    Ticker* trigger = Make("trigger");
    Ticker* later = Make("later");
    Ticker* gone = Make("gone");
    driver.RunFrames(1);
    trigger->onUpdate = [&] {
        later->SetEnabled(false);
        later->SetEnabled(true);
        later->gameObject()->SetActive(false);
        later->gameObject()->SetActive(true);
        GameObject::Destroy(gone->gameObject());
        trigger->onUpdate = nullptr;
    };
    g_calls.clear();
    driver.RunFrames(1);
    EXPECT_EQ(Count("later.Update"), 1);
    EXPECT_EQ(Count("gone.Update"), 0);
    EXPECT_EQ(Count("gone.LateUpdate"), 0);
    driver.RunFrames(1);
    EXPECT_EQ(Scheduled().updates, 2u);
}

// Pauses its frame hooks from the outside, as a component would from its own.
class Pausable : public Ticker {
public:
    void Pause(bool paused) { SetFrameHooksPaused(paused); }
};

TEST_F(FrameScheduleTest, PausedFrameHooksLeaveTheListsUntilResumed) {
    GameObject* go = GameObject::Create("p");
    auto* p = go->AddComponent<Pausable>();
    p->tag = "p";
    driver.RunFrames(1);
    p->Pause(true);
    EXPECT_EQ(Scheduled().updates, 0u);
    g_calls.clear();
    driver.RunFrames(2);
    EXPECT_TRUE(g_calls.empty());
    // Switching off and on leaves it paused; resuming brings it back in order.
    go->SetActive(false);
    go->SetActive(true);
    driver.RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    p->Pause(false);
    driver.RunFrames(1);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p.FixedUpdate", "p.Update", "p.LateUpdate"}));
    // A component paused before its Start still starts.
    auto* late = GameObject::Create("late")->AddComponent<Pausable>();
    late->tag = "late";
    late->Pause(true);
    g_calls.clear();
    driver.RunFrames(1);
    EXPECT_EQ(Count("late.Start"), 1);
    EXPECT_EQ(Count("late.Update"), 0);
}

TEST_F(FrameScheduleTest, ComponentAddedDuringAPhaseStartsBeforeItsFirstUpdate) {
    Ticker* maker = Make("maker");
    driver.RunFrames(1);
    maker->onUpdate = [&] {
        Make("made");
        maker->onUpdate = nullptr;
    };
    g_calls.clear();
    driver.RunFrames(2);
    const auto start = std::find(g_calls.begin(), g_calls.end(), "made.Start");
    ASSERT_NE(start, g_calls.end());
    EXPECT_EQ(std::find(g_calls.begin(), start, "made.Update"), start);
    EXPECT_EQ(std::find(g_calls.begin(), start, "made.LateUpdate"), start);
    EXPECT_EQ(Count("made.Start"), 1);
}

}  // namespace
}  // namespace lc
