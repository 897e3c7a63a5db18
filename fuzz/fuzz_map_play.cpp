// A map file that loads, played headless for a few game seconds by a script:
// the map is placed in the game scene, its line graph and dot sources come up,
// and the script's taps and drags run the tools and the dots on it. Input: the
// map bytes, then "\n#LCSCRIPT\n", then the script (seeds: each shipped stage
// with its solution). A map or script that is refused ends the run quietly.

#include <unistd.h>

#include <fstream>

#include "FuzzSupport.h"
#include "content/Content.h"
#include "frame/HeadlessRun.h"
#include "linemap/MapFile.h"
#include "services/EventLog.h"

using namespace lc;

namespace {

constexpr std::string_view kMarker = "\n#LCSCRIPT\n";

const std::filesystem::path& MapPath() {
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("lineclaim-fuzz-map-" + std::to_string(::getpid()) + ".map");
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    EventLog::SetPath("/dev/null");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = fuzz::Text(data, size);
    const size_t marker = input.rfind(kMarker);
    const std::string_view mapBytes = input.substr(0, marker);
    const std::string_view script = marker == std::string_view::npos ? "" : input.substr(marker + kMarker.size());

    // Only maps the loader takes are worth a game; the loader has its own target.
    MapFileData map;
    std::string error;
    if (!MapFile::Decode(mapBytes, "fuzz.map", map, error)) return 0;
    std::ofstream(MapPath(), std::ios::binary | std::ios::trunc) << mapBytes;

    HeadlessOptions run;
    run.mapFile = MapPath();
    run.scriptText = std::string(script) + "\nuntil-end\n";
    run.dataDir = fuzz::DataDir();
    run.inMemoryStore = true;
    run.seed = 1;
    run.timeLimit = 4.0f;
    run.registerContent = RegisterAllContent;
    const HeadlessReport report = RunHeadless(run);
    if (report.status == HeadlessReport::Status::Finished) {
        int total = 0;
        for (const HeadlessReport::Share& share : report.percent) {
            LC_FUZZ_CHECK(share.value >= 0 && share.value <= 109, "a share is a percentage");
            total += share.value;
        }
        LC_FUZZ_CHECK(total <= 109 + 3 * static_cast<int>(report.percent.size()), "shares do not exceed the whole");
    }
    return 0;
}
