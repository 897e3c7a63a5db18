#include "platform/sdl/mesh_outline.h"

#include <algorithm>
#include <cmath>

namespace lc {
namespace {

// A corner closer than this to an edge's line (in pixels) counts as on it.
constexpr float kOnLine = 1e-3f;
constexpr float kMinEdge = 1e-4f;
// Meshes left undrawn this many frames lose their cached edges.
constexpr uint64_t kKeepFrames = 120;

float Cross(Vector2 u, Vector2 v) { return u.x * v.y - u.y * v.x; }

uint64_t HashIndices(const std::vector<int>& indices) {
    uint64_t h = 1469598103934665603ull;
    for (int i : indices) h = (h ^ static_cast<uint32_t>(i)) * 1099511628211ull;
    return h;
}

}  // namespace

bool IsDrawableTriangle(const int* t, int vertexCount) {
    for (int k = 0; k < 3; ++k)
        if (t[k] < 0 || t[k] >= vertexCount) return false;
    return t[0] != t[1] && t[1] != t[2] && t[0] != t[2];
}

void MeshEdges::Update(const std::vector<int>& triangles, int vertexCount) {
    const uint64_t hash = HashIndices(triangles);
    if (hash == hash_ && triangles.size() == indexCount_ && vertexCount == vertexCount_) return;
    Build(triangles, vertexCount);
    hash_ = hash;
    indexCount_ = triangles.size();
    vertexCount_ = vertexCount;
}

void MeshEdges::Build(const std::vector<int>& triangles, int vertexCount) {
    edges_.clear();
    std::unordered_map<uint64_t, size_t> byCorners;
    byCorners.reserve(triangles.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const int* tri = &triangles[t];
        if (!IsDrawableTriangle(tri, vertexCount)) continue;
        for (int k = 0; k < 3; ++k) {
            const int a = tri[k], b = tri[(k + 1) % 3], third = tri[(k + 2) % 3];
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | static_cast<uint32_t>(std::max(a, b));
            auto [it, added] = byCorners.try_emplace(key, edges_.size());
            if (added) {
                edges_.push_back({a, b, third, -1});
                continue;
            }
            Edge& e = edges_[it->second];
            e.third1 = e.third1 == -1 ? third : -2;
        }
    }
}

void MeshEdges::Outline(std::span<const Vector2> pixels, std::vector<OutlineEdge>& out) const {
    out.clear();
    for (const Edge& e : edges_) {
        if (e.third1 == -2) continue;  // where more than two triangles meet, none of them is the outside
        const Vector2 pa = pixels[static_cast<size_t>(e.a)];
        const Vector2 d = pixels[static_cast<size_t>(e.b)] - pa;
        const float length = d.magnitude();
        if (length < kMinEdge) continue;
        const float side0 = Cross(d, pixels[static_cast<size_t>(e.third0)] - pa) / length;
        const float side1 = e.third1 < 0 ? 0.0f : Cross(d, pixels[static_cast<size_t>(e.third1)] - pa) / length;
        if (!std::isfinite(side0) || !std::isfinite(side1)) continue;
        const bool on0 = std::fabs(side0) < kOnLine, on1 = std::fabs(side1) < kOnLine;
        if (on0 && on1) continue;
        // Triangles on both sides: the edge is inside the shape.
        if (!on0 && !on1 && (side0 > 0) != (side1 > 0)) continue;
        out.push_back({e.a, e.b, std::fabs(side0) >= std::fabs(side1) ? e.third0 : e.third1});
    }
}

const MeshEdges& MeshEdgeCache::For(const Mesh& mesh) {
    Entry& entry = entries_[&mesh];
    entry.lastUsed = frame_;
    entry.edges.Update(mesh.triangles, mesh.vertexCount());
    return entry.edges;
}

void MeshEdgeCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [&](const auto& kv) { return frame_ - kv.second.lastUsed > kKeepFrames; });
}

}  // namespace lc
