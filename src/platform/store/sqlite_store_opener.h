#pragma once
// Opens the SQLite file behind the device store. A file that is not a database,
// fails its quick check or has another layout is renamed aside
// ("<file>.damaged-<timestamp>", its WAL with it) and a fresh store is made in
// its place. A file that merely cannot be used now (locked by another process,
// no permission, an I/O error) is left as it is and the store runs in memory.
// Either way exactly one error line is logged and nothing is thrown.

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

namespace lc {

struct OpenedStore {
    sqlite3* Db = nullptr;    // null only when SQLite cannot even open a memory database
    bool bPersistent = false;  // false: values live in memory for this run only
};

OpenedStore OpenStoreDatabase(const std::filesystem::path& file, std::chrono::milliseconds busyTimeout);

// The name a damaged file is kept under; never one that exists already.
std::filesystem::path DamagedFileName(const std::filesystem::path& file);

}  // namespace lc
