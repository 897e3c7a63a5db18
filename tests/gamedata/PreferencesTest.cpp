#include <gtest/gtest.h>

#include "gamedata/DeviceKeys.h"
#include "gamedata/GameInfo.h"
#include "platform/store/in_memory_device_store.h"

namespace lc {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
        GameInfo::ResetInstance();
    }
    void TearDown() override {
        GameInfo::ResetInstance();
        InstallDeviceStore(nullptr);
    }
    GameInfo& Info() { return GameInfo::Instance(); }
};

TEST_F(PreferencesTest, AFreshInstallPlaysMusicAndEffects) {
    EXPECT_EQ(Info().GetSaveBGM(), eSoundOnOff::On);
    EXPECT_EQ(Info().GetSaveEffectSound(), eSoundOnOff::On);
    EXPECT_FALSE(Info().IsShowGradeGuide());
    EXPECT_FALSE(Info().GetSaveLogIn());
    EXPECT_EQ(Info().GetFirstLogIn(), 0);
    EXPECT_EQ(Info().GetNRU(), 0);
}

TEST_F(PreferencesTest, AnyStoredSwitchValueOtherThanOneIsOff) {
    for (int stored : {0, 2, -1, 100}) {
        CurrentDeviceStore().SetInt("BGM", stored);
        CurrentDeviceStore().SetInt("EffectSound", stored);
        EXPECT_EQ(Info().GetSaveBGM(), eSoundOnOff::Off) << stored;
        EXPECT_EQ(Info().GetSaveEffectSound(), eSoundOnOff::Off) << stored;
    }
    CurrentDeviceStore().SetString("BGM", "1");  // wrong type reads as the default
    EXPECT_EQ(Info().GetSaveBGM(), eSoundOnOff::On);
}

TEST_F(PreferencesTest, SwitchesAndFlagsAreWrittenAsOneOrZero) {
    Info().SaveBGM(false);
    Info().SaveEffectSound(false);
    EXPECT_EQ(CurrentDeviceStore().GetInt("BGM", -5), 0);
    EXPECT_EQ(CurrentDeviceStore().GetInt("EffectSound", -5), 0);
    Info().SaveBGM(true);
    EXPECT_EQ(Info().GetSaveBGM(), eSoundOnOff::On);

    Info().SaveLogIn(true);
    EXPECT_TRUE(Info().GetSaveLogIn());
    Info().SaveLogIn(false);
    EXPECT_EQ(CurrentDeviceStore().GetInt("LogIn", -5), 0);

    Info().SetShowGradeGuide();
    Info().SaveFirstLogIn();
    Info().SaveNRU();
    EXPECT_TRUE(Info().IsShowGradeGuide());
    EXPECT_EQ(CurrentDeviceStore().GetInt("ShowGradeGuide"), 1);
    EXPECT_EQ(Info().GetFirstLogIn(), 1);
    EXPECT_EQ(Info().GetNRU(), 1);
}

TEST_F(PreferencesTest, KeysReadTheirDefaultsOnAFreshStore) {
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::AdsRemainCnt), 10);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::EquipCharacter), 1);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::game_language), -1);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::PGSLoginState_LoginEnabled), 1);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::CurrentDate), "0");
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::LastAdsRewardTime), 0.0f);
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::StageRecord("Normal", 12)), "");
    EXPECT_EQ(DeviceKeys::Read(DeviceKeys::Character(3)), 0);
}

TEST_F(PreferencesTest, BuiltKeysNameTheirEntries) {
    EXPECT_EQ(DeviceKeys::Character(3).name, "Character_3");
    EXPECT_EQ(DeviceKeys::StageRecord("Normal", 12).name, "Stage_Normal_12");
    EXPECT_EQ(DeviceKeys::StagePage("Challenge").name, "Challenge");
    EXPECT_EQ(DeviceKeys::ToolUseCount("Put_In").name, "Put_In");
    EXPECT_EQ(DeviceKeys::AchievementDone("Achievement_Level5Victory").name, "Achievement_Level5Victory");

    DeviceKeys::Write(DeviceKeys::Character(7), 7);
    DeviceKeys::Write(DeviceKeys::StageRecord("Challenge", 0), "1,0,3,85 ");
    EXPECT_EQ(CurrentDeviceStore().GetInt("Character_7"), 7);
    EXPECT_EQ(CurrentDeviceStore().GetString("Stage_Challenge_0"), "1,0,3,85 ");
}

}  // namespace
}  // namespace lc
