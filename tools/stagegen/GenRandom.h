#pragma once
// The generator's random numbers: splitmix64, written out so that a seed gives
// the same stage with every compiler and standard library.

#include <cstdint>
#include <string_view>
#include <vector>

namespace lc::stagegen {

class GenRandom {
public:
    explicit GenRandom(uint64_t seed) : state_(seed) {}

    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // In [0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
    float Range(float lo, float hi) { return lo + static_cast<float>(Unit()) * (hi - lo); }
    // In [lo, hi], both included.
    int Int(int lo, int hi) { return hi <= lo ? lo : lo + static_cast<int>(Next() % static_cast<uint64_t>(hi - lo + 1)); }
    bool Chance(double p) { return Unit() < p; }
    template <typename T>
    const T& Pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(Int(0, static_cast<int>(items.size()) - 1))];
    }

private:
    uint64_t state_;
};

// A seed made from several parts (a slot's seed and its attempt number).
inline uint64_t MixSeed(uint64_t a, uint64_t b) {
    GenRandom r(a ^ (b * 0xd1342543de82ef95ull + 0x2545f4914f6cdd1dull));
    return r.Next();
}

inline uint64_t SeedOfText(std::string_view text) {
    uint64_t h = 0xcbf29ce484222325ull;
    for (char c : text) {
        h ^= static_cast<uint8_t>(c);
        h *= 0x100000001b3ull;
    }
    return h;
}

}  // namespace lc::stagegen
