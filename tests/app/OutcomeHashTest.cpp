// Every shipped stage played by its solution ends in exactly the outcome it
// ended in when the table below was written: which colour owns each line
// point, the rounded percentages, the stars, the dots spawned. Only integers
// enter the hash, so g++ and clang, Debug and Release builds must all agree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/ActorTypes.h"
#include "frame/HeadlessRun.h"
#include "gameplay/GameManager.h"
#include "linemap/GameMap.h"
#include "support/EngineFixture.h"
#include "support/ShippedStages.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// The expected outcome hash of each shipped stage.
//
// When a stage, its solution or the rules change on purpose, regenerate the
// table and paste it over this one:
//
//   LINECLAIM_PRINT_OUTCOME_HASHES=1 <build>/tests/app_tests --gtest_filter='OutcomeHashTest.*'
//
// The reason the outcomes changed goes in the commit message. See docs/determinism.md.
const std::map<std::string, uint64_t, std::less<>> kExpectedOutcomeHash = {
    // outcome hash table: begin
    {"Stage_Challenge_01", 0xe48d19d232a4052dull},  // won, 1 stars, 24 dots, 56 7 37 %
    {"Stage_Challenge_02", 0xc6ebde6de8dd16acull},  // won, 2 stars, 18 dots, 72 17 11 0 %
    {"Stage_Challenge_03", 0xd9d9d8b05f33f1daull},  // won, 2 stars, 16 dots, 74 15 11 %
    {"Stage_Normal_01", 0x9111967efae6aa00ull},  // won, 3 stars, 5 dots, 83 17 %
    {"Stage_Normal_02", 0x27935e2c32b849a3ull},  // won, 3 stars, 6 dots, 76 24 0 %
    {"Stage_Normal_03", 0x068a1992c33de1f5ull},  // won, 3 stars, 4 dots, 89 11 %
    {"Stage_Normal_04", 0xf73a897580f50e44ull},  // won, 2 stars, 10 dots, 57 43 %
    {"Stage_Normal_05", 0xfefaef16d92bff8dull},  // won, 3 stars, 22 dots, 68 32 %
    {"Stage_Normal_06", 0xe2555b2551ec112bull},  // won, 3 stars, 7 dots, 58 42 %
    {"Stage_Normal_07", 0x03c9628bed603212ull},  // won, 2 stars, 11 dots, 69 16 0 15 %
    {"Stage_Normal_08", 0x63b2b524141db1a3ull},  // won, 2 stars, 38 dots, 69 0 31 %
    {"Stage_Normal_09", 0xa8abba63e154226bull},  // won, 3 stars, 8 dots, 73 27 %
    {"Stage_Normal_10", 0x592323e868ee1250ull},  // won, 3 stars, 8 dots, 85 0 15 %
    {"Stage_Normal_11", 0xc46be84305973c91ull},  // won, 1 stars, 11 dots, 57 43 %
    {"Stage_Normal_12", 0x2ce6553b9abd19c8ull},  // won, 2 stars, 16 dots, 73 2 25 %
    // outcome hash table: end
};

// FNV-1a 64 over the bytes fed in; integers go in as four bytes, least
// significant first, whatever the machine's byte order.
class Fnv1a64 {
public:
    void Byte(uint8_t byte) {
        hash_ ^= byte;
        hash_ *= 0x100000001b3ull;
    }
    void Int(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
    }
    void Text(std::string_view text) {
        for (char c : text) Byte(static_cast<uint8_t>(c));
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xcbf29ce484222325ull;
};

struct PointOwner {
    bool bSelected = false;
    eActor actor = eActor::None;
};

struct StageOutcome {
    HeadlessReport report;
    std::vector<PointOwner> points;  // the map's line points in list order, at the result
};

int32_t ActorCode(const std::string& name) {
    const std::optional<eActor> actor = ActorFromName(name);
    return actor ? static_cast<int32_t>(*actor) : -1;
}

uint64_t OutcomeHash(const StageOutcome& outcome) {
    const HeadlessReport& report = outcome.report;
    Fnv1a64 hash;
    hash.Byte(report.win ? 1 : 0);
    hash.Int(report.stars);
    hash.Int(report.dots);
    hash.Int(static_cast<int32_t>(report.percent.size()));
    for (const HeadlessReport::Share& share : report.percent) {
        hash.Int(ActorCode(share.actor));
        hash.Int(share.value);
    }
    hash.Int(static_cast<int32_t>(outcome.points.size()));
    for (const PointOwner& point : outcome.points) {
        hash.Byte(point.bSelected ? 1 : 0);
        hash.Int(static_cast<int32_t>(point.actor));
    }
    return hash.value();
}

std::string Hex(uint64_t value) {
    char text[19];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(value));
    return text;
}

// The result in a few words, beside each row of the table.
std::string Summary(const HeadlessReport& report) {
    std::ostringstream out;
    out << (report.win ? "won" : "lost") << ", " << report.stars << " stars, " << report.dots << " dots,";
    for (const HeadlessReport::Share& share : report.percent) out << " " << share.value;
    out << " %";
    return out.str();
}

// What went into the hash, for a person reading a failure.
std::string Describe(const StageOutcome& outcome) {
    const HeadlessReport& report = outcome.report;
    std::ostringstream out;
    out << (report.win ? "won" : "lost") << ", " << report.stars << " stars, " << report.dots << " dots;";
    for (const HeadlessReport::Share& share : report.percent) out << " " << share.actor << " " << share.value << " %";
    std::map<std::string, int> owned;
    for (const PointOwner& point : outcome.points)
        if (point.bSelected) ++owned[std::string(ActorName(point.actor))];
    out << "; of " << outcome.points.size() << " line points:";
    for (const auto& [actor, count] : owned) out << " " << actor << " " << count;
    return out.str();
}

