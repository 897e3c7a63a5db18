#pragma once
// Where the shipped stages are: the source tree (stage sources, solutions) and
// the assembled data folder (compiled maps). A benchmark that wants "the
// largest stage" plays a pinned copy instead (bench/BenchStage.h), so that new
// content never moves its figures.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace lc::testing {

inline std::filesystem::path SourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path(); }

inline std::filesystem::path BuiltDataDir() {
    if (const char* dir = std::getenv("LINECLAIM_DATA_DIR")) return dir;
    // bench programs sit in <build>/bench, the assembled data in <build>/data.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("data") : self.parent_path().parent_path() / "data";
}

}  // namespace lc::testing
