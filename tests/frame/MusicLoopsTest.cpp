// The two music loops as the build makes them: each runs at least a minute and
// a half, and its opening never comes back as a copy before the loop ends.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/assets.h"
#include "platform/audio_wav.h"
#include "support/ShippedStages.h"

namespace lc {
namespace {

bool ReadClip(const std::string& name, AudioClip& clip, std::string& error) {
    const std::filesystem::path file = testing::BuiltDataDir() / "sounds" / (name + ".wav");
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::stringstream bytes;
    bytes << in.rdbuf();
    return DecodeWav(bytes.str(), clip, error);
}

// Normalised correlation of `seconds` of sound starting at a and at b.
double Likeness(const AudioClip& clip, size_t a, size_t b, size_t n) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        const double x = clip.samples[a + i], y = clip.samples[b + i];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 1.0;
}

TEST(MusicLoopsTest, EachLoopIsLongAndNeverRepeatsItsOpening) {
    for (const char* name : {"BGM_LobbyScene", "BGM_GameScene"}) {
        AudioClip clip;
        std::string error;
        ASSERT_TRUE(ReadClip(name, clip, error)) << error;
        ASSERT_EQ(clip.channels, 1) << name;
        EXPECT_GE(clip.length(), 90.0f) << name;
        const size_t rate = static_cast<size_t>(clip.sampleRate), window = 8 * rate;
        double likest = 0;
        for (size_t at = 2 * window; at + window <= clip.samples.size(); at += rate / 4)
            likest = std::max(likest, Likeness(clip, window, at, window));
        EXPECT_LT(likest, 0.9) << name << ": its second stretch of eight seconds comes back";
    }
}

}  // namespace
}  // namespace lc
