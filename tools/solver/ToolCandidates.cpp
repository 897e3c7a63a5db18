/*
 * Lists the taps or strokes worth trying for one tool on the map as it stands, each as a ready
 * command text. ListCandidates picks the lister for the tool. Put in, cut and join start from
 * SamplePoints, which thins the line graph to spaced points, while put out starts from the actors.
 * Each possible gesture is then tested with collision and map queries, and gestures with the same
 * effect are dropped. The collision queries take no map argument, so the live scene has to be the
 * one belonging to the world passed in.
 */
#include "ToolCandidates.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>
#include <utility>

#include "gamedata/GameInfo.h"
#include "gameplay/LineActor.h"
#include "gameplay/MovePoint.h"
#include "linemap/GameMap.h"
#include "linemap/UtilFunc.h"
#include "platform/physics/layers.h"
#include "platform/transform.h"

namespace lc::solver {

namespace {

// A cut stroke starts this far beside the line it crosses: off the line's
// mesh, short of most neighbours.
constexpr float kCutReach = 0.4f;
// A join stroke starts and ends this far beyond the two points it links.
constexpr float kJoinOvershoot = 0.3f;
// The join tool's shortest line and its stroke depth (Acting_Join).
constexpr float kMinJoinLength = 0.25f;
constexpr float kStrokeDepth = 0.1f;
// Results closer than this are one result.
constexpr float kSamePlace = 0.05f;

// Commands carry three decimals, so positions are rounded to thousandths before they are tested;
// otherwise the point tested and the point played could differ slightly.
float Round3(float v) { return std::round(v * 1000.0f) / 1000.0f; }

// A tiny negative value such as -0.0004 rounds to minus zero and prints as "-0.000"; it is
// rewritten so that equal positions give equal text.
std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(Round3(v)));
    std::string s = text;
    if (s == "-0.000") s = "0.000";
    return s;
}

// The listers pass the rounded point both to their checks and to the command, so what was tested
// is what gets played.
Vector3 Flat(float x, float y) { return {Round3(x), Round3(y), 0.0f}; }

// One drawn run of the graph: its points in order along the line and the
// distance along it to each.
struct Run {
    // The two vectors run in parallel: `arc[k]` is the distance from the run's first point to
    // `points[k]`, starting at 0 and never falling.
    std::vector<int> points;
    std::vector<float> arc;
};

// `point` indexes the map's LinePointList and `run` the list made by Runs; `arc` lets two samples
// of one run be compared by distance along the line.
struct Sample {
    int point = -1;
    int run = -1;
    float arc = 0;
};

// Only the first link is followed, so at a junction a walk takes one way on and leaves the others
// to later walks. -1 means no link.
int Next0(const LinePoint& p) { return p.NextLinkPointIdx.empty() ? -1 : p.NextLinkPointIdx[0]; }
int Pre0(const LinePoint& p) { return p.PreLinkPointIdx.empty() ? -1 : p.PreLinkPointIdx[0]; }

// Splits the first `count` points into runs by following first next links. `seen` puts each point
// in exactly one run and also ends the walk round a loop: with links 0 to 1 to 2 and back to 0,
// the run is {0, 1, 2} and the closing stretch from 2 to 0 is not in `arc`.
std::vector<Run> Runs(const std::vector<LinePoint>& pts, int count) {
    std::vector<Run> runs;
    std::vector<char> seen(static_cast<size_t>(count), 0);
    auto walk = [&](int start) {
        Run run;
        float arc = 0;
        for (int p = start, prev = -1; p >= 0 && p < count && !seen[static_cast<size_t>(p)]; prev = p, p = Next0(pts[static_cast<size_t>(p)])) {
            seen[static_cast<size_t>(p)] = 1;
            if (prev >= 0) arc += Vector3::Distance(pts[static_cast<size_t>(prev)].CurrentPoint, pts[static_cast<size_t>(p)].CurrentPoint);
            run.points.push_back(p);
            run.arc.push_back(arc);
        }
        if (!run.points.empty()) runs.push_back(std::move(run));
    };
    // Open runs from their first point, then what is left: the closed loops.
    for (int i = 0; i < count; ++i) {
        // A previous link beyond `count` is treated as none, so such a point also starts a run.
        const int pre = Pre0(pts[static_cast<size_t>(i)]);
        if (pre < 0 || pre >= count) walk(i);
    }
    // Starting at a point already seen adds nothing, so going over all points again is harmless. A
    // side branch whose first point links back to its junction is picked up here too.
    for (int i = 0; i < count; ++i) walk(i);
    return runs;
}

// A link that leads outside the first `count` points counts as missing, which matches where the
// walks in Runs stop.
bool IsEnd(const LinePoint& p, int count) {
    const int next = Next0(p), pre = Pre0(p);
    return next < 0 || next >= count || pre < 0 || pre >= count;
}

