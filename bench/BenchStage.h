#pragma once
// The stages the benchmarks play. They are copies (bench/stages) of the
// largest stages the game shipped before its campaign was generated, compiled
// next to the benchmark programs, so that new content never moves a figure:
// a benchmark that wants "the largest stage" asks for one of these by name.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "content/Content.h"
#include "frame/HeadlessRun.h"

namespace lc::bench {

// The most line points (1164).
inline constexpr const char* kLargestStage = "Stage_Normal_08";
// The most line length (68 units).
inline constexpr const char* kLongestStage = "Stage_Challenge_02";

inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path();
}

// Benchmark programs sit in <build>/bench: the pinned maps in <build>/bench/maps,
// the game's data in <build>/data (or $LINECLAIM_DATA_DIR).
inline std::filesystem::path BenchDir() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path(".") : self.parent_path();
}

inline std::filesystem::path GameDataDir() {
    if (const char* dir = std::getenv("LINECLAIM_DATA_DIR")) return dir;
    return BenchDir().parent_path() / "data";
}

inline std::filesystem::path PinnedMap(const std::string& stage) { return BenchDir() / "maps" / (stage + ".map"); }

inline std::filesystem::path PinnedScript(const std::string& stage) {
    return SourceRoot() / "bench" / "stages" / (stage + ".script");
}

// A headless run of a pinned stage played by its solution, with a fixed seed.
inline HeadlessOptions PinnedRun(const std::string& stage) {
    HeadlessOptions run;
    run.mapFile = PinnedMap(stage);
    run.scriptFile = PinnedScript(stage);
    run.dataDir = GameDataDir();
    run.seed = 1;
    run.registerContent = RegisterAllContent;
    return run;
}

}  // namespace lc::bench
