// The option page's cloud save and load through the game service on the local
// profile service: the payload goes to "Plexor.dat" in the cloud folder and
// comes back into the store, the stage slots are rebuilt, and each outcome has
// its notice; a payload that is refused changes nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "LobbyFixture.h"
#include "frame/AppInit.h"
#include "platform/ScopedTempDir.h"
#include "platform/paths.h"
#include "screens/StagePresenter.h"
#include "services/GameServiceSettings.h"
#include "services/SavedGameFile.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

class LobbyCloudSaveTest : public test::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetUserDataDir(folders_.Path() / "save");
        SetCloudFolderOverride(Cloud());
        GameServiceSettings::Install(GameServiceSettings{});  // the desktop: no prompts
        GameServiceManager::ResetInstance();
        GameServiceManager::Instance().Initialize(nullptr, nullptr, EServiceFlag::CloudSave);
        LoadLobby(30, 3);
        Click("Button_Start");  // the stage list is built on its first showing
        Back();
        Click("Button_Option");
        RunSeconds(1.0f);  // the page has opened
    }
    void TearDown() override {
        SetCloudFolderOverride({});
        GameServiceSettings::Reload();
        LobbyTest::TearDown();
    }

    fs::path Cloud() const { return folders_.Path() / "cloud"; }

    // Presses the option page's button and confirms the question it asks.
    void Confirm(const char* button, eButton question) {
        RunSeconds(1.0f);  // what was on show before has gone
        Click(button);
        ASSERT_NE(Popups().Popup(question), nullptr) << button;
        ASSERT_TRUE(Popups().PressPopupButton(question, true));
        driver.RunFrames(2);
    }
    static int ClearSlots() { return static_cast<int>(GameObject::FindObjectsOfType<StagePresenter_Clear>().size()); }

    ScopedTempDir folders_;
};

TEST_F(LobbyCloudSaveTest, ASavedCopyLoadsBackIntoTheStoreAndTheStageSlots) {
    Info().SetAddedCoin(250);
    const std::string saved = Info().MakeSaveData();
    Confirm("Button_Save_Aos", eButton::Option_Save);
    EXPECT_NE(Popups().Popup(eButton::Option_Save_Success), nullptr);
    SavedGameRecord stored;
    std::string error;
    std::ifstream in(Cloud() / "Plexor.dat", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_TRUE(SavedGameFile::Parse(bytes, stored, error)) << error;
    EXPECT_EQ(stored.Data, saved);
    Popups().PressPopupButton(eButton::Option_Save_Success, true);
    driver.RunFrames(2);

    // Progress lost on this device: one stage left, no coins.
    Info().ClearCoin();
    for (int idx : {1, 2}) Info().SaveStage(eStageType::Normal, idx, false, true, 0, 0.0f);
    Info().InitStage();
    Lobby().StageReInit();
    ASSERT_EQ(ClearSlots(), 1);

    Confirm("Button_Load_Aos", eButton::Option_Load);
    EXPECT_NE(Popups().Popup(eButton::Option_Load_Success), nullptr);
    EXPECT_EQ(Info().MakeSaveData(), saved);
    EXPECT_EQ(ClearSlots(), 3) << "the slots show the restored stages";
}

TEST_F(LobbyCloudSaveTest, LoadingWithNoCloudCopySaysSo) {
    Confirm("Button_Load_Aos", eButton::Option_Load);
    EXPECT_NE(Popups().Popup(eButton::Option_Load_NotExist), nullptr);
    EXPECT_EQ(Popups().Popup(eButton::Option_Load_Fail), nullptr);
}

TEST_F(LobbyCloudSaveTest, ARefusedCopyShowsTheFailureAndChangesNothing) {
    const std::string before = Info().MakeSaveData();
    struct Case {
        const char* what;
        std::string bytes;
    };
    SavedGameRecord outOfRange;
    outOfRange.Name = "Plexor.dat";
    outOfRange.Data = "500,0,0,0,1,1,1,0_1_4_100,0,0,0,0,0,0,0,0,0,";
    const Case cases[] = {
        {"a payload with four stars", SavedGameFile::Serialize(outOfRange)},
        {"a file cut short", SavedGameFile::Serialize(outOfRange).substr(0, 60)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::create_directories(Cloud());
        std::ofstream(Cloud() / "Plexor.dat", std::ios::binary) << c.bytes;
        Confirm("Button_Load_Aos", eButton::Option_Load);
        EXPECT_NE(Popups().Popup(eButton::Option_Load_Fail), nullptr);
        EXPECT_EQ(Info().MakeSaveData(), before);
        Popups().PressPopupButton(eButton::Option_Load_Fail, true);
        driver.RunFrames(2);
    }
}

// Where sign-in asks first (as on a phone), a save without sign-in asks with the
// start-up's prompt; accepting it signs in once and the save goes on.
TEST_F(LobbyCloudSaveTest, WhereSignInPromptsAnAcceptedPromptSignsInAndSaves) {
    GameServiceSettings prompting;
    prompting.LoginPrompts = true;
    GameServiceSettings::Install(prompting);
    AppInit::MakeCallbacks();
    GameServiceManager::ResetInstance();
    GameServiceManager& service = GameServiceManager::Instance();
    service.Initialize(AppInit::showLoginRetryAction, AppInit::showLoginNeededAction, EServiceFlag::CloudSave);
    service.SetLoginEnabled(false);

    Confirm("Button_Save_Aos", eButton::Option_Save);
    ASSERT_NE(Popups().Popup(eButton::LogIn_try), nullptr);
    EXPECT_FALSE(fs::exists(Cloud() / "Plexor.dat"));
    ASSERT_TRUE(Popups().PressPopupButton(eButton::LogIn_try, true));
    RunSeconds(0.5f);
    EXPECT_TRUE(service.IsLogin()) << "signed in, and not signed out again by the sign-in button's own press";
    EXPECT_TRUE(service.LoginEnabled());
    EXPECT_NE(Popups().Popup(eButton::Option_Save_Success), nullptr);
    EXPECT_TRUE(fs::exists(Cloud() / "Plexor.dat"));
}

}  // namespace
}  // namespace lc
