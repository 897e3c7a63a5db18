// Start-up shared by every mode: what it refuses and what it reports about a
// damaged data folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/GameBoot.h"
#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameInfo.h"
#include "gamedata/GameTextManager.h"
#include "gamedata/TextIds.h"
#include "platform/assets.h"
#include "platform/log.h"
#include "support/DataCopy.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

class GameBootTest : public testing::EngineTest {
protected:
    void TearDown() override {
        GameDataGenerator().Unload();
        GameTextManager::Instance().Destroy();
        GameInfo::ResetInstance();
        AudioClipAssets::Clear();
        Debug::SetThreshold(LogLevel::Log);
        EngineTest::TearDown();
    }

    static BootOptions Boot(const fs::path& dataDir) {
        BootOptions boot;
        boot.dataDir = dataDir;
        boot.inMemoryStore = true;
        boot.saveDir = dataDir / "save";
        return boot;
    }
};

TEST_F(GameBootTest, TextsThatDoNotLoadAreNamedOnStandardErrorWhateverTheLogKeeps) {
    struct Case {
        const char* name;
        bool bWriteBadTable;  // else the file is left out
        const char* problem;  // what the line must say besides the file
    };
    const std::vector<Case> cases = {
        {"Missing", false, "there is no such file"},
        {"Malformed", true, "GameText"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const testing::DataCopy data(DataDir(), {"csv/GameText.csv", "maps", "sounds"});
        const fs::path file = data.dir() / "csv" / "GameText.csv";
        if (c.bWriteBadTable) std::ofstream(file, std::ios::binary) << "TID,Kor\r\ns,s\r\nid,k\r\nGame_Retry,only\r\n";
        Debug::SetThreshold(LogLevel::Off);
        std::string error;
        ::testing::internal::CaptureStderr();
        const bool bBooted = BootGame(Boot(data.dir()), error);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_TRUE(bBooted) << error;  // the game plays on, without its texts
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_NE(said.find(file.string()), std::string::npos) << said;
        EXPECT_NE(said.find(c.problem), std::string::npos) << said;
        EXPECT_EQ(GameTextManager::Instance().GetText(TextIds::Game_Retry), "");
    }
}

TEST_F(GameBootTest, AGoodDataFolderStartsWithoutAWord) {
    const testing::DataCopy data(DataDir(), {"maps", "sounds"});
    std::string error;
    // As the shipped game, whose engine log keeps only exceptions (the
    // services log what they start with).
    const LogLevel threshold = Debug::Threshold();
    Debug::SetThreshold(LogLevel::Exception);
    ::testing::internal::CaptureStderr();
    const bool bBooted = BootGame(Boot(data.dir()), error);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    Debug::SetThreshold(threshold);
    ASSERT_TRUE(bBooted) << error;
    EXPECT_NE(GameTextManager::Instance().GetText(TextIds::Game_Retry), "");
}

TEST_F(GameBootTest, AnUnknownLanguageIsRefusedBeforeTheDataFolderIsLookedAt) {
    std::string error;
    BootOptions boot = Boot("/nonexistent/lineclaim-data");
    boot.language = "xx";
    EXPECT_FALSE(BootGame(boot, error));
    EXPECT_NE(error.find("unknown language 'xx'"), std::string::npos) << error;
    EXPECT_NE(error.find("ko, ja, en"), std::string::npos) << error;
}

}  // namespace
}  // namespace lc
