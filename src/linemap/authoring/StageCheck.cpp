#include "linemap/authoring/StageCheck.h"

#include <cstdio>

#include "linemap/authoring/StageGeometry.h"
#include "linemap/authoring/StageJunctions.h"

namespace lc {

namespace {
// An open end must stop on a line or keep this far from every other line.
constexpr float kEndClearance = 0.3f;
// A dot source must stand this close to a line to have a nearest line point.
constexpr float kActorReach = 0.25f;
}  // namespace

std::vector<StageProblem> CheckStageLayout(const StageSource& source, float lineWidth) {
    std::vector<StageProblem> problems;
    std::vector<std::vector<Vector2>> polylines;
    for (const StageLine& l : source.lines) polylines.push_back(ClosedPolyline(l));
    for (size_t b = 0; b < source.lines.size(); ++b) {
        if (source.lines[b].closed) continue;
        for (Vector2 end : {polylines[b].front(), polylines[b].back()})
            for (size_t a = 0; a < polylines.size(); ++a) {
                if (a == b) continue;
                float d = stage_geometry::NearestOnPolyline(end, polylines[a]).distance;
                bool nearEndOfA = !source.lines[a].closed && ((end - polylines[a].front()).magnitude() < kEndClearance ||
                                                              (end - polylines[a].back()).magnitude() < kEndClearance);
                if (d < kTeeTolerance && nearEndOfA)
                    problems.push_back({end, "two line ends meet; draw them as one line"});
                else if (d >= kTeeTolerance && d < kEndClearance)
                    problems.push_back({end, "an open end comes within 0.3 of another line without stopping on it"});
            }
    }
    for (const StageActorSource& actor : source.actors) {
        float best = 1e9f;
        for (const auto& pl : polylines) best = std::min(best, stage_geometry::NearestOnPolyline(actor.at, pl).distance);
        if (best > kActorReach + lineWidth * 0.5f) problems.push_back({actor.at, "a dot source stands off the lines"});
    }
    return problems;
}

std::string FormatProblem(std::string_view stage, const StageProblem& p) {
    char where[64];
    std::snprintf(where, sizeof where, "(%.3f, %.3f)", p.at.x, p.at.y);
    return std::string(stage) + ": at " + where + ": " + p.what;
}

}  // namespace lc
