// Opening the SQLite device store over files it cannot trust: damaged files
// are kept aside and replaced; files that are only unavailable are left alone.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <random>

#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/store/sqlite_device_store.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

// A negative offset replaces the whole file, creating it if needed. With an offset of zero or more
// the bytes are written over the existing ones from there, and the file must already exist.
void WriteBytes(const fs::path& file, const std::string& bytes, std::streamoff offset = -1) {
    if (offset < 0) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
        return;
    }
    // Opening for both in and out keeps the bytes outside the written range; out alone would
    // truncate the file.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    out << bytes;
}

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The seed is fixed, so two calls with the same size return the same bytes.
// AnEarlierDamagedCopyIsNotOverwritten relies on this when it calls Garbage(4096) again to get the
// expected contents.
std::string Garbage(size_t size) {
    std::mt19937 gen(7);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
    return bytes;
}

// A failed ASSERT here returns from this helper only, so the calling test still runs on with its
// failure recorded.
void Exec(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The store is closed when this returns, so a caller may then write into the file directly. With
// 300 entries the values alone take 60,000 bytes, well past the range that
// DamagedPagesFailTheQuickCheck overwrites.
void FillStore(const fs::path& file, int count) {
    SqliteDeviceStore store(file);
    for (int i = 0; i < count; ++i) store.SetString("key." + std::to_string(i), std::string(200, 'v'));
}

class SqliteStoreRecovery : public ::testing::Test {
protected:
    void SetUp() override {
        LocalDateTime when;
        // The name of the set-aside file holds the time, so the clock must stand still for Aside()
        // to predict it: 2026-03-14 09:26:53 becomes "20260314-092653".
        ASSERT_TRUE(MakeLocalDateTime(2026, 3, 14, 9, 26, 53, when));
        InstallLocalClock(std::make_unique<ManualLocalClock>(when));
    }
    void TearDown() override { InstallLocalClock(nullptr); }

    fs::path Aside() const { return fs::path(file_.string() + ".damaged-20260314-092653"); }

    // Opens the store and checks the whole recovery: one error line, the old
    // bytes kept aside, and a working store that reopens quietly.
    void ExpectSetAsideAndReplaced(const std::string& why) {
        // Read before the store opens, because opening moves these bytes away from file_.
        const std::string original = ReadBytes(file_);
        {
            LogCapture log;
            SqliteDeviceStore store(file_);
            // Fatal on purpose: the next lines index Lines()[0].
            ASSERT_EQ(log.Lines().size(), 1u) << why;
            EXPECT_EQ(log.Lines()[0].level, LogLevel::Error);
            EXPECT_TRUE(log.Contains("is damaged")) << log.Lines()[0].text;
            EXPECT_TRUE(log.Contains(Aside().string())) << log.Lines()[0].text;
            EXPECT_TRUE(store.IsPersistent());
            // FillStore writes key.1, so its absence shows that the replacement starts empty
            // instead of salvaging old rows.
            EXPECT_FALSE(store.HasKey("key.1"));
            store.SetInt("after", 42);
        }
        // Compared only after the inner scope has closed the store; the copy must match the old
        // file byte for byte.
        EXPECT_EQ(ReadBytes(Aside()), original) << why;
        LogCapture log;
        SqliteDeviceStore reopened(file_);
        EXPECT_TRUE(log.Lines().empty()) << why;
        EXPECT_EQ(reopened.GetInt("after"), 42) << why;
    }

    ScopedTempDir dir_;
    // Initialised from dir_, so it has to stay declared after it.
    fs::path file_ = dir_.Path() / "store.db";
};

TEST_F(SqliteStoreRecovery, GarbageFileIsSetAside) {
    WriteBytes(file_, Garbage(8192));
    ExpectSetAsideAndReplaced("garbage");
}

TEST_F(SqliteStoreRecovery, ShortTextFileIsSetAside) {
    WriteBytes(file_, "not a database\n");
    ExpectSetAsideAndReplaced("text");
}

TEST_F(SqliteStoreRecovery, DatabaseOfSomethingElseIsSetAside) {
    // This is a sound SQLite file, so only its tables can tell the store that it is not its own.
    Exec(file_, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);");
    ExpectSetAsideAndReplaced("foreign tables");
}

TEST_F(SqliteStoreRecovery, EntriesTableWithOtherColumnsIsSetAside) {
    // The table name matches, but the type column that the store's rows carry is absent.
    Exec(file_, "CREATE TABLE entries (key TEXT, value TEXT);");
    ExpectSetAsideAndReplaced("other columns");
}

TEST_F(SqliteStoreRecovery, DamagedPagesFailTheQuickCheck) {
    FillStore(file_, 300);
    // Overwrites bytes 8192 to 11191 and leaves the database header at the start intact, so the
    // damage lies deeper than a check of the header would reach.
    WriteBytes(file_, Garbage(3000), 4096 * 2);
    ExpectSetAsideAndReplaced("damaged pages");
}

TEST_F(SqliteStoreRecovery, WalOfADamagedFileGoesAsideWithIt) {
    WriteBytes(file_, Garbage(4096));
    const std::string wal = Garbage(1000);
    WriteBytes(file_.string() + "-wal", wal);
    ExpectSetAsideAndReplaced("with wal");
    EXPECT_EQ(ReadBytes(Aside().string() + "-wal"), wal);
}

TEST_F(SqliteStoreRecovery, AnEarlierDamagedCopyIsNotOverwritten) {
    WriteBytes(Aside(), "earlier");
    WriteBytes(file_, Garbage(4096));
    { SqliteDeviceStore store(file_); }
    EXPECT_EQ(ReadBytes(Aside()), "earlier");
    // The plain name is taken, so the new copy gets "-2" appended.
    EXPECT_EQ(ReadBytes(Aside().string() + "-2"), Garbage(4096));
}

TEST_F(SqliteStoreRecovery, EmptyFileIsANewStore) {
    // SQLite treats a file of zero length as a new, empty database, so there is nothing to set
    // aside.
    WriteBytes(file_, "");
    LogCapture log;
    SqliteDeviceStore store(file_);
    EXPECT_TRUE(log.Lines().empty());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(Aside()));
}

