#include "platform/store/sqlite_device_store.h"

#include <sqlite3.h>

#include <limits>

#include "platform/log.h"
#include "platform/paths.h"
#include "platform/store/sqlite_statement.h"
#include "platform/store/sqlite_store_opener.h"

namespace lc {
namespace {

constexpr std::string_view kIntType = "int";
constexpr std::string_view kFloatType = "float";
constexpr std::string_view kStringType = "string";

constexpr std::string_view kSelectSql = "SELECT type, value FROM entries WHERE key = ?1";
constexpr std::string_view kUpsertSql =
    "INSERT INTO entries (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr std::string_view kHasSql = "SELECT 1 FROM entries WHERE key = ?1";
constexpr std::string_view kDeleteSql = "DELETE FROM entries WHERE key = ?1";
constexpr std::string_view kDeleteAllSql = "DELETE FROM entries";

}  // namespace

struct SqliteDeviceStore::Statements {
    SqliteStatement select;
    SqliteStatement upsert;
    SqliteStatement has;
    SqliteStatement remove;
    SqliteStatement removeAll;
};

SqliteDeviceStore::SqliteDeviceStore(std::filesystem::path file, std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), statements_(std::make_unique<Statements>()) {
    const OpenedStore opened = OpenStoreDatabase(file_, busyTimeout);
    db_ = opened.Db;
    bPersistent_ = opened.bPersistent;
    status_ = opened.status;
    if (!db_) return;
    statements_->select = SqliteStatement(db_, kSelectSql);
    statements_->upsert = SqliteStatement(db_, kUpsertSql);
    statements_->has = SqliteStatement(db_, kHasSql);
    statements_->remove = SqliteStatement(db_, kDeleteSql);
    statements_->removeAll = SqliteStatement(db_, kDeleteAllSql);
}

SqliteDeviceStore::~SqliteDeviceStore() {
    statements_.reset();  // statements must be finalised before their connection closes
    sqlite3_close_v2(db_);
}

std::filesystem::path SqliteDeviceStore::DefaultFile() { return UserDataDir() / "device_store.db"; }

bool SqliteDeviceStore::Step(sqlite3_stmt* stmt, int expected, std::string_view action,
                             const std::string_view* key) const {
    const int rc = stmt ? sqlite3_step(stmt) : SQLITE_MISUSE;
    if (rc == expected || (expected == SQLITE_ROW && rc == SQLITE_DONE)) {
        lastError_.clear();
        return rc == SQLITE_ROW;
    }
    lastError_ = stmt ? sqlite3_errmsg(db_) : "the store is not open";
    std::string what(action);
    if (key) what += " \"" + std::string(*key) + "\"";
    Debug::LogError("Device store: could not " + what + " (" + lastError_ + ")");
    return false;
}

template <typename OnRow>
void SqliteDeviceStore::Read(std::string_view key, OnRow&& onRow) const {
    sqlite3_stmt* stmt = statements_->select.Get();
    if (stmt) BindText(stmt, 1, key);
    StatementReset reset(stmt);
    if (Step(stmt, SQLITE_ROW, "read", &key)) onRow(ColumnText(stmt, 0), stmt);
}

template <typename Bind>
void SqliteDeviceStore::Write(sqlite3_stmt* stmt, std::string_view key, std::string_view action, Bind&& bind) {
    if (stmt) {
        BindText(stmt, 1, key);
        bind(stmt);
    }
    StatementReset reset(stmt);
    Step(stmt, SQLITE_DONE, action, &key);
    if (!lastError_.empty()) WriteFailed(action);
}

void SqliteDeviceStore::WriteFailed(std::string_view action) {
    if (status_.state == StoreState::Unusable) return;
    status_.state = StoreState::Unusable;
    status_.reason = "could not " + std::string(action) + ": " + lastError_;
}

int SqliteDeviceStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    Read(key, [&](std::string_view type, sqlite3_stmt* row) {
        if (type != kIntType || sqlite3_column_type(row, 1) != SQLITE_INTEGER) return;
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            result = static_cast<int>(value);
    });
    return result;
}

float SqliteDeviceStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    Read(key, [&](std::string_view type, sqlite3_stmt* row) {
        if (type != kFloatType) return;
        const int column = sqlite3_column_type(row, 1);
        // SQLite keeps a NaN as NULL.
        if (column == SQLITE_NULL) result = std::numeric_limits<float>::quiet_NaN();
        if (column == SQLITE_FLOAT) result = static_cast<float>(sqlite3_column_double(row, 1));
    });
    return result;
}

std::string SqliteDeviceStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string result(defaultValue);
    Read(key, [&](std::string_view type, sqlite3_stmt* row) {
        if (type == kStringType && sqlite3_column_type(row, 1) == SQLITE_TEXT) result = std::string(ColumnText(row, 1));
    });
    return result;
}

void SqliteDeviceStore::SetInt(std::string_view key, int value) {
    Write(statements_->upsert.Get(), key, "save", [&](sqlite3_stmt* stmt) {
        BindText(stmt, 2, kIntType);
        sqlite3_bind_int64(stmt, 3, value);
    });
}

void SqliteDeviceStore::SetFloat(std::string_view key, float value) {
    Write(statements_->upsert.Get(), key, "save", [&](sqlite3_stmt* stmt) {
        BindText(stmt, 2, kFloatType);
        sqlite3_bind_double(stmt, 3, static_cast<double>(value));
    });
}

void SqliteDeviceStore::SetString(std::string_view key, std::string_view value) {
    Write(statements_->upsert.Get(), key, "save", [&](sqlite3_stmt* stmt) {
        BindText(stmt, 2, kStringType);
        BindText(stmt, 3, value);
    });
}

bool SqliteDeviceStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = statements_->has.Get();
    if (stmt) BindText(stmt, 1, key);
    StatementReset reset(stmt);
    return Step(stmt, SQLITE_ROW, "look up", &key);
}

void SqliteDeviceStore::DeleteKey(std::string_view key) {
    Write(statements_->remove.Get(), key, "delete", [](sqlite3_stmt*) {});
}

void SqliteDeviceStore::DeleteAll() {
    sqlite3_stmt* stmt = statements_->removeAll.Get();
    StatementReset reset(stmt);
    Step(stmt, SQLITE_DONE, "delete every key", nullptr);
    if (!lastError_.empty()) WriteFailed("delete every key");
}

}  // namespace lc
