// Sign-in through the game service: the permission and its key, the two
// prompts, and how every operation signs in first.

#include <gtest/gtest.h>

#include <optional>

#include "GameServiceFixture.h"
#include "gamedata/DeviceKeys.h"
#include "platform/store/device_store.h"

namespace lc {
namespace {

using EResult = GameServiceManager::EResult;

// Drives sign-in through the manager and the service, mostly on a scripted platform that answers
// inside the call, so results can be read without running a frame. With prompts off the permission
// has no key: it stays on, and nothing is stored or asked. With prompts on it is stored, and an
// operation that needs the player's word waits behind a single prompt until OnContinued or
// OnRefused settles it.
class SignInTest : public test::GameServiceTest {
protected:
    // DoAfterLogin's answer, if one came.
    std::optional<EResult> AfterLogin(bool bNeededAlert) {
        // The callback writes to this local, so an operation still waiting on a prompt when this
        // returns must not be answered afterwards.
        std::optional<EResult> answer;
        Service().DoAfterLogin([&answer](EResult r) { answer = r; }, bNeededAlert);
        return answer;
    }
    static bool Stored(int& value) {
        // A missing key is told apart from a stored 0. The key is spelled out here, so changing
        // its name, which would lose permissions already stored on devices, fails the tests.
        if (!CurrentDeviceStore().HasKey("PGSLoginState_LoginEnabled")) return false;
        value = CurrentDeviceStore().GetInt("PGSLoginState_LoginEnabled");
        return true;
    }
};

TEST_F(SignInTest, WithoutAKeyThePermissionStaysOnAndNothingPrompts) {
    StartScripted();
    std::vector<bool> announced;
    const Subscription listening = Manager().LoginStateChanged.Subscribe([&](const bool& on) { announced.push_back(on); });
    EXPECT_EQ(GameServiceManager::LoginEnabledKey(), "");
    // With an empty key this changes nothing, as the checks below show. Logout leaves the
    // permission on too, yet still calls its callback.
    Manager().SetLoginEnabled(false);
    bool bLoggedOut = false;
    Manager().Logout([&] { bLoggedOut = true; });
    EXPECT_TRUE(bLoggedOut);
    EXPECT_TRUE(Manager().LoginEnabled());
    int stored = 0;
    EXPECT_FALSE(Stored(stored));
    EXPECT_TRUE(announced.empty());
    EXPECT_FALSE(Manager().ShowLoginNeeded([] {}, [] {}));
    EXPECT_FALSE(Manager().ShowLoginRetry([] {}, [] {}));

    // Every operation signs in silently, even those that would prompt.
    bool bShown = false;
    Service().ShowAchievement([&] { bShown = true; });
    EXPECT_TRUE(bShown);
    EXPECT_EQ(platform->achievementScreens, 1);
    EXPECT_TRUE(Manager().IsLogin());
    EXPECT_EQ(neededPrompts + retryPrompts, 0);
}

TEST_F(SignInTest, WithoutAKeyAFailedSignInAnswersFailAndOffersNoRetry) {
    StartScripted();
    // A single scripted failure: a second attempt would take the default answer, true, and turn
    // the result into a success.
    platform->answers = {false};
    LogCapture log;
    std::optional<EResult> result;
    Manager().Login([&](EResult r) { result = r; });
    EXPECT_EQ(result, EResult::Fail);
    EXPECT_EQ(platform->authentications, 1);
    EXPECT_EQ(retryPrompts, 0);
    EXPECT_TRUE(log.Contains("GameService Login Fail!!"));
    EXPECT_TRUE(log.Contains("GameServiceManager::LoginAll : Fail -> "));
}

TEST_F(SignInTest, WithAKeyThePermissionIsStoredAndEveryChangeAnnounced) {
    // The settings go in before StartScripted, so the manager is created and initialized with
    // prompts already on.
    UsePrompts(true);
    StartScripted();
    EXPECT_EQ(GameServiceManager::LoginEnabledKey(), "PGSLoginState_LoginEnabled");
    EXPECT_TRUE(Manager().LoginEnabled()) << "on until the player says otherwise";
    std::vector<bool> announced;
    const Subscription listening = Manager().LoginStateChanged.Subscribe([&](const bool& on) { announced.push_back(on); });
    LogCapture log;
    Manager().Logout(nullptr);
    // Starts at a value that is never stored, so the 0 below must have been read from the device
    // store.
    int stored = -1;
    ASSERT_TRUE(Stored(stored));
    EXPECT_EQ(stored, 0);
    EXPECT_FALSE(Manager().LoginEnabled());
    EXPECT_TRUE(log.Contains("Set LoginEnabled : False"));
    // An explicit Login turns the permission back on by itself: 1 is stored and listeners hear
    // true after the false from Logout.
    Manager().Login(nullptr);
    ASSERT_TRUE(Stored(stored));
    EXPECT_EQ(stored, 1);
    EXPECT_EQ(announced, (std::vector<bool>{false, true}));
    EXPECT_TRUE(Manager().IsLogin());
}

TEST_F(SignInTest, WithThePermissionOffScoresGoNowhereAndBoardsAskFirst) {
    UsePrompts(true);
    StartScripted();
    Manager().SetLoginEnabled(false);

    std::optional<EResult> posted;
    Service().PostScoreToLeaderBoard(500, "board", [&](EResult r) { posted = r; });
    EXPECT_EQ(posted, EResult::LoginDisabled);
    EXPECT_EQ(neededPrompts, 0) << "posting never prompts";
    EXPECT_TRUE(platform->scores.empty());

    bool bLogin = false;
    Service().ShowLeaderBoard("board", [&] { bLogin = true; });
    EXPECT_EQ(neededPrompts, 1);
    EXPECT_FALSE(bLogin) << "nothing more until the player answers";
    EXPECT_EQ(platform->authentications, 0);
    // This one call turns the permission on, signs in and then carries on with the waiting
    // operation, which opens the board that was asked for.
    Manager().OnContinued();
    EXPECT_TRUE(Manager().LoginEnabled());
    EXPECT_TRUE(bLogin);
    EXPECT_EQ(platform->boardScreens, (std::vector<std::string>{"board"}));
    EXPECT_FALSE(Manager().IsShowingAlert());
}

TEST_F(SignInTest, RefusingTheSignInPromptStoresThePermissionOffAndAnswersLoginDisabled) {
    UsePrompts(true);
    StartScripted();
    Manager().SetLoginEnabled(false);
    std::optional<EResult> result;
    Service().DoAfterLogin([&](EResult r) { result = r; }, true);
    EXPECT_FALSE(result);
    Manager().OnRefused();
    EXPECT_EQ(result, EResult::LoginDisabled);
    int stored = -1;
    ASSERT_TRUE(Stored(stored));
    // The permission was off already, so this shows that a refusal leaves it off. The refused case
    // of the retry test shows one turning it off.
    EXPECT_EQ(stored, 0);
    EXPECT_EQ(platform->authentications, 0);
}

TEST_F(SignInTest, APromptWhileOneIsOnShowIsRefusedWithItsLogLine) {
    UsePrompts(true);
    StartScripted();
    Manager().SetLoginEnabled(false);
    // Leaves a prompt on show with its operation unanswered, which is the state the rest of this
    // test needs.
    ASSERT_FALSE(AfterLogin(true));
    ASSERT_TRUE(Manager().IsShowingAlert());

    LogCapture log;
    EXPECT_FALSE(AfterLogin(true)) << "the second operation ends without an answer";
    EXPECT_EQ(neededPrompts, 1);
    EXPECT_TRUE(log.Contains("ShowLoginNeeded : Can't call this function during alerting."));
    // With the permission on again, the retry prompt is turned down because of the prompt still on
    // show, as its log line says.
    Manager().SetLoginEnabled(true);
    EXPECT_FALSE(Manager().ShowLoginRetry([] {}, [] {}));
    EXPECT_TRUE(log.Contains("ShowLoginRetry : Can't call this function during alerting."));

    // Once cleared, an answer without a prompt on show runs nothing.
    Manager().ClearAlertCondition();
    // Turned off first, so that an OnContinued that still did its work would be seen switching it
    // back on.
    Manager().SetLoginEnabled(false);
    Manager().OnContinued();
    EXPECT_FALSE(Manager().LoginEnabled());
    EXPECT_EQ(platform->authentications, 0);
}

TEST_F(SignInTest, AFailedAutomaticSignInOffersOneRetry) {
    struct Case {
        const char* name;
        bool bAccept;
        bool bSecondAnswer;
        EResult expected;
        bool bPermissionAfter;
    };
    const Case cases[] = {
        {"accepted, then signed in", true, true, EResult::Success, true},
        {"accepted, failing again", true, false, EResult::Fail, true},
        {"refused", false, true, EResult::LoginDisabled, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UsePrompts(true);
        // StartScripted hands this record to the platform it creates, so the new record and its
        // answers must be in place before that call.
        platform = std::make_shared<test::ScriptedPlatform::Record>();
        // The first answer fails the automatic attempt. The second is used only if the player
        // accepts the retry, hence two authentications when accepted and one when refused.
        platform->answers = {false, c.bSecondAnswer};
        retryPrompts = neededPrompts = 0;
        StartScripted();
        // The permission is put on explicitly, so a case does not depend on how the one before it
        // left the stored value.
        Manager().SetLoginEnabled(true);
        std::optional<EResult> result;
        Manager().Login([&](EResult r) { result = r; });
        EXPECT_EQ(retryPrompts, 1);
        EXPECT_FALSE(result);
        if (c.bAccept)
            Manager().OnContinued();
        else
            Manager().OnRefused();
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(retryPrompts, 1) << "never a second retry";
        EXPECT_EQ(platform->authentications, c.bAccept ? 2 : 1);
        EXPECT_EQ(Manager().LoginEnabled(), c.bPermissionAfter);
    }
}

TEST_F(SignInTest, AnAuthenticationThatCannotStartIsLoggedAndEndsTheOperation) {
    StartScripted();
    // The platform shares this record, so the change takes effect even though the service has
    // already started.
    platform->bRaiseOnStart = true;
    LogCapture log;
    // Authenticate returns false without calling its callback, so the operation ends with no
    // answer at all, not with Fail.
    EXPECT_FALSE(AfterLogin(false));
    EXPECT_TRUE(log.Contains("Try to login to gameservice."));
    EXPECT_TRUE(log.Contains("scripted: the sign-in could not start"));
}

}  // namespace
}  // namespace lc