bool IsBranch(const LinePoint& p) { return p.NextLinkPointIdx.size() >= 2; }

// Points `step` apart along every run, with every junction and every open end.
std::vector<Sample> SamplePoints(const GameMap& map, float step) {
    const std::vector<LinePoint>& pts = map.LinePointList;
    // Points past the initial count are left out, and the list's size bounds the indexing below.
    const int count = std::min(map.InitLinePointListCnt, static_cast<int>(pts.size()));
    std::vector<Sample> samples;
    // Looks through the samples of all runs, not just the current one, so runs that meet at a
    // place share one sample there. It also keeps any two samples at least kSamePlace apart, which
    // JoinCandidates relies on.
    auto near = [&](int p) {
        for (const Sample& s : samples)
            if (Vector3::Distance(pts[static_cast<size_t>(s.point)].CurrentPoint, pts[static_cast<size_t>(p)].CurrentPoint) <
                kSamePlace)
                return true;
        return false;
    };
    const std::vector<Run> runs = Runs(pts, count);
    for (size_t r = 0; r < runs.size(); ++r) {
        const Run& run = runs[r];
        // Far below any distance, so the first point of a run is always due.
        float last = -1e9f;
        for (size_t k = 0; k < run.points.size(); ++k) {
            const int p = run.points[k];
            const LinePoint& point = pts[static_cast<size_t>(p)];
            // With step 1 and points at 0, 0.4, 0.8, 1.2 and 1.6, the samples are 0, 1.2 (the
            // first at least 1 from the last one taken) and 1.6 (the run's end).
            const bool due = run.arc[k] - last >= step || k + 1 == run.points.size();
            if (!(due || IsBranch(point) || IsEnd(point, count))) continue;
            // Skipped without moving `last`, so the next point along the run is still due and the
            // gap does not grow by a whole step.
            if (near(p)) continue;
            samples.push_back({p, static_cast<int>(r), run.arc[k]});
            last = run.arc[k];
        }
    }
    return samples;
}

int Mask(std::initializer_list<int> layers) {
    int mask = 0;
    for (int layer : layers) mask |= Layers::MaskOf(layer);
    return mask;
}

// The put-in tool places a source where a tap selects a line point: the first
// thing under the tap is the map's mesh (no cut block, dot or blocker).
bool PutInSelects(Vector3 at) {
    RaycastHit hit;
    if (!UtilFunc::IsMeshCollision(at, hit, Mask({Layers::MapMesh, Layers::MovePointer, Layers::CuttingBlock, Layers::TutoCol})))
        return false;
    return hit.layer() == Layers::MapMesh;
}

std::vector<ToolUse> PutInCandidates(const GameMap& map, const Resolution& res) {
    std::vector<ToolUse> out;
    std::set<int> landed;
    for (const Sample& s : SamplePoints(map, res.putInStep)) {
        const Vector3 at = map.LinePointList[static_cast<size_t>(s.point)].CurrentPoint;
        const Vector3 tap = Flat(at.x, at.y);
        if (!PutInSelects(tap)) continue;
        // Two samples that resolve to the same line point would place the same source, so one is
        // kept. The test comes after PutInSelects so that a refused tap does not claim the point.
        if (!landed.insert(map.GetSmallestPointIdx(at)).second) continue;
        out.push_back(TapAt(eActing::Put_In, tap.x, tap.y));
    }
    return out;
}

// The collider hit may sit below the object that holds the MovePoint, so the search climbs through
// the parents and takes the nearest one. Null when there is none.
const MovePoint* SourceDot(GameObject* hitObject) {
    for (Transform* t = hitObject ? hitObject->transform() : nullptr; t; t = t->parent())
        if (const MovePoint* dot = t->gameObject()->GetComponent<MovePoint>()) return dot;
    return nullptr;
}

std::vector<ToolUse> PutOutCandidates(const GameMap& map, eActor player) {
    std::vector<ToolUse> out;
    std::vector<Vector3> removed;
    for (const Ref<LineActor>& ref : map.ActorList) {
        const LineActor* actor = ref.Get();
        if (!actor || actor->eActor == player) continue;
        const Vector3 at = actor->transform()->position();
        const Vector3 tap = Flat(at.x, at.y);
        RaycastHit hit;
        if (!UtilFunc::IsMeshCollision(tap, hit, Mask({Layers::PutOut, Layers::TutoCol})) || hit.layer() != Layers::PutOut)
            continue;
        const MovePoint* dot = SourceDot(hit.gameObject());
        // The actor was already checked, but the tap may hit another source lying over it, so the
        // colour is checked again on what was really hit.
        if (!dot || dot->eActor == player) continue;
        // The tap takes the source it hits first: one candidate per source removed.
        const Vector3 gone = hit.transform()->position();
        // Less than 0.00001 apart, which means the same source was hit again.
        if (std::any_of(removed.begin(), removed.end(), [&](Vector3 r) { return (r - gone).sqrMagnitude() < 1e-10f; }))
            continue;
        removed.push_back(gone);
        out.push_back(TapAt(eActing::Put_Out, tap.x, tap.y));
    }
    return out;
}

