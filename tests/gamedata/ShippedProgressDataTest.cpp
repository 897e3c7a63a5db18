#include "ProgressFixture.h"
#include "gamedata/GameDataGenerator.h"

namespace lc {
namespace {

// The shipped tables under the build's data folder drive the stage and economy state.
class ShippedProgressDataTest : public test::ProgressTest {
protected:
    void TearDown() override {
        GameDataGenerator().Unload();
        ProgressTest::TearDown();
    }
};

TEST_F(ShippedProgressDataTest, AFreshStartOnTheShippedTablesSavesAndRestores) {
    ASSERT_TRUE(GameDataGenerator().Initialize(CsvTextLoader())) << "data folder: " << Resources::DataDir();
    Info().Init();
    ASSERT_GE(Info().GetNormalModeStageLength(), 2);
    EXPECT_FALSE(Info().GetStageInfo_Fast(0)->bLock);
    EXPECT_TRUE(Info().GetStageInfo_Fast(1)->bLock);
    EXPECT_GE(Info().ChallengeModeMaxLevel, 1);
    EXPECT_FALSE(Info().CharacterInfoList.empty());
    EXPECT_FALSE(Info().GetOwnCharacterList().empty());  // something to play with from the first start
    EXPECT_EQ(Info().GetSaveStage(), "0,");

    Info().SetCurrentSelectedStage(eStageType::Normal, 0);
    Info().CurrentStageResultRecord(true, 3, 100);
    const std::string saved = Info().MakeSaveData();
    EXPECT_NE(saved.find(",2,0_1_3_100,1_0_0_0,"), std::string::npos) << saved;

    InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
    ASSERT_TRUE(Info().ParseAndSaveData(saved));
    EXPECT_EQ(Info().MakeSaveData(), saved);
    EXPECT_FALSE(Info().GetStageInfo_Fast(1)->bLock);
}

}  // namespace
}  // namespace lc
