#pragma once
// A headless run of a compiled shipped stage played by its solution script,
// with a fixed seed, as the stage tests and benchmarks play it.

#include <filesystem>
#include <string>

#include "content/Content.h"
#include "frame/HeadlessRun.h"

namespace lc::testing {

inline HeadlessOptions SolutionRun(const std::string& stage, const std::filesystem::path& dataDir) {
    const std::filesystem::path root = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    HeadlessOptions run;
    run.mapFile = dataDir / "maps" / (stage + ".map");
    run.scriptFile = root / "tests" / "solutions" / (stage + ".script");
    run.dataDir = dataDir;
    run.seed = 1;
    run.registerContent = RegisterAllContent;
    return run;
}

}  // namespace lc::testing