// Whether a cut stroke from `from` to `to` makes a cut, and where.
bool CutLands(const GameMap& map, Vector3 from, Vector3 to, Vector3& at) {
    // `at` holds the crossing only when the result is true. The start must be clear of every line,
    // and a crossing inside a NoCut area is refused at the end.
    RaycastHit hit;
    if (UtilFunc::IsMeshCollision(from, hit, Layers::MaskOf(Layers::MapMesh))) return false;  // starts on a line
    Vector3 direction;
    ePointSelectType type;
    if (!map.IsInterSect(from, to, eMapCrossSearMode::Raw, at, direction, type)) return false;
    return !UtilFunc::IsIntersectTriangle(at, 0.0f, Layers::NoCut);
}

// Tries one cut across the segment beside each sample, at its middle and at right angles. For a
// segment from (0, 0) to (1, 0) the normal is (0, 1), so the stroke goes from (0.5, 0.4) to (0.5,
// -0.4).
std::vector<ToolUse> CutCandidates(const GameMap& map, const Resolution& res) {
    const std::vector<LinePoint>& pts = map.LinePointList;
    const int count = std::min(map.InitLinePointListCnt, static_cast<int>(pts.size()));
    std::vector<ToolUse> out;
    std::vector<Vector3> cuts;
    for (const Sample& s : SamplePoints(map, res.cutStep)) {
        const LinePoint& p = pts[static_cast<size_t>(s.point)];
        int q = Next0(p);
        // The last point of an open run has no next point, so the segment before it is used; a
        // point with neither neighbour is skipped.
        if (q < 0 || q >= count) q = Pre0(p);
        if (q < 0 || q >= count) continue;
        const Vector3 a = p.CurrentPoint, b = pts[static_cast<size_t>(q)].CurrentPoint;
        const Vector3 mid = (a + b) * 0.5f;
        if (map.IsJointPointClose(mid)) continue;  // the tool refuses a cut at a joint
        Vector3 d = b - a;
        // Two points in the same place give no direction to normalise.
        if (d.sqrMagnitude() <= 0.0f) continue;
        d = d.normalized();
        const Vector3 n{-d.y, d.x, 0.0f};
        // The stroke is tried from the other side only when the first does not land, for example
        // because it would start on a neighbouring line.
        for (const float side : {1.0f, -1.0f}) {
            const Vector3 from = Flat(mid.x + n.x * kCutReach * side, mid.y + n.y * kCutReach * side);
            const Vector3 to = Flat(mid.x - n.x * kCutReach * side, mid.y - n.y * kCutReach * side);
            Vector3 at;
            if (!CutLands(map, from, to, at)) continue;
            // This place already has a cut, and the reverse stroke would cross the same segment,
            // so the sample is finished.
            if (std::any_of(cuts.begin(), cuts.end(), [&](Vector3 c) { return Vector3::Distance(c, at) < kSamePlace; }))
                break;
            cuts.push_back(at);
            out.push_back(StrokeFrom(eActing::Cut, from.x, from.y, to.x, to.y));
            break;
        }
    }
    return out;
}

// The two line points a join stroke from `from` to `to` links, as the tool
// finds them; false when the tool would make no join.
bool JoinLinks(const GameMap& map, Vector3 from, Vector3 to, int& a, int& b) {
    RaycastHit hit;
    if (UtilFunc::IsMeshCollision(from, hit, Layers::MaskOf(Layers::TutoCol))) return false;
    bool onMesh = false;
    if (!map.LinePointList.empty() && UtilFunc::IsMeshCollision(from, hit, Layers::MaskOf(Layers::MapCollision))) {
        Vector3 nearest;
        // The hit is moved to the depth of the first line point, so that the depth of the surface
        // hit does not count towards the distance.
        const Vector3 at{hit.point.x, hit.point.y, map.LinePointList.front().CurrentPoint.z};
        onMesh = map.GetDistToNearestPoint(at, nearest) < GameInfo::JoinDist;
    }
    // Sized in advance because both entries are read below: the first is the join's start, the
    // second its end.
    std::vector<Vector3> cross(2);
    ePointSelectType type;
    const Vector3 start{from.x, from.y, kStrokeDepth}, end{to.x, to.y, kStrokeDepth};
    if (!map.IsCrossPointAll(start, onMesh, end, cross, type)) return false;
    if (UtilFunc::IsMeshCollision(cross[1], hit, Layers::MaskOf(Layers::TutoCol))) return false;
    // A join of exactly the minimum length is refused too.
    if (Vector3::Distance(cross[0], cross[1]) <= kMinJoinLength) return false;
    a = map.GetSmallestPointIdx_ForJoin(cross[0]);
    b = map.GetSmallestPointIdx_ForJoin(cross[1]);
    // Both ends may resolve to one line point, which would link it to itself.
    return a != b;
}

