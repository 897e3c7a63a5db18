#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/input.h"
#include "platform/link_opener.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "screens/ui/ButtonActivate.h"
#include "screens/ui/ButtonEscape.h"
#include "screens/ui/ButtonLinkUrl.h"
#include "screens/ui/CommonUI.h"
#include "screens/ui/DelayActive.h"
#include "screens/ui/DoTweenGroup.h"
#include "screens/ui/InfinityObject.h"
#include "screens/ui/RotateObject.h"
#include "screens/ui/SimpleRotator.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

class UiBehavioursTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::SetSource(&input);
    }
    void PressBack() {
        input.tracker().Back();
        driver.RunFrames(1);
    }
    // An object with a button whose clicks are counted under its name.
    Button* CountedButton(const std::string& name) {
        Button* button = GameObject::Create(name)->AddComponent<Button>();
        subs.Add(button->onClick.Subscribe([this, name](const Unit&) { clicks.push_back(name); }));
        return button;
    }
    static Tween* AddTween(GameObject* go, const std::string& id, float delay, float duration) {
        Tween* t = go->AddComponent<Tween>();
        t->id = id;
        t->delay = delay;
        t->duration = duration;
        t->autoPlay = false;
        return t;
    }

    ScriptedInputSource input;
    SubscriptionBag subs;
    std::vector<std::string> clicks;
};

// --- back key -------------------------------------------------------------

TEST_F(UiBehavioursTest, OnlyTheLastEnabledBackHandlerActsAndDisablingItHandsTheKeyBack) {
    Button* page = CountedButton("Page");
    ButtonEscape* pageEscape = page->gameObject()->AddComponent<ButtonEscape>();
    Button* popup = CountedButton("Popup");
    ButtonEscape* popupEscape = popup->gameObject()->AddComponent<ButtonEscape>();
    int closes = 0;
    subs.Add(popupEscape->onClose.Subscribe([&](const Unit&) { ++closes; }));
    driver.RunFrames(1);
    ASSERT_EQ(ButtonEscape::buttonEscapeList().size(), 2u);

    LogCapture log;
    PressBack();
    EXPECT_EQ(clicks, std::vector<std::string>{"Popup"});
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(log.Contains("BackButtonTest,KeyCode.Escape, buttonEscapeList.Count:2"));
    EXPECT_TRUE(log.Contains("BackButtonTest,KeyCode.Escape, onplay"));
    EXPECT_TRUE(log.Contains("BackButtonTest,KeyCode.Escape, button.onclick:Popup"));

    popupEscape->SetEnabled(false);
    PressBack();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup", "Page"}));
    EXPECT_TRUE(log.Contains("buttonEscapeList.Count:1"));

    popupEscape->SetEnabled(true);  // enabled again: last again
    PressBack();
    EXPECT_EQ(clicks.back(), "Popup");
    driver.RunFrames(3);  // no press, no reaction
    EXPECT_EQ(clicks.size(), 3u);
    (void)pageEscape;
}

TEST_F(UiBehavioursTest, ABackPressThatClosesTheTopLayoutIsNotPassedOnToTheOneBelow) {
    // The popup updates before the page but was enabled after it.
    Button* popup = CountedButton("Popup");
    ButtonEscape* popupEscape = popup->gameObject()->AddComponent<ButtonEscape>();
    Button* page = CountedButton("Page");
    page->gameObject()->AddComponent<ButtonEscape>();
    popupEscape->SetEnabled(false);
    popupEscape->SetEnabled(true);
    subs.Add(popup->onClick.Subscribe([popup](const Unit&) { popup->gameObject()->SetActive(false); }));
    driver.RunFrames(1);

    PressBack();
    EXPECT_EQ(clicks, std::vector<std::string>{"Popup"});
    EXPECT_EQ(ButtonEscape::buttonEscapeList().size(), 1u);
    PressBack();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup", "Page"}));
}

