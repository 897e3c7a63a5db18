#include <memory>

#include "frame/ResourceManager.h"
#include "frame/SoundManager.h"
#include "gamedata/BGMSoundTable.h"
#include "gamedata/EffectSoundTable.h"
#include "gamedata/GameInfo.h"
#include "gamedata/TableText.h"
#include "platform/resources.h"
#include "platform/store/in_memory_device_store.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

AudioClipPtr Clip(float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = 1000;
    c->samples.assign(static_cast<size_t>(seconds * 1000), 0);
    return c;
}

class SoundManagerTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InstallDeviceStore(std::make_unique<InMemoryDeviceStore>());
        Resources::RegisterText("csv/BGMSoundTable",
                                "a\r\nb\r\nc\r\nBGM_LobbyScene,Sound/L,0.6\r\nBGM_GameScene,Sound/G,0.5\r\n");
        Resources::RegisterText("csv/EffectSoundTable",
                                "a\r\nb\r\nc\r\n"
                                "Eff_Victory,Sound/V,0,1.0,1,0\r\n"
                                "Eff_Lose,Sound/X,0,1.0,1,0\r\n"
                                "Eff_Occupy_Percent,Sound/P,1,0.8,0,0\r\n"
                                "Eff_Dot,Sound/D,0,0.8,0,0\r\n");
        ASSERT_TRUE(BGMSoundTable::LoadFile(CsvTextLoader()));
        ASSERT_TRUE(EffectSoundTable::LoadFile(CsvTextLoader()));
        for (const char* p : {"Sound/L", "Sound/G", "Sound/X", "Sound/P", "Sound/D"}) AudioClipAssets::Register(p, Clip(10));
        AudioClipAssets::Register("Sound/V", Clip(0.2f));
        sm = SoundManager::Instance();
        sm->Init();
        sm->InitForGame();
    }
    void TearDown() override {
        AudioClipAssets::Clear();
        for (const char* t : {"csv/BGMSoundTable", "csv/EffectSoundTable"}) Resources::UnregisterText(t);
        BGMSoundTable::UnloadFile();
        EffectSoundTable::UnloadFile();
        EngineTest::TearDown();
    }
    SoundManager* sm = nullptr;
};

TEST_F(SoundManagerTest, RulesComeFromTheTablesAndTwoIdsHaveNoEntry) {
    ASSERT_EQ(sm->SoundInfoList.size(), 13u);
    EXPECT_FALSE(sm->SoundInfoList[4].has_value());
    EXPECT_FALSE(sm->SoundInfoList[7].has_value());
    EXPECT_EQ(sm->Info(eSound::BGM_Game)->LoopCnt, -1);
    EXPECT_TRUE(sm->Player(eSound::BGM_Game)->loop);
    EXPECT_TRUE(sm->Info(eSound::Eff_Vitory)->bBGMStop);
    EXPECT_EQ(sm->Player(eSound::Eff_ButtonClick), nullptr);
    sm->Play(eSound::Eff_ButtonClick);  // never played, never fails
}

TEST_F(SoundManagerTest, SwitchesAreReadAtEveryPlay) {
    GameInfo::Instance().SaveEffectSound(false);
    sm->Play(eSound::Eff_Dot);
    sm->Play(eSound::BGM_Game);
    EXPECT_FALSE(sm->Player(eSound::Eff_Dot)->isPlaying());
    EXPECT_TRUE(sm->Player(eSound::BGM_Game)->isPlaying());
    CurrentDeviceStore().SetInt("BGM", 2);  // anything but 1 is off
    sm->Stop(eSound::BGM_Game);
    sm->Play(eSound::BGM_Game);
    EXPECT_FALSE(sm->Player(eSound::BGM_Game)->isPlaying());
}

TEST_F(SoundManagerTest, UnpreparedSoundPlaysNothing) {
    sm->Play(eSound::BGM_Lobby);
    EXPECT_EQ(sm->Player(eSound::BGM_Lobby), nullptr);
}

TEST_F(SoundManagerTest, DuckingHalvesGameMusicAndRestoresTableVolume) {
    sm->Play(eSound::BGM_Game);
    sm->Play(eSound::Eff_Vitory);
    AudioSource* music = sm->Player(eSound::BGM_Game);
    EXPECT_FLOAT_EQ(music->volume(), 0.25f);
    sm->SetGameBGMVolume(false);
    EXPECT_FLOAT_EQ(music->volume(), 0.0f);
    driver.RunSeconds(0.5f);  // the 0.2 s effect ends
    EXPECT_FLOAT_EQ(music->volume(), 0.5f);
}

TEST_F(SoundManagerTest, OverlappingEffectKeepsTheRunningSound) {
    sm->Play(eSound::Eff_Occupy_Percent);
    AudioSource* p = sm->Player(eSound::Eff_Occupy_Percent);
    driver.RunSeconds(0.1f);
    const float t = p->time();
    sm->Play(eSound::Eff_Occupy_Percent);
    EXPECT_TRUE(p->isPlaying());
    EXPECT_GE(p->time(), t);  // not restarted
    sm->Play(eSound::Eff_Dot);
    driver.RunSeconds(0.1f);
    sm->Play(eSound::Eff_Dot);  // not overlapping: restarted from the beginning
    EXPECT_LT(sm->Player(eSound::Eff_Dot)->time(), 0.05f);
}

}  // namespace
}  // namespace lc
