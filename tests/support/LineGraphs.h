#pragma once
// Small hand-built line graphs, linked the way the graph construction links
// them: element 0 of the link lists runs along a line, open ends have empty
// lists, and points at one joint list each other as branches after element 0.
// Every point owns one mesh vertex of the same index.

#include <vector>

#include "linemap/LinePoint.h"
#include "platform/math.h"

namespace lc::testing {

class GraphBuilder {
public:
    // A run of points linked in order; a closed run links its last point to its first.
    // Returns the index of the run's first point.
    int Run(const std::vector<Vector3>& positions, bool closed = false);
    // Points a and b (at one place) reach each other as branches.
    void Branch(int a, int b);
    // One-way branch from a to b.
    void BranchTo(int a, int b);
    // A joined line from point a to point b, linked as a join edit links it.
    void Join(int a, int b);
    std::vector<LinePoint> Build() const;
    int Count() const { return static_cast<int>(points_.size()); }
    std::vector<LinePoint>& points() { return points_; }

private:
    std::vector<LinePoint> points_;
};

// Evenly spaced positions from `from` to `to`, both included.
std::vector<Vector3> Line(Vector3 from, Vector3 to, int count);

// 0 -> 1 -> ... -> n-1 along x with the given spacing.
std::vector<LinePoint> ChainGraph(int count, float spacing = 1.0f);
// A closed square of side `side` with `perSide` points on each side.
std::vector<LinePoint> LoopGraph(int perSide, float side = 1.0f);

// A bar along x (points 0..2k, the junction at its middle, x = 0) and a stem
// coming up from y = -stemLength whose end point stands on the junction.
struct TGraph {
    std::vector<LinePoint> points;
    int junction = 0;   // bar point at the origin
    int stemEnd = 0;    // stem's last point, also at the origin
    int stemStart = 0;
};
TGraph MakeTGraph(int halfBar = 4, int stemCount = 5, float spacing = 0.5f);

// Two lines crossing at the origin, one along x, one along y.
struct XGraph {
    std::vector<LinePoint> points;
    int crossA = 0;  // on the x line
    int crossB = 0;  // on the y line
};
XGraph MakeXGraph(int half = 4, float spacing = 0.5f);

// Two parallel chains (y = 0 and y = gap) and a joined line between point `at`
// of each; the chains run in the same direction.
struct JoinedGraph {
    std::vector<LinePoint> points;
    int lowerStart = 0, upperStart = 0;  // first points of the chains
    int lowerJoint = 0, upperJoint = 0;  // where the joined line meets them
    int joinStart = 0, joinEnd = 0;      // the two points of the joined line
};
JoinedGraph MakeJoinedGraph(int count = 7, int at = 3, float spacing = 0.5f, float gap = 1.0f);

// Sum of |p - next| over the points whose element 0 of NextLinkPointIdx is valid.
float TotalSegmentLength(const std::vector<LinePoint>& points);

}  // namespace lc::testing
