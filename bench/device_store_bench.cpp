// Cost of a committed set on the SQLite device store (WAL, full sync), next to
// the in-memory store as the floor. The store lives in a fresh folder under
// $TMPDIR (or /tmp); point TMPDIR at the disk of interest, as a tmpfs there
// makes syncs free.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/store/in_memory_device_store.h"
#include "platform/store/sqlite_device_store.h"

namespace {

class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "lineclaim-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 64; ++i) keys.push_back("StageRecord_" + std::to_string(i));
    return keys;
}

void RunSets(benchmark::State& state, lc::DeviceStore& store) {
    const std::vector<std::string> keys = Keys();
    size_t i = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        store.SetInt(keys[i % keys.size()], static_cast<int>(i));
        ++i;
    }
    const std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    state.counters["us_per_set"] = elapsed.count() / static_cast<double>(state.iterations());
}

void BM_SqliteSetInt(benchmark::State& state) {
    BenchDir dir;
    lc::SqliteDeviceStore store(dir.Path() / "store.db");
    if (!store.IsPersistent()) state.SkipWithError("the store could not open its file");
    RunSets(state, store);
    if (!store.LastError().empty()) state.SkipWithError(store.LastError().c_str());
}
BENCHMARK(BM_SqliteSetInt)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SqliteGetInt(benchmark::State& state) {
    BenchDir dir;
    lc::SqliteDeviceStore store(dir.Path() / "store.db");
    const std::vector<std::string> keys = Keys();
    for (size_t k = 0; k < keys.size(); ++k) store.SetInt(keys[k], static_cast<int>(k));
    size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(store.GetInt(keys[i++ % keys.size()]));
}
BENCHMARK(BM_SqliteGetInt)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_InMemorySetInt(benchmark::State& state) {
    lc::InMemoryDeviceStore store;
    RunSets(state, store);
}
BENCHMARK(BM_InMemorySetInt)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
