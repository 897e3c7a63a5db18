#pragma once
// The compiled shipped stages, for benchmarks that play the biggest one.

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

#include "linemap/MapFile.h"

namespace lc::testing {

inline std::filesystem::path SourceRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path(); }

inline std::filesystem::path BuiltDataDir() {
    if (const char* dir = std::getenv("LINECLAIM_DATA_DIR")) return dir;
    // bench programs sit in <build>/bench, the assembled data in <build>/data.
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("data") : self.parent_path().parent_path() / "data";
}

// The compiled stage with a solution script that scores highest by `size`.
inline std::string ShippedStageWithMost(const std::function<double(const MapFileData&)>& size) {
    std::string best;
    double bestSize = 0.0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(BuiltDataDir() / "maps", ec)) {
        MapFileData data;
        std::string error;
        if (entry.path().extension() != ".map" || !MapFile::Read(entry.path(), data, error)) continue;
        if (!std::filesystem::is_regular_file(SourceRoot() / "tests" / "solutions" / (data.name + ".script"))) continue;
        if (size(data) > bestSize) {
            bestSize = size(data);
            best = data.name;
        }
    }
    return best;
}

}  // namespace lc::testing
