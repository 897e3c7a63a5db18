// The local game service's own screens: every achievement with its texts in
// the player's language, its progress and its mark; both boards with this
// device's best and every profile of the cloud folder, best first.
// With LINECLAIM_SCREENSHOT_DIR set, each screen is also written there as a
// PNG (1080x1920) to be looked at.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "GameServiceFixture.h"
#include "content/GameServicePrefabs.h"
#include "gamedata/GameTextManager.h"
#include "platform/headless/offscreen_renderer.h"
#include "platform/local_clock.h"
#include "platform/resources.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui_text.h"
#include "services/CloudPlayerScores.h"
#include "services/GameServiceScreens.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// Opens the achievement and leaderboard screens through the service and reads back the views they
// build. Each test starts from a signed-in local service, a fixed date and English texts. Progress
// and scores go in through Local(), the screen is opened through Service(), and its rows are then
// found by view type among the live objects. Since those lookups are not tied to one screen, rows
// left over from an earlier screen would show up in the counts.
const std::string kNormal = "lineclaim.leaderboard.normal_score";
const std::string kChallenge = "lineclaim.leaderboard.challenge_score";

class GameServiceScreensTest : public test::GameServiceTest {
protected:
    void SetUp() override {
        GameServiceTest::SetUp();
        RegisterGameServicePrefabs();
        // The fixed day is the date the leaderboard later shows beside this device's best score,
        // 2026-12-25.
        LocalDateTime day;
        ASSERT_TRUE(MakeLocalDateTime(2026, 12, 25, 18, 0, 0, day));
        InstallLocalClock(std::make_unique<ManualLocalClock>(day));
        // The text manager is a shared instance and one test below changes its language, so each
        // test sets it afresh.
        GameTextManager::Instance()._language = ELanguage::English;
        Start();
        ASSERT_EQ(SignIn(), EResult::Success);
    }
    static void Report(const std::string& id, double percent) { Local().ReportProgress(id, percent, nullptr); }

    template <typename View>
    static std::vector<View*> Rows() {
        // The tests index this result, so they rely on the rows coming back in the order in which
        // the screen lists them.
        return GameObject::FindObjectsOfType<View>();
    }
    // A label that was never set gives a text that fails the comparison, instead of a null
    // dereference that ends the run.
    static std::string TextOf(const Ref<Text>& text) { return text ? text->text() : std::string("<none>"); }

    // Draws the frame as it stands when the environment asks for pictures.
    void Shoot(const std::string& name) {
        const char* folder = std::getenv("LINECLAIM_SCREENSHOT_DIR");
        if (!folder || !*folder) return;
        // These frames pass only when pictures are asked for, so a test must not count on them
        // having run after a call to Shoot.
        driver.RunFrames(2);
        std::string error;
        EXPECT_TRUE(RenderToPng((fs::path(folder) / (name + ".png")).string(), 1080, 1920, error)) << error;
    }
};

TEST_F(GameServiceScreensTest, TheAchievementsScreenListsEveryAchievementWithItsProgress) {
    Report("lineclaim.achievement.level5_victory", 100.0);
    Report("lineclaim.achievement.level15_victory", 33.3);
    Report("lineclaim.achievement.dot250", 60.0);
    bool bLogin = false;
    Service().ShowAchievement([&] { bLogin = true; });
    // The player is already signed in, so the callback has run by the time the call returns.
    EXPECT_TRUE(bLogin);
    GameServiceScreen* screen = GameServiceScreen::Showing();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Title), "Achievements");
    EXPECT_EQ(TextOf(screen->CloseLabel), "Close");

    const std::vector<AchievementRowView*> rows = Rows<AchievementRowView>();
    ASSERT_EQ(rows.size(), 26u);
    EXPECT_EQ(TextOf(rows[0]->Name), "5 Stages");
    EXPECT_EQ(TextOf(rows[0]->Description), "Clear 5 normal stages.");
    EXPECT_EQ(TextOf(rows[0]->Percent), "Unlocked");
    EXPECT_TRUE(rows[0]->UnlockedMark->activeSelf());
    EXPECT_FALSE(rows[0]->LockedMark->activeSelf());
    EXPECT_EQ(TextOf(rows[1]->Percent), "33%");
    // The label shows 33.3 as the whole number 33%, while the bar keeps the fraction: 33.3 / 100 =
    // 0.333.
    EXPECT_NEAR(rows[1]->ProgressFill->fillAmount, 0.333f, 1e-3f);
    EXPECT_FALSE(rows[1]->UnlockedMark->activeSelf());
    EXPECT_EQ(TextOf(rows[14]->Name), "Put In ×250");
    EXPECT_NEAR(rows[14]->ProgressFill->fillAmount, 0.6f, 1e-3f);
    EXPECT_EQ(TextOf(rows[25]->Description), "Clear 100 challenge stages in one run.");
    Shoot("achievements_en");

    screen->CloseButton->Press();
    // The press is followed by one frame before the screen and its rows are expected to be gone.
    driver.RunFrames(1);
    EXPECT_EQ(GameServiceScreen::Showing(), nullptr);
    EXPECT_TRUE(Rows<AchievementRowView>().empty());
}

