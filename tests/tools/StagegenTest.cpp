// The stage generator: layouts of every family that compile as drawn and stay
// in the play area, the same stage from the same seed, the campaign's shape and
// its file, the bands that harden along it, and a slot kept only in its band.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "CampaignPlan.h"
#include "SlotGenerator.h"
#include "StageDraft.h"
#include "StageLayouts.h"
#include "linemap/authoring/StageCheck.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/ScopedTempDir.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"

namespace lc {
namespace {

using stagegen::Family;

stagegen::DraftRules Rules(Family family, float complexity) {
    stagegen::DraftRules rules;
    rules.name = "Drafted";
    rules.family = family;
    rules.complexity = complexity;
    rules.toolCount = 2;
    rules.kinds = {"Put_In", "Put_Out", "Cut", "Join"};
    rules.fewestOpponents = 1;
    rules.mostOpponents = 3;
    return rules;
}

bool Compiles(const std::string& text) {
    StageSource source;
    std::string error;
    if (!ParseStageSource(text, "drafted.stage", source, error)) return false;
    return CompileStage(source).ok();
}

class StageLayoutTest : public testing::EngineTest {};

TEST_F(StageLayoutTest, EveryFamilyDrawsStagesThatCompileInsideThePlayArea) {
    for (Family family : stagegen::kAllFamilies) {
        SCOPED_TRACE(std::string(stagegen::FamilyName(family)));
        int compiled = 0;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            stagegen::GenRandom random(seed);
            const stagegen::Draft draft = stagegen::MakeDraft(Rules(family, 0.2f * static_cast<float>(seed - 1)), random);
            if (!draft.error.empty()) continue;
            for (const StageLine& line : draft.source.lines)
                for (const Vector2& p : line.points) {
                    EXPECT_LE(std::fabs(p.x), stagegen::kHalfWidth + 1e-3f);
                    EXPECT_LE(std::fabs(p.y), stagegen::kHalfHeight + 1e-3f);
                }
            // An opponent, and a source of the player's or a tool that puts one in.
            const auto& actors = draft.source.actors;
            const auto& tools = draft.source.tools;
            EXPECT_TRUE(std::any_of(actors.begin(), actors.end(), [](const StageActorSource& a) { return a.type == "Other"; }));
            EXPECT_TRUE(std::any_of(actors.begin(), actors.end(), [](const StageActorSource& a) { return a.type == "Me"; }) ||
                        std::find(tools.begin(), tools.end(), "Put_In") != tools.end());
            compiled += Compiles(stagegen::WriteStageSource(draft.source, {"drafted"}));
        }
        // A few drafts may fail the compiler's check; the generator draws again.
        EXPECT_GE(compiled, 3);
    }
}

TEST_F(StageLayoutTest, TheSameSeedGivesTheSameStage) {
    auto text = [](uint64_t seed) {
        stagegen::GenRandom random(seed);
        return stagegen::WriteStageSource(stagegen::MakeDraft(Rules(Family::Spiral, 0.5f), random).source, {});
    };
    EXPECT_EQ(text(42), text(42));
    EXPECT_NE(text(42), text(43));
}

TEST_F(StageLayoutTest, VariantsMirrorAndTurnTheLayout) {
    const std::vector<StageLine> lines = {{{{1.0f, 2.0f}, {3.0f, -1.0f}}, false, 0}};
    struct Case {
        stagegen::Variant variant;
        Vector2 first;
    };
    const float sx = stagegen::kHalfWidth / stagegen::kHalfHeight, sy = stagegen::kHalfHeight / stagegen::kHalfWidth;
    const std::vector<Case> cases = {{stagegen::Variant::Plain, {1.0f, 2.0f}},
                                     {stagegen::Variant::MirrorX, {-1.0f, 2.0f}},
                                     {stagegen::Variant::MirrorY, {1.0f, -2.0f}},
                                     {stagegen::Variant::Turn180, {-1.0f, -2.0f}},
                                     {stagegen::Variant::Turn90, {2.0f * sx, -1.0f * sy}}};
    for (const Case& c : cases) {
        std::vector<StageLine> turned = lines;
        stagegen::ApplyVariant(turned, c.variant);
        EXPECT_NEAR(turned[0].points[0].x, c.first.x, 1e-5f) << stagegen::VariantName(c.variant);
        EXPECT_NEAR(turned[0].points[0].y, c.first.y, 1e-5f) << stagegen::VariantName(c.variant);
    }
}

TEST(StageSwapTest, ThePlayerTradesPlacesWithTheStrongestOpponent) {
    StageSource s;
    s.actors = {{"Me", "", {0.0f, 0.0f}, 0}, {"Other", "Enemy_Red_01", {1.0f, 0.0f}, 0},
                {"Other", "Enemy_Cyan_01", {2.0f, 0.0f}, 0}};
    ASSERT_TRUE(stagegen::SwapWithStrongest(s, {50, 10, 40}));
    EXPECT_EQ(s.actors[0].at.x, 2.0f);
    EXPECT_EQ(s.actors[2].at.x, 0.0f);
    EXPECT_EQ(s.actors[1].at.x, 1.0f);
    s.actors.erase(s.actors.begin());
    EXPECT_FALSE(stagegen::SwapWithStrongest(s, {0, 10, 40}));  // no source of the player's
}

TEST(CampaignPlanTest, ThreeHundredNormalStagesInGroupsAndAHundredChallengesOverTenLevels) {
    const std::vector<stagegen::Slot> slots = stagegen::PlanCampaign(1);
    std::set<std::string> names;
    std::map<int, int> groups, levels;
    for (const stagegen::Slot& s : slots) {
        EXPECT_TRUE(names.insert(s.name).second) << s.name;
        (s.mode == stagegen::Mode::Normal ? groups : levels)[s.level]++;
        if (s.hand()) {
            EXPECT_EQ(s.seed, 0u) << s.name;
        }
    }
    EXPECT_EQ(groups.size(), 15u);
    for (const auto& [group, count] : groups) EXPECT_EQ(count, 20) << "group " << group;
    EXPECT_EQ(levels.size(), 10u);
    int challenges = 0;
    for (const auto& [level, count] : levels) challenges += count;
    EXPECT_EQ(challenges, 100);
    // The hand-made stages keep their places: the first twelve normal ones, the first three challenges.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(slots[static_cast<size_t>(i)].hand()) << i;
    EXPECT_FALSE(slots[12].hand());
    EXPECT_EQ(slots[299].name, "Stage_Normal_300");
    EXPECT_EQ(slots[399].name, "Stage_Challenge_100");
}

TEST(CampaignPlanTest, ToolsAndBandsHardenAlongTheCampaign) {
    const std::vector<stagegen::Slot> slots = stagegen::PlanCampaign(1);
    stagegen::GenRandom random(7);
    size_t lastTools = 0;
    double lastHi = 1.0;
    for (int group = 0; group < 15; ++group) {
        const stagegen::Slot& first = slots[static_cast<size_t>(group * 20 + 12 * (group == 0))];
        const stagegen::Slot& end = slots[static_cast<size_t>(group * 20 + 19)];
        const int tools = stagegen::RulesFor(first, random).toolCount;
        EXPECT_GE(static_cast<size_t>(tools), lastTools) << "group " << group;
        lastTools = static_cast<size_t>(tools);
        EXPECT_GT(stagegen::RulesFor(end, random).toolCount, tools) << "each group ends on a harder stage";
        const stagegen::Band band = stagegen::BandFor(first, {"Put_In"}, 0);
        EXPECT_LE(band.shareHi, lastHi) << "group " << group;
        EXPECT_LT(stagegen::BandFor(end, {"Put_In"}, 0).shareHi, band.shareHi);
        lastHi = band.shareHi;
        EXPECT_LT(band.shareLo, band.shareHi);
    }
    // The first group's own stages take the tools one at a time, as the tutorials teach them.
    std::vector<std::string> first;
    for (int i = 12; i < 16; ++i) first.push_back(stagegen::RulesFor(slots[static_cast<size_t>(i)], random).fixedTools.at(0));
    EXPECT_EQ(first, (std::vector<std::string>{"Put_In", "Put_Out", "Cut", "Join"}));
    // Strokes loosen the lower end of the band; widening loosens both ends.
    const stagegen::Band sources = stagegen::BandFor(slots[150], {"Put_In", "Put_Out"}, 0);
    EXPECT_LT(stagegen::BandFor(slots[150], {"Join", "Cut"}, 0).shareLo, sources.shareLo);
    const stagegen::Band wide = stagegen::BandFor(slots[150], {"Put_In", "Put_Out"}, 1);
    EXPECT_LE(wide.shareLo, sources.shareLo);
    EXPECT_GT(wide.shareHi, sources.shareHi);
    EXPECT_GT(wide.marginMax, sources.marginMax);
}

TEST(CampaignFileTest, RoundTripsAndRefusesBadRows) {
    ScopedTempDir dir;
    const std::string path = (dir.Path() / "campaign.csv").string();
    std::vector<stagegen::Slot> slots = stagegen::PlanCampaign(3);
    slots[20].attempt = 4;
    slots[20].figures.tools = {"Put_In", "Cut"};
    slots[20].figures.best = 71;
    slots[20].figures.stars[2] = 69;
    std::string error;
    ASSERT_TRUE(stagegen::WriteCampaign(path, slots, error)) << error;
    std::vector<stagegen::Slot> read;
    ASSERT_TRUE(stagegen::ReadCampaign(path, read, error)) << error;
    ASSERT_EQ(read.size(), slots.size());
    EXPECT_EQ(read[20].seed, slots[20].seed);
    EXPECT_EQ(read[20].attempt, 4);
    EXPECT_EQ(read[20].figures.tools, slots[20].figures.tools);
    EXPECT_EQ(read[20].figures.stars[2], 69);
    EXPECT_EQ(read[305].index, 5);  // counted within its mode
    EXPECT_EQ(read[305].mode, stagegen::Mode::Challenge);

    std::string header;
    std::ifstream(path) >> header;
    struct Case {
        const char* name;
        std::string text;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"Header", "name,mode\n", "header"},
        {"Fields", header + "\nStage_X,normal,1\n", "18 fields"},
        {"Mode", header + "\nStage_X,hard,1,grid,5,,,0,0,0,0,0,0,0,0,0,0,0\n", "mode"},
        {"Family", header + "\nStage_X,normal,1,blob,5,,,0,0,0,0,0,0,0,0,0,0,0\n", "family"},
        {"Seed", header + "\nStage_X,normal,1,grid,,,,0,0,0,0,0,0,0,0,0,0,0\n", "seed"},
        {"Number", header + "\nStage_X,normal,1,grid,5,,,x,0,0,0,0,0,0,0,0,0,0\n", "number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
        std::vector<stagegen::Slot> kept = read;
        EXPECT_FALSE(stagegen::ReadCampaign(path, kept, error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        EXPECT_EQ(kept.size(), read.size()) << "a refused file leaves the slots as they were";
    }
}

class SlotGeneratorTest : public testing::EngineTest {};

TEST_F(SlotGeneratorTest, AKeptStageIsInItsBandWithThreeStarsForItsSolution) {
    const std::vector<stagegen::Slot> slots = stagegen::PlanCampaign(1);
    stagegen::GenerateOptions options;
    options.dataDir = testing::BuiltDataDir();
    const stagegen::Slot& slot = slots[12];  // the first generated stage: one put in
    const stagegen::SlotOutcome made = stagegen::GenerateSlot(slot, options);
    ASSERT_TRUE(made.error.empty()) << made.error << "; " << made.rejected;
    const stagegen::Figures& f = made.slot.figures;
    const stagegen::Band band = stagegen::BandFor(slot, f.tools, made.slot.attempt / 30);
    EXPECT_GE(f.share(), band.shareLo);
    EXPECT_LE(f.share(), band.shareHi);
    EXPECT_LE(f.margin, band.marginMax);
    EXPECT_EQ(f.tools, (std::vector<std::string>{"Put_In"}));
    EXPECT_EQ(f.solutionStars, 3);
    EXPECT_EQ(f.stars[2], f.best - 2);
    EXPECT_TRUE(f.stars[0] < f.stars[1] && f.stars[1] < f.stars[2]);
    // The source carries its thresholds and compiles; generating again gives the same stage.
    StageSource source;
    std::string error;
    ASSERT_TRUE(ParseStageSource(made.source, "made.stage", source, error)) << error;
    EXPECT_EQ(source.stars, (std::array<int, 3>{f.stars[0], f.stars[1], f.stars[2]}));
    stagegen::Slot again = slot;
    again.attempt = made.slot.attempt;
    EXPECT_EQ(stagegen::GenerateSlot(again, options).source, made.source);
}

}  // namespace
}  // namespace lc
