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

// A store that reads but cannot take a write lock would lose every set; the
// write lock is taken and given back at once to find out before play starts.
Inspection ProbeWrite(sqlite3* db) {
    if (sqlite3_db_readonly(db, "main") == 1) return {Verdict::Unusable, "the file is read-only"};
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    Inspection failed = FromError(db, rc);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return failed;
}

// Copies the rows a statement yields until it stops, at the end or at a damaged page.
int CopyRows(sqlite3* from, const char* sql, sqlite3_stmt* insert, sqlite3* to) {
    sqlite3_stmt* select = nullptr;
    int copied = 0;
    if (sqlite3_prepare_v2(from, sql, -1, &select, nullptr) == SQLITE_OK) {
        while (sqlite3_step(select) == SQLITE_ROW) {
            BindText(insert, 1, ColumnText(select, 0));
            BindText(insert, 2, ColumnText(select, 1));
            sqlite3_bind_value(insert, 3, sqlite3_column_value(select, 2));
            if (sqlite3_step(insert) == SQLITE_DONE) copied += sqlite3_changes(to);
            sqlite3_reset(insert);
            sqlite3_clear_bindings(insert);
        }
    }
    sqlite3_finalize(select);
    return copied;
}

OpenedStore InMemory() {
    OpenedStore store;
    if (sqlite3_open_v2(":memory:", &store.Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
        sqlite3_exec(store.Db, kCreateTable, nullptr, nullptr, nullptr) != SQLITE_OK)
        Close(store.Db);
    return store;
}

StoreStatus MakeStatus(StoreState state, const std::filesystem::path& file, const std::string& reason = {},
                       const std::filesystem::path& keptAs = {}, int rescued = 0) {
    StoreStatus status;
    status.state = state;
    status.file = file;
    status.reason = reason;
    status.keptAs = keptAs;
    status.rescuedEntries = rescued;
    return status;
}

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

constexpr const char* kNotKept = "; this run's values will not be kept";

OpenedStore Unusable(const std::filesystem::path& file, const std::string& reason) {
    Debug::LogError("Device store " + Quoted(file) + " cannot be used (" + reason + ")" + kNotKept);
    OpenedStore store = InMemory();
    store.status = MakeStatus(StoreState::Unusable, file, reason);
    return store;
}

OpenedStore ReplaceDamaged(const std::filesystem::path& file, const std::string& reason,
                           std::chrono::milliseconds busyTimeout) {
    const std::string problem = "Device store " + Quoted(file) + " is damaged (" + reason + ")";
    std::filesystem::path aside;
    std::string error;
    if (!SetAside(file, aside, error)) {
        Debug::LogError(problem + " and could not be set aside (" + error + ")" + kNotKept);
        OpenedStore store = InMemory();
        store.status = MakeStatus(StoreState::Unusable, file, reason + ", and it could not be set aside: " + error);
        return store;
    }
    sqlite3* db = nullptr;
    Inspection fresh = OpenFresh(file, busyTimeout, db);
    if (fresh.verdict == Verdict::Healthy) fresh = ProbeWrite(db);
    if (fresh.verdict != Verdict::Healthy) {
        Close(db);
        Debug::LogError(problem + "; kept it as " + Quoted(aside) + " but a new store could not be made (" +
                        fresh.reason + ")" + kNotKept);
        OpenedStore store = InMemory();
        store.status =
            MakeStatus(StoreState::Unusable, file, reason + "; a new store could not be made: " + fresh.reason, aside);
        return store;
    }
    const int rescued = RescueEntries(aside, db);
    Debug::LogError(problem + "; kept it as " + Quoted(aside) + " and started a new store with " +
                    std::to_string(rescued) + " entries rescued from it");
    return {db, true, MakeStatus(StoreState::Damaged, file, reason, aside, rescued)};
}

}  // namespace

int RescueEntries(const std::filesystem::path& damaged, sqlite3* fresh) {
    std::error_code ec;
    const std::filesystem::path shm = WithSuffix(damaged, "-shm");
    const bool hadShm = std::filesystem::exists(shm, ec);
    sqlite3* old = nullptr;
    int rescued = 0;
    if (sqlite3_open_v2(damaged.c_str(), &old, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        // Checks each cell against its page before use: the file is known to be bad.
        // writable_schema lets a truncated file be read up to where it ends (the
        // connection is read-only: nothing is written through it).
        sqlite3_exec(old, "PRAGMA cell_size_check=ON; PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(fresh, "INSERT OR IGNORE INTO entries (key, type, value) VALUES (?1, ?2, ?3)", -1, &insert,
                           nullptr);
        if (insert && sqlite3_exec(fresh, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK) {
            // Entries are kept in key order: a forward walk stops at the first bad
            // page, a backward one reaches the entries beyond it.
            rescued += CopyRows(old, "SELECT key, type, value FROM entries ORDER BY key", insert, fresh);
            rescued += CopyRows(old, "SELECT key, type, value FROM entries ORDER BY key DESC", insert, fresh);
            if (sqlite3_exec(fresh, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
                sqlite3_exec(fresh, "ROLLBACK", nullptr, nullptr, nullptr);
                rescued = 0;
            }
        }
        sqlite3_finalize(insert);
    }
    Close(old);
    if (!hadShm) std::filesystem::remove(shm, ec);
    return rescued;
}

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

    // Never set a folder aside as if it were a damaged file.
    if (std::filesystem::is_directory(file, ec)) return Unusable(file, "a folder is in its place");

    sqlite3* db = nullptr;
    const bool exists = std::filesystem::exists(file, ec);
    const bool empty = exists && std::filesystem::file_size(file, ec) == 0 && !ec;
    Inspection inspection = exists ? OpenExisting(file, busyTimeout, db) : OpenFresh(file, busyTimeout, db);
    if (inspection.verdict == Verdict::Healthy) inspection = ProbeWrite(db);
    if (inspection.verdict == Verdict::Healthy)
        return {db, true, MakeStatus(exists && !empty ? StoreState::Opened : StoreState::Fresh, file)};
    Close(db);
    if (inspection.verdict == Verdict::Damaged) return ReplaceDamaged(file, inspection.reason, busyTimeout);
    return Unusable(file, inspection.reason);
}

}  // namespace lc
