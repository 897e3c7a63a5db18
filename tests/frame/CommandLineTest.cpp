#include <gtest/gtest.h>

#include "frame/CommandLine.h"
#include "gamedata/LanguageCode.h"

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

TEST(CommandLineTest, ContentUpdateWithOrWithoutPermissionBeforehand) {
    auto r = ParseCommandLine({"--update-content", "https://content.example/set/content.json", "--yes", "--save-dir", "s"});
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.options.mode, CommandLine::Mode::UpdateContent);
    EXPECT_EQ(r.options.contentUrl, "https://content.example/set/content.json");
    EXPECT_TRUE(r.options.yes);
    EXPECT_FALSE(ParseCommandLine({"--update-content", "u"}).options.yes);
}

TEST(CommandLineTest, TheWholeGameRunsFromTheStartWithOrWithoutAFirstStage) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--from-start", "--script", "s.txt", "--json"},
          std::vector<std::string>{"--headless", "--from-start", "--stage", "Normal:2", "--script", "s.txt"},
          std::vector<std::string>{"--screenshot", "out.png", "--from-start", "--at", "1.0"},
          std::vector<std::string>{"--from-start"}}) {
        const CommandLineResult r = ParseCommandLine(args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_TRUE(r.options.fromStart);
    }
}

TEST(CommandLineTest, TheCloudFolderGoesWithEveryMode) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--headless", "--from-start", "--script", "s.txt", "--cloud-dir", "sync/lineclaim"},
          std::vector<std::string>{"--screenshot", "out.png", "--cloud-dir", "sync/lineclaim"},
          std::vector<std::string>{"--cloud-dir", "sync/lineclaim", "--save-dir", "s"}}) {
        const CommandLineResult r = ParseCommandLine(args);
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.cloudDir, "sync/lineclaim");
    }
    EXPECT_EQ(ParseCommandLine({"--cloud-dir"}).error, "--cloud-dir needs a value");
}

TEST(CommandLineTest, TheWindowsRendererIsAutoUnlessNamed) {
    EXPECT_EQ(ParseCommandLine({}).options.renderer, "auto");
    for (const char* name : {"gpu", "software", "auto"}) {
        const CommandLineResult r = ParseCommandLine({"--renderer", name, "--windowed", "540x960"});
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.renderer, name);
    }
}

TEST(CommandLineTest, BadArgumentsAreNamed) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"--stage", "Hard:1"}, "--stage wants TYPE:INDEX such as Normal:3, not 'Hard:1'"},
        {{"--headless", "--stage", "Normal:1"}, "--headless needs --script FILE"},
        {{"--headless", "--script", "s", "--stage", "Normal:1", "--map", "m"},
         "--headless needs exactly one of --stage or --map, or --from-start"},
        {{"--headless", "--script", "s"}, "--headless needs exactly one of --stage or --map, or --from-start"},
        {{"--headless", "--from-start", "--script", "s", "--map", "m"},
         "--from-start plays the game's own stages; --map cannot go with it"},
        {{"--size", "100"}, "--size wants WIDTHxHEIGHT, not '100'"},
        {{"--seed"}, "--seed needs a value"},
        {{"--bogus"}, "unknown option '--bogus' (see --help)"},
        {{"--update-content"}, "--update-content needs a value"},
        {{"--yes"}, "--yes goes with --update-content"},
        {{"--renderer", "vulkan"}, "--renderer wants gpu, software or auto, not 'vulkan'"},
        {{"--lang", "xx"},
         "--lang: unknown language 'xx'; the languages are ko, ja, en, fr, it, de, es, zh_CN, zh_TW, id, pt, ru, th, "
         "tr, ar"},
    };
    for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

TEST(CommandLineTest, LanguageCodesAreTakenAsADeviceWritesThemAndUnknownOnesRefused) {
    const struct {
        const char* code;
        ELanguage language;
    } accepted[] = {
        {"ko", ELanguage::Korean},
        {"pt_BR", ELanguage::Portuguese},
        {"EN", ELanguage::English},
        {"en_GB.UTF-8", ELanguage::English},
        {"zh-Hant", ELanguage::ChineseTraditional},
        {"zh_CN", ELanguage::ChineseSimplified},
        {"in", ELanguage::Indonesian},
    };
    for (const auto& c : accepted) {
        SCOPED_TRACE(c.code);
        ELanguage language = ELanguage::None;
        EXPECT_TRUE(ParseLanguageCode(c.code, language));
        EXPECT_EQ(language, c.language);
        EXPECT_TRUE(ParseCommandLine({"--lang", c.code}).ok());
    }
    // Every language's own code, as the refusal lists them, names that language.
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto expected = static_cast<ELanguage>(i);
        ELanguage language = ELanguage::None;
        EXPECT_TRUE(ParseLanguageCode(LanguageCode(expected), language)) << LanguageName(expected);
        EXPECT_EQ(language, expected);
    }
    // No text for Dutch; bare "zh" does not say which Chinese.
    for (const char* code : {"xx", "nl", "zh", "english", ""}) {
        SCOPED_TRACE(code);
        ELanguage language = ELanguage::None;
        EXPECT_FALSE(ParseLanguageCode(code, language));
        EXPECT_EQ(ParseCommandLine({"--screenshot", "o.png", "--lang", code}).error.rfind("--lang: unknown language", 0),
                  0u);
    }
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
