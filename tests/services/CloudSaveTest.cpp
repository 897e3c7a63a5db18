// The cloud save through the game service on the local profile service: the
// player profile, saved games in the cloud folder, conflicts between the copies
// sync programs leave, and files that are damaged or not what they seem.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "GameServiceFixture.h"
#include "services/LocalPlayerProfile.h"
#include "services/SavedGameFile.h"

namespace lc {
namespace {

namespace fs = std::filesystem;
using EResult = GameServiceManager::EResult;

constexpr const char* kGame = "Plexor.dat";
constexpr const char* kPayload = "120,3,1,0,2,1,2,3,0_1_3_100,1_1_2_75,2_0_0_0,10,4,2,1,0,0,2,0,0,";

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CloudSaveTest : public test::GameServiceTest {
protected:
    // The answer, when it came at once; a later one lands in saved_.
    std::optional<EResult> SaveToCloud(const std::string& data) {
        saved_.reset();
        Service().SaveToCloud(data, kGame, [this](EResult r) { saved_ = r; });
        Await(saved_);
        return saved_;
    }
    std::optional<EResult> saved_;
    struct Loaded {
        EResult result;
        std::string text;
    };
    std::optional<Loaded> LoadFromCloud() {
        std::optional<Loaded> loaded;
        Service().LoadFromCloud(kGame, [&](EResult r, const std::string& text) { loaded = Loaded{r, text}; });
        Await(loaded);
        return loaded;
    }
    // A copy as another install would have committed it.
    void PlaceCopy(const std::string& fileName, int64_t playedMs, int64_t commitMs, const std::string& data) {
        SavedGameRecord record;
        record.Name = kGame;
        record.PlayedMs = playedMs;
        record.CommitUnixMs = commitMs;
        record.PlayerId = "00000000000000aa";
        record.Data = data;
        WriteAll(Cloud() / fileName, SavedGameFile::Serialize(record));
    }
};

TEST_F(CloudSaveTest, WhereSignInPromptsASaveWithoutSignInAsksAndARefusalWritesNothing) {
    UsePrompts(true);
    Start();
    Manager().SetLoginEnabled(false);
    EXPECT_FALSE(SaveToCloud(kPayload));
    EXPECT_EQ(neededPrompts, 1);
    Manager().OnRefused();
    EXPECT_EQ(saved_, EResult::LoginDisabled);
    EXPECT_FALSE(fs::exists(Cloud() / kGame));
    EXPECT_FALSE(Manager().IsLogin());
}

TEST_F(CloudSaveTest, OnTheDesktopASaveSignsInSilentlyAndLoadsBack) {
    Start();
    LogCapture log;
    EXPECT_EQ(SaveToCloud(kPayload), EResult::Success);
    EXPECT_TRUE(log.Contains("SaveToCloud result:Success"));
    EXPECT_TRUE(log.Contains("Success Saving"));
    EXPECT_EQ(neededPrompts, 0);

    // The service's own metadata travels with the data.
    SavedGameRecord stored;
    std::string error;
    ASSERT_TRUE(SavedGameFile::Parse(ReadAll(Cloud() / kGame), stored, error)) << error;
    EXPECT_EQ(stored.Data, kPayload);
    EXPECT_EQ(stored.PlayerId, Local().Profile().PlayerId);
    EXPECT_GT(stored.CommitUnixMs, 0);

    const std::optional<Loaded> loaded = LoadFromCloud();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, EResult::Success);
    EXPECT_EQ(loaded->text, kPayload);
    EXPECT_TRUE(log.Contains("Found file : Plexor.dat, Start to load data."));
    EXPECT_TRUE(log.Contains(std::string("LoadFromCloud : ") + kPayload));
    EXPECT_EQ(Names(Cloud()), (std::vector<std::string>{kGame})) << "no temporary file is left";
}

TEST_F(CloudSaveTest, LoadingWithNoCloudFileAnswersNotExistFile) {
    Start();
    PlaceCopy("Other.dat", 10, 10, "x");
    LogCapture log;
    const std::optional<Loaded> loaded = LoadFromCloud();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, EResult::NotExistFile);
    EXPECT_EQ(loaded->text, "");
    EXPECT_TRUE(log.Contains("Can't find saved game file from FetchAllSavedGames()."));
}

