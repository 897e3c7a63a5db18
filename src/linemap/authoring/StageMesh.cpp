#include "linemap/authoring/StageMesh.h"

#include <algorithm>
#include <cmath>

#include "linemap/authoring/StageGeometry.h"

namespace lc {

namespace {

using namespace stage_mesh;

// A corner seam needs a real turn; an edge seam room on both sides.
constexpr float kMinSeamTurnDegrees = 20.0f;
constexpr float kMinSeamEdge = 0.5f;
// A miter longer than this many half widths is cut (very sharp corners).
constexpr float kMaxMiter = 2.0f;
// Room beyond a strip's edge before a point counts as off the mesh.
constexpr float kOffMeshMargin = 0.02f;
constexpr int kOrderSearchBudget = 200000;

Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
Vector2 Normalized(Vector2 v) {
    float m = v.magnitude();
    return m > 0 ? v / m : Vector2{};
}

int Pieces(float length) {
    int lo = std::max(1, static_cast<int>(std::ceil(length / kMaxSpacing)));
    int hi = std::max(lo, static_cast<int>(std::floor(length / kMinSpacing)));
    return std::clamp(static_cast<int>(std::lround(length / kTargetSpacing)), lo, hi);
}

std::vector<Vector2> Closed(const StageLine& line) {
    std::vector<Vector2> pts = line.points;
    if (line.closed) pts.push_back(pts.front());
    return pts;
}

struct Candidate {
    bool reversed = false;
    size_t first = 0;
    std::vector<Vector2> centreline;
    Vector2 head, tail;  // centres of the first and last quad
};

// Where a loop may begin and end. The build continues a run past its ends to
// look for lines it stops short of; at a seam those continuations run along the
// loop itself. Along an edge parallel to an axis every point of the run has the
// same x or y, so the continuation lies exactly on the loop and meets nothing;
// at a corner it leaves the loop outwards. Edge middles come first, longest
// first, then corners.
struct Seam {
    StageLine line;  // with the seam as a vertex
    size_t vertex;
};

// A seam is a gap in the run until loop closing bridges it: a line crossing or
// ending there would find no segment to meet.
bool ClearOfOthers(Vector2 p, const std::vector<std::vector<Vector2>>& others) {
    for (const auto& pl : others)
        if (stage_geometry::NearestOnPolyline(p, pl).distance < kLineGap) return false;
    return true;
}

std::vector<Seam> Seams(const StageLine& line, const std::vector<std::vector<Vector2>>& others) {
    if (!line.closed) return {{line, 0}};
    const size_t n = line.points.size();
    std::vector<std::pair<float, size_t>> edges;
    for (size_t k = 0; k < n; ++k) {
        Vector2 a = line.points[k], b = line.points[(k + 1) % n];
        if ((a.x == b.x || a.y == b.y) && (b - a).magnitude() >= kMinSeamEdge) edges.push_back({(b - a).magnitude(), k});
    }
    std::stable_sort(edges.begin(), edges.end(), [](auto& x, auto& y) { return x.first > y.first; });
    std::vector<Seam> seams;
    for (auto [length, k] : edges) {
        Seam s{line, k + 1};
        Vector2 a = line.points[k], b = line.points[(k + 1) % n];
        s.line.points.insert(s.line.points.begin() + static_cast<std::ptrdiff_t>(k + 1), (a + b) * 0.5f);
        seams.push_back(std::move(s));
    }
    for (size_t k = 0; k < n; ++k) {
        Vector2 a = line.points[(k + n - 1) % n], b = line.points[k], c = line.points[(k + 1) % n];
        if (Vector3::Angle(Vector3(b - a), Vector3(c - b)) >= kMinSeamTurnDegrees) seams.push_back({line, k});
    }
    std::vector<Seam> clear;
    for (Seam& seam : seams)
        if (ClearOfOthers(seam.line.points[seam.vertex], others)) clear.push_back(std::move(seam));
    if (clear.empty()) clear.push_back({line, 0});
    return clear;
}

std::vector<Candidate> Candidates(const StageLine& line, const std::vector<std::vector<Vector2>>& others,
                                  int variant) {
    std::vector<Seam> seams = Seams(line, others);
    std::rotate(seams.begin(), seams.begin() + static_cast<std::ptrdiff_t>(variant / 2 % seams.size()), seams.end());
    std::vector<Candidate> out;
    const bool reverseFirst = variant % 2 == 1;
    for (const Seam& seam : seams)
        for (bool rev : {reverseFirst, !reverseFirst}) {
            Candidate c{rev, seam.vertex, SubdivideLine(seam.line, rev, seam.vertex), {}, {}};
            const auto& cl = c.centreline;
            c.head = (cl[0] + cl[1]) * 0.5f;
            c.tail = (cl[cl.size() - 2] + cl[cl.size() - 1]) * 0.5f;
            out.push_back(std::move(c));
        }
    return out;
}

class OrderSearch {
public:
    OrderSearch(const std::vector<StageLine>& lines, float lineWidth, int variant) : lineWidth_(lineWidth) {
        for (const StageLine& l : lines) polylines_.push_back(Closed(l));
        for (size_t k = 0; k < lines.size(); ++k) {
            std::vector<std::vector<Vector2>> others;
            for (size_t o = 0; o < lines.size(); ++o)
                if (o != k) others.push_back(polylines_[o]);
            candidates_.push_back(Candidates(lines[k], others, variant));
        }
        used_.assign(lines.size(), false);
    }

