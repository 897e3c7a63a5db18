#include <gtest/gtest.h>

#include <clocale>
#include <optional>

#include "gamedata/FieldConvert.h"

namespace lc {
namespace {

struct IntCase {
    std::string_view text;
    std::optional<int> expected;
    friend void PrintTo(const IntCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class IntFieldTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(IntFieldTest, IsStrict) {
    EXPECT_EQ(ParseIntField(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, IntFieldTest,
                         ::testing::Values(IntCase{"12", 12}, IntCase{"-7", -7}, IntCase{"+7", 7},
                                           IntCase{"  42\t", 42}, IntCase{"12a", std::nullopt},
                                           IntCase{"", std::nullopt}, IntCase{"  ", std::nullopt},
                                           IntCase{"1.5", std::nullopt}, IntCase{"+-1", std::nullopt},
                                           IntCase{"- 1", std::nullopt}, IntCase{"1 2", std::nullopt},
                                           IntCase{"99999999999", std::nullopt}, IntCase{"0x10", std::nullopt}));

struct FloatCase {
    std::string_view text;
    std::optional<float> expected;
    friend void PrintTo(const FloatCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class FloatFieldTest : public ::testing::TestWithParam<FloatCase> {};

TEST_P(FloatFieldTest, IsStrict) {
    EXPECT_EQ(ParseFloatField(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, FloatFieldTest,
                         ::testing::Values(FloatCase{"1.5", 1.5f}, FloatCase{"-0.25", -0.25f},
                                           FloatCase{"+2", 2.0f}, FloatCase{" 3 ", 3.0f}, FloatCase{".5", 0.5f},
                                           FloatCase{"5.", 5.0f}, FloatCase{"1e2", 100.0f},
                                           FloatCase{"2.5E-1", 0.25f}, FloatCase{"1,5", std::nullopt},
                                           FloatCase{"12a", std::nullopt}, FloatCase{"nan", std::nullopt},
                                           FloatCase{"inf", std::nullopt}, FloatCase{"1e", std::nullopt},
                                           FloatCase{"1e99", std::nullopt}, FloatCase{".", std::nullopt},
                                           FloatCase{"", std::nullopt}, FloatCase{"0x1p3", std::nullopt}));

TEST(BoolField, IsAByteWhereOnlyZeroIsFalse) {
    EXPECT_EQ(ParseBoolField("0"), false);
    EXPECT_EQ(ParseBoolField("1"), true);
    EXPECT_EQ(ParseBoolField("255"), true);
    EXPECT_EQ(ParseBoolField("256"), std::nullopt);
    EXPECT_EQ(ParseBoolField("-1"), std::nullopt);
    EXPECT_EQ(ParseBoolField("true"), std::nullopt);
}

TEST(FloatField, DoesNotFollowTheCLocale) {
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = previous ? previous : "C";
    bool switched = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") || std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(ParseFloatField("1.5"), 1.5f);
    EXPECT_EQ(ParseFloatField("1,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, saved.c_str());
    if (!switched) GTEST_SKIP() << "no comma-decimal locale installed";
}

}  // namespace
}  // namespace lc
