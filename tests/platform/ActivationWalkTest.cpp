// Activation and deactivation of a subtree while the hooks it runs change that
// same subtree: the walk covers the components the subtree had when the change
// of activity began, in depth-first order, and skips those gone meanwhile.

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/transform.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

// Each Hook appends to this one log, so the order of entries across objects and components is what
// the tests compare. Building a tree writes to it too, so the tests clear it before the step they
// measure.
std::vector<std::string> g_log;

class Hook : public Component {
public:
    explicit Hook(std::string t) : tag(std::move(t)) {}
    std::string tag;
    // Each runs once, from the hook of the same name.
    std::function<void()> onEnable;
    std::function<void()> onDisable;

protected:
    void Awake() override { g_log.push_back(tag + ":awake"); }
    // The entry goes into the log before the action runs, so whatever the action sets off is
    // logged after it. In the case that destroys q from p's hook, "p:enable" therefore comes
    // before "q:destroy".
    void OnEnable() override {
        g_log.push_back(tag + ":enable");
        RunOnce(onEnable);
    }
    void OnDisable() override {
        g_log.push_back(tag + ":disable");
        RunOnce(onDisable);
    }
    void OnDestroy() override { g_log.push_back(tag + ":destroy"); }

private:
    // The action may destroy this component: nothing of it is touched afterwards.
    static void RunOnce(std::function<void()>& slot) {
        if (!slot) return;
        // The action is moved to a local because it may destroy this component, and the slot with
        // it, while it is still running.
        std::function<void()> action = std::move(slot);
        // A moved-from std::function has an unspecified value, so the slot is emptied explicitly.
        // This must come before the call: an action that switches the root off and on reaches the
        // same hook again, and only an empty slot keeps it from recursing.
        slot = nullptr;
        action();
    }
};

Hook* AddHook(GameObject* go, const std::string& tag) { return go->AddComponent<Hook>(tag); }

// root(r1, r2) with children p(p), q(q) -> q/x(x), s(s); an unrelated active
// root `other` and an inactive `holder` with a child o(o).
struct Tree {
    // Members are initialised in the order they are declared, so each parent exists before its
    // children, and p, q and s become children of the root in that order. The expected logs depend
    // on it, so moving a member changes them.
    GameObject* root = GameObject::Create("root");
    Hook* r1 = AddHook(root, "r1");
    Hook* r2 = AddHook(root, "r2");
    GameObject* p = GameObject::Create("p", root->transform());
    Hook* ph = AddHook(p, "p");
    GameObject* q = GameObject::Create("q", root->transform());
    Hook* qh = AddHook(q, "q");
    GameObject* x = GameObject::Create("x", q->transform());
    Hook* xh = AddHook(x, "x");
    GameObject* s = GameObject::Create("s", root->transform());
    Hook* sh = AddHook(s, "s");
    GameObject* other = GameObject::Create("other");
    GameObject* holder = GameObject::Create("holder");
    GameObject* o = GameObject::Create("o", holder->transform());
    Hook* oh = AddHook(o, "o");
    // This runs after all members are built, so o's hook has already been awakened and enabled.
    // That is why the case that moves o under q expects "o:enable" without "o:awake".
    Tree() { holder->SetActive(false); }
};

using Log = std::vector<std::string>;

struct WalkCase {
    const char* name;
    bool activating;  // else the walk deactivates the root
    // Called once the tree is in the state opposite to the one under test, just before the root is
    // switched. The actions it installs can therefore fire only from the measured walk or from
    // what that walk causes.
    std::function<void(Tree&)> arrange;
    Log expected;
};

class ActivationWalkTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
    void Run(const WalkCase& c) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty engine, so objects moved, destroyed or left over by the
        // case before cannot add entries.
        ResetEngine();
        Tree t;
        // An activating case needs an inactive root to begin with. The components were awakened
        // when the tree was built, so the measured activation logs "enable" but no "awake" for
        // them.
        if (c.activating) t.root->SetActive(false);
        // Drops the entries written by building the tree and by the preparatory deactivation.
        g_log.clear();
        c.arrange(t);
        t.root->SetActive(c.activating);
        EXPECT_EQ(g_log, c.expected);
        // The log is compared before this frame, so the entries of a deferred destruction are not
        // part of the expected list. The tree is still in scope here, which matters because the
        // actions hold references to it.
        Engine::Frame(0.02f);  // deferred destruction must find nothing dangling
        g_log.clear();
    }
};