TEST_F(UiBehavioursTest, ABackHandlerWithAMessageIdSwallowsTheKey) {
    Button* button = CountedButton("Popup");
    ButtonEscape* escape = button->gameObject()->AddComponent<ButtonEscape>();
    escape->escapePopupMessageId = "Busy";
    int closes = 0;
    subs.Add(escape->onClose.Subscribe([&](const Unit&) { ++closes; }));
    driver.RunFrames(1);
    LogCapture log;
    PressBack();
    EXPECT_TRUE(log.Contains("buttonEscapeList.Count:1"));
    EXPECT_FALSE(log.Contains("onplay"));
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(closes, 0);
}

TEST_F(UiBehavioursTest, ABackHandlerWithShowHideButtonsPlaysEachOfThemInsteadOfClicking) {
    Button* close = CountedButton("Close");
    GameObject* panel = GameObject::Create("Panel");
    GameObject* dim = GameObject::Create("Dim");
    for (GameObject* target : {panel, dim}) {
        ButtonActivate* a = close->gameObject()->AddComponent<ButtonActivate>();
        a->target = target;
        a->value = false;
    }
    ButtonEscape* escape = close->gameObject()->AddComponent<ButtonEscape>();
    int closes = 0;
    subs.Add(escape->onClose.Subscribe([&](const Unit&) { ++closes; }));
    driver.RunFrames(1);
    LogCapture log;
    PressBack();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_TRUE(clicks.empty());  // the button itself is not clicked
    EXPECT_EQ(log.Count("BackButtonTest,KeyCode.Escape, buttonActiveArray:Close"), 2);
    EXPECT_EQ(closes, 1);
}

// --- show / hide buttons and tween groups ---------------------------------

TEST_F(UiBehavioursTest, AShowHideButtonWithoutTweensJustSwitchesItsTarget) {
    GameObject* target = GameObject::Create("Target");
    Button* hide = CountedButton("Hide");
    ButtonActivate* hider = hide->gameObject()->AddComponent<ButtonActivate>();
    hider->target = target;
    hider->value = false;
    Button* show = CountedButton("Show");
    show->gameObject()->AddComponent<ButtonActivate>()->target = target;
    driver.RunFrames(1);
    ASSERT_NE(hider->tweenGroup.Get(), nullptr);  // one was added to the target
    EXPECT_EQ(hider->tweenGroup->Count(), 0);
    hide->Press();
    EXPECT_FALSE(target->activeSelf());
    show->Press();
    EXPECT_TRUE(target->activeSelf());
}

// A panel with tweens of two ids under it, depth first: own, child (other id), grandchild, second child.
class TweenGroupTest : public UiBehavioursTest {
protected:
    void SetUp() override {
        UiBehavioursTest::SetUp();
        World::ConstructionScope scope;
        panel = GameObject::Create("Panel");
        GameObject* child = GameObject::Create("Child", panel->transform());
        GameObject* grandchild = GameObject::Create("Grandchild", child->transform());
        GameObject* second = GameObject::Create("Second", panel->transform());
        own = AddTween(panel, "open", 0, 0.2f);
        AddTween(child, "other", 0, 2.0f);
        longest = AddTween(grandchild, "open", 0.2f, 0.3f);
        AddTween(second, "open", 0.1f, 0.4f);  // as long, but later
        group = panel->AddComponent<DoTweenGroup>();
        group->id = "open";
    }
    // Game time of the first physics step that finds the panel hidden.
    float HiddenAt(float maxSeconds) {
        struct Probe : Component {
            Ref<GameObject> watched;
            float at = -1;
            void FixedUpdate() override {
                if (at < 0 && watched && !watched->activeSelf()) at = Time::time();
            }
        };
        Probe* probe = GameObject::Create("Probe")->AddComponent<Probe>();
        probe->watched = panel;
        driver.RunUntil([&] { return probe->at >= 0; }, maxSeconds);
        return probe->at;
    }

    GameObject* panel = nullptr;
    Tween* own = nullptr;
    Tween* longest = nullptr;
    DoTweenGroup* group = nullptr;
};

