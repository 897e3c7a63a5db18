// A cloud copy of the progress written by one install restores on another:
// two stages won with save folder A and cloud folder C, saved; a new install
// with an empty save folder B and the same C loads it, and its store then holds
// A's stages, stars, coins and characters, through the game state and through
// the option page of whole games played headless. A payload that is refused
// changes nothing.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "content/Content.h"
#include "frame/GameBoot.h"
#include "frame/HeadlessRun.h"
#include "gamedata/GameInfo.h"
#include "platform/ScopedTempDir.h"
#include "services/GameServiceManager.h"
#include "services/GameServicePlatform.h"
#include "services/GameServiceSettings.h"
#include "services/SavedGameFile.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;
using EResult = GameServiceManager::EResult;

fs::path SourceRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : SourceRoot() / "build" / "data";
}

struct Progress {
    std::string payload;
    int coins = 0;
    std::vector<int> characters;
    std::vector<std::pair<bool, int>> stages;  // clear, stars of the first normal stages

    static Progress Of(const GameInfo& info) {
        Progress p{info.MakeSaveData(), info.GetCoin(), info.GetOwnCharacterList(), {}};
        for (int idx = 0; idx < 3; ++idx) {
            const StageInfoPtr stage = info.GetStageInfo(eStageType::Normal, idx);
            p.stages.emplace_back(stage && stage->bClear, stage ? stage->StarCnt : -1);
        }
        return p;
    }
};

class CloudRestoreTest : public testing::EngineTest {
protected:
    void TearDown() override {
        GameServiceManager::ResetInstance();
        GameServicePlatform::Activate(nullptr);
        SetCloudFolderOverride({});
        GameInfo::ResetInstance();
        EngineTest::TearDown();
    }

    fs::path Folder(const char* name) const { return temp_.Path() / name; }

    // One win of a normal stage by its solution, kept in the save folder.
    void Win(int index, const fs::path& saveDir) {
        HeadlessOptions run;
        run.stage = "Normal:" + std::to_string(index);
        run.scriptFile = SourceRoot() / "tests" / "solutions" / ("Stage_Normal_0" + std::to_string(index + 1) + ".script");
        run.dataDir = DataDir();
        run.saveDir = saveDir;
        run.seed = 1;
        run.registerContent = RegisterAllContent;
        const HeadlessReport report = RunHeadless(run);
        ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        ASSERT_TRUE(report.win) << HeadlessReportJson(report);
    }

    // An install starting on the save folder, with the cloud folder C, signed in.
    void Start(const fs::path& saveDir) {
        BootOptions boot;
        boot.dataDir = DataDir();
        boot.saveDir = saveDir;
        boot.registerContent = RegisterAllContent;
        std::string error;
        ASSERT_TRUE(BootGame(boot, error)) << error;
        SetCloudFolderOverride(Folder("C"));
        GameServiceManager::ResetInstance();
        GameServiceManager::Instance().Initialize(nullptr, nullptr, EServiceFlag::CloudSave);
        std::optional<EResult> signedIn;
        GameServiceManager::Instance().Login([&](EResult r) { signedIn = r; });
        Await(signedIn);
        ASSERT_EQ(signedIn, EResult::Success);
    }

    static GameServiceImpl& Service() { return *GameServiceManager::Instance().Service(); }

    // Runs frames until the answer has come (a sign-in answers on the next frame).
    template <typename T>
    void Await(const std::optional<T>& answer) {
        for (int i = 0; i < 10 && !answer; ++i) driver.RunFrames(1);
    }

    std::optional<EResult> Save() {
        std::optional<EResult> result;
        Service().SaveToCloud(GameInfo::Instance().MakeSaveData(), std::string(GameInfo::SAVE_DATA),
                              [&](EResult r) { result = r; });
        Await(result);
        return result;
    }

    // The option page's load: the payload applied when one came.
    std::optional<EResult> Load(bool& bApplied) {
        std::optional<EResult> result;
        Service().LoadFromCloud(std::string(GameInfo::SAVE_DATA), [&](EResult r, const std::string& data) {
            result = r;
            bApplied = r == EResult::Success && !data.empty() && GameInfo::Instance().ParseAndSaveData(data);
        });
        Await(result);
        return result;
    }

    ScopedTempDir temp_;
};

