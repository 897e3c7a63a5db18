/*
 * Holds the random source to exact sequences and to the edges of its ranges. A source is a plain
 * value whose state moves on with each draw, so the expected numbers depend on the order of the
 * calls since the last seeding. The last test goes through the source shared by the whole process.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace lc {
namespace {

// Pinned outputs: a change here changes every seeded run and replay.
TEST(RandomSource, SeedGivesAKnownSequence) {
    RandomSource random(42);
    const uint64_t kRaw[] = {1546998764402558742ULL, 6990951692964543102ULL, 12544586762248559009ULL,
                             17057574109182124193ULL};
    for (uint64_t expected : kRaw) EXPECT_EQ(random.NextU64(), expected);

    // Seeding again drops the four draws above, so the ranged numbers start from the same state as
    // the raw ones.
    random.Seed(42);
    const int kRange[] = {42, 2, 9, 93, 76, 84, 54, 7, 58, 85, 49, 93};
    for (int expected : kRange) EXPECT_EQ(random.Range(0, 100), expected);

    random.Seed(20260101);
    const int kSigned[] = {-1, -2, -2, -2, 3, -1, -5, 2, -2, 3};
    for (int expected : kSigned) EXPECT_EQ(random.Range(-5, 5), expected);

    random.Seed(7);
    const float kUnit[] = {11753722.0f, 4676669.0f, 14086611.0f, 16460088.0f};
    // The values are whole steps of 1/2^24, which a float holds exactly, so plain equality is
    // right: 11753722 steps are about 0.70.
    for (float steps : kUnit) EXPECT_EQ(random.Value01(), steps / 16777216.0f);
}

TEST(RandomSource, ReseedingRestartsAndCopiesContinueAlike) {
    RandomSource a(99);
    std::vector<uint64_t> first;
    for (int i = 0; i < 5; ++i) first.push_back(a.NextU64());
    // The copy takes the state after five draws with it, so both sources give the same sixth
    // number.
    RandomSource b = a;
    EXPECT_EQ(a.NextU64(), b.NextU64());
    a.Seed(99);
    for (uint64_t expected : first) EXPECT_EQ(a.NextU64(), expected);
    EXPECT_NE(RandomSource(1).NextU64(), RandomSource(2).NextU64());
}

TEST(RandomSource, IntRangeCoversEveryValueAndNeverTheUpperBound) {
    RandomSource random(5);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.Range(-3, 4);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 4);
        seen.insert(v);
    }
    // From -3 up to 3, with 4 left out, there are seven values.
    EXPECT_EQ(seen.size(), 7u);
}

TEST(RandomSource, IntRangeEdges) {
    RandomSource random(11);
    EXPECT_EQ(random.Range(5, 5), 5);
    // An empty or reversed integer range is no error and gives the first bound.
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    bool negative = false, positive = false;
    for (int i = 0; i < 64; ++i) {
        // The width of this range is 2^32 - 1, more than an int can hold. Seeing both signs shows
        // that the draw does not collapse to one side.
        const int v = random.Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        (v < 0 ? negative : positive) = true;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomSource, FloatRangeStaysInsideEitherOrderOfBounds) {
    RandomSource random(3);
    for (int i = 0; i < 2000; ++i) {
        const float up = random.Range(0.0f, 100.0f);
        ASSERT_GE(up, 0.0f);
        ASSERT_LE(up, 100.0f);
        // Unlike the integer form, floats take reversed bounds and draw between them. The checks
        // also allow the upper bound itself.
        const float down = random.Range(1.0f, -1.0f);
        ASSERT_GE(down, -1.0f);
        ASSERT_LE(down, 1.0f);
        const float unit = random.Value01();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomSource, ProcessSourceCanBeReplacedBySeededOne) {
    // The installed source stays in place after this test. Its first two draws, 42 and 2, are
    // those pinned above for seed 42.
    InstallRandomSource(RandomSource(42));
    EXPECT_EQ(CurrentRandomSource().Range(0, 100), 42);
    EXPECT_EQ(CurrentRandomSource().Range(0, 100), 2);
}

}  // namespace
}  // namespace lc
