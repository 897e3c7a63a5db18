#include "linemap/authoring/StageJunctions.h"

#include "linemap/authoring/StageGeometry.h"

namespace lc {

std::vector<Vector2> ClosedPolyline(const StageLine& line) {
    std::vector<Vector2> pts = line.points;
    if (line.closed) pts.push_back(pts.front());
    return pts;
}

namespace {

void AddCrossings(const std::vector<Vector2>& pa, const std::vector<Vector2>& pb, int a, int b,
                  std::vector<StageJunction>& out) {
    for (size_t i = 0; i + 1 < pa.size(); ++i)
        for (size_t j = (a == b ? i + 2 : 0); j + 1 < pb.size(); ++j) {
            Vector2 at;
            if (stage_geometry::SegmentsCross(pa[i], pa[i + 1], pb[j], pb[j + 1], at)) out.push_back({at, a, b, false});
        }
}

}  // namespace

std::vector<StageJunction> FindJunctions(const StageSource& source) {
    std::vector<StageJunction> out;
    std::vector<std::vector<Vector2>> polylines;
    for (const StageLine& l : source.lines) polylines.push_back(ClosedPolyline(l));
    const int n = static_cast<int>(polylines.size());
    for (int a = 0; a < n; ++a)
        for (int b = a; b < n; ++b) AddCrossings(polylines[a], polylines[b], a, b, out);
    for (int b = 0; b < n; ++b) {
        if (source.lines[b].closed) continue;
        for (Vector2 end : {polylines[b].front(), polylines[b].back()})
            for (int a = 0; a < n; ++a)
                if (a != b && stage_geometry::NearestOnPolyline(end, polylines[a]).distance < kTeeTolerance)
                    out.push_back({end, a, b, true});
    }
    return out;
}

}  // namespace lc
