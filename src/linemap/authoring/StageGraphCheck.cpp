#include <algorithm>
#include <cmath>
#include <optional>

#include "linemap/authoring/StageCheck.h"
#include "linemap/authoring/StageGeometry.h"
#include "linemap/authoring/StageJunctions.h"

namespace lc {

namespace {

// A line point lies on a line when this close to its centreline (quad centres
// sit on it; corners pull them a little inwards).
constexpr float kOnLine = 0.06f;
// A run reaches a line's end when its end point is this close to it.
constexpr float kReachesEnd = 0.12f;
// Successive points of a run are never further apart along the line.
constexpr float kMaxStep = 0.2f;
// Joints and branches belong to the junction within this distance.
constexpr float kAtJunction = 0.1f;
// Cells of the indexes of points and junctions: a junction's neighbourhood
// touches at most four. The box looked through is a little wider than the
// neighbourhood, so that rounding at its edge loses nothing.
constexpr float kCell = 0.25f;
constexpr Vector2 kNear{kAtJunction * 1.01f, kAtJunction * 1.01f};

Vector2 Flat(const Vector3& v) { return {v.x, v.y}; }

struct Chain {
    std::vector<int> points;
    bool cycle = false;
    int line = -1;  // index into mesh.lines
};

class GraphCheck {
public:
    GraphCheck(const StageSource& source, const StageMesh& mesh, const MapFileData& map)
        : source_(source), mesh_(mesh), pts_(map.LinePointList), joints_(map.JointPoint) {}

    std::vector<StageProblem> Run() {
        BuildChains();
        for (const EmittedLine& line : mesh_.lines) nearest_.emplace_back(line.centreline, kOnLine);
        AssignLines();
        for (const Chain& c : chains_) CheckChain(c);
        CheckLinesCovered();
        junctions_ = FindJunctions(source_);
        IndexPlaces();
        for (const StageJunction& j : junctions_) CheckJunction(j);
        CheckBranches();
        CheckJoints();
        return std::move(problems_);
    }

private:
    int Next0(int p) const { return pts_[p].NextLinkPointIdx.empty() ? -1 : pts_[p].NextLinkPointIdx[0]; }
    int Pre0(int p) const { return pts_[p].PreLinkPointIdx.empty() ? -1 : pts_[p].PreLinkPointIdx[0]; }
    Vector2 At(int p) const { return Flat(pts_[p].CurrentPoint); }
    void Problem(Vector2 at, std::string what) { problems_.push_back({at, std::move(what)}); }

    // Points, junctions and joints by place, so that each junction looks only near itself.
    void IndexPlaces() {
        for (int p = 0; p < static_cast<int>(pts_.size()); ++p) points_.Add(At(p), At(p), p);
        for (int k = 0; k < static_cast<int>(junctions_.size()); ++k) junctionCells_.Add(junctions_[k].at, junctions_[k].at, k);
        for (int k = 0; k < static_cast<int>(joints_.size()); ++k) jointCells_.Add(Flat(joints_[k]), Flat(joints_[k]), k);
    }

    void Walk(int start, bool cycle) {
        Chain c;
        c.cycle = cycle;
        for (int p = start; p >= 0 && !chainOf_[p].has_value();) {
            chainOf_[p] = static_cast<int>(chains_.size());
            c.points.push_back(p);
            int q = Next0(p);
            if (q >= 0 && Pre0(q) != p) Problem(At(p), "the next and previous links of two points disagree");
            if (q >= 0 && chainOf_[q].has_value() && !(cycle && q == start))
                Problem(At(q), "two runs lead into the same point");
            p = q;
        }
        chains_.push_back(std::move(c));
    }

    void BuildChains() {
        chainOf_.assign(pts_.size(), std::nullopt);
        for (int p = 0; p < static_cast<int>(pts_.size()); ++p)
            if (Pre0(p) < 0 && !chainOf_[p]) Walk(p, false);
        for (int p = 0; p < static_cast<int>(pts_.size()); ++p)
            if (!chainOf_[p]) Walk(p, true);
    }

    bool OnLine(const Chain& c, int line) const {
        for (int p : c.points)
            if (nearest_[line](At(p)).distance > kOnLine) return false;
        return true;
    }

    // Runs come in the order the lines were emitted.
    void AssignLines() {
        const int lines = static_cast<int>(mesh_.lines.size());
        for (size_t k = 0; k < chains_.size(); ++k) {
            Chain& c = chains_[k];
            if (static_cast<int>(k) < lines && OnLine(c, static_cast<int>(k))) {
                c.line = static_cast<int>(k);
                continue;
            }
            for (int l = 0; l < lines && c.line < 0; ++l)
                if (OnLine(c, l)) c.line = l;
            if (c.line < 0) Problem(At(c.points.front()), "a run of line points strays from every drawn line");
        }
    }

