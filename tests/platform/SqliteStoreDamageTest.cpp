// Every kind of damaged or unavailable store file, and what opening it gives:
// a damaged file is kept aside and the new store holds every entry that could
// still be read from it; a file that is only unavailable is left alone and the
// run is told that nothing is being saved; a harmless oddity opens as it was.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>

#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/store/sqlite_device_store.h"
#include "ScopedTempDir.h"

namespace lc {
namespace {

namespace fs = std::filesystem;

constexpr int kEntries = 400;
constexpr int kPage = 4096;

std::string KeyOf(int i) {
    char key[16];
    std::snprintf(key, sizeof key, "key.%03d", i);
    return key;
}
std::string ValueOf(int i) { return std::string(90, static_cast<char>('a' + i % 26)) + std::to_string(i); }

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}
std::string Garbage(size_t size, unsigned seed) {
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(gen() & 0xff);
    return bytes;
}

// Something that must stay alive while the store opens (a lock held by another process).
using Holder = std::shared_ptr<void>;
using Damage = std::function<Holder(const fs::path& file)>;

Holder Edit(const fs::path& file, const std::function<void(std::string&)>& change) {
    std::string bytes = ReadBytes(file);
    change(bytes);
    WriteBytes(file, bytes);
    return nullptr;
}

// The first b-tree leaf page after the schema page: damage there loses its entries only.
size_t FirstLeafPage(const std::string& bytes) {
    for (size_t page = 1; (page + 1) * kPage <= bytes.size(); ++page)
        if (bytes[page * kPage] == 0x0a) return page;
    return 1;
}

Holder HoldExclusiveLock(const fs::path& file) {
    sqlite3* holder = nullptr;
    sqlite3_open(file.c_str(), &holder);
    sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE entries SET value = 'held';", nullptr,
                 nullptr, nullptr);
    return Holder(holder, [](void* db) {
        sqlite3_exec(static_cast<sqlite3*>(db), "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(static_cast<sqlite3*>(db));
    });
}

struct DamageCase {
    const char* name;
    Damage damage;
    StoreState expected;
    int minRescued = 0;  // Damaged: entries that must come back
};

const DamageCase kCases[] = {
    // Cut at a page boundary, as a file system loses a tail. (A cut inside an entry
    // can bring that entry back changed: pages carry no checksum.)
    {"truncated", [](const fs::path& f) { return Edit(f, [](std::string& b) { b.resize(b.size() / kPage / 2 * kPage); }); },
     StoreState::Damaged, 150},
    {"garbled page",
     [](const fs::path& f) {
         return Edit(f, [](std::string& b) { b.replace(FirstLeafPage(b) * kPage, kPage, Garbage(kPage, 3)); });
     },
     StoreState::Damaged, 300},
    {"one flipped byte",
     [](const fs::path& f) { return Edit(f, [](std::string& b) { b[FirstLeafPage(b) * kPage] ^= 0x01; }); },
     StoreState::Damaged, 300},
    {"zero-filled", [](const fs::path& f) { return Edit(f, [](std::string& b) { b.assign(b.size(), '\0'); }); },
     StoreState::Damaged},
    {"a text file", [](const fs::path& f) { WriteBytes(f, "player=1\ncoins=120\n"); return Holder(); },
     StoreState::Damaged},
    {"another program's database",
     [](const fs::path& f) {
         fs::remove(f);
         sqlite3* db = nullptr;
         sqlite3_open(f.c_str(), &db);
         sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1);",
                      nullptr, nullptr, nullptr);
         sqlite3_close(db);
         return Holder();
     },
     StoreState::Damaged},
    {"a garbage WAL", [](const fs::path& f) { WriteBytes(f.string() + "-wal", Garbage(9000, 5)); return Holder(); },
     StoreState::Opened},
    {"garbage appended", [](const fs::path& f) { return Edit(f, [](std::string& b) { b += Garbage(5000, 9); }); },
     StoreState::Opened},
    {"a 0-byte file", [](const fs::path& f) { WriteBytes(f, ""); return Holder(); }, StoreState::Fresh},
    {"a locked file", HoldExclusiveLock, StoreState::Unusable},
    {"a folder in its place",
     [](const fs::path& f) {
         fs::remove(f);
         fs::create_directories(f / "inside");
         return Holder();
     },
     StoreState::Unusable},
};

class SqliteStoreDamage : public ::testing::TestWithParam<DamageCase> {
protected:
    void SetUp() override {
        LocalDateTime when;
        ASSERT_TRUE(MakeLocalDateTime(2026, 3, 14, 9, 26, 53, when));
        InstallLocalClock(std::make_unique<ManualLocalClock>(when));
        SqliteDeviceStore store(file_);
        for (int i = 0; i < kEntries; ++i) store.SetString(KeyOf(i), ValueOf(i));
    }
    void TearDown() override { InstallLocalClock(nullptr); }