TEST_F(TweenGroupTest, MembersAreTheTweensOfItsIdDepthFirstAndTheLongestIsTheFirstToLastLongest) {
    ASSERT_EQ(group->Count(), 3);
    EXPECT_EQ(group->tweenAnimationList[0].Get(), own);
    EXPECT_EQ(group->tweenAnimationList[1].Get(), longest);
    EXPECT_FLOAT_EQ(group->Duration(), 0.5f);
    EXPECT_EQ(group->longTweenAnimation.Get(), longest);
    EXPECT_EQ(group->Direction(), 0);
}

TEST_F(TweenGroupTest, TheFirstPlayBackwardsDoesNothingAndTheFirstPlayAlwaysRuns) {
    group->PlayBackwards(true);
    EXPECT_EQ(group->HideTime(), 0.0f);
    EXPECT_FALSE(own->isPlaying());
    panel->SetActive(false);
    LogCapture log;
    group->Play(false);
    EXPECT_TRUE(log.Contains("BackButtonTest,Play:"));
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(group->Direction(), 1);
    EXPECT_TRUE(own->isPlaying());
    driver.RunFrames(5);
    const float position = own->position();
    EXPECT_GT(position, 0.0f);
    group->Play(false);  // already forwards: no restart
    EXPECT_EQ(own->position(), position);
    group->Play(true);
    EXPECT_EQ(own->position(), 0.0f);
}

TEST_F(TweenGroupTest, PlayingBackwardsHidesThePanelAfterTheLongestMembersDurationOnAPhysicsStep) {
    group->SetUpAutoKill_FALSE();
    group->Play(false);
    driver.RunSeconds(0.6f);
    LogCapture log;
    const float start = Time::time();
    group->PlayBackwards(true);
    EXPECT_TRUE(log.Contains("BackButtonTest,PlayBackwards:"));
    EXPECT_TRUE(own->isBackwards());
    EXPECT_FLOAT_EQ(group->HideTime(), start + 0.3f);  // the longest's delay is not counted
    EXPECT_EQ(group->Direction(), 0);
    const float hidden = HiddenAt(1);
    EXPECT_GE(hidden, start + 0.3f - 1e-4f);
    EXPECT_LE(hidden, start + 0.3f + 0.02f + 1e-4f);  // a step is 0.02 s
    EXPECT_EQ(group->HideTime(), 0.0f);
}

TEST_F(TweenGroupTest, PlayingBackwardsWithoutDeactivatingKeepsThePanel) {
    group->SetUpAutoKill_FALSE();
    group->Play(false);
    driver.RunSeconds(0.6f);
    group->PlayBackwards(false);
    driver.RunSeconds(1);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(own->position(), 0.0f);
}

TEST_F(TweenGroupTest, SpentTweensReplayOnlyWithAutoKillSwitchedOff) {
    group->Play(false);
    driver.RunSeconds(0.6f);
    ASSERT_TRUE(own->isKilled());
    group->Play(true);
    EXPECT_FALSE(own->isPlaying());

    GameObject* fresh = GameObject::Create("Fresh");
    Tween* t = AddTween(fresh, "", 0, 0.2f);
    DoTweenGroup* replayable = fresh->AddComponent<DoTweenGroup>();
    replayable->SetUpAutoKill_FALSE();
    replayable->Play(false);
    driver.RunSeconds(0.4f);
    EXPECT_FALSE(t->isKilled());
    replayable->Play(true);
    EXPECT_TRUE(t->isPlaying());
}

TEST_F(TweenGroupTest, AShowHideButtonPlaysTheTargetsGroupBothWays) {
    panel->SetActive(false);
    Button* show = CountedButton("Show");
    show->gameObject()->AddComponent<ButtonActivate>()->target = panel;
    Button* hide = CountedButton("Hide");
    ButtonActivate* hider = hide->gameObject()->AddComponent<ButtonActivate>();
    hider->target = panel;
    hider->value = false;
    driver.RunFrames(1);
    EXPECT_EQ(hider->tweenGroup.Get(), group);  // the target's own group
    show->Press();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(group->Direction(), 1);
    driver.RunSeconds(0.6f);
    const float start = Time::time();
    hide->Press();
    EXPECT_TRUE(panel->activeSelf());  // hidden only once the tweens have run back
    EXPECT_NEAR(HiddenAt(1), start + 0.3f, 0.021f);
}