TEST_F(CloudSaveTest, TheProfileIsMadeAtTheFirstSignInAndKeptInTheSaveFolder) {
    Start();
    EXPECT_FALSE(fs::exists(LocalPlayerProfile::File()));
    ASSERT_EQ(SignIn(), EResult::Success);
    ASSERT_TRUE(Manager().IsLogin());
    const std::string id = Local().Profile().PlayerId;
    EXPECT_TRUE(IsPlayerId(id));
    EXPECT_EQ(Service().GetName(), Local().Profile().DisplayName);
    EXPECT_EQ(LocalPlayerProfile::File(), Save() / "game_service" / "profile.json");
    ASSERT_TRUE(fs::exists(LocalPlayerProfile::File()));

    Manager().Logout(nullptr);
    EXPECT_FALSE(Manager().IsLogin());
    EXPECT_EQ(Service().GetName(), "");
    Start();  // the next run of the game
    SignIn();
    EXPECT_EQ(Local().Profile().PlayerId, id);
}

TEST_F(CloudSaveTest, PlayedTimeCountsOnlyWhileSignedInAndGoesWithEachCommit) {
    Start();
    driver.RunSeconds(2.0f);
    ASSERT_EQ(SignIn(), EResult::Success);
    EXPECT_LE(Local().PlayedMs(), 20) << "counted from the sign-in";
    driver.RunSeconds(3.0f);
    EXPECT_NEAR(static_cast<double>(Local().PlayedMs()), 3000.0, 40.0);
    ASSERT_EQ(SaveToCloud(kPayload), EResult::Success);
    SavedGameRecord stored;
    std::string error;
    ASSERT_TRUE(SavedGameFile::Parse(ReadAll(Cloud() / kGame), stored, error)) << error;
    EXPECT_EQ(stored.PlayedMs, Local().PlayedMs());

    Manager().Logout(nullptr);
    const int64_t kept = Local().PlayedMs();
    driver.RunSeconds(2.0f);
    EXPECT_EQ(Local().PlayedMs(), kept);
    LocalPlayerProfile profile;
    ASSERT_TRUE(LocalPlayerProfile::Parse(ReadAll(LocalPlayerProfile::File()), profile, error)) << error;
    EXPECT_EQ(profile.PlayedMs, kept);
}

TEST_F(CloudSaveTest, ThePlayedTimeIsKeptWhereTheProfileWasFoundWhenTheWorldGoes) {
    Start();
    ASSERT_EQ(SignIn(), EResult::Success);
    const fs::path file = LocalPlayerProfile::File();
    driver.RunSeconds(2.0f);
    // A run that ends puts the save folder back before its world goes.
    SetUserDataDir(temp_.Path() / "elsewhere");
    World::Reset();
    LocalPlayerProfile profile;
    std::string error;
    ASSERT_TRUE(LocalPlayerProfile::Parse(ReadAll(file), profile, error)) << error;
    EXPECT_NEAR(static_cast<double>(profile.PlayedMs), 2000.0, 40.0);
    EXPECT_FALSE(fs::exists(temp_.Path() / "elsewhere")) << "nothing is written anywhere else";
}

