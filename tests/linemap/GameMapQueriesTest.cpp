/*
 * Checks the read-only questions the acting tools ask of a map: which line point is nearest, where
 * a stroke crosses the lines, and which point a touch selects. Each fixture starts from an empty
 * map and adds lines by hand, so expected indices follow from the order of the AddLine calls. Most
 * queries answer in three parts, a bool, output positions and an ePointSelectType: Select for a
 * usable result, Prohibit for a refused one, Nothing when there is no result. Outputs are often
 * filled with odd values first, so that a query which forgets to write them fails.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "linemap/GameMap.h"
#include "platform/physics/layers.h"
#include "support/EngineFixture.h"
#include "support/LineGraphs.h"
#include "support/QueryFixtures.h"

namespace lc {
namespace {

using test_support::AddLine;

class GameMapQueriesTest : public testing::EngineTest {
protected:
    // The base set-up has to come first because the map is an engine object. Derived fixtures
    // extend this chain and add their lines afterwards.
    void SetUp() override {
        EngineTest::SetUp();
        map = test_support::MakeEmptyMap();
    }
    GameMap* map = nullptr;
};

// Compares per component with a tolerance of 0.00001, as crossings are computed in floats and
// rarely hit round numbers exactly.
void ExpectVec(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// ---- nearest points ---------------------------------------------------------------

TEST_F(GameMapQueriesTest, NearestPointTieGoesToTheLowerIndex) {
    AddLine(*map, {{-5, 3, 0}, {-4, 3, 0}, {-3, 3, 0}, {-1, 0, 0}, {-3, -3, 0}});
    AddLine(*map, {{5, 3, 0}, {4, 3, 0}, {1, 0, 0}, {3, -3, 0}, {5, -3, 0}});
    EXPECT_EQ(map->GetSmallestPointIdx({0, 0, 0}), 3);  // points 3 and 7 both 1 away
    // From x 0.1 the distances are 1.1 to point 3 and 0.9 to point 7, so the higher index wins
    // when it is strictly nearer.
    EXPECT_EQ(map->GetSmallestPointIdx({0.1f, 0, 0}), 7);
    // Index 0 is also the answer when the search finds nothing, so it does not prove that point 0
    // is near.
    EXPECT_EQ(map->GetSmallestPointIdx({500, 0, 0}), 0);  // nothing within 100
}

TEST_F(GameMapQueriesTest, NearestPointOfAnEmptyGraph) {
    // Filled with non-zero values to show that the query resets the position. With no points the
    // distance stays at the search limit of 100 and the index is 0, although no point 0 exists;
    // callers must check the count themselves.
    Vector3 pos{1, 2, 3};
    EXPECT_EQ(map->GetSmallestPointIdx({1, 1, 0}), 0);
    EXPECT_EQ(map->GetSmallestPointIdx_ForJoin({1, 1, 0}), 0);
    EXPECT_FLOAT_EQ(map->GetDistToNearestPoint({1, 1, 0}, pos), 100.0f);
    ExpectVec(pos, {0, 0, 0});
}

TEST_F(GameMapQueriesTest, DistanceToNearestPointReportsItsPosition) {
    AddLine(*map, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    Vector3 pos;
    // The offset to point 1 is (0.1, 0.3), about 0.316 away, against about 0.95 for point 2.
    EXPECT_NEAR(map->GetDistToNearestPoint({1.1f, 0.3f, 0}, pos), std::sqrt(0.01f + 0.09f), 1e-5f);
    ExpectVec(pos, {1, 0, 0});
}

struct JoinPreferCase {
    const char* name;
    // Negative values place the later point nearer than the earlier one.
    float laterExtraSqr;  // how much farther (squared) the later point lies
    bool bLaterBranches;
    int expected;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it a failing case would be printed as raw bytes.
void PrintTo(const JoinPreferCase& c, std::ostream* os) { *os << c.name; }


class JoinPreferenceTest : public GameMapQueriesTest, public ::testing::WithParamInterface<JoinPreferCase> {};

TEST_P(JoinPreferenceTest, ForJoinPrefersALaterBranchPointWithinTolerance) {
    const JoinPreferCase c = GetParam();
    // Point 1 at squared distance 0.04 from the search position; point 4 a little farther.
    AddLine(*map, {{-1, 0, 0}, {0, 0.2f, 0}, {1, 0, 0}});
    // Turns the squared distance back into a coordinate: an extra of 0.0005 gives y of about
    // -0.2012, against 0.2 for point 1.
    const float y = -std::sqrt(0.04f + c.laterExtraSqr);
    AddLine(*map, {{-1, -1, 0}, {0, y, 0}, {1, -1, 0}});
    // Gives point 4 a second next link, which makes it a branch point without moving it.
    if (c.bLaterBranches) test_support::AddBranch(*map, 4, 2);
    EXPECT_EQ(map->GetSmallestPointIdx_ForJoin({0, 0, 0}), c.expected);
    // The plain search ignores branches, so here the later point wins only when it is really
    // nearer.
    EXPECT_EQ(map->GetSmallestPointIdx({0, 0, 0}), c.laterExtraSqr < 0 ? 4 : 1);
}

// The tolerance on the squared distance lies between 0.0005 and 0.002. Being farther is forgiven
// only for a branch point; a plain point has to be strictly nearer to replace the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoinPreferenceTest,
    ::testing::Values(JoinPreferCase{"BranchWithinTolerance", 0.0005f, true, 4},
                      JoinPreferCase{"BranchBeyondTolerance", 0.002f, true, 1},
                      JoinPreferCase{"PlainPointWithinTolerance", 0.0005f, false, 1},
                      JoinPreferCase{"PlainPointStrictlyNearer", -0.0005f, false, 4}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- crossings of a cut stroke -------------------------------------------------------

TEST_F(GameMapQueriesTest, StrokeStartingOnASegmentEndIgnoresThatSegment) {
    // Point 1 ends one segment and starts the next, so both touch the stroke at distance 0 and
    // would beat any real crossing if they were not skipped.
    AddLine(*map, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}});
    const int second = AddLine(*map, {{1, 0, 0}, {1, 2, 0}});
    Vector3 cross;
    ePointSelectType type;
    int idx = -1;
    ASSERT_TRUE(map->IsCrossSmallestPoint({0, 1, 0}, {2, 1, 0}, cross, type, idx));
    EXPECT_EQ(idx, second);
    ExpectVec(cross, {1, 1, 0});
    // The verdict stays Nothing even though a crossing was found. Callers of this query must go by
    // the return value and not by the type.
    EXPECT_EQ(type, ePointSelectType::Nothing);
    // Starting on the line's first point skips the segment that starts there too.
    ASSERT_TRUE(map->IsCrossSmallestPoint({0, 0, 0}, {2, 0.5f, 0}, cross, type, idx));
    EXPECT_EQ(idx, second);
}

// The nearer line is added second, so taking the first crossing in list order would fail: it lies
// 2 from the stroke's start, the other 1.
TEST_F(GameMapQueriesTest, RawCrossingNearestToTheStrokeStart) {
    AddLine(*map, {{0, -1, 0}, {0, 1, 0}});
    const int nearLine = AddLine(*map, {{-1, -1, 0}, {-1, 1, 0}});
    Vector3 cross, dir;
    ePointSelectType type;
    ASSERT_TRUE(map->IsInterSect({-2, 0.5f, 7}, {2, 0.5f, 7}, eMapCrossSearMode::Raw, cross, dir, type));
    EXPECT_EQ(type, ePointSelectType::Select);
    ExpectVec(cross, {-1, 0.5f, 0});  // the stroke's z is the map's; the crossing lies at z 0
    // The direction is the whole segment from its first to its second point, here (0, 2, 0), and
    // is not normalised.
    ExpectVec(dir, map->LinePointList[static_cast<size_t>(nearLine + 1)].CurrentPoint -
                       map->LinePointList[static_cast<size_t>(nearLine)].CurrentPoint);
}

// One stroke along the x axis direction at height strokeY, with the verdict it should get from a
// vertical line that has a joint at y 1.
struct RawCase {
    const char* name;
    float strokeY;
    bool bNewLine;
    bool expected;
    ePointSelectType verdict;
};
void PrintTo(const RawCase& c, std::ostream* os) { *os << c.name; }


class RawRefusalTest : public GameMapQueriesTest, public ::testing::WithParamInterface<RawCase> {};

TEST_P(RawRefusalTest, RawModeVerdicts) {
    const RawCase c = GetParam();
    const int line = AddLine(*map, {{0, -1, 0}, {0, 2, 0}});
    map->JointPoint = {{0, 1, 0}};
    // Marks just the first point of the segment as added by a join, which is enough to refuse the
    // cut.
    map->LinePointList[static_cast<size_t>(line)].bNewLinePoint = c.bNewLine;
    // The nines show that a refusal clears both outputs, and the type starts as Select so that an
    // unwritten verdict would be noticed.
    Vector3 cross{9, 9, 9}, dir{9, 9, 9};
    ePointSelectType type = ePointSelectType::Select;
    EXPECT_EQ(map->IsInterSect({-1, c.strokeY, 0}, {1, c.strokeY, 0}, eMapCrossSearMode::Raw, cross, dir, type),
              c.expected);
    EXPECT_EQ(type, c.verdict);
    if (!c.expected) {
        ExpectVec(cross, {0, 0, 0});
        ExpectVec(dir, {0, 0, 0});
    }
}

// The joint at y 1 refuses a crossing 0.1 away and accepts one 0.2 away, so the limit lies
// between. The stroke at y 5 passes above the line's end at y 2 and finds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RawRefusalTest,
    ::testing::Values(RawCase{"AwayFromJoints", 0.0f, false, true, ePointSelectType::Select},
                      RawCase{"WithinJointDistance", 1.1f, false, false, ePointSelectType::Prohibit},
                      RawCase{"JustOutsideJointDistance", 1.2f, false, true, ePointSelectType::Select},
                      RawCase{"OnJoinAddedSegment", 0.0f, true, false, ePointSelectType::Prohibit},
                      RawCase{"CrossingNothing", 5.0f, false, false, ePointSelectType::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameMapQueriesTest, IntersectOnAnEmptyGraphFindsNothing) {
    Vector3 cross, dir;
    ePointSelectType type = ePointSelectType::Select;
    EXPECT_FALSE(map->IsInterSect({-1, 0, 0}, {1, 0, 0}, eMapCrossSearMode::Raw, cross, dir, type));
    EXPECT_EQ(type, ePointSelectType::Nothing);
}

// This mode gives a point of the graph instead of the geometric crossing: the stroke meets the
// second line at (0.5, 0.5), but cross is that segment's first point (0.5, -1).
TEST_F(GameMapQueriesTest, SmallestPointModeReportsTheSegmentStartAndRefusesFlatCuts) {
    AddLine(*map, {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}});  // the stroke starts on point 1
    AddLine(*map, {{0.5f, -1, 0}, {0.5f, 1, 0}});
    Vector3 cross, dir;
    ePointSelectType type;
    ASSERT_TRUE(map->IsInterSect({0, 0, 0}, {1, 1, 0}, eMapCrossSearMode::SmallestPoint, cross, dir, type));
    EXPECT_EQ(type, ePointSelectType::Select);
    ExpectVec(cross, {0.5f, -1, 0});
    ExpectVec(dir, {0, 2, 0});
    // Along the start point's own line: too flat to cut.
    EXPECT_FALSE(map->IsInterSect({0, 0, 0}, {2, 0, 0}, eMapCrossSearMode::SmallestPoint, cross, dir, type));
    EXPECT_EQ(type, ePointSelectType::Prohibit);
}

// ---- crossings of a join stroke -----------------------------------------------------

class CrossPointAllTest : public GameMapQueriesTest {
protected:
    // Two vertical lines at x 1 and x 2, points 0 to 3. Horizontal strokes then cross them at
    // easily read distances.
    void SetUp() override {
        GameMapQueriesTest::SetUp();
        AddLine(*map, {{1, -2, 0}, {1, 2, 0}});
        AddLine(*map, {{2, -2, 0}, {2, 2, 0}});
    }
    // The size of the list tells the query how many ends are wanted, so it must be set before the
    // call. The sevens reveal entries that were not written.
    bool Cross(Vector3 from, bool bOnMesh, Vector3 to, size_t want = 2) {
        list.assign(want, Vector3{7, 7, 7});
        return map->IsCrossPointAll(from, bOnMesh, to, list, type);
    }
    std::vector<Vector3> list;
    ePointSelectType type = ePointSelectType::Select;
};

TEST_F(CrossPointAllTest, TwoCrossingsNearestFirst) {
    // The stroke runs right to left, so x 2 comes first: the order is by distance from the
    // stroke's start, not by point index.
    ASSERT_TRUE(Cross({3, 0, 0.1f}, false, {0, 0, 0.1f}));
    EXPECT_EQ(type, ePointSelectType::Select);
    ExpectVec(list[0], {2, 0, 0});
    ExpectVec(list[1], {1, 0, 0});
}

TEST_F(CrossPointAllTest, StrokeFromALineCrossingOneLineFarAway) {
    const Vector3 start{0, 0, 0.1f};
    // When the stroke starts on the mesh, its start counts as the first end and one crossing
    // completes the pair. The start is handed back unchanged with its z of 0.1, while crossings
    // lie at z 0.
    ASSERT_TRUE(Cross(start, true, {1.5f, 0, 0.1f}));
    EXPECT_EQ(type, ePointSelectType::Select);
    ExpectVec(list[0], start);
    ExpectVec(list[1], {1, 0, 0});

    EXPECT_FALSE(Cross(start, false, {1.5f, 0, 0.1f}));  // off the mesh one crossing is not enough
    EXPECT_EQ(type, ePointSelectType::Nothing);
    ExpectVec(list[0], {0, 0, 0});
    ExpectVec(list[1], {0, 0, 0});

    // Here the crossing is 0.3 from the start, above it was 1. Without a minimum distance a join
    // could begin and end at nearly the same place.
    EXPECT_FALSE(Cross({0.7f, 0, 0.1f}, true, {1.5f, 0, 0.1f}));  // the crossing is too close to the start
    EXPECT_EQ(type, ePointSelectType::Nothing);
}

TEST_F(CrossPointAllTest, AJoinAddedSegmentRefusesEvenAfterOtherCrossings) {
    const int added = AddLine(*map, {{5, -2, 0}, {5, 2, 0}});
    map->LinePointList[static_cast<size_t>(added + 1)].bNewLinePoint = true;  // its end only
    // The stroke first crosses the lines at x 1 and x 2, which would fill the list. The query must
    // still look at the segment at x 5 before it accepts, and must then clear what it had
    // gathered.
    EXPECT_FALSE(Cross({0, 0, 0}, false, {6, 0, 0}));
    EXPECT_EQ(type, ePointSelectType::Prohibit);
    ExpectVec(list[0], {0, 0, 0});
}

TEST_F(CrossPointAllTest, CrossingsCloserThanMergeDistanceCountAsOne) {
    // Crossings at 1, 1.1 and 2 leave two: the gap of 0.1 merges, the gap of 0.9 does not.
    AddLine(*map, {{1.1f, -2, 0}, {1.1f, 2, 0}});
    ASSERT_TRUE(Cross({0, 0, 0}, false, {3, 0, 0}));
    ExpectVec(list[0], {1.1f, 0, 0});  // the nearer of the pair is dropped
    ExpectVec(list[1], {2, 0, 0});
}

TEST_F(CrossPointAllTest, SegmentsThroughTheStrokeStartAreSkipped) {
    // Just the line at x 2 remains as a crossing, too few for two ends but enough for one.
    ASSERT_FALSE(Cross({1, -2, 0}, false, {2.5f, 0, 0}));  // starts on the first line's end point
    ASSERT_TRUE(Cross({1, -2, 0}, false, {2.5f, 0, 0}, 1));
    // The stroke climbs 2 over a width of 1.5, so at x 2 it has reached -2 + 4/3 = -2/3.
    ExpectVec(list[0], {2, -2.0f / 3.0f, 0});
}

TEST_F(CrossPointAllTest, AOneEntryListStartingOnTheMeshTakesTheNearestCrossing) {
    // Unlike with two entries, the start on the mesh takes no slot here; the single entry goes to
    // the crossing at x 1.
    ASSERT_TRUE(Cross({0, 0, 0}, true, {3, 0, 0}, 1));
    ExpectVec(list[0], {1, 0, 0});
}

// ---- strokes over a joined line ------------------------------------------------------

TEST_F(GameMapQueriesTest, StrokesAcrossAJoinedLineAreRefusedAndOthersStillWork) {
    map->LinePointList = testing::MakeJoinedGraph(7, 3, 0.5f, 1.0f).points;  // joined at x 1.5
    Vector3 cross, dir;
    ePointSelectType type;
    // The stroke runs midway between the two lines, so the joined line at x 1.5 is the one thing
    // it meets.
    EXPECT_FALSE(map->IsInterSect({0, 0.5f, 0}, {3, 0.5f, 0}, eMapCrossSearMode::Raw, cross, dir, type));
    EXPECT_EQ(type, ePointSelectType::Prohibit);

    std::vector<Vector3> ends(2);
    EXPECT_FALSE(map->IsCrossPointAll({0, 0.5f, 0.1f}, false, {3, 0.5f, 0.1f}, ends, type));
    EXPECT_EQ(type, ePointSelectType::Prohibit);
    // At x 0.7 the stroke stays clear of the joined line and crosses both lines, which shows that
    // a join does not block the rest of the graph.
    ASSERT_TRUE(map->IsCrossPointAll({0.7f, -0.5f, 0.1f}, false, {0.7f, 1.5f, 0.1f}, ends, type));
    EXPECT_EQ(type, ePointSelectType::Select);
    ExpectVec(ends[0], {0.7f, 0, 0});
    ExpectVec(ends[1], {0.7f, 1, 0});
}

// ---- touched points --------------------------------------------------------------------

class SelectPointTest : public GameMapQueriesTest {
protected:
    // A touch is a screen position, so it takes a camera to turn it into a ray and meshes for that
    // ray to hit.
    void SetUp() override {
        GameMapQueriesTest::SetUp();
        test_support::AddMainCamera();
        AddLine(*map, {{-2, 0, 0}, {-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
        test_support::AddMapMeshes(*map);
    }
    // Lets tests name the touched place in world coordinates; ScreenAt converts it to the screen
    // position that GetSelectPoint expects.
    bool Select(Vector3 world, eActing_Type kind) {
        return map->GetSelectPoint(test_support::ScreenAt(world), hitPos, type, kind);
    }
    // Start values that no test here expects back, so both outputs must really be written.
    Vector3 hitPos{9, 9, 9};
    ePointSelectType type = ePointSelectType::Prohibit;
};

TEST_F(SelectPointTest, TouchOnTheMapMeshGivesTheNearestLinePoint) {
    ASSERT_TRUE(Select({0.9f, 0.03f, 0}, eActing_Type::Put_In));
    EXPECT_EQ(type, ePointSelectType::Select);
    // The result snaps to the line point at x 1 and is not the touched place itself.
    ExpectVec(hitPos, {1, 0, 0});
}

// Points 2 and 3 are about 1.6 away, but a touch that misses the mesh does not fall back to the
// nearest point. The cleared position equals point 2 here, so only the return value and the type
// tell a miss from a hit.
TEST_F(SelectPointTest, TouchBesideTheLinesSelectsNothing) {
    EXPECT_FALSE(Select({0.5f, 1.5f, 0}, eActing_Type::Put_In));
    EXPECT_EQ(type, ePointSelectType::Nothing);
    ExpectVec(hitPos, {0, 0, 0});
}

// Pairs the layer of an object lying over the line with the tool in use, because the same object
// may stop one tool and let another through.
struct BlockerCase {
    const char* name;
    int layer;
    eActing_Type kind;
    bool expected;
};
void PrintTo(const BlockerCase& c, std::ostream* os) { *os << c.name; }


class SelectBlockerTest : public SelectPointTest, public ::testing::WithParamInterface<BlockerCase> {};

TEST_P(SelectBlockerTest, ObjectsInFrontOfTheLine) {
    const BlockerCase c = GetParam();
    // The blocker sits 0.2 in front of the line at the very place touched, so the line's mesh is
    // hit either way and the layer decides.
    test_support::AddBlocker({0.5f, 0, -0.2f}, c.layer);
    EXPECT_EQ(Select({0.5f, 0, 0}, c.kind), c.expected);
    // A blocked touch reports Nothing, as if no line were there, and not Prohibit.
    EXPECT_EQ(type, c.expected ? ePointSelectType::Select : ePointSelectType::Nothing);
}

// The layers that block depend on the tool: a moving dot stops Put_In but not Cut, and a cutting
// block stops Put_In and Join_Start but not Join_End. An object on the PutOut layer does not stop
// Put_In.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectBlockerTest,
    ::testing::Values(BlockerCase{"MovingDotRefusesPutIn", Layers::MovePointer, eActing_Type::Put_In, false},
                      BlockerCase{"MovingDotAllowsCut", Layers::MovePointer, eActing_Type::Cut, true},
                      BlockerCase{"CutBlockRefusesPutIn", Layers::CuttingBlock, eActing_Type::Put_In, false},
                      BlockerCase{"CutBlockRefusesJoinStart", Layers::CuttingBlock, eActing_Type::Join_Start,
                                  false},
                      BlockerCase{"CutBlockAllowsJoinEnd", Layers::CuttingBlock, eActing_Type::Join_End, true},
                      BlockerCase{"TutorialBlockerRefusesAll", Layers::TutoCol, eActing_Type::Cut, false},
                      BlockerCase{"OtherLayersAreNotCast", Layers::PutOut, eActing_Type::Put_In, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lc
