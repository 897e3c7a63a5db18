#pragma once
// The device store of the shipped game: one SQLite file (WAL journal, every set
// its own fully synced commit), table entries(key TEXT PRIMARY KEY, type,
// value). Keys and values are always bound as parameters, so any text is a
// plain key. Opening never throws: a damaged file is set aside with one error
// line and a new store takes its place, holding every entry still readable from
// it; a file that cannot be used at all leaves the store working in memory for
// the run (see sqlite_store_opener.h). Status() says which happened; a write that
// fails later turns it to Unusable. Main thread only.

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/device_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace lc {

class SqliteDeviceStore : public DeviceStore {
public:
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    // busyTimeout: how long an operation waits for another process that holds the file.
    explicit SqliteDeviceStore(std::filesystem::path file,
                               std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~SqliteDeviceStore() override;
    SqliteDeviceStore(const SqliteDeviceStore&) = delete;
    SqliteDeviceStore& operator=(const SqliteDeviceStore&) = delete;

    // The store's file in the user's data folder ("device_store.db").
    static std::filesystem::path DefaultFile();

    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;

    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    StoreStatus Status() const override { return status_; }

    const std::filesystem::path& File() const { return file_; }
    // False when the file could not be used and values last only for this run.
    bool IsPersistent() const { return bPersistent_; }
    // The error of the last operation that failed (each failure is also logged);
    // cleared by the next operation that succeeds.
    const std::string& LastError() const { return lastError_; }

private:
    struct Statements;

    template <typename OnRow>
    void Read(std::string_view key, OnRow&& onRow) const;
    template <typename Bind>
    void Write(sqlite3_stmt* stmt, std::string_view key, std::string_view action, Bind&& bind);
    // Steps once; a result other than expected is logged and kept in LastError.
    bool Step(sqlite3_stmt* stmt, int expected, std::string_view action, const std::string_view* key) const;
    // After a failed write: what was set is lost, so the store no longer saves.
    void WriteFailed(std::string_view action);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool bPersistent_ = false;
    StoreStatus status_;
    std::unique_ptr<Statements> statements_;
    mutable std::string lastError_;
};

}  // namespace lc