TEST_F(ActivationWalkTest, HooksRunDepthFirstInComponentOrder) {
    Tree t;
    // With its own flag off, s is skipped by both walks below and stays inactive when the root
    // comes back. The other objects only follow the root.
    t.s->SetActive(false);
    g_log.clear();
    t.root->SetActive(false);
    EXPECT_EQ(g_log, (Log{"r1:disable", "r2:disable", "p:disable", "q:disable", "x:disable"}));
    EXPECT_FALSE(t.x->activeInHierarchy());
    g_log.clear();
    t.root->SetActive(true);
    EXPECT_EQ(g_log, (Log{"r1:enable", "r2:enable", "p:enable", "q:enable", "x:enable"}));
    EXPECT_TRUE(t.x->activeInHierarchy());
    EXPECT_FALSE(t.s->activeInHierarchy());
}

TEST_F(ActivationWalkTest, FirstActivationAwakensEachComponentBeforeItsOnEnable) {
    GameObject* root = GameObject::Create("root");
    root->SetActive(false);
    AddHook(root, "r");
    // The child is made under an inactive root, so neither hook has run when the log is checked.
    // The activation then finishes awake and enable for r before it starts on c, instead of
    // awakening the whole subtree first.
    AddHook(GameObject::Create("c", root->transform()), "c");
    EXPECT_TRUE(g_log.empty());
    root->SetActive(true);
    EXPECT_EQ(g_log, (Log{"r:awake", "r:enable", "c:awake", "c:enable"}));
}

TEST_F(ActivationWalkTest, ObjectMadeInactiveWakesWhenAScopeActivatesIt) {
    GameObject* go = GameObject::Create("late");
    go->SetActive(false);
    AddHook(go, "h");
    {
        // While the scope lives, the activation runs no hooks. The inner braces end it, and only
        // then do awake and enable appear. The later switch off and on logs no second awake.
        World::ConstructionScope scope;
        go->SetActive(true);
        EXPECT_TRUE(g_log.empty());
    }
    EXPECT_EQ(g_log, (Log{"h:awake", "h:enable"}));
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_EQ(g_log, (Log{"h:awake", "h:enable", "h:disable", "h:enable"}));
}

TEST_F(ActivationWalkTest, ConstructionScopeHoldsAwakeAndOnEnableThroughActivityChanges) {
    {
        World::ConstructionScope scope;
        GameObject* root = GameObject::Create("root");
        AddHook(root, "r");
        AddHook(GameObject::Create("c", root->transform()), "c");
        // Nothing has been enabled yet, so switching the root off and on inside the scope leaves
        // no "disable" entry. When the scope ends, each component gets one awake and one enable,
        // in walk order.
        root->SetActive(false);
        root->SetActive(true);
        EXPECT_TRUE(g_log.empty());
    }
    EXPECT_EQ(g_log, (Log{"r:awake", "r:enable", "c:awake", "c:enable"}));
}

