#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/audio.h"
#include "platform/sdl/sdl_mixer_backend.h"

namespace lc {
namespace {

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// The window holds its sound while in the background: a held voice keeps
// playing from where it stopped, and the held time does not count.
TEST(SdlMixerPause, HeldVoicesResumeWhereTheyStopped) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<AudioBackend> backend = CreateSdlMixerBackend(error);
    if (!backend) GTEST_SKIP() << "no SDL audio: " << error;

    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 22050;
    clip->samples.assign(22050 * 4, 200);  // four seconds
    const AudioVoice voice = backend->Play(clip, 1.0f, true);
    ASSERT_NE(voice, 0u);
    SleepMs(40);

    backend->SetPaused(true);
    const float held = backend->PlaybackTime(voice);
    SleepMs(300);
    EXPECT_TRUE(backend->IsPlaying(voice));
    EXPECT_FLOAT_EQ(backend->PlaybackTime(voice), held);

    backend->SetPaused(false);
    SleepMs(30);
    const float resumed = backend->PlaybackTime(voice);
    EXPECT_GT(resumed, held);
    EXPECT_LT(resumed - held, 0.25f);  // the 0.3 s in the background are not counted
    backend->Stop(voice);
    EXPECT_FALSE(backend->IsPlaying(voice));
}

// The game's sounds (mono at 44.1 kHz) play from their clips' own samples:
// a minute and a half of music is not kept a second (or fourth) time. A clip
// in another format keeps one converted copy of exactly its played length.
TEST(SdlMixerPause, ClipsInTheGameFormatAreNotCopied) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    std::unique_ptr<AudioBackend> backend = CreateSdlMixerBackend(error);
    if (!backend) GTEST_SKIP() << "no SDL audio: " << error;

    auto music = std::make_shared<AudioClip>();
    music->sampleRate = 44100;
    music->samples.assign(44100 * 3, 300);
    const AudioVoice voice = backend->Play(music, 1.0f, true);
    ASSERT_NE(voice, 0u);
    EXPECT_EQ(backend->ConvertedBytes(), 0u);
    SleepMs(30);
    EXPECT_TRUE(backend->IsPlaying(voice));

    auto low = std::make_shared<AudioClip>();
    low->sampleRate = 22050;
    low->samples.assign(22050 * 2, 300);
    ASSERT_NE(backend->Play(low, 1.0f, false), 0u);
    const size_t twoSeconds = 44100 * 2 * sizeof(int16_t);
    EXPECT_GE(backend->ConvertedBytes(), twoSeconds - 64);
    EXPECT_LE(backend->ConvertedBytes(), twoSeconds + 64);
    backend->Stop(voice);
}

}  // namespace
}  // namespace lc
