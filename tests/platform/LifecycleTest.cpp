/*
 * Pins the order and timing of component callbacks, and what object handles, lookups and
 * transforms report while objects are switched, moved and destroyed. A Recorder component appends
 * each callback to the shared list g_calls, and the tests drive the engine with Engine::Frame and
 * compare that list. Because the list is global, the fixture empties it before each test, and
 * tests clear it again once their setup calls have been recorded.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/resources_prefab.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

std::vector<std::string> g_calls;

// Writes "tag.Callback" for each engine callback, so one comparison of g_calls checks both which
// callbacks ran and in what order.
class Recorder : public Component {
public:
    std::string tag = "r";
    int fieldSetByBuilder = 0;
    // Copied from fieldSetByBuilder in Awake; -1 means that Awake has not run, which keeps that
    // case apart from a field still at its default 0.
    int seenInAwake = -1;

protected:
    void Awake() override { seenInAwake = fieldSetByBuilder; g_calls.push_back(tag + ".Awake"); }
    void OnEnable() override { g_calls.push_back(tag + ".OnEnable"); }
    void Start() override { g_calls.push_back(tag + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(tag + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(tag + ".Update"); }
    void LateUpdate() override { g_calls.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(tag + ".OnDestroy"); }
};

class LifecycleTest : public testing::EngineTest {
protected:
    void SetUp() override { EngineTest::SetUp(); g_calls.clear(); }
};

TEST_F(LifecycleTest, FrameOrderIsAwakeEnableStartFixedUpdateLate) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Engine::Frame(0.02f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update",
                                                  "r.LateUpdate"}));
}

TEST_F(LifecycleTest, NoPhysicsStepInAShortFrameAndAtMostEightInALongOne) {
    GameObject::Create("a")->AddComponent<Recorder>();
    Engine::Frame(0.01f);
    EXPECT_EQ(Engine::PhysicsStepsLastFrame(), 0);
    Engine::Frame(0.01f);
    // Frame time carries over: neither 0.01 s frame is enough for a physics step, but the two
    // together give one.
    EXPECT_EQ(Engine::PhysicsStepsLastFrame(), 1);
    // A full second holds more steps than the cap allows, so the count stops at
    // kMaxPhysicsStepsPerFrame.
    Engine::Frame(1.0f);
    EXPECT_EQ(Engine::PhysicsStepsLastFrame(), Engine::kMaxPhysicsStepsPerFrame);
}

TEST_F(LifecycleTest, DeactivationDisablesAndReactivationEnablesWithoutSecondAwake) {
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>();
    Engine::Frame(0.02f);
    g_calls.clear();
    go->SetActive(false);
    // The frame spent inactive must record nothing: neither an update nor a late update may appear
    // between OnDisable and OnEnable.
    Engine::Frame(0.02f);
    go->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveAwakesOnFirstActivation) {
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>();
    // A component added under an inactive parent gets no callback at all, not even Awake, until
    // the parent is switched on.
    EXPECT_TRUE(g_calls.empty());
    parent->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndHandlesGoNull) {
    auto* go = GameObject::Create("a");
    auto* rec = go->AddComponent<Recorder>();
    // The raw pointers dangle once the frame has destroyed the object, so after that the test asks
    // the Ref handles alone.
    Ref<GameObject> goRef(go);
    Ref<Recorder> recRef(rec);
    Engine::Frame(0.02f);
    g_calls.clear();
    GameObject::Destroy(go);
    EXPECT_TRUE(goRef);  // still there until the frame ends
    // Destroy takes effect in two stages: the object is inactive and can't be found by name at
    // once, but its memory and its handles last until the frame ends.
    EXPECT_FALSE(go->activeInHierarchy());
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    Engine::Frame(0.02f);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(recRef);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysItsChildrenAndStaleHandlesStayNull) {
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    Ref<GameObject> childRef(child);
    // Takes the children along immediately, with no frame needed in between.
    GameObject::DestroyImmediate(parent);
    EXPECT_FALSE(childRef);
    // A new object may reuse the slot; the old handle must not see it.
    auto* fresh = GameObject::Create("fresh");
    EXPECT_FALSE(childRef);
    EXPECT_EQ(Ref<GameObject>(fresh).Get(), fresh);
}

TEST_F(LifecycleTest, ComponentDestroyedDuringUpdateOfAnotherIsNotUpdatedAgain) {
    struct Killer : Component {
        Ref<Component> victim;
        void Update() override { if (victim) GameObject::Destroy(victim.Get()); }
    };
    auto* go = GameObject::Create("a");
    auto* killer = go->AddComponent<Killer>();
    auto* rec = go->AddComponent<Recorder>();
    killer->victim = rec;
    Engine::Frame(0.02f);
    // Drops the first frame's calls, in which the recorder may still have been updated before it
    // was destroyed. The second frame must find it gone.
    g_calls.clear();
    Engine::Frame(0.02f);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "r.Update"), 0);
}

TEST_F(LifecycleTest, PrefabBuilderFieldsAreVisibleInAwake) {
    Prefab prefab("Test/Recorder", [] {
        auto* go = GameObject::Create("built");
        auto* r = go->AddComponent<Recorder>();
        // Set after AddComponent returns, yet Awake must see 7. Awake therefore has to wait until
        // the builder has finished, rather than run inside AddComponent.
        r->fieldSetByBuilder = 7;
        return go;
    });
    GameObject* go = GameObject::Instantiate(prefab);
    EXPECT_EQ(go->GetComponent<Recorder>()->seenInAwake, 7);
}

TEST_F(LifecycleTest, ExceptionInUpdateIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    GameObject::Create("t")->AddComponent<Thrower>();
    // A second object shows that an exception costs the throwing component its own update and not
    // the updates of others.
    GameObject::Create("a")->AddComponent<Recorder>();
    LogCapture log;
    Engine::Frame(0.02f);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_NE(std::find(g_calls.begin(), g_calls.end(), "r.Update"), g_calls.end());
}

TEST_F(LifecycleTest, LookupsSearchDepthFirstSelfFirstAndSkipInactive) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root->transform());
    auto* a1 = GameObject::Create("a1", a->transform());
    auto* b = GameObject::Create("b", root->transform());
    auto* ra1 = a1->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    // Both a1 and b carry a Recorder. Depth-first search goes down through a to a1 before it
    // reaches b; a search level by level would find b first.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), ra1);
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), b->GetComponent<Recorder>());
    // Passing true includes inactive objects, so the result is a1's recorder again.
    // FindObjectsOfType has no such argument here and counts b's alone.
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), ra1);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(root->transform()->Find("a/a1"), a1->transform());
}

TEST_F(LifecycleTest, ActiveInHierarchyFollowsReparentingParentsAndDestroy) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->transform());
    auto* leaf = GameObject::Create("leaf", mid->transform());
    leaf->AddComponent<Recorder>();
    auto* off = GameObject::Create("off");
    off->SetActive(false);
    // Adding the recorder to an active leaf has already recorded calls, which would spoil the
    // comparison below.
    g_calls.clear();

    // Moving under an inactive parent must disable the leaf just as SetActive(false) would, and
    // moving back must enable it, without a second Awake.
    leaf->transform()->SetParent(off->transform());
    EXPECT_FALSE(leaf->activeInHierarchy());
    leaf->transform()->SetParent(mid->transform());
    EXPECT_TRUE(leaf->activeInHierarchy());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r.OnDisable", "r.OnEnable"}));

    root->SetActive(false);
    EXPECT_FALSE(leaf->activeInHierarchy());
    // An object's own switch is kept apart from its parents' state: turning root on again must not
    // bring back mid, which was switched off meanwhile.
    mid->SetActive(false);  // switched off below an inactive parent
    root->SetActive(true);
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->SetActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());

    GameObject::Destroy(mid);  // deferred, but inactive at once, with all below it
    EXPECT_FALSE(leaf->activeInHierarchy());
    EXPECT_TRUE(root->activeInHierarchy());
}

TEST_F(LifecycleTest, WorldPositionStaysWhenReparenting) {
    auto* p = GameObject::Create("p");
    p->transform()->SetPosition({1, 2, 0});
    p->transform()->SetLocalScale({2, 2, 2});
    p->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    auto* c = GameObject::Create("c");
    c->transform()->SetPosition({3, 2, 0});
    c->transform()->SetParent(p->transform());
    Vector3 w = c->transform()->position();
    EXPECT_NEAR(w.x, 3, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    EXPECT_NEAR(c->transform()->localPosition().x, 0, 1e-5);
    // The child lies (2, 0) from the parent in world space. Undoing the parent's 90 degree turn
    // gives (0, -2), and undoing its scale of 2 gives (0, -1).
    EXPECT_NEAR(c->transform()->localPosition().y, -1, 1e-5);
}

}  // namespace
}  // namespace lc