    void CheckChain(const Chain& c) {
        if (c.line < 0) return;
        const EmittedLine& line = mesh_.lines[c.line];
        const float length = stage_geometry::PolylineLength(line.centreline);
        if (line.closed && !c.cycle) Problem(At(c.points.back()), "a closed line is left open here");
        if (!line.closed && c.cycle) Problem(At(c.points.back()), "an open line is closed into a loop here");
        if (!line.closed && !c.cycle) {
            if ((At(c.points.front()) - line.centreline.front()).magnitude() > kReachesEnd)
                Problem(At(c.points.front()), "the line's run starts short of its end");
            if ((At(c.points.back()) - line.centreline.back()).magnitude() > kReachesEnd)
                Problem(At(c.points.back()), "the line's run stops short of its end");
        }
        float covered = 0;
        for (size_t k = 0; k + 1 < c.points.size() + (c.cycle ? 1 : 0); ++k) {
            int p = c.points[k], q = c.points[(k + 1) % c.points.size()];
            // Every point of the run is on the line (AssignLines), within the index's reach.
            float a = nearest_[c.line](At(p)).arc;
            float b = nearest_[c.line](At(q)).arc;
            float step = b - a;
            if (line.closed && step < -length * 0.5f) step += length;
            if (step < -1e-4f || step > kMaxStep) Problem(At(p), "a link jumps along the line to a place it does not draw");
            covered += std::max(step, 0.0f);
        }
        if (line.closed && c.cycle && covered < length - 2 * kMaxStep)
            Problem(At(c.points.front()), "the loop's run does not go all the way round");
    }

    void CheckLinesCovered() {
        std::vector<int> runs(mesh_.lines.size(), 0);
        for (const Chain& c : chains_)
            if (c.line >= 0) ++runs[c.line];
        for (size_t l = 0; l < runs.size(); ++l) {
            if (runs[l] == 0) Problem(mesh_.lines[l].centreline.front(), "the line has no line points");
            if (runs[l] > 1) Problem(mesh_.lines[l].centreline.front(), "the line is broken into " +
                                                                           std::to_string(runs[l]) + " runs");
        }
    }

    int SourceLineOf(int p) const {
        const auto& c = chainOf_[p];
        if (!c || chains_[*c].line < 0) return -1;
        return mesh_.lines[chains_[*c].line].source;
    }
    bool HasBranch(int from, int to) const {
        const auto& next = pts_[from].NextLinkPointIdx;
        return std::find(next.begin() + std::min<size_t>(1, next.size()), next.end(), to) != next.end();
    }

    // Calls f(k) for each junction within kAtJunction of `at`.
    template <typename F>
    void ForEachJunctionAt(Vector2 at, F&& f) const {
        junctionCells_.ForEachNear(at - kNear, at + kNear, [&](int k) {
            if ((at - junctions_[k].at).magnitude() <= kAtJunction) f(junctions_[k]);
        });
    }

    // Points of lines a and b at the same place near the junction, listing each other.
    void CheckJunction(const StageJunction& j) {
        std::vector<int> near;
        points_.ForEachNear(j.at - kNear, j.at + kNear, [&](int p) {
            if ((At(p) - j.at).magnitude() <= kAtJunction) near.push_back(p);
        });
        bool twins = false, linked = false;
        for (int p : near) {
            if (SourceLineOf(p) != j.a) continue;
            for (int q : near) {
                if (q == p || SourceLineOf(q) != j.b || !(pts_[q].CurrentPoint == pts_[p].CurrentPoint)) continue;
                twins = true;
                linked = linked || (HasBranch(p, q) && HasBranch(q, p));
            }
        }
        const char* kind = j.tee ? "the line ending here is not joined to the line it stops on"
                                 : "the crossing of two lines has no joint";
        if (!twins) Problem(j.at, kind);
        else if (!linked) Problem(j.at, "the joint's points do not list each other as branches");
        bool joint = false;
        jointCells_.ForEachNear(j.at - kNear, j.at + kNear, [&](int k) {
            joint = joint || (Flat(joints_[k]) - j.at).magnitude() <= kAtJunction;
        });
        if (twins && !joint) Problem(j.at, "the junction is not recorded as a joint");
    }

    bool Expected(int p, int q) const {
        int a = SourceLineOf(p), b = SourceLineOf(q);
        bool expected = false;
        ForEachJunctionAt(At(p), [&](const StageJunction& j) {
            expected = expected || (j.a == a && j.b == b) || (j.a == b && j.b == a);
        });
        return expected;
    }

    void CheckBranches() {
        for (int p = 0; p < static_cast<int>(pts_.size()); ++p) {
            const auto& next = pts_[p].NextLinkPointIdx;
            for (size_t k = 1; k < next.size(); ++k) {
                int q = next[k];
                if (q < 0 || !(pts_[q].CurrentPoint == pts_[p].CurrentPoint) || !Expected(p, q))
                    Problem(At(p), "a branch joins lines where the source does not join them");
            }
        }
    }

    void CheckJoints() {
        for (const Vector3& v : joints_) {
            bool known = false;
            ForEachJunctionAt(Flat(v), [&](const StageJunction&) { known = true; });
            if (!known) Problem(Flat(v), "a joint where no lines meet");
        }
    }

    const StageSource& source_;
    const StageMesh& mesh_;
    const std::vector<LinePoint>& pts_;
    const std::vector<Vector3>& joints_;
    std::vector<Chain> chains_;
    std::vector<std::optional<int>> chainOf_;
    std::vector<StageJunction> junctions_;
    std::vector<stage_geometry::PolylineNearest> nearest_;  // one per emitted line
    stage_geometry::CellGrid points_{kCell};                 // line points by place
    stage_geometry::CellGrid junctionCells_{kCell};
    stage_geometry::CellGrid jointCells_{kCell};
    std::vector<StageProblem> problems_;
};

}  // namespace

std::vector<StageProblem> CheckStageGraph(const StageSource& source, const StageMesh& mesh, const MapFileData& map) {
    return GraphCheck(source, mesh, map).Run();
}

}  // namespace lc
