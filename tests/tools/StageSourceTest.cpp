#include "linemap/authoring/StageSource.h"

#include <gtest/gtest.h>

#include <string>

namespace lc {
namespace {

const char* kGood = R"(name = "Stage_Test"
stars = [40, 60, 80]
tools = ["Put_In", "Join"]

[[line]]
points = [[-2, -2], [2, -2], [2, 2], [-2, 2], [-2, -2]]
closed = true

[[line]]
points = [[-3, 0.5], [3.5, 0.5]]

[[actor]]
type = "Other"
color = "Enemy_Red_01"
at = [2, 0]

[[actor]]
type = "Me"
at = [-2, 0]
)";

TEST(StageSourceTest, ReadsEveryKey) {
    StageSource s;
    std::string error;
    ASSERT_TRUE(ParseStageSource(kGood, "good.stage", s, error)) << error;
    EXPECT_EQ(s.name, "Stage_Test");
    EXPECT_EQ(s.stars, (std::array<int, 3>{40, 60, 80}));
    EXPECT_EQ(s.tools, (std::vector<std::string>{"Put_In", "Join"}));
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_TRUE(s.lines[0].closed);
    EXPECT_EQ(s.lines[0].points.size(), 4u);  // the repeated first point is implied
    EXPECT_FALSE(s.lines[1].closed);
    EXPECT_EQ(s.lines[1].points[1], Vector2(3.5f, 0.5f));
    ASSERT_EQ(s.actors.size(), 2u);
    EXPECT_EQ(s.actors[0].color, "Enemy_Red_01");
    EXPECT_EQ(s.actors[1].type, "Me");
    EXPECT_EQ(s.actors[1].at, Vector2(-2, 0));
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

TEST(StageSourceTest, FaultsNameTheFileLineAndProblem) {
    struct Case {
        const char* name;
        std::string text;
        const char* fault;
    };
    const std::string good = kGood;
    const Case cases[] = {
        {"not toml", "name = \n", "bad.stage:1:"},
        {"no name", Replace(good, "name = \"Stage_Test\"\n", ""), "has no 'name'"},
        {"name with a path", Replace(good, "Stage_Test", "../evil"), "'name' may hold only"},
        {"two stars", Replace(good, "[40, 60, 80]", "[40, 60]"), "bad.stage:2: 'stars' must list three"},
        {"falling stars", Replace(good, "[40, 60, 80]", "[40, 30, 80]"), "must rise"},
        {"star too high", Replace(good, "[40, 60, 80]", "[40, 60, 180]"), "1..100"},
        {"no tools", Replace(good, "[\"Put_In\", \"Join\"]", "[]"), "at least one tool"},
        {"unknown tool", Replace(good, "\"Join\"", "\"Glue\""), "bad.stage:3: unknown tool"},
        {"one point", Replace(good, "[[-3, 0.5], [3.5, 0.5]]", "[[-3, 0.5]]"), "at least two points"},
        {"two point loop", Replace(good, "[[-2, -2], [2, -2], [2, 2], [-2, 2], [-2, -2]]", "[[0, 0], [1, 1]]"),
         "closed line needs at least three"},
        {"points too close", Replace(good, "[3.5, 0.5]]", "[3.5, 0.5], [3.52, 0.5]]"), "closer than 0.1"},
        {"bad pair", Replace(good, "[3.5, 0.5]]", "[3.5]]"), "pair [x, y]"},
        {"far away", Replace(good, "[3.5, 0.5]]", "[350, 0.5]]"), "within +-100"},
        {"colourless opponent", Replace(good, "color = \"Enemy_Red_01\"\n", ""), "needs a 'color'"},
        {"unknown colour", Replace(good, "Enemy_Red_01", "Enemy_Gold_01"), "unknown colour 'Enemy_Gold_01'"},
        {"bad actor kind", Replace(good, "type = \"Me\"", "type = \"Ally\""), "\"Me\" or \"Other\""},
        {"typo key", Replace(good, "closed = true", "closd = true"), "unknown key 'closd'"},
        {"no lines", good.substr(0, good.find("[[line]]")) + "[[actor]]\ntype = \"Me\"\nat = [0, 0]\n", "no [[line]]"},
        {"no actors", good.substr(0, good.find("[[actor]]")), "no [[actor]]"},
    };
    for (const Case& c : cases) {
        StageSource s;
        s.name = "untouched";
        std::string error;
        EXPECT_FALSE(ParseStageSource(c.text, "bad.stage", s, error)) << c.name;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(error.rfind("bad.stage:", 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(s.name, "untouched") << c.name;
    }
}

}  // namespace
}  // namespace lc
