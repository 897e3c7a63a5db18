/*
 * Checks sound playback without an audio device, and the reading and writing of WAV files. The
 * playback tests share a fixture that gives each of them a fresh source and advance time by
 * running engine frames, so the expected positions are frame counts times 0.02 s. The WAV tests
 * need no engine: they encode clips in memory, damage some of the bytes, and load files from a
 * temporary folder. The loader tests redirect the process-wide data folder and clear the shared
 * clip assets, so they put both back before their first assertion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/audio_wav.h"
#include "platform/log.h"
#include "platform/null_audio_backend.h"
#include "platform/resources.h"
#include "platform/time.h"
#include "ScopedTempDir.h"
#include "support/EngineFixture.h"

namespace lc {
namespace {

AudioClipPtr Clip(float seconds, int rate = 1000, int channels = 1) {
    auto c = std::make_shared<AudioClip>();
    c->sampleRate = rate;
    c->channels = channels;
    // The frame count is cut to a whole number before it is multiplied by the channels, so a clip
    // never ends in a partial frame. Clip(0.5f) holds 500 samples, and with two channels it would
    // hold 1000.
    c->samples.assign(static_cast<size_t>(seconds * static_cast<float>(rate)) * static_cast<size_t>(channels), 100);
    return c;
}

class NullAudioTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Audio::SetBackend(nullptr);
        source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    }
    AudioSource* source = nullptr;
};

TEST_F(NullAudioTest, PlayingLastsAsLongAsTheClip) {
    source->clip = Clip(0.5f);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    driver.RunFrames(24);  // 0.48 s
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.48f, 1e-4f);
    // Two more frames bring the total to 0.52 s, past the 0.5 s clip. A sound that has run out
    // reports time 0, not its length.
    driver.RunFrames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(NullAudioTest, TimeRunsInRealTimeEvenWhenTheGameIsPaused) {
    source->clip = Clip(0.2f);
    source->Play();
    Time::SetTimeScale(0);
    // 11 frames are 0.22 s, just longer than the 0.2 s clip. With the time scale at 0, a source
    // that followed game time would still be playing.
    driver.RunFrames(11);
    Time::SetTimeScale(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudioTest, LoopsPlayOnUntilStopped) {
    source->clip = Clip(0.1f);
    source->loop = true;
    source->Play();
    driver.RunFrames(13);  // 0.26 s: the third time round
    EXPECT_TRUE(source->isPlaying());
    // 0.26 s less two full rounds of 0.1 s leaves 0.06 s.
    EXPECT_NEAR(source->time(), 0.06f, 1e-3f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudioTest, PlayRestartsAndDisablingStops) {
    source->clip = Clip(0.3f);
    source->Play();
    driver.RunFrames(10);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
    // By now 0.4 s have passed since the first Play, more than the 0.3 s clip lasts, so the sound
    // can only still be playing because the second Play started it over.
    driver.RunFrames(10);
    EXPECT_TRUE(source->isPlaying());  // 0.2 s into the restarted sound
    source->gameObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(NullAudioTest, WithoutAClipNothingPlays) {
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->clip = std::make_shared<AudioClip>();  // no samples
    source->Play();
    EXPECT_FALSE(source->isPlaying());
}

TEST(Wav, EncodedClipsDecodeToTheSameSamples) {
    AudioClip clip;
    clip.sampleRate = 22050;
    clip.channels = 2;
    // Three stereo frames that include both ends of the 16-bit range and small negative values,
    // where a mistake in sign or byte order would show.
    clip.samples = {0, -1, 32767, -32768, 1234, -4321};
    AudioClip back;
    std::string error;
    ASSERT_TRUE(DecodeWav(EncodeWav(clip), back, error)) << error;
    EXPECT_EQ(back.sampleRate, 22050);
    EXPECT_EQ(back.channels, 2);
    EXPECT_EQ(back.samples, clip.samples);
}

TEST(Wav, DamagedOrUnsupportedFilesAreRefusedWithAReason) {
    AudioClip clip;
    clip.sampleRate = 8000;
    clip.samples = {1, 2, 3, 4};
    const std::string good = EncodeWav(clip);
    std::string eightBit = good;
    // In a WAV header of 44 bytes, byte 34 is the low byte of the bits per sample.
    eightBit[34] = 8;
    std::string partial = good;
    // The four mono samples take 8 bytes. Claiming 7 leaves half a sample at the end.
    partial[40] = 7;  // a data size that is not a whole frame
    partial.push_back('\0');
    struct Case {
        std::string bytes;
        const char* reason;
    };
    // The two cuts fall at different places in the header: 30 bytes end inside the format chunk,
    // which spans bytes 12 to 35, while 36 bytes end right after it, so the file is well formed up
    // to there but has no data.
    const Case cases[] = {
        {"", "not a RIFF/WAVE"},
        {"RIFF\x10\0\0\0WAVX", "not a RIFF/WAVE"},
        {good.substr(0, 30), "runs past the end"},
        {good.substr(0, 36), "no data chunk"},
        {eightBit, "16-bit PCM"},
        {partial, "partial sample frame"},
    };
    for (const Case& c : cases) {
        AudioClip out;
        out.samples = {9};
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, out, error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(out.samples, (std::vector<int16_t>{9}));  // untouched
    }
}

TEST(Wav, SoundResourcesComeFromTheSoundsFolder) {
    EXPECT_EQ(WavFileForResource("Sound/Eff_Dot"), "sounds/Eff_Dot.wav");
    EXPECT_EQ(WavFileForResource("Sound/BGM_LobbyScene"), "sounds/BGM_LobbyScene.wav");
    // What follows "Sound/" must be a single, non-empty name. Anything with a further slash gives
    // an empty path, so a resource name cannot lead out of the sounds folder.
    EXPECT_EQ(WavFileForResource("Sound/../secret"), "");
    EXPECT_EQ(WavFileForResource("Sound/a/b"), "");
    EXPECT_EQ(WavFileForResource("Sound/"), "");
    EXPECT_EQ(WavFileForResource("Texture/Eff_Dot"), "");
}

TEST(Wav, TheLoaderReadsClipsAndReportsBadFiles) {
    ScopedTempDir dir;
    std::filesystem::create_directories(dir.Path() / "sounds");
    AudioClip clip;
    clip.samples.assign(4410, 7);
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the loader opens it.
    std::ofstream(dir.Path() / "sounds" / "Eff_Good.wav", std::ios::binary) << EncodeWav(clip);
    std::ofstream(dir.Path() / "sounds" / "Eff_Bad.wav", std::ios::binary) << "not audio";
    const std::filesystem::path before = Resources::DataDir();
    Resources::SetDataDir(dir.Path());
    AudioClipAssets::Clear();
    RegisterWavClipLoader();
    LogCapture log;
    AudioClipPtr good = AudioClipAssets::Load("Sound/Eff_Good");
    AudioClipPtr bad = AudioClipAssets::Load("Sound/Eff_Bad");
    AudioClipPtr none = AudioClipAssets::Load("Sound/Eff_None");
    // Put back before the assertions, because a failed ASSERT leaves the test at once and later
    // tests would go on using the temporary folder. The clips stay usable after Clear through the
    // pointers held here.
    Resources::SetDataDir(before);
    AudioClipAssets::Clear();
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name, "Sound/Eff_Good");
    EXPECT_NEAR(good->length(), 0.1f, 1e-4f);
    EXPECT_FALSE(bad);
    EXPECT_FALSE(none);
    EXPECT_TRUE(log.Contains("Sound/Eff_Bad"));
}

// Music is long: its file is mapped instead of decoded, and reads the same
// samples, before and after the pages played have been let go. A long file
// that is not a sound is still refused.
TEST(Wav, LongFilesAreReadWhereTheyLie) {
    ScopedTempDir dir;
    std::filesystem::create_directories(dir.Path() / "sounds");
    AudioClip music;
    music.sampleRate = 44100;
    music.samples.resize(44100 * 15);
    // Neighbouring samples differ widely, for example -32768 and then -24849, so reading from a
    // wrong offset cannot pass as equal. The 661500 samples make a file of about 1.3 MB.
    for (size_t i = 0; i < music.samples.size(); ++i) music.samples[i] = static_cast<int16_t>(i * 7919 % 65536 - 32768);
    std::ofstream(dir.Path() / "sounds" / "BGM_Long.wav", std::ios::binary) << EncodeWav(music);
    std::ofstream(dir.Path() / "sounds" / "BGM_Bad.wav", std::ios::binary) << std::string(2u << 20, 'x');
    const std::filesystem::path before = Resources::DataDir();
    Resources::SetDataDir(dir.Path());
    AudioClipAssets::Clear();
    RegisterWavClipLoader();
    LogCapture log;
    AudioClipPtr clip = AudioClipAssets::Load("Sound/BGM_Long");
    AudioClipPtr bad = AudioClipAssets::Load("Sound/BGM_Bad");
    Resources::SetDataDir(before);
    AudioClipAssets::Clear();
    ASSERT_TRUE(clip);
    // Empty samples show that the clip was not decoded into memory. Its data is reached through
    // pcm() instead.
    EXPECT_TRUE(clip->samples.empty());
    EXPECT_EQ(clip->sampleRate, 44100);
    EXPECT_NEAR(clip->length(), 15.0f, 1e-4f);
    // Compares the lengths as well as the values, and reads through pcm() afresh on each call, so
    // the second call covers the samples after their pages were released.
    const auto same = [&] { return std::equal(clip->pcm().begin(), clip->pcm().end(), music.samples.begin(), music.samples.end()); };
    EXPECT_TRUE(same());
    ReleaseResidentSamples(*clip);
    EXPECT_TRUE(same());
    EXPECT_FALSE(bad);
    EXPECT_TRUE(log.Contains("Sound/BGM_Bad"));
}

}  // namespace
}  // namespace lc
