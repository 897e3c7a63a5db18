// Any argument list for the lineclaim program (NUL separates the arguments):
// the option parser refuses what it does not take with a message; what it takes
// turns into the run a headless or screenshot start would make.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "frame/CommandLine.h"
#include "frame/HeadlessRun.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    std::vector<std::string> args;
    for (size_t at = 0; at <= input.size();) {
        const size_t next = input.find('\0', at);
        args.emplace_back(input.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at));
        if (next == std::string_view::npos) break;
        at = next + 1;
    }
    const CommandLineResult parsed = ParseCommandLine(args);
    if (!parsed.ok()) return 0;
    const HeadlessOptions run = HeadlessOptionsFrom(parsed.options);
    bool normal = true;
    int index = 0;
    if (!run.stage.empty() && ParseStageRef(run.stage, normal, index))
        LC_FUZZ_CHECK(index >= 0, "a stage reference names a stage index");
    return 0;
}