    // Entries holding their own value; a rescued entry must never hold another's.
    int IntactEntries(const SqliteDeviceStore& store) const {
        int intact = 0;
        for (int i = 0; i < kEntries; ++i) {
            const std::string value = store.GetString(KeyOf(i), "<none>");
            if (value == ValueOf(i)) ++intact;
            else EXPECT_EQ(value, "<none>") << KeyOf(i);
        }
        return intact;
    }

    ScopedTempDir dir_;
    fs::path file_ = dir_.Path() / "store.db";
};

TEST_P(SqliteStoreDamage, OpensWithTheOutcomeItsKindCallsFor) {
    const DamageCase& c = GetParam();
    Holder holder = c.damage(file_);
    const bool wasFolder = fs::is_directory(file_);
    const std::string before = wasFolder ? "" : ReadBytes(file_);
    const fs::path aside = file_.string() + ".damaged-20260314-092653";

    LogCapture log;
    {
        SqliteDeviceStore store(file_, std::chrono::milliseconds(50));
        const StoreStatus status = store.Status();
        ASSERT_EQ(StoreStateName(status.state), StoreStateName(c.expected));
        EXPECT_EQ(status.file, file_);
        const bool problem = c.expected == StoreState::Damaged || c.expected == StoreState::Unusable;
        EXPECT_EQ(log.Lines().size(), problem ? 1u : 0u);
        EXPECT_EQ(StoreProblem(status).empty(), !problem);
        EXPECT_EQ(status.IsSaving(), c.expected != StoreState::Unusable);
        EXPECT_EQ(store.IsPersistent(), status.IsSaving());

        switch (c.expected) {
            case StoreState::Damaged:
                EXPECT_EQ(status.keptAs, aside);
                EXPECT_EQ(ReadBytes(aside), before) << "the damaged file is kept as it was";
                EXPECT_GE(status.rescuedEntries, c.minRescued);
                EXPECT_EQ(IntactEntries(store), status.rescuedEntries);
                EXPECT_NE(StoreProblem(status).find(aside.string()), std::string::npos);
                break;
            case StoreState::Opened: EXPECT_EQ(IntactEntries(store), kEntries); break;
            case StoreState::Fresh: EXPECT_EQ(IntactEntries(store), 0); break;
            case StoreState::Unusable:
                EXPECT_FALSE(status.reason.empty());
                EXPECT_NE(StoreProblem(status).find("not being saved"), std::string::npos);
                break;
            case StoreState::Memory: ADD_FAILURE(); break;
        }
        store.SetInt("after", 7);
        EXPECT_EQ(store.GetInt("after"), 7);
    }
    holder.reset();

    if (c.expected == StoreState::Unusable) {
        EXPECT_FALSE(fs::exists(aside)) << "nothing is moved";
        if (wasFolder) {
            EXPECT_TRUE(fs::is_directory(file_ / "inside"));
        } else {
            SqliteDeviceStore released(file_);
            EXPECT_EQ(IntactEntries(released), kEntries);
            EXPECT_FALSE(released.HasKey("after"));
        }
        return;
    }
    LogCapture quiet;
    SqliteDeviceStore reopened(file_);
    EXPECT_EQ(reopened.Status().state, StoreState::Opened);
    EXPECT_TRUE(quiet.Lines().empty());
    EXPECT_EQ(reopened.GetInt("after"), 7);
}

// A disk that fills up during play: the store can no longer keep what is set,
// and says so from the first save that fails. (A file size limit stands in
// for the full disk, in a child process so that the limit stays there.)
TEST(SqliteStoreFull, ASaveThatFailsTurnsTheStoreUnusable) {
    ScopedTempDir dir;
    const fs::path file = dir.Path() / "store.db";
    const pid_t pid = fork();
    if (pid == 0) {
        Debug::SetThreshold(LogLevel::Exception);
        signal(SIGXFSZ, SIG_IGN);
        SqliteDeviceStore store(file);
        if (store.Status().state != StoreState::Fresh) _exit(10);
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        for (int i = 0; i < 5000 && store.LastError().empty(); ++i) store.SetString(KeyOf(i), ValueOf(i));
        const StoreStatus status = store.Status();
        if (status.state != StoreState::Unusable) _exit(11);
        if (status.reason.rfind("could not save", 0) != 0) _exit(12);
        if (StoreProblem(status).find("not being saved") == std::string::npos) _exit(13);
        store.SetInt("later", 1);  // a later save does not make it saving again
        _exit(store.Status().state == StoreState::Unusable ? 0 : 14);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, SqliteStoreDamage, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DamageCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

}  // namespace
}  // namespace lc
