// Any text as a headless input script. A bad line is refused with its number;
// a script that parses is played into a touch tracker for a few hundred frames
// (no game behind it), and every frame's input must be well formed.

#include <cmath>

#include "FuzzSupport.h"
#include "frame/InputScript.h"
#include "frame/ScriptPlayer.h"
#include "platform/input.h"

using namespace lc;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ScriptParseResult parsed = ParseInputScript(fuzz::Text(data, size));
    if (!parsed.ok()) {
        LC_FUZZ_CHECK(parsed.error.rfind("line ", 0) == 0, "a refusal names its line: " + parsed.error);
        return 0;
    }
    for (const ScriptCommand& c : parsed.commands) LC_FUZZ_CHECK(!ScriptOpName(c.op).empty(), "every command has a name");
    TouchTracker tracker;
    int frame = 0;
    ScriptPlayer player(std::move(parsed.commands), tracker,
                        {[&] { return frame > 100; }, [](const std::string& id, bool) { return id.size() % 2 == 0; }});
    for (; frame < 400 && !player.Finished(); ++frame) {
        player.BeforeFrame(static_cast<float>(frame) / 120.0f);
        const InputState state = tracker.Sample();
        LC_FUZZ_CHECK(state.touches.size() <= 2, "a script uses at most two fingers");
        for (const Touch& t : state.touches) LC_FUZZ_CHECK(t.fingerId == 0 || t.fingerId == 1, "finger ids");
    }
    return 0;
}