// Tries each pair of samples once, with the cheap length and run checks before the collision
// queries, since the pairs grow with the square of the samples (40 samples make 780 pairs). Two
// points 2 units apart on the same run must be at least 1.5 * 2 + 0.5 = 3.5 apart along it to be
// worth joining.
std::vector<ToolUse> JoinCandidates(const GameMap& map, const Resolution& res) {
    const std::vector<LinePoint>& pts = map.LinePointList;
    const std::vector<Sample> samples = SamplePoints(map, res.joinStep);
    std::vector<ToolUse> out;
    std::set<std::pair<int, int>> links;
    for (size_t i = 0; i < samples.size(); ++i) {
        for (size_t j = i + 1; j < samples.size(); ++j) {
            const Sample& si = samples[i];
            const Sample& sj = samples[j];
            const Vector3 a = pts[static_cast<size_t>(si.point)].CurrentPoint;
            const Vector3 b = pts[static_cast<size_t>(sj.point)].CurrentPoint;
            const float length = Vector3::Distance(a, b);
            if (length < res.joinMinLength || length > res.joinMaxLength) continue;
            // A short cut along one run adds length but reaches nothing new.
            if (si.run == sj.run && std::fabs(si.arc - sj.arc) < 1.5f * length + 0.5f) continue;
            // `length` cannot be zero, as SamplePoints keeps samples at least kSamePlace apart.
            // Joining (0, 0) to (2, 0) gives a stroke from (-0.3, 0) to (2.3, 0).
            const Vector3 u = (b - a) / length;
            const Vector3 from = Flat(a.x - u.x * kJoinOvershoot, a.y - u.y * kJoinOvershoot);
            const Vector3 to = Flat(b.x + u.x * kJoinOvershoot, b.y + u.y * kJoinOvershoot);
            int la = -1, lb = -1;
            if (!JoinLinks(map, from, to, la, lb)) continue;
            // The pair is stored smaller index first, so a link from 7 to 3 and one from 3 to 7
            // count as the same join.
            if (!links.insert(std::minmax(la, lb)).second) continue;
            out.push_back(StrokeFrom(eActing::Join, from.x, from.y, to.x, to.y));
        }
    }
    return out;
}

}  // namespace

// For x 1.5 and y -2 the command reads "tap 1.500 -2.000".
ToolUse TapAt(eActing kind, float x, float y) { return {kind, "tap " + Number(x) + " " + Number(y)}; }

ToolUse StrokeFrom(eActing kind, float x1, float y1, float x2, float y2) {
    return {kind, "drag " + Number(x1) + " " + Number(y1) + " " + Number(x2) + " " + Number(y2) + " 0"};
}

std::vector<ToolUse> ListCandidates(const SolverWorld& world, eActing kind, const Resolution& resolution,
                                    float* step) {
    const GameMap& map = world.map();
    if (kind == eActing::Put_Out) {
        // Put out has no spacing to report, and its list is not held to a limit: it cannot exceed
        // the number of actors.
        if (step) *step = 0.0f;
        return PutOutCandidates(map, world.playerColour());
    }
    Resolution r = resolution;
    // A reference into the local copy, so widening changes what the listers read but not the
    // caller's resolution.
    float& spacing = kind == eActing::Put_In ? r.putInStep : kind == eActing::Cut ? r.cutStep : r.joinStep;
    const int most = kind == eActing::Join ? r.maxJoinCandidates : r.maxCandidates;
    std::vector<ToolUse> found;
    for (int widen = 0;; ++widen) {
        found = kind == eActing::Put_In ? PutInCandidates(map, r) : kind == eActing::Cut ? CutCandidates(map, r)
                                                                                         : JoinCandidates(map, r);
        // Lists again with the spacing a quarter wider until the list fits: 0.5, 0.625, 0.781 and
        // so on. After 12 widenings, about 14.6 times the start, the list is returned even if
        // still too long. Leaving before the multiplication keeps `spacing` equal to the one that
        // made `found`, which is what `step` reports.
        if (static_cast<int>(found.size()) <= most || widen == 12) break;
        spacing *= 1.25f;
    }
    if (step) *step = spacing;
    return found;
}

}  // namespace lc::solver
