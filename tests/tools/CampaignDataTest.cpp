// The committed campaign holds together: every slot of tools/stagegen/campaign.csv
// has its stage source and its solution, nothing else ships, each generated
// source carries the tools and star thresholds its figures record, and the
// stage table lists the campaign in its order with those thresholds.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "CampaignPlan.h"
#include "linemap/authoring/StageSource.h"
#include "support/ShippedStages.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

std::vector<stagegen::Slot> Campaign() {
    std::vector<stagegen::Slot> slots;
    std::string error;
    EXPECT_TRUE(stagegen::ReadCampaign((testing::SourceRoot() / "tools" / "stagegen" / "campaign.csv").string(), slots,
                                       error))
        << error;
    return slots;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct TableRow {
    std::string mode, name;
    int level = 0;
    int stars[3] = {0, 0, 0};
};

// The stage table's rows (three header lines, then one stage a line).
std::vector<TableRow> StageTable() {
    std::istringstream in(Read(testing::SourceRoot() / "data" / "csv" / "StageLevelTable.csv"));
    std::vector<TableRow> rows;
    std::string line;
    for (int n = 0; std::getline(in, line); ++n) {
        if (n < 3 || line.empty()) continue;
        std::vector<std::string> f;
        std::istringstream fields(line);
        for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
        if (f.size() < 10) continue;
        TableRow r;
        r.mode = f[1] == "1" ? "normal" : "challenge";
        r.level = std::stoi(f[3]);
        r.name = f[4];
        for (int k = 0; k < 3; ++k) r.stars[k] = std::stoi(f[static_cast<size_t>(6 + k)]);
        rows.push_back(r);
    }
    return rows;
}

TEST(CampaignDataTest, ThreeHundredNormalStagesInFifteenGroupsAndAHundredChallengesOverTenLevels) {
    std::map<int, int> groups, levels;
    for (const stagegen::Slot& s : Campaign()) (s.mode == stagegen::Mode::Normal ? groups : levels)[s.level]++;
    EXPECT_EQ(groups.size(), 15u);
    for (const auto& [group, count] : groups) EXPECT_EQ(count, 20) << "group " << group;
    int challenges = 0;
    for (const auto& [level, count] : levels) challenges += count;
    EXPECT_GE(levels.size(), 10u);
    EXPECT_GE(challenges, 100);
}

TEST(CampaignDataTest, EverySlotShipsWithItsSourceAndSolutionAndNothingElseShips) {
    std::set<std::string> names;
    for (const stagegen::Slot& s : Campaign()) {
        names.insert(s.name);
        EXPECT_TRUE(fs::is_regular_file(testing::SourceRoot() / "data" / "stages" / (s.name + ".stage"))) << s.name;
        EXPECT_TRUE(fs::is_regular_file(testing::SourceRoot() / "tests" / "solutions" / (s.name + ".script"))) << s.name;
        EXPECT_GT(s.figures.tried, 0) << s.name << " has no difficulty figures";
        EXPECT_GT(s.figures.solutionPercent, 0) << s.name;
        if (!s.hand()) {
            EXPECT_GE(s.attempt, 0) << s.name << " was never generated";
        }
    }
    for (const char* folder : {"data/stages", "tests/solutions"})
        for (const auto& entry : fs::directory_iterator(testing::SourceRoot() / folder))
            EXPECT_TRUE(names.count(entry.path().stem().string())) << entry.path() << " is in no slot of the campaign";
}

TEST(CampaignDataTest, EveryGeneratedSourceCarriesTheToolsAndStarsOfItsFigures) {
    for (const stagegen::Slot& s : Campaign()) {
        if (s.hand()) continue;
        SCOPED_TRACE(s.name);
        StageSource source;
        std::string error;
        ASSERT_TRUE(ParseStageSource(Read(testing::SourceRoot() / "data" / "stages" / (s.name + ".stage")), s.name,
                                     source, error))
            << error;
        EXPECT_EQ(source.name, s.name);
        EXPECT_EQ(source.tools, s.figures.tools);
        EXPECT_EQ(source.stars, (std::array<int, 3>{s.figures.stars[0], s.figures.stars[1], s.figures.stars[2]}));
        // Three stars at the best found minus 2; the solution reaches them.
        EXPECT_EQ(s.figures.stars[2], s.figures.best - 2);
        // The best found is at least what the applications tried reach.
        EXPECT_LE(s.figures.median, s.figures.best);
        EXPECT_EQ(s.figures.solutionStars, 3);
        EXPECT_NE(Read(testing::SourceRoot() / "data" / "stages" / (s.name + ".stage")).find(std::to_string(s.seed)),
                  std::string::npos)
            << "the source names its seed";
    }
}

TEST(CampaignDataTest, TheStageTableListsTheCampaignInOrderWithItsStars) {
    const std::vector<stagegen::Slot> slots = Campaign();
    const std::vector<TableRow> table = StageTable();
    ASSERT_EQ(table.size(), slots.size());
    // Normal rows come first in both.
    for (size_t i = 0; i < slots.size(); ++i) {
        const stagegen::Slot& s = slots[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(table[i].name, s.name);
        EXPECT_EQ(table[i].mode, std::string(stagegen::ModeName(s.mode)));
        if (s.mode == stagegen::Mode::Challenge) {
            EXPECT_EQ(table[i].level, s.level);
        }
        for (int k = 0; k < 3; ++k) EXPECT_EQ(table[i].stars[k], s.figures.stars[k]) << "star " << k + 1;
    }
}

TEST(CampaignDataTest, EachGroupEndsOnAHarderStage) {
    std::map<int, std::vector<const stagegen::Slot*>> groups;
    const std::vector<stagegen::Slot> slots = Campaign();
    for (const stagegen::Slot& s : slots)
        if (s.mode == stagegen::Mode::Normal) groups[s.level].push_back(&s);
    for (const auto& [group, members] : groups) {
        const stagegen::Slot& last = *members.back();
        size_t most = 0;
        for (size_t k = 0; k + 1 < members.size(); ++k) most = std::max(most, members[k]->figures.tools.size());
        EXPECT_GE(last.figures.tools.size(), most) << "group " << group << " ends on " << last.name;
    }
}

}  // namespace
}  // namespace lc