TEST_F(CloudSaveTest, TheCopyWithTheLongestPlayedTimeWinsAndTheOthersStayAsTheyAre) {
    Start();
    PlaceCopy(kGame, 100000, 5000, "own");
    PlaceCopy("Plexor.sync-conflict-20261225-101500-ABCDEF7.dat", 900000, 1000, "syncthing");
    PlaceCopy("Plexor (Anna's conflicted copy 2026-12-25).dat", 900000, 3000, "dropbox");
    PlaceCopy("Plexor_conflict-20261225-101500.dat", 200000, 9000, "owncloud");
    WriteAll(Cloud() / "Plexor (conflicted copy 2026-12-26).dat", "damaged, though it would be the longest");
    std::map<std::string, std::string> before;
    for (const std::string& name : Names(Cloud())) before[name] = ReadAll(Cloud() / name);

    const std::optional<Loaded> loaded = LoadFromCloud();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, EResult::Success);
    EXPECT_EQ(loaded->text, "dropbox") << "equal played time: the later commit";
    for (const auto& [name, bytes] : before) EXPECT_EQ(ReadAll(Cloud() / name), bytes) << name;

    // A save replaces the game's own file only.
    ASSERT_EQ(SaveToCloud(kPayload), EResult::Success);
    for (const auto& [name, bytes] : before) {
        if (name == kGame) continue;
        EXPECT_EQ(ReadAll(Cloud() / name), bytes) << name;
    }
}

TEST_F(CloudSaveTest, ADamagedCloudFileIsRefusedAndNothingIsLost) {
    Start();
    PlaceCopy(kGame, 100, 100, kPayload);
    std::string damaged = ReadAll(Cloud() / kGame);
    damaged.resize(damaged.size() - 10);  // a copy cut short by a sync program
    WriteAll(Cloud() / kGame, damaged);

    LogCapture log;
    const std::optional<Loaded> loaded = LoadFromCloud();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, EResult::Fail);
    EXPECT_EQ(loaded->text, "");
    EXPECT_TRUE(log.Contains("Error Loading"));
    EXPECT_EQ(ReadAll(Cloud() / kGame), damaged);

    // A save over it keeps the damaged copy aside.
    ASSERT_EQ(SaveToCloud("fresh"), EResult::Success);
    std::vector<std::string> names = Names(Cloud());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], kGame);
    EXPECT_EQ(names[1].rfind("Plexor.dat.damaged-", 0), 0u);
    EXPECT_EQ(ReadAll(Cloud() / names[1]), damaged);
    EXPECT_EQ(LoadFromCloud()->text, "fresh");
}

TEST_F(CloudSaveTest, OnlyPlainFilesOfTheFolderAreSavedGames) {
    Start();
    const fs::path outside = temp_.Path() / "elsewhere.dat";
    PlaceCopy("../elsewhere.dat", 1, 1, "outside");
    fs::create_directories(Cloud());
    fs::create_symlink(outside, Cloud() / kGame);
    fs::create_directories(Cloud() / "Plexor (conflicted copy 2026-12-25).dat");
    const std::optional<Loaded> loaded = LoadFromCloud();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->result, EResult::NotExistFile);

    std::optional<EResult> result;
    Service().SaveToCloud(kPayload, "../escape.dat", [&](EResult r) { result = r; });
    Await(result);
    EXPECT_EQ(result, EResult::Fail);
    EXPECT_FALSE(fs::exists(temp_.Path() / "escape.dat"));
}

TEST_F(CloudSaveTest, AFailedSignInOrSavedGamesOffAnswersFail) {
    Start();
    Local().SetAuthOutcome(LocalGameService::AuthOutcome::Fail);
    EXPECT_EQ(SaveToCloud(kPayload), EResult::Fail);
    EXPECT_FALSE(fs::exists(Cloud() / kGame));

    GameServiceManager::ResetInstance();
    Manager().Initialize(nullptr, nullptr, EServiceFlag::None);
    EXPECT_EQ(SaveToCloud(kPayload), EResult::Fail);
    EXPECT_EQ(LoadFromCloud()->result, EResult::Fail);
}

TEST_F(CloudSaveTest, ACommitThatCannotBeWrittenAnswersFailAndLeavesNoPart) {
    Start();
    fs::create_directories(Cloud() / kGame);  // something in the way that a file cannot replace
    LogCapture log;
    EXPECT_EQ(SaveToCloud(kPayload), EResult::Fail);
    EXPECT_TRUE(log.Contains("Error Saving") || log.Contains("Error opening Saved Game"));
    EXPECT_EQ(Names(Cloud()), (std::vector<std::string>{kGame}));
    EXPECT_TRUE(fs::is_directory(Cloud() / kGame));
}

}  // namespace
}  // namespace lc