TEST_F(SqliteStoreRecovery, TamperedRowsReadAsTheDefault) {
    { SqliteDeviceStore store(file_); }
    // The columns are key, type and value. Each row goes wrong in its own way: text under a number
    // type, 5000000000 above INT_MAX (2147483647), an unknown type name, or a blob where text
    // belongs.
    Exec(file_,
         "INSERT INTO entries VALUES ('text-as-int', 'int', 'abc'), ('big-int', 'int', 5000000000),"
         "('odd-type', 'bool', 1), ('blob-string', 'string', x'00ff'), ('int-as-float', 'float', 'x');");
    SqliteDeviceStore store(file_);
    // The default is -1 because SQLite's own conversion of 'abc' to an integer gives 0, which
    // would pass unnoticed with a default of 0.
    EXPECT_EQ(store.GetInt("text-as-int", -1), -1);
    EXPECT_EQ(store.GetInt("big-int", -1), -1);
    EXPECT_EQ(store.GetInt("odd-type", -1), -1);
    EXPECT_EQ(store.GetString("blob-string", "d"), "d");
    EXPECT_EQ(store.GetFloat("int-as-float", -1.0f), -1.0f);
    // HasKey asks only whether the row exists, not whether its value can be read.
    EXPECT_TRUE(store.HasKey("odd-type"));
}

// Another process holding the file is no damage: its data must not be moved.
TEST_F(SqliteStoreRecovery, LockedFileIsLeftAloneAndTheRunUsesMemory) {
    { SqliteDeviceStore store(file_); store.SetInt("kept", 5); }
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    // The update stays uncommitted, so the holder keeps its lock while the store tries to open the
    // file.
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 6;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(holder);
    {
        LogCapture log;
        SqliteDeviceStore store(file_, std::chrono::milliseconds(50));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("cannot be used")) << log.Lines()[0].text;
        EXPECT_FALSE(store.IsPersistent());
        store.SetInt("memory", 1);
        EXPECT_EQ(store.GetInt("memory"), 1);
    }
    // Rolling back discards the 6, so the reopened store must find the original 5.
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_FALSE(fs::exists(Aside()));
    SqliteDeviceStore store(file_);
    EXPECT_EQ(store.GetInt("kept"), 5);
    // What was written during the memory-only run is gone; it is not carried into the file later.
    EXPECT_FALSE(store.HasKey("memory"));
}

TEST_F(SqliteStoreRecovery, FolderThatCannotBeMadeLeavesAWorkingMemoryStore) {
    // A plain file stands where a folder is needed, so creating the folder fails whatever the
    // permissions are.
    WriteBytes(dir_.Path() / "plain-file", "x");
    LogCapture log;
    SqliteDeviceStore store(dir_.Path() / "plain-file" / "store.db");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be used")) << log.Lines()[0].text;
    EXPECT_FALSE(store.IsPersistent());
    store.SetString("s", "v");
    EXPECT_EQ(store.GetString("s"), "v");
    // Still the one line from opening: reads and writes on the memory fallback do not log again.
    EXPECT_EQ(log.Lines().size(), 1u);
}

}  // namespace
}  // namespace lc
