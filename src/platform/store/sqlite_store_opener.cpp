#include "platform/store/sqlite_store_opener.h"

#include <cstdio>
#include <string>
#include <system_error>

#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/store/sqlite_statement.h"

namespace lc {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries ("
    "key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value) WITHOUT ROWID";

enum class Verdict { Healthy, Damaged, Unusable };

struct Inspection {
    Verdict verdict = Verdict::Healthy;
    std::string reason;
};

bool IsDamageCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

Inspection FromError(sqlite3* db, int rc) {
    return {IsDamageCode(rc) ? Verdict::Damaged : Verdict::Unusable, sqlite3_errmsg(db)};
}

// Runs a statement and hands each row's first column to onRow.
template <typename OnRow>
int RunQuery(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        onRow(stmt);
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Inspection CheckIntegrity(sqlite3* db) {
    std::string firstProblem;
    int rc = RunQuery(db, "PRAGMA quick_check", [&](sqlite3_stmt* row) {
        if (firstProblem.empty()) firstProblem = std::string(ColumnText(row, 0));
    });
    if (rc != SQLITE_OK) return FromError(db, rc);
    if (firstProblem != "ok") return {Verdict::Damaged, "failed its integrity check: " + firstProblem};
    return {};
}

// An empty database is fine (the table is made next); otherwise the table must
// be exactly ours, or the file belongs to something else.
Inspection CheckLayout(sqlite3* db) {
    int tables = 0;
    int rc = RunQuery(db, "SELECT count(*) FROM sqlite_schema", [&](sqlite3_stmt* row) {
        tables = sqlite3_column_int(row, 0);
    });
    if (rc != SQLITE_OK) return FromError(db, rc);
    if (tables == 0) return {};
    std::string columns;
    rc = RunQuery(db, "PRAGMA table_info(entries)", [&](sqlite3_stmt* row) {
        columns += std::string(ColumnText(row, 1)) + (sqlite3_column_int(row, 5) == 1 ? "*" : "") + ",";
    });
    if (rc != SQLITE_OK) return FromError(db, rc);
    if (columns != "key*,type,value,") return {Verdict::Damaged, "it is not a device store"};
    return {};
}

int Configure(sqlite3* db, std::chrono::milliseconds busyTimeout) {
    sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
    // WAL with a full sync of every commit: an acknowledged set survives a
    // killed process and a power loss.
    int rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    return rc;
}

void Close(sqlite3*& db) {
    sqlite3_close_v2(db);
    db = nullptr;
}

// The check runs on a read-only connection: closing a read-write one would
// checkpoint or delete the file's WAL, changing a damaged file before it is
// set aside.
Inspection Inspect(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    Inspection result = rc == SQLITE_OK ? Inspection{} : FromError(db, rc);
    if (result.verdict == Verdict::Healthy) {
        sqlite3_busy_timeout(db, static_cast<int>(busyTimeout.count()));
        result = CheckIntegrity(db);
    }
    if (result.verdict == Verdict::Healthy) result = CheckLayout(db);
    Close(db);
    return result;
}

Inspection OpenExisting(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout, sqlite3*& db) {
    Inspection result = Inspect(file, busyTimeout);
    if (result.verdict != Verdict::Healthy) return result;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = Configure(db, busyTimeout);
    if (rc != SQLITE_OK) return FromError(db, rc);
    return {};
}

Inspection OpenFresh(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout, sqlite3*& db) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = Configure(db, busyTimeout);
    if (rc != SQLITE_OK) return {Verdict::Unusable, sqlite3_errmsg(db)};
    return {};
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Moves the file and its journals aside. The WAL must not stay behind: SQLite
// would replay it into the fresh file.
bool SetAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& error) {
    std::error_code ec;
    aside = DamagedFileName(file);
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    for (const char* journal : {"-wal", "-journal"}) {
        const std::filesystem::path from = WithSuffix(file, journal);
        if (!std::filesystem::exists(from, ec)) continue;
        std::filesystem::rename(from, WithSuffix(aside, journal), ec);
        if (ec && !std::filesystem::remove(from, ec)) {
            error = "cannot move " + from.string() + ": " + ec.message();
            return false;
        }
    }
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

OpenedStore InMemory() {
    OpenedStore store;
    if (sqlite3_open_v2(":memory:", &store.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(store.Db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        Close(store.Db);
    return store;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

constexpr const char* kNotKept = "; this run's values will not be kept";

OpenedStore Unusable(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("Device store " + Quoted(file) + " cannot be used (" + reason + ")" + kNotKept);
    return InMemory();
}

OpenedStore ReplaceDamaged(const std::filesystem::path& file, const std::string& reason,
                           std::chrono::milliseconds busyTimeout) {
    const std::string problem = "Device store " + Quoted(file) + " is damaged (" + reason + ")";
    std::filesystem::path aside;
    std::string error;
    if (!SetAside(file, aside, error)) {
        Debug::LogError(problem + " and could not be set aside (" + error + ")" + kNotKept);
        return InMemory();
    }
    sqlite3* db = nullptr;
    Inspection fresh = OpenFresh(file, busyTimeout, db);
    if (fresh.verdict != Verdict::Healthy) {
        Close(db);
        Debug::LogError(problem + "; kept it as " + Quoted(aside) + " but a new store could not be made (" +
                        fresh.reason + ")" + kNotKept);
        return InMemory();
    }
    Debug::LogError(problem + "; kept it as " + Quoted(aside) + " and started an empty store");
    return {db, true};
}

}  // namespace

std::filesystem::path DamagedFileName(const std::filesystem::path& file) {
    const LocalDateTime now = CurrentLocalClock().Now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, ".damaged-%04d%02d%02d-%02d%02d%02d", now.Year, now.Month, now.Day, now.Hour,
                  now.Minute, now.Second);
    std::filesystem::path candidate = WithSuffix(file, stamp);
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(candidate, ec) || std::filesystem::exists(WithSuffix(candidate, "-wal"), ec);
         ++n)
        candidate = WithSuffix(file, std::string(stamp) + "-" + std::to_string(n));
    return candidate;
}

OpenedStore OpenStoreDatabase(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) return Unusable(file, "cannot create its folder: " + ec.message());

    sqlite3* db = nullptr;
    const bool exists = std::filesystem::exists(file, ec);
    Inspection inspection = exists ? OpenExisting(file, busyTimeout, db) : OpenFresh(file, busyTimeout, db);
    if (inspection.verdict == Verdict::Healthy) return {db, true};
    Close(db);
    if (inspection.verdict == Verdict::Damaged) return ReplaceDamaged(file, inspection.reason, busyTimeout);
    return Unusable(file, inspection.reason);
}

}  // namespace lc
