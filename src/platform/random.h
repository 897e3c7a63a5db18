#pragma once
// A seedable random source that yields the same sequence for the same seed on
// every machine and standard library: the generator (xoshiro256**, seeded
// through splitmix64) and every range mapping are written out here instead of
// relying on <random> distributions, whose output is implementation-defined.

#include <array>
#include <cstdint>

namespace lc {

class RandomSource {
public:
    static constexpr uint64_t kDefaultSeed = 0x6C696E65636C61ULL;

    explicit RandomSource(uint64_t seed = kDefaultSeed) { Seed(seed); }

    // Restarts the sequence; the same seed always gives the same sequence.
    void Seed(uint64_t seed);

    // The next raw 64-bit output.
    uint64_t NextU64();
    // Uniform in [min, maxExclusive); returns min when the range is empty.
    int Range(int min, int maxExclusive);
    // Uniform in [min, max] (either order of the bounds).
    float Range(float min, float max);
    // Uniform in [0, 1), in steps of 2^-24 (every value is an exact float).
    float Value01();

private:
    uint64_t UniformBelow(uint64_t bound);

    std::array<uint64_t, 4> state_{};
};

// The process-wide source the game draws from; the command line's --seed and
// tests install a seeded one. Until then it is seeded from the system's entropy.
RandomSource& CurrentRandomSource();
void InstallRandomSource(RandomSource source);
// Back to a source seeded from the system's entropy, as at start-up.
void ResetRandomSource();

}  // namespace lc