TEST_F(CloudRestoreTest, ProgressSavedOnOneInstallIsRestoredOnAnother) {
    Win(0, Folder("A"));
    Win(1, Folder("A"));
    Start(Folder("A"));
    GameInfo::Instance().CharacterItemGet(3);
    const Progress saved = Progress::Of(GameInfo::Instance());
    ASSERT_TRUE(saved.stages[0].first && saved.stages[1].first) << saved.payload;
    ASSERT_GT(saved.stages[0].second, 0);
    ASSERT_EQ(Save(), EResult::Success);
    ASSERT_TRUE(fs::is_regular_file(Folder("C") / "Plexor.dat"));

    Start(Folder("B"));
    const Progress fresh = Progress::Of(GameInfo::Instance());
    ASSERT_FALSE(fresh.stages[0].first);
    ASSERT_NE(fresh.payload, saved.payload);
    bool bApplied = false;
    ASSERT_EQ(Load(bApplied), EResult::Success);
    ASSERT_TRUE(bApplied);

    // What the new store holds, read back by a fresh start on it.
    Start(Folder("B"));
    const Progress restored = Progress::Of(GameInfo::Instance());
    EXPECT_EQ(restored.payload, saved.payload);
    EXPECT_EQ(restored.coins, saved.coins);
    EXPECT_EQ(restored.characters, saved.characters);
    EXPECT_EQ(restored.stages, saved.stages);
    EXPECT_FALSE(restored.stages[2].first);
}

// The same through the screens, as a player does it: two whole games from the
// start, each signing in on the option page, one saving and one loading.
TEST_F(CloudRestoreTest, TheOptionPageOfAWholeGameSavesAndTheOneOfAnotherInstallLoads) {
    Win(0, Folder("A"));
    Win(1, Folder("A"));
    auto wholeGame = [this](const fs::path& saveDir, const char* button, const char* question, const char* success) {
        HeadlessOptions run;
        run.fromStart = true;
        run.scriptText = std::string("click Button_Option\nclick Button_Goggle_Option\nwait 0.5\n") + "click " +
                         button + "\npress " + question + "\nwait 0.5\npress " + success + "\nwait 0.5\n";
        run.dataDir = DataDir();
        run.saveDir = saveDir;
        run.cloudDir = Folder("C");
        run.seed = 1;
        run.timeLimit = 60.0f;
        run.registerContent = RegisterAllContent;
        const HeadlessReport report = RunHeadless(run);
        EXPECT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
        return report.popups;
    };
    EXPECT_EQ(wholeGame(Folder("A"), "Button_Save_Aos", "Option_Save", "Option_Save_Success"),
              (std::vector<std::string>{"Option_Save", "Option_Save_Success"}));
    EXPECT_EQ(wholeGame(Folder("B"), "Button_Load_Aos", "Option_Load", "Option_Load_Success"),
              (std::vector<std::string>{"Option_Load", "Option_Load_Success"}));

    Start(Folder("A"));
    const Progress saved = Progress::Of(GameInfo::Instance());
    ASSERT_TRUE(saved.stages[1].first);
    Start(Folder("B"));
    const Progress restored = Progress::Of(GameInfo::Instance());
    EXPECT_EQ(restored.payload, saved.payload);
    EXPECT_EQ(restored.stages, saved.stages);
    EXPECT_EQ(restored.coins, saved.coins);
}

TEST_F(CloudRestoreTest, ARefusedPayloadChangesNothing) {
    Start(Folder("B"));
    GameInfo::Instance().CharacterItemGet(2);
    const Progress before = Progress::Of(GameInfo::Instance());
    // A copy another install committed, whose payload holds four stars.
    SavedGameRecord record;
    record.Name = "Plexor.dat";
    record.PlayedMs = 1000;
    record.CommitUnixMs = 1;
    record.Data = "500,0,0,0,1,1,1,0_1_4_100,0,0,0,0,0,0,0,0,0,";
    fs::create_directories(Folder("C"));
    std::ofstream(Folder("C") / "Plexor.dat", std::ios::binary) << SavedGameFile::Serialize(record);

    bool bApplied = true;
    ASSERT_EQ(Load(bApplied), EResult::Success);
    EXPECT_FALSE(bApplied);
    Start(Folder("B"));
    const Progress after = Progress::Of(GameInfo::Instance());
    EXPECT_EQ(after.payload, before.payload);
    EXPECT_EQ(after.coins, before.coins);
    EXPECT_EQ(after.characters, before.characters);
}

}  // namespace
}  // namespace lc
