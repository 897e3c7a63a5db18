// A headless run says how the device store opened, and never plays on a store
// that cannot keep its result.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <fstream>

#include <nlohmann/json.hpp>

#include "frame/HeadlessRun.h"
#include "platform/ScopedTempDir.h"
#include "platform/log.h"
#include "platform/store/sqlite_device_store.h"
#include "support/EngineFixture.h"
#include "support/SolutionRun.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// Plays the first stage through RunHeadless over a real SQLite file, then checks the report and,
// in some tests, reopens the file to see what it holds. Runs within a test share state through
// that file, so their order matters: the first creates the store and a later one finds it. The
// tests also put the file in a bad state before a run, or kill the process that is using it.
fs::path DataDir() {
    const char* dir = std::getenv("LINECLAIM_DATA_DIR");
    return dir ? fs::path(dir) : fs::path(__FILE__).parent_path().parent_path().parent_path() / "build" / "data";
}

class HeadlessStoreTest : public testing::EngineTest {
protected:
    // The first stage played to its win, keeping its store in the test's folder.
    HeadlessOptions FirstStage() const {
        HeadlessOptions run = testing::SolutionRun("Stage_Normal_01", DataDir());
        run.mapFile.clear();
        // Stages count from zero here but from one in the solution's name: Stage_Normal_01 is
        // played as Normal:0, and its record is read back as Stage_Normal_0.
        run.stage = "Normal:0";
        run.saveDir = saves_.Path();
        run.timeLimit = 120.0f;
        return run;
    }
    fs::path StoreFile() const { return saves_.Path() / "device_store.db"; }

    static nlohmann::json Json(const HeadlessReport& report) { return nlohmann::json::parse(HeadlessReportJson(report)); }

    // GoogleTest builds a new fixture for each test, so no store carries over from one test to
    // another.
    ScopedTempDir saves_;
};

TEST_F(HeadlessStoreTest, TheReportNamesHowTheStoreOpened) {
    HeadlessReport report = RunHeadless(FirstStage());
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(Json(report).at("store"), "fresh");
    EXPECT_TRUE(report.storeProblem.empty());

    report = RunHeadless(FirstStage());
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(Json(report).at("store"), "opened");
    EXPECT_FALSE(report.newRecord);  // the first run's record was kept
}

TEST_F(HeadlessStoreTest, ADamagedStoreIsReportedAndTheRunKeepsItsResultInANewOne) {
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the run opens it.
    std::ofstream(StoreFile(), std::ios::binary) << "this is not a database, it is a note";
    const HeadlessReport report = RunHeadless(FirstStage());
    ASSERT_EQ(report.status, HeadlessReport::Status::Finished) << report.error;
    EXPECT_EQ(report.ExitCode(), 0);
    EXPECT_EQ(Json(report).at("store"), "damaged");
    EXPECT_NE(report.storeProblem.find("could not be read"), std::string::npos) << report.storeProblem;
    EXPECT_NE(report.storeProblem.find(".damaged-"), std::string::npos) << report.storeProblem;
    EXPECT_TRUE(report.newRecord);

    SqliteDeviceStore store(StoreFile());
    EXPECT_EQ(store.Status().state, StoreState::Opened);
    EXPECT_EQ(store.GetString("Stage_Normal_0").substr(0, 4), "1,0,");
}

TEST_F(HeadlessStoreTest, AStoreThatCannotBeWrittenStopsTheRunWithItsReason) {
    struct Case {
        const char* name;
        // Returns whatever must stay alive to keep the store unusable, or an empty pointer when
        // the file system alone does it.
        std::function<std::shared_ptr<void>()> make;
        const char* reason;
    };
    const fs::path file = StoreFile();
    const Case cases[] = {
        {"locked",
         [&] {
             { SqliteDeviceStore store(file); store.SetInt("kept", 5); }
             sqlite3* holder = nullptr;
             sqlite3_open(file.c_str(), &holder);
             // The transaction is never committed, so the lock lasts until the connection closes.
             sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 6;",
                          nullptr, nullptr, nullptr);
             return std::shared_ptr<void>(holder, [](void* db) { sqlite3_close(static_cast<sqlite3*>(db)); });
         },
         "locked"},
        {"a folder in its place",
         [&] {
             // The locked case leaves a database file here, which would stop the folder from being
             // created.
             fs::remove_all(file);
             fs::create_directories(file);
             return std::shared_ptr<void>();
         },
         "a folder is in its place"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Held until the end of the iteration, so the lock outlasts the run and is gone before the
        // next case is made.
        const std::shared_ptr<void> holder = c.make();
        const HeadlessReport report = RunHeadless(FirstStage());
        EXPECT_EQ(report.status, HeadlessReport::Status::StoreUnusable);
        EXPECT_EQ(report.ExitCode(), 1);
        EXPECT_NE(report.error.find("not being saved"), std::string::npos) << report.error;
        EXPECT_NE(report.error.find(c.reason), std::string::npos) << report.error;
        const nlohmann::json doc = Json(report);
        EXPECT_EQ(doc.at("store"), "unusable");
        EXPECT_FALSE(doc.contains("newRecord"));
    }
}

// The game itself killed at random moments of a run (start-up, play, the
// result being written): its store must always open again as it was left.
TEST_F(HeadlessStoreTest, AGameKilledAtAnyMomentLeavesAStoreThatOpens) {
    std::mt19937 gen(7);
    int keptRecord = 0;
    for (int round = 0; round < 12; ++round) {
        const pid_t pid = fork();
        if (pid == 0) {
            Debug::SetThreshold(LogLevel::Exception);
            RunHeadless(FirstStage());
            // Leaves without returning into the loop, where the child would go on as a second copy
            // of the test.
            _exit(0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(gen() % 500));
        kill(pid, SIGKILL);
        int status = 0;
        // Waiting first means the child is gone, and its file locks with it, before the store is
        // opened below.
        waitpid(pid, &status, 0);

        LogCapture log;
        SqliteDeviceStore store(StoreFile());
        const StoreState state = store.Status().state;
        // Fresh covers a kill that came before the child had made a store.
        EXPECT_TRUE(state == StoreState::Opened || state == StoreState::Fresh) << "round " << round;
        EXPECT_TRUE(log.Lines().empty()) << "round " << round << ": " << log.Lines()[0].text;
        // Rounds share one folder, so a win kept in round 4 can be counted again in rounds 5 to
        // 11.
        if (store.GetString("Stage_Normal_0").rfind("1,0,", 0) == 0) ++keptRecord;
        if (WIFEXITED(status)) {  // the run ended before the kill: its win is kept
            EXPECT_EQ(store.GetString("Stage_Normal_0").substr(0, 4), "1,0,") << "round " << round;
        }
    }
    // Recorded rather than asserted, because the count depends on how fast the machine runs.
    RecordProperty("roundsWithTheWinKept", keptRecord);
}

}  // namespace
}  // namespace lc
