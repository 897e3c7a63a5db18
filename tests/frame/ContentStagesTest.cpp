// Extra challenge stages from stored packages: the good ones join the stage
// table after its own rows; a package with any faulty row is refused whole.
// And the command line's update: the permission question and its answers.

#include "frame/ContentFixture.h"

#include "frame/packages/ContentUpdateRun.h"
#include "frame/packages/StagePackages.h"
#include "gamedata/TableText.h"
#include "linemap/MapFile.h"
#include "linemap/authoring/StageCompiler.h"
#include "platform/resources.h"
#include "support/MapBuild.h"

namespace lc::testing {
namespace {

using S = AssetBundleUpdater::EStatus;

// Compiles a sample stage, writes it to `folder` as a map file and returns that file's bytes,
// ready to go into a package. It uses EXPECT because ASSERT cannot be used in a function that
// returns a value.
std::string MapBytes(const std::string& name, const fs::path& folder) {
    const StageCompileResult stage = CompileStage(test_support::SampleStage(name));
    EXPECT_TRUE(stage.ok());
    const fs::path file = folder / (name + ".map");
    std::string error;
    EXPECT_TRUE(MapFile::Write(file, stage.map, error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Puts the three lines a stage table starts with (column names, column types, headings) in front
// of the given rows. Each row needs ten values in the order of the names and must end in \r\n
// itself.
std::string Rows(const std::string& rows) {
    return "TID,Stage_ModeType,Stage_Tutorial,Stage_ChallengeLevelGroup,Stage_LevelPath,Stage_BounsCount,"
           "Stage_StarPercent_1,Stage_StarPercent_2,Stage_StarPercent_3,Stage_Icon\r\n"
           "int,int,int,int,string,int,int,int,int,string\r\nheaders\r\n" +
           rows;
}

// Starts each test from a stage table that holds the game's own rows alone, since the table is
// static and the code under test adds to it.
class ContentStagesTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        // Unloading first drops rows that an earlier test may have left; otherwise the counts
        // below would start too high.
        StageLevelTable::UnloadFile();
        ASSERT_TRUE(StageLevelTable::LoadFile(CsvTextLoader()));
    }
    void TearDown() override {
        StageLevelTable::UnloadFile();
        ContentTest::TearDown();
    }
};

TEST_F(ContentStagesTest, GoodStagePackagesJoinTheChallengeStagesAndFaultyOnesAreRefusedWhole) {
    // Taken before packages are added, so the test does not depend on how many stages the game
    // ships.
    const size_t builtIn = StageLevelTable::dicTable.Count();
    const std::string map = MapBytes("Stage_Pack_01", dir_.Path());
    // This map goes into three of the faulty packages so that the row is their one fault: an id
    // already in use, a normal stage (mode 1, where the good row has 2) and challenge level 99.
    // "missing_map" has an acceptable row but no map.
    const std::string other = MapBytes("Stage_Pack_02", dir_.Path());
    const std::string good = "3001,2,0,1,Stage_Pack_01,0,40,50,60,UI/StageIcon/Stage_Pack_01\r\n";
    const std::string url = Publish({
        {"good", {{"maps/Stage_Pack_01.map", map}, Text("csv/StageLevelTable.csv", Rows(good))}},
        {"taken_id",
         {{"maps/Stage_Pack_02.map", other},
          Text("csv/StageLevelTable.csv", Rows("1001,2,0,1,Stage_Pack_02,0,40,50,60,i\r\n"))}},
        {"normal_row",
         {{"maps/Stage_Pack_02.map", other},
          Text("csv/StageLevelTable.csv", Rows("3002,1,0,0,Stage_Pack_02,0,40,50,60,i\r\n"))}},
        {"missing_map", {Text("csv/StageLevelTable.csv", Rows("3003,2,0,1,Stage_Pack_03,0,40,50,60,i\r\n"))}},
        {"level_too_high",
         {{"maps/Stage_Pack_02.map", other},
          Text("csv/StageLevelTable.csv", Rows("3004,2,0,99,Stage_Pack_02,0,40,50,60,i\r\n"))}},
        {"not_stages", {Text("texts/a.txt", "no stages here")}},
    });
    ASSERT_EQ(Update(url).last(), S::Done);

    // The update has just downloaded the packages; this call reads their tables, adds the good
    // rows and stores the packages that pass.
    const StagePackageReport report = AddStoredStagePackages();
    EXPECT_EQ(report.packages, std::vector<std::string>{"good"});
    EXPECT_EQ(report.stages, 1);
    // Of the six packages one is added and four are refused. "not_stages" has no stage table and
    // is in neither list, so it is not treated as a fault. The refusals come in the order the
    // packages were published.
    ASSERT_EQ(report.refused.size(), 4u);
    const std::vector<std::string> expected = {"taken_id: stage 1001 (Stage_Pack_02): the row id is taken",
                                               "normal_row: stage 3002 (Stage_Pack_02) is a normal stage",
                                               "missing_map: stage 3003 (Stage_Pack_03): the package holds no",
                                               "level_too_high: stage 3004 (Stage_Pack_02): challenge level 99"};
    // rfind with position 0 finds a match just at the start, so each refusal must begin with the
    // expected text while its ending is left free.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(report.refused[i].rfind(expected[i], 0), 0u) << report.refused[i];

    ASSERT_EQ(StageLevelTable::dicTable.Count(), builtIn + 1);
    const StageLevelTable* added = StageLevelTable::Get(3001);
    ASSERT_NE(added, nullptr);
    int builtInChallenges = 0;
    // Adds 1 for each challenge row except the new one. If there were 20 such rows, the new stage
    // would need StageIdx 20, the next free index when counting from 0.
    for (const StageLevelTable& row : StageLevelTable::dicTable) builtInChallenges += !row.IsNormal() && row.TID != 3001;
    EXPECT_EQ(added->StageIdx, builtInChallenges) << "numbered after the built-in challenge stages";
    // Finding the map by path shows that the package is stored; the other map must stay out of
    // reach although it was downloaded three times.
    EXPECT_TRUE(Resources::FindFile("maps/Stage_Pack_01.map")) << "the good package is stored";
    EXPECT_FALSE(Resources::FindFile("maps/Stage_Pack_02.map")) << "refused packages are not";
}

TEST_F(ContentStagesTest, TheCommandLineUpdateAsksBeforeDownloadingAndTakesNoForAnAnswer) {
    const std::string url = Publish({{"texts", {Text("texts/a.txt", "a")}}});
    struct Case {
        const char* what;
        bool terminal;
        const char* answer;
        int exit;
        const char* said;
    };
    // The order matters: the accepted case must come last, because it leaves the package in the
    // cache, and a later run would then have nothing to ask about.
    const std::vector<Case> cases = {
        {"no terminal and no --yes", false, "", 1, "downloading needs permission"},
        {"declined", true, "n\n", 1, "Nothing was downloaded."},
        {"accepted", true, "y\n", 0, "Content is up to date"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ContentUpdateOptions options;
        options.url = url;
        options.askAtTerminal = c.terminal;
        std::istringstream in(c.answer);
        std::ostringstream out, err;
        EXPECT_EQ(RunContentUpdate(options, in, out, err), c.exit);
        // The message may come on either stream, so both are searched. The list of packages must
        // be on `out` in all three cases, even where the update is then refused.
        EXPECT_NE((out.str() + err.str()).find(c.said), std::string::npos) << out.str() << err.str();
        EXPECT_NE(out.str().find("1 package to download:\n  texts - test package"), std::string::npos) << out.str();
        // Puts the fixture's settings back, so that each run starts from the same ones whatever
        // the run before installed.
        ContentSettings::Install(Settings());
    }
    ContentUpdateOptions failing;
    failing.url = server_.Url("/nothing/content.json");
    // Permission is given in advance, so the exit code 1 comes from the failed download and not
    // from a missing answer, which ends with the same code.
    failing.yes = true;
    std::istringstream in;
    std::ostringstream out, err;
    EXPECT_EQ(RunContentUpdate(failing, in, out, err), 1);
    EXPECT_NE(err.str().find("lineclaim: content update failed: download of " + failing.url +
                             " failed: the server answered HTTP 404"),
              std::string::npos)
        << err.str();
}

}  // namespace
}  // namespace lc::testing
