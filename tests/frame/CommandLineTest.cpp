#include <gtest/gtest.h>

#include "frame/CommandLine.h"

namespace lc {
namespace {

TEST(CommandLineTest, HeadlessRunWithEveryOption) {
    auto r = ParseCommandLine({"--headless", "--stage", "Normal:3", "--script", "s.txt", "--json", "--seed", "42",
                               "--lang", "ko", "--time-limit", "60"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.mode, CommandLine::Mode::Headless);
    EXPECT_EQ(r.options.stage, "Normal:3");
    EXPECT_TRUE(r.options.json);
    EXPECT_EQ(*r.options.seed, 42u);
    EXPECT_FLOAT_EQ(r.options.timeLimit, 60.0f);
}

TEST(CommandLineTest, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--stage", "Hard:1"}, "--stage wants TYPE:INDEX such as Normal:3, not 'Hard:1'"},
        {{"--headless", "--stage", "Normal:1"}, "--headless needs --script FILE"},
        {{"--headless", "--script", "s", "--stage", "Normal:1", "--map", "m"},
         "--headless needs exactly one of --stage or --map"},
        {{"--size", "100"}, "--size wants WIDTHxHEIGHT, not '100'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

TEST(CommandLineTest, StageReferences) {
    bool normal = false;
    int idx = -1;
    EXPECT_TRUE(ParseStageRef("Challenge:2", normal, idx));
    EXPECT_FALSE(normal);
    EXPECT_EQ(idx, 2);
    EXPECT_FALSE(ParseStageRef("Normal:-1", normal, idx));
    EXPECT_FALSE(ParseStageRef("Normal", normal, idx));
}

}  // namespace
}  // namespace lc
