#pragma once
// A stage as its author writes it (data/stages/*.stage, TOML): the lines as
// polylines in world units, the dot sources, the tools in order of use and the
// star thresholds.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"

namespace lc {

struct StageLine {
    std::vector<Vector2> points;
    bool closed = false;
    int sourceLine = 0;  // line of its [[line]] table in the source, for messages
};

struct StageActorSource {
    std::string type;   // "Me" or "Other"
    std::string color;  // an eActor name; empty for "Me"
    Vector2 at;
    int sourceLine = 0;
};

struct StageSource {
    std::string name;  // the map's resource name
    std::array<int, 3> stars{};
    std::vector<std::string> tools;  // eActing names in order of use
    std::vector<StageLine> lines;
    std::vector<StageActorSource> actors;
};

// Parses and validates a source. `fileName` only names the file in messages.
// On failure returns false, leaves `out` untouched and sets `error` to
// "<file>:<line>: <what is wrong>".
bool ParseStageSource(std::string_view text, std::string_view fileName, StageSource& out, std::string& error);

}  // namespace lc