TEST_F(GameServiceScreensTest, TheScreensSpeakThePlayersLanguage) {
    GameTextManager::Instance()._language = ELanguage::Korean;
    Service().ShowAchievement(nullptr);
    ASSERT_NE(GameServiceScreen::Showing(), nullptr);
    EXPECT_EQ(TextOf(GameServiceScreen::Showing()->Title), "업적");
    EXPECT_EQ(TextOf(Rows<AchievementRowView>()[0]->Name), "스테이지 5개");
    Shoot("achievements_ko");
    GameTextManager::Instance()._language = ELanguage::Arabic;
    // The first screen is still open here and no frame runs before the checks, so opening the
    // second must remove the achievement rows at once. The empty id asks for both boards.
    Service().ShowLeaderBoard("", nullptr);
    EXPECT_EQ(TextOf(GameServiceScreen::Showing()->Title), "لوحات الصدارة");
    EXPECT_EQ(Rows<AchievementRowView>().size(), 0u) << "one screen at a time";
}

TEST_F(GameServiceScreensTest, TheLeaderboardShowsThisDevicesBestAndEveryProfileOfTheCloudFolder) {
    Local().ReportScore(900, kNormal, nullptr);
    Local().ReportScore(1200, kNormal, nullptr);
    Local().ReportScore(700, kNormal, nullptr);  // not a best: the board keeps 1200
    CloudPlayerScores other{"00000000000000aa", "Player 0000", {{kNormal, {3000, "2026-12-20"}}, {kChallenge, {50, "2026-12-21"}}}};
    std::string error;
    ASSERT_TRUE(other.Write(Cloud(), error)) << error;
    // The player id is a number here instead of text. The row count below holds only if this file
    // is passed over without spoiling the other profile.
    std::ofstream(CloudPlayerScores::Folder(Cloud()) / "00000000000000bb.json") << "{\"player_id\": 7}";

    Service().ShowLeaderBoard("", nullptr);
    GameServiceScreen* screen = GameServiceScreen::Showing();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf(screen->Title), "Leaderboards");
    const std::vector<BoardHeaderView*> boards = Rows<BoardHeaderView>();
    ASSERT_EQ(boards.size(), 2u);
    EXPECT_EQ(TextOf(boards[0]->Title), "Normal mode");
    EXPECT_EQ(TextOf(boards[0]->DeviceScore), "1200");
    EXPECT_EQ(TextOf(boards[0]->DeviceDate), "2026-12-25");
    EXPECT_EQ(TextOf(boards[1]->Title), "Challenge mode");
    EXPECT_EQ(TextOf(boards[1]->DeviceScore), "No score yet");

    const std::vector<ScoreRowView*> scores = Rows<ScoreRowView>();
    // The rows of both boards come in one list: 3000 and 1200 for the normal board, then 50 for
    // the challenge board. This device has no challenge score, so it gets no row there.
    ASSERT_EQ(scores.size(), 3u);
    EXPECT_EQ(TextOf(scores[0]->Rank), "1");
    EXPECT_EQ(TextOf(scores[0]->Name), "Player 0000");
    EXPECT_EQ(TextOf(scores[0]->Score), "3000");
    EXPECT_EQ(TextOf(scores[1]->Rank), "2");
    EXPECT_EQ(TextOf(scores[1]->Name), Local().Profile().DisplayName + " (You)");
    EXPECT_EQ(TextOf(scores[1]->Score), "1200");
    EXPECT_TRUE(scores[1]->YouMark->activeSelf());
    EXPECT_EQ(TextOf(scores[2]->Score), "50");
    Shoot("leaderboards_en");

    Service().ShowLeaderBoard(kChallenge, nullptr);
    EXPECT_EQ(Rows<BoardHeaderView>().size(), 1u) << "one board by its id";
}

}  // namespace
}  // namespace lc
