#include "platform/random.h"

#include <random>

namespace lc {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

RandomSource& Slot() {
    static RandomSource source(EntropySeed());
    return source;
}

}  // namespace

void RandomSource::Seed(uint64_t seed) {
    // splitmix64 never yields four zero words, the one state xoshiro cannot leave.
    for (uint64_t& word : state_) word = SplitMix64(seed);
}

uint64_t RandomSource::NextU64() {
    const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = RotateLeft(state_[3], 45);
    return result;
}

// Rejection keeps every value of the range equally likely (plain modulo would
// favour the low values).
uint64_t RandomSource::UniformBelow(uint64_t bound) {
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t r = NextU64();
    while (r >= limit) r = NextU64();
    return r % bound;
}

int RandomSource::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(UniformBelow(span)));
}

float RandomSource::Value01() {
    return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

float RandomSource::Range(float min, float max) {
    // 2^24 + 1 steps so that both bounds can come out.
    const float t = static_cast<float>(UniformBelow((1ULL << 24) + 1)) * (1.0f / 16777216.0f);
    const float span = max - min;
    const float value = min + span * t;
    // Rounding of min + span may step just past the far bound.
    const float low = min < max ? min : max;
    const float high = min < max ? max : min;
    return value < low ? low : (value > high ? high : value);
}

RandomSource& CurrentRandomSource() { return Slot(); }

void InstallRandomSource(RandomSource source) { Slot() = source; }

void ResetRandomSource() { Slot() = RandomSource(EntropySeed()); }

}  // namespace lc