std::vector<std::string> ShippedStageNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(testing::SourceRoot() / "data" / "stages", ec))
        if (entry.path().extension() == ".stage") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Plays the solution and takes the line points in the frame the result is shown.
StageOutcome PlaySolution(const std::string& stage) {
    StageOutcome outcome;
    HeadlessOptions run = testing::SolutionRun(stage, testing::BuiltDataDir());
    run.timeLimit = 120.0f;
    run.afterFrame = [&outcome](float) {
        const GameManager* manager = GameManager::Instance();
        if (!manager || !manager->LastResult.bShown) return false;
        if (const GameMap* map = GameMap::Instance())
            for (const LinePoint& point : map->LinePointList) outcome.points.push_back({point.bSelected, point.eActor});
        return true;
    };
    outcome.report = RunHeadless(run);
    return outcome;
}

bool PrintRequested() {
    const char* value = std::getenv("LINECLAIM_PRINT_OUTCOME_HASHES");
    return value && std::string_view(value) == "1";
}

class OutcomeHashTest : public testing::EngineTest {};

TEST_F(OutcomeHashTest, EveryShippedStageEndsInItsRecordedOutcome) {
    const std::vector<std::string> stages = ShippedStageNames();
    ASSERT_FALSE(stages.empty());
    std::ostringstream table;
    for (const std::string& stage : stages) {
        const StageOutcome outcome = PlaySolution(stage);
        ASSERT_EQ(outcome.report.status, HeadlessReport::Status::Finished) << stage << ": " << outcome.report.error;
        ASSERT_FALSE(outcome.points.empty()) << stage << ": no line points at the result";
        const uint64_t actual = OutcomeHash(outcome);
        table << "    {\"" << stage << "\", " << Hex(actual) << "ull},  // " << Summary(outcome.report) << "\n";
        if (PrintRequested()) continue;
        const auto expected = kExpectedOutcomeHash.find(stage);
        if (expected == kExpectedOutcomeHash.end()) {
            ADD_FAILURE() << stage << ": no recorded outcome hash; actual " << Hex(actual) << " (" << Describe(outcome)
                          << ")";
            continue;
        }
        if (actual != expected->second)
            ADD_FAILURE() << stage << ": outcome hash " << Hex(actual) << ", recorded " << Hex(expected->second)
                          << "\n  " << Describe(outcome)
                          << "\n  if the change is meant, regenerate the table (docs/determinism.md)";
    }
    if (PrintRequested()) {
        std::printf("    // outcome hash table: begin\n%s    // outcome hash table: end\n", table.str().c_str());
        GTEST_SKIP() << "printed the outcome hash table; nothing compared";
    }
    for (const auto& [stage, hash] : kExpectedOutcomeHash)
        EXPECT_TRUE(std::binary_search(stages.begin(), stages.end(), stage))
            << stage << " has a recorded outcome hash but no longer ships";
}

TEST(OutcomeHashFunctionTest, IsFnv1a64) {
    // The published FNV-1a 64 test vectors.
    const std::vector<std::pair<std::string_view, uint64_t>> cases = {
        {"", 0xcbf29ce484222325ull},
        {"a", 0xaf63dc4c8601ec8cull},
        {"foobar", 0x85944171f73967e8ull},
    };
    for (const auto& [text, expected] : cases) {
        Fnv1a64 hash;
        hash.Text(text);
        EXPECT_EQ(hash.value(), expected) << "'" << text << "'";
    }
}

TEST(OutcomeHashFunctionTest, EveryPartOfTheOutcomeChangesTheHash) {
    StageOutcome base;
    base.report.win = true;
    base.report.stars = 2;
    base.report.dots = 5;
    base.report.percent = {{"MyActor_SkyBlue01", 60}, {"Enemy_Red_01", 30}};
    base.points = {{true, eActor::MyActor_SkyBlue01}, {true, eActor::Enemy_Red_01}, {false, eActor::None}};
    struct Case {
        const char* name;
        void (*change)(StageOutcome&);
    };
    const std::vector<Case> cases = {
        {"Lost", [](StageOutcome& o) { o.report.win = false; }},
        {"Stars", [](StageOutcome& o) { o.report.stars = 3; }},
        {"Dots", [](StageOutcome& o) { o.report.dots = 6; }},
        {"Percentage", [](StageOutcome& o) { o.report.percent[1].value = 31; }},
        {"ShareColour", [](StageOutcome& o) { o.report.percent[1].actor = "Enemy_Cyan_01"; }},
        {"PointOwner", [](StageOutcome& o) { o.points[1].actor = eActor::MyActor_SkyBlue01; }},
        {"PointClaimed", [](StageOutcome& o) { o.points[2].bSelected = true; }},
        {"PointOrder", [](StageOutcome& o) { std::swap(o.points[0], o.points[1]); }},
        {"PointAdded", [](StageOutcome& o) { o.points.push_back({false, eActor::None}); }},
    };
    const uint64_t baseHash = OutcomeHash(base);
    for (const Case& c : cases) {
        StageOutcome changed = base;
        c.change(changed);
        EXPECT_NE(OutcomeHash(changed), baseHash) << c.name;
    }
}

}  // namespace
}  // namespace lc
