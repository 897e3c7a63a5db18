// Any text as a stage source for the stage compiler: the TOML reader, the
// source checks, the mesh, the game's own line-graph construction on it and the
// graph check. A source that is refused says why (a parse error, or problems
// naming the place). Property: every stage that compiles loads back, as the map
// file the build would write and as a map placed in the world.

#include <memory>

#include "FuzzSupport.h"
#include "linemap/GameMap.h"
#include "linemap/MapFile.h"
#include "linemap/MapPrefab.h"
#include "linemap/authoring/StageCompiler.h"
#include "linemap/authoring/StageSource.h"
#include "platform/game_object.h"
#include "platform/world.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    StageSource source;
    std::string error;
    if (!ParseStageSource(fuzz::Text(data, size), "fuzz.stage", source, error)) {
        LC_FUZZ_CHECK(!error.empty(), "a refused source says why");
        return 0;
    }
    const StageCompileResult compiled = CompileStage(source);
    if (!compiled.ok()) {
        for (const StageProblem& p : compiled.problems)
            LC_FUZZ_CHECK(!FormatProblem("fuzz", p).empty(), "a problem is told");
        World::Reset();
        return 0;
    }
    auto map = std::make_shared<MapFileData>();
    LC_FUZZ_CHECK(MapFile::Decode(MapFile::Encode(compiled.map), "fuzz.map", *map, error),
                  "a compiled stage's map file loads: " + error);
    World::Reset();
    GameObject::Instantiate(*MapPrefab::MakeMapPrefab(map));
    LC_FUZZ_CHECK(GameMap::Instance() != nullptr, "a compiled stage's map is placed");
    World::Reset();
    return 0;
}
