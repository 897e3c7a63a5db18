#pragma once
// The outline of a mesh as it is seen: the edges along which the drawn shape
// ends, so that only those are smoothed. Which triangles meet at an edge is
// kept per mesh and worked out again only when its triangle list changes.

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/math.h"
#include "platform/render.h"

namespace lc {

struct OutlineEdge {
    int a, b;   // the corners, as vertex indices
    int inner;  // the third corner of a triangle on the edge: the outside is the other way
};

class MeshEdges {
public:
    void Update(const std::vector<int>& triangles, int vertexCount);
    // The outline as the mesh is seen at `pixels`: edges of one triangle, and
    // edges whose two triangles lie on the same side (a fold, or a face seen
    // edge-on, like the sides of a block seen from the front).
    void Outline(std::span<const Vector2> pixels, std::vector<OutlineEdge>& out) const;
    size_t edgeCount() const { return edges_.size(); }

private:
    struct Edge {
        int a, b;
        int third0, third1;  // third corners of the triangles on it; -1 none, -2 more than two
    };
    void Build(const std::vector<int>& triangles, int vertexCount);
    std::vector<Edge> edges_;
    uint64_t hash_ = 0;
    size_t indexCount_ = 0;
    int vertexCount_ = -1;
};

// MeshEdges of the meshes drawn lately; a mesh left undrawn for a while is forgotten.
class MeshEdgeCache {
public:
    const MeshEdges& For(const Mesh& mesh);
    void EndFrame();
    size_t size() const { return entries_.size(); }

private:
    struct Entry {
        MeshEdges edges;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<const Mesh*, Entry> entries_;
    uint64_t frame_ = 0;
};

// True when the three corners name vertices of the mesh and differ.
bool IsDrawableTriangle(const int* corners, int vertexCount);

}  // namespace lc