// --- delayed activation, links, persistent and spinning objects -----------

TEST_F(UiBehavioursTest, ADelayedObjectAppearsAfterItsDelayInRealTime) {
    GameObject* go = nullptr;
    {
        World::ConstructionScope scope;
        go = GameObject::Create("Later");
        go->AddComponent<DelayActive>()->delay = 0.5f;
    }
    EXPECT_FALSE(go->activeSelf());
    Time::SetTimeScale(0);  // paused game: the delay still runs out
    driver.RunFrames(22);
    EXPECT_FALSE(go->activeSelf());
    driver.RunFrames(5);
    Time::SetTimeScale(1);
    EXPECT_TRUE(go->activeSelf());
}

TEST_F(UiBehavioursTest, ALinkButtonAnnouncesTheClickAndOpensOnlyWebPages) {
    auto owned = std::make_unique<RecordingLinkOpener>();
    RecordingLinkOpener* opener = owned.get();
    Links::SetOpener(std::move(owned));
    std::vector<std::string> announced;
    subs.Add(ButtonLinkUrl::onClickEvent.Subscribe(
        [&](const LinkClick& c) { announced.push_back(c.id + " " + c.link); }));
    Button* button = CountedButton("Link");
    ButtonLinkUrl* link = button->gameObject()->AddComponent<ButtonLinkUrl>();
    link->id = "Promo";
    link->url = "https://example.org/game";
    driver.RunFrames(1);
    button->Press();
    EXPECT_EQ(announced, std::vector<std::string>{"Promo https://example.org/game"});
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://example.org/game"});

    link->url = "file:///etc/passwd";
    LogCapture log;
    button->Press();
    EXPECT_EQ(announced.size(), 2u);
    EXPECT_EQ(opener->opened.size(), 1u);
    EXPECT_TRUE(log.Contains("Link refused"));
}

TEST_F(UiBehavioursTest, PersistentObjectsOutliveTheirScene) {
    SceneManager::RegisterScene("Screen", [] {
        GameObject::Create("Shared")->AddComponent<CommonUI>();
        GameObject* holder = GameObject::Create("Holder");
        GameObject::Create("Manager", holder->transform())->AddComponent<InfinityObject>();
        GameObject::Create("Page");
    });
    ASSERT_TRUE(SceneManager::LoadSceneAdditive("Screen"));
    driver.RunFrames(1);
    ASSERT_TRUE(SceneManager::UnloadScene("Screen"));
    driver.RunFrames(1);
    EXPECT_NE(GameObject::Find("Shared"), nullptr);
    EXPECT_NE(GameObject::Find("Manager"), nullptr);  // its root goes with it
    EXPECT_EQ(GameObject::Find("Page"), nullptr);
    SceneManager::ClearRegistry();
}

TEST_F(UiBehavioursTest, RotatorsTurnPerFrameAndPerSecond) {
    GameObject* wheel = GameObject::Create("Wheel");
    RotateObject* turner = GameObject::Create("Turner")->AddComponent<RotateObject>();
    turner->rotateObj = wheel->transform();
    turner->mySpeed = {0, 0, 5};
    GameObject* coin = GameObject::Create("Coin");
    coin->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    coin->AddComponent<SimpleRotator>();  // 10 degrees a second
    driver.RunFrames(50);  // one second

    const Vector3 side = wheel->transform()->localRotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(side.x, std::cos(250 * Mathf::Deg2Rad), 1e-3f);  // 50 frames x 5 degrees
    EXPECT_NEAR(side.y, std::sin(250 * Mathf::Deg2Rad), 1e-3f);
    const Vector3 expected = Quaternion::AngleAxis(10, Vector3::up()) * (Quaternion::Euler(0, 0, 30) * Vector3{1, 0, 0});
    const Vector3 got = coin->transform()->rotation() * Vector3{1, 0, 0};
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    EXPECT_NEAR(got.z, expected.z, 1e-3f);
}

}  // namespace
}  // namespace lc