TEST_F(ActivationWalkTest, HooksThatChangeTheSubtreeDuringActivation) {
    const std::vector<WalkCase> cases = {
        {"destroy a later sibling now", true,
         [](Tree& t) { t.ph->onEnable = [&t] { GameObject::DestroyImmediate(t.q); }; },
         {"r1:enable", "r2:enable", "p:enable", "q:destroy", "x:destroy", "s:enable"}},
        {"destroy a later sibling at the end of the frame", true,
         [](Tree& t) { t.ph->onEnable = [&t] { GameObject::Destroy(t.q); }; },
         {"r1:enable", "r2:enable", "p:enable", "s:enable"}},
        {"destroy a later component now", true,
         [](Tree& t) { t.r1->onEnable = [&t] { GameObject::DestroyImmediate(t.r2); }; },
         {"r1:enable", "r2:destroy", "p:enable", "q:enable", "x:enable", "s:enable"}},
        {"destroy the whole subtree now", true,
         [](Tree& t) { t.ph->onEnable = [&t] { GameObject::DestroyImmediate(t.root); }; },
         {"r1:enable", "r2:enable", "p:enable", "r1:disable", "r2:disable", "p:disable", "r1:destroy",
          "r2:destroy", "p:destroy", "q:destroy", "x:destroy", "s:destroy"}},
        {"destroy a later object from deeper down", true,
         [](Tree& t) { t.xh->onEnable = [&t] { GameObject::DestroyImmediate(t.s); }; },
         {"r1:enable", "r2:enable", "p:enable", "q:enable", "x:enable", "s:destroy"}},
        {"destroy from a walk nested in the walk", true,
         [](Tree& t) {
             // Walk within a walk: q has not been enabled yet, so switching it off logs nothing.
             // Switching it on starts an inner walk that enables q, runs q's action, which
             // destroys s, and then enables x. Back in the outer walk, q and x are already enabled
             // and s is gone, so nothing is logged twice.
             t.ph->onEnable = [&t] {
                 t.q->SetActive(false);
                 t.q->SetActive(true);
             };
             t.qh->onEnable = [&t] { GameObject::DestroyImmediate(t.s); };
         },
         {"r1:enable", "r2:enable", "p:enable", "q:enable", "s:destroy", "x:enable"}},
        {"deactivate a later sibling", true, [](Tree& t) { t.ph->onEnable = [&t] { t.q->SetActive(false); }; },
         {"r1:enable", "r2:enable", "p:enable", "s:enable"}},
        {"move a later sibling out: still visited", true,
         [](Tree& t) { t.ph->onEnable = [&t] { t.q->transform()->SetParent(t.other->transform()); }; },
         {"r1:enable", "r2:enable", "p:enable", "q:enable", "x:enable", "s:enable"}},
        {"move an inactive object in: enabled by its own move", true,
         [](Tree& t) { t.ph->onEnable = [&t] { t.o->transform()->SetParent(t.q->transform()); }; },
         {"r1:enable", "r2:enable", "p:enable", "o:enable", "q:enable", "x:enable", "s:enable"}},
        {"reorder the children", true,
         [](Tree& t) { t.ph->onEnable = [&t] { t.s->transform()->SetAsFirstSibling(); }; },
         {"r1:enable", "r2:enable", "p:enable", "q:enable", "x:enable", "s:enable"}},
        {"add a component to a later object", true,
         [](Tree& t) { t.ph->onEnable = [&t] { AddHook(t.x, "n"); }; },
         {"r1:enable", "r2:enable", "p:enable", "n:awake", "n:enable", "q:enable", "x:enable", "s:enable"}},
        {"deactivate and reactivate the root from inside", true,
         [](Tree& t) {
             // Only r1, r2 and p are enabled at this point, so only they log "disable". The inner
             // activation then enables all six components, p's action being spent, and the outer
             // walk finds nothing left to enable.
             t.ph->onEnable = [&t] {
                 t.root->SetActive(false);
                 t.root->SetActive(true);
             };
         },
         {"r1:enable", "r2:enable", "p:enable", "r1:disable", "r2:disable", "p:disable", "r1:enable", "r2:enable",
          "p:enable", "q:enable", "x:enable", "s:enable"}},
        {"a hook that throws", true,
         [](Tree& t) { t.ph->onEnable = [] { throw std::runtime_error("boom"); }; },
         {"r1:enable", "r2:enable", "p:enable", "q:enable", "x:enable", "s:enable"}},
    };
    for (const WalkCase& c : cases) Run(c);
}

TEST_F(ActivationWalkTest, HooksThatChangeTheSubtreeDuringDeactivation) {
    // When these actions run the root already counts as inactive, so a component added to s logs
    // neither awake nor disable. If the root is switched back on from p's hook, only r1, r2 and p
    // are enabled again: q, x and s had not been disabled yet, and the outer walk then leaves them
    // alone.
    const std::vector<WalkCase> cases = {
        {"destroy a later sibling now", false,
         [](Tree& t) { t.ph->onDisable = [&t] { GameObject::DestroyImmediate(t.q); }; },
         {"r1:disable", "r2:disable", "p:disable", "q:destroy", "x:destroy", "s:disable"}},
        {"reactivate the root from inside", false,
         [](Tree& t) { t.ph->onDisable = [&t] { t.root->SetActive(true); }; },
         {"r1:disable", "r2:disable", "p:disable", "r1:enable", "r2:enable", "p:enable"}},
        {"move a later sibling out under an active root: it stays enabled", false,
         [](Tree& t) { t.ph->onDisable = [&t] { t.q->transform()->SetParent(t.other->transform()); }; },
         {"r1:disable", "r2:disable", "p:disable", "s:disable"}},
        {"add a component to a later object", false,
         [](Tree& t) { t.r1->onDisable = [&t] { AddHook(t.s, "n"); }; },
         {"r1:disable", "r2:disable", "p:disable", "q:disable", "x:disable", "s:disable"}},
        {"destroy itself now", false,
         [](Tree& t) { t.qh->onDisable = [&t] { GameObject::DestroyImmediate(t.q); }; },
         {"r1:disable", "r2:disable", "p:disable", "q:disable", "q:destroy", "x:destroy", "s:disable"}},
    };
    for (const WalkCase& c : cases) Run(c);
}

}  // namespace
}  // namespace lc
