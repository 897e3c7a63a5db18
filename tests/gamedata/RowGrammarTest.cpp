#include <gtest/gtest.h>

#include "gamedata/GameDataGenerator.h"
#include "gamedata/GameTextGenerator.h"
#include "gamedata/RowGrammar.h"

namespace lc {
namespace {

using Fields = std::vector<std::string>;

struct SplitCase {
    const char* name;
    std::string_view row;
    Fields expected;
    friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }
};

class SplitStringTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitStringTest, CutsFieldsByTheRowGrammar) {
    EXPECT_EQ(GameDataGenerator::SplitString(GetParam().row), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SplitStringTest,
    ::testing::Values(SplitCase{"QuotedCommaStaysInTheValue", "\"a,b\",c\r", Fields{"a,b", "c"}},
                      SplitCase{"BufferAtTheEndIsDropped", "a,b", Fields{"a"}},
                      SplitCase{"CrEndsTheLastField", "1,x,2.5\r", Fields{"1", "x", "2.5"}},
                      SplitCase{"CrOnlyLineIsOneEmptyField", "\r", Fields{""}},
                      SplitCase{"EmptyFieldsBetweenCommas", ",,\r", Fields{"", "", ""}},
                      SplitCase{"TwoQuotesAddNothing", "a\"\"b,\r", Fields{"ab", ""}},
                      SplitCase{"CrEndsAFieldInsideQuotes", "\"a\rb,c\r", Fields{"a", "b", "c"}},
                      SplitCase{"NoTerminatorNoField", "abc", Fields{}},
                      SplitCase{"QuotesInTheMiddleOfAValue", "x\"y,z\"w,\r", Fields{"xy,zw", ""}},
                      SplitCase{"LeadingBlanksAreKept", " a , b\r", Fields{" a ", " b"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SplitString, TextTablesShareTheTableGrammar) {
    std::string_view row = "\"Hi, you\",Bye\r";
    EXPECT_EQ(GameTextGenerator::SplitString(row), GameDataGenerator::SplitString(row));
}

TEST(SplitRow, SavedRecordsUseASpaceAsTerminator) {
    EXPECT_EQ(SplitRow("1,0,3,85 ", ',', ' '), (Fields{"1", "0", "3", "85"}));
}

}  // namespace
}  // namespace lc
