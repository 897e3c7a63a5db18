#include "support/LineGraphs.h"

namespace lc::testing {

int GraphBuilder::Run(const std::vector<Vector3>& positions, bool closed) {
    const int first = Count();
    const int n = static_cast<int>(positions.size());
    for (int k = 0; k < n; ++k) {
        LinePoint p(positions[static_cast<size_t>(k)], first + k);
        p.LinkedVertexIdxList = {first + k};
        if (k + 1 < n) p.NextLinkPointIdx = {first + k + 1};
        if (k > 0) p.PreLinkPointIdx = {first + k - 1};
        points_.push_back(std::move(p));
    }
    if (closed && n > 1) {
        points_[static_cast<size_t>(first + n - 1)].NextLinkPointIdx = {first};
        points_[static_cast<size_t>(first)].PreLinkPointIdx = {first + n - 1};
    }
    return first;
}

void GraphBuilder::BranchTo(int a, int b) {
    LinePoint& p = points_[static_cast<size_t>(a)];
    if (p.NextLinkPointIdx.empty()) p.NextLinkPointIdx.push_back(-1);
    if (p.PreLinkPointIdx.empty()) p.PreLinkPointIdx.push_back(-1);
    p.NextLinkPointIdx.push_back(b);
}

void GraphBuilder::Branch(int a, int b) {
    BranchTo(a, b);
    BranchTo(b, a);
}

void GraphBuilder::Join(int a, int b) {
    const int n = Count();
    LinePoint start(points_[static_cast<size_t>(a)].CurrentPoint, n);
    start.bNewLinePoint = true;
    start.PreLinkPointIdx = {-1};
    start.NextLinkPointIdx = {n + 1, a};
    LinePoint end(points_[static_cast<size_t>(b)].CurrentPoint, n + 1);
    end.bNewLinePoint = true;
    end.PreLinkPointIdx = {n};
    end.NextLinkPointIdx = {-1, b};
    points_.push_back(std::move(start));
    points_.push_back(std::move(end));
    points_[static_cast<size_t>(a)].NextLinkPointIdx.push_back(n);
    points_[static_cast<size_t>(b)].NextLinkPointIdx.push_back(n + 1);
}

std::vector<LinePoint> GraphBuilder::Build() const { return points_; }

std::vector<Vector3> Line(Vector3 from, Vector3 to, int count) {
    std::vector<Vector3> out;
    for (int k = 0; k < count; ++k)
        out.push_back(Vector3::LerpUnclamped(from, to, count > 1 ? static_cast<float>(k) / static_cast<float>(count - 1) : 0.0f));
    return out;
}

std::vector<LinePoint> ChainGraph(int count, float spacing) {
    GraphBuilder g;
    g.Run(Line({0, 0, 0}, {spacing * static_cast<float>(count - 1), 0, 0}, count));
    return g.Build();
}

std::vector<LinePoint> LoopGraph(int perSide, float side) {
    const Vector3 corners[4] = {{0, 0, 0}, {side, 0, 0}, {side, side, 0}, {0, side, 0}};
    std::vector<Vector3> positions;
    for (int c = 0; c < 4; ++c) {
        const std::vector<Vector3> edge = Line(corners[c], corners[(c + 1) % 4], perSide + 1);
        positions.insert(positions.end(), edge.begin(), edge.end() - 1);
    }
    GraphBuilder g;
    g.Run(positions, true);
    return g.Build();
}

TGraph MakeTGraph(int halfBar, int stemCount, float spacing) {
    GraphBuilder g;
    const float h = spacing * static_cast<float>(halfBar);
    TGraph t;
    t.stemStart = g.Run(Line({0, -spacing * static_cast<float>(stemCount - 1), 0}, {0, 0, 0}, stemCount));
    t.stemEnd = t.stemStart + stemCount - 1;
    const int bar = g.Run(Line({-h, 0, 0}, {h, 0, 0}, 2 * halfBar + 1));
    t.junction = bar + halfBar;
    // The stem's end reaches the bar; the bar's joint reaches the stem's end.
    g.BranchTo(t.stemEnd, t.junction);
    g.points()[static_cast<size_t>(t.junction)].NextLinkPointIdx.push_back(t.stemEnd);
    t.points = g.Build();
    return t;
}

XGraph MakeXGraph(int half, float spacing) {
    GraphBuilder g;
    const float h = spacing * static_cast<float>(half);
    XGraph x;
    const int a = g.Run(Line({-h, 0, 0}, {h, 0, 0}, 2 * half + 1));
    const int b = g.Run(Line({0, -h, 0}, {0, h, 0}, 2 * half + 1));
    x.crossA = a + half;
    x.crossB = b + half;
    g.Branch(x.crossA, x.crossB);
    x.points = g.Build();
    return x;
}

JoinedGraph MakeJoinedGraph(int count, int at, float spacing, float gap) {
    GraphBuilder g;
    JoinedGraph j;
    const float w = spacing * static_cast<float>(count - 1);
    j.lowerStart = g.Run(Line({0, 0, 0}, {w, 0, 0}, count));
    j.upperStart = g.Run(Line({0, gap, 0}, {w, gap, 0}, count));
    j.lowerJoint = j.lowerStart + at;
    j.upperJoint = j.upperStart + at;
    j.joinStart = g.Count();
    j.joinEnd = j.joinStart + 1;
    g.Join(j.lowerJoint, j.upperJoint);
    j.points = g.Build();
    return j;
}

float TotalSegmentLength(const std::vector<LinePoint>& points) {
    float total = 0.0f;
    for (const LinePoint& p : points) {
        if (p.NextLinkPointIdx.empty()) continue;
        const int n = p.NextLinkPointIdx[0];
        if (n < 0 || n >= static_cast<int>(points.size())) continue;
        total += Vector3::Distance(p.CurrentPoint, points[static_cast<size_t>(n)].CurrentPoint);
    }
    return total;
}

}  // namespace lc::testing