    // Falls back to the source order when no order keeps every pair apart.
    std::vector<const Candidate*> Run() {
        if (!Place(nullptr)) {
            chosen_.clear();
            for (auto& c : candidates_) chosen_.push_back(&c.front());
            std::stable_sort(chosen_.begin(), chosen_.end(), [&](const Candidate* a, const Candidate* b) {
                return IndexOf(a) < IndexOf(b);
            });
        }
        return chosen_;
    }
    int IndexOf(const Candidate* c) const {
        for (size_t l = 0; l < candidates_.size(); ++l)
            if (c >= candidates_[l].data() && c < candidates_[l].data() + candidates_[l].size()) return static_cast<int>(l);
        return -1;
    }

private:
    bool Place(const Candidate* last) {
        if (chosen_.size() == candidates_.size()) return true;
        for (size_t l = 0; l < candidates_.size(); ++l) {
            if (used_[l]) continue;
            for (const Candidate& c : candidates_[l]) {
                if (--budget_ < 0) return false;
                if (last && !Apart(last->tail, c.head)) continue;
                used_[l] = true;
                chosen_.push_back(&c);
                if (Place(&c)) return true;
                chosen_.pop_back();
                used_[l] = false;
            }
        }
        return false;
    }

    // The samples the build takes between two points: one must be off every strip.
    bool Apart(Vector2 a, Vector2 b) const {
        if ((a - b).magnitude() < kLineGap) return false;
        constexpr int kSamples = 20;
        for (int i = 0; i < kSamples; ++i) {
            float f = i == kSamples - 1 ? 0.99f : (i == 0 ? 0.01f : static_cast<float>(i) / kSamples);
            if (OffMesh(a + (b - a) * f)) return true;
        }
        return false;
    }
    bool OffMesh(Vector2 p) const {
        for (const auto& pl : polylines_)
            if (stage_geometry::NearestOnPolyline(p, pl).distance <= lineWidth_ * 0.5f + kOffMeshMargin) return false;
        return true;
    }

    float lineWidth_;
    std::vector<std::vector<Vector2>> polylines_;
    std::vector<std::vector<Candidate>> candidates_;
    std::vector<bool> used_;
    std::vector<const Candidate*> chosen_;
    int budget_ = kOrderSearchBudget;
};

// Offset of a strip's edges at centreline vertex k: the miter of the two
// neighbouring segments, so that the strip has no gaps at corners.
Vector2 EdgeOffset(const std::vector<Vector2>& cl, size_t k, bool closed, float halfWidth) {
    size_t n = cl.size();
    // A loop's last vertex repeats its first: both take the segments around the seam.
    bool hasPrev = k > 0 || closed, hasNext = k + 1 < n || closed;
    Vector2 dPrev = hasPrev ? Normalized(k > 0 ? cl[k] - cl[k - 1] : cl[n - 1] - cl[n - 2]) : Vector2{};
    Vector2 dNext = hasNext ? Normalized(k + 1 < n ? cl[k + 1] - cl[k] : cl[1] - cl[0]) : Vector2{};
    if (!hasPrev) dPrev = dNext;
    if (!hasNext) dNext = dPrev;
    Vector2 nPrev = Perp(dPrev), nNext = Perp(dNext);
    Vector2 miter = Normalized(nPrev + nNext);
    if (miter.sqrMagnitude() == 0) miter = nNext;
    float c = miter.x * nNext.x + miter.y * nNext.y;
    float scale = c > 1.0f / kMaxMiter ? 1.0f / c : kMaxMiter;
    return miter * (halfWidth * scale);
}

}  // namespace

std::vector<Vector2> SubdivideLine(const StageLine& line, bool reversed, size_t first) {
    std::vector<Vector2> pts = line.points;
    if (reversed) std::reverse(pts.begin(), pts.end());
    if (line.closed) {
        size_t n = pts.size();
        size_t start = reversed ? (n - 1 - first) % n : first;
        std::rotate(pts.begin(), pts.begin() + static_cast<std::ptrdiff_t>(start), pts.end());
        pts.push_back(pts.front());
    }
    std::vector<Vector2> out{pts.front()};
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
        Vector2 a = pts[i], b = pts[i + 1];
        int pieces = Pieces((b - a).magnitude());
        for (int k = 1; k <= pieces; ++k)
            out.push_back(k == pieces ? b : a + (b - a) * (static_cast<float>(k) / static_cast<float>(pieces)));
    }
    return out;
}

void AppendStrip(Mesh& mesh, const std::vector<Vector2>& cl, bool closed, float width) {
    int base = mesh.vertexCount();
    for (size_t k = 0; k < cl.size(); ++k) {
        Vector2 off = EdgeOffset(cl, k, closed, width * 0.5f);
        mesh.vertices.push_back(Vector3(cl[k] + off));
        mesh.vertices.push_back(Vector3(cl[k] - off));
    }
    for (int i = 0; i + 1 < static_cast<int>(cl.size()); ++i) {
        int l0 = base + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        mesh.triangles.insert(mesh.triangles.end(), {l0, r0, l1, r0, r1, l1});
    }
}

StageMesh BuildStageMesh(const std::vector<StageLine>& lines, float lineWidth, int variant, float touchWidth) {
    StageMesh out;
    out.map = std::make_shared<Mesh>();
    out.touch = std::make_shared<Mesh>();
    OrderSearch search(lines, lineWidth, variant);
    for (const Candidate* c : search.Run()) {
        int source = search.IndexOf(c);
        bool closed = lines[static_cast<size_t>(source)].closed;
        AppendStrip(*out.map, c->centreline, closed, lineWidth);
        AppendStrip(*out.touch, c->centreline, closed, touchWidth);
        out.lines.push_back({source, closed, c->centreline});
    }
    return out;
}

}  // namespace lc
