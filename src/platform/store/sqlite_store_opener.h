#pragma once
// Opens the SQLite file behind the device store. A file that is not a database,
// fails its quick check or has another layout is renamed aside
// ("<file>.damaged-<timestamp>", its WAL with it), a fresh store is made in its
// place and every entry still readable from the damaged copy is copied into it.
// A file that merely cannot be used now (locked by another process, a folder in
// its place, no permission, an I/O error) is left as it is and the store runs in
// memory. Either way exactly one error line is logged, the outcome is in the
// returned status, and nothing is thrown.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "platform/store/device_store.h"

namespace lc {

struct OpenedStore {
    sqlite3* Db = nullptr;    // null only when SQLite cannot even open a memory database
    bool bPersistent = false;  // false: values live in memory for this run only
    StoreStatus status;        // Fresh, Opened, Damaged or Unusable
};

OpenedStore OpenStoreDatabase(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);

// The name a damaged file is kept under; never one that exists already.
std::filesystem::path DamagedFileName(const std::filesystem::path& file);

// Copies into fresh every entry that can still be read from the damaged file;
// returns how many. Reads the file without changing it.
int RescueEntries(const std::filesystem::path& damaged, sqlite3* fresh);

}  // namespace lc
