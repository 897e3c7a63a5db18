#pragma once
// Map-like meshes for physics tests and benchmarks: thin strips of triangles
// along wandering polylines in the x-y plane, two triangles per segment in
// drawing order, as the stage compiler lays them out. Strips cross each other,
// so casts along z meet shared edges and overlapping coplanar triangles.

#include <cmath>
#include <random>
#include <vector>

#include "platform/math.h"

namespace lc::test_support {

struct StripMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    float width = 0, height = 0;  // the area the strips wander in, from the origin
};

inline StripMesh MakeStripMesh(int lines, int segmentsPerLine, float stripWidth, unsigned seed,
                               float areaWidth = 20, float areaHeight = 30) {
    StripMesh mesh;
    mesh.width = areaWidth;
    mesh.height = areaHeight;
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int line = 0; line < lines; ++line) {
        Vector3 p{unit(rng) * areaWidth, unit(rng) * areaHeight, 0};
        float heading = unit(rng) * 2 * Mathf::PI;
        int first = static_cast<int>(mesh.vertices.size());
        for (int i = 0; i <= segmentsPerLine; ++i) {
            Vector3 dir{std::cos(heading), std::sin(heading), 0};
            Vector3 side = Vector3{-dir.y, dir.x, 0} * (stripWidth * 0.5f);
            mesh.vertices.push_back(p + side);
            mesh.vertices.push_back(p - side);
            Vector3 next = p + dir * (0.2f + 0.3f * unit(rng));
            // Turn back into the area rather than leave it.
            if (next.x < 0 || next.x > areaWidth || next.y < 0 || next.y > areaHeight) {
                heading += Mathf::PI;
                next = p + Vector3{std::cos(heading), std::sin(heading), 0} * 0.3f;
            }
            p = next;
            heading += (unit(rng) - 0.5f) * 0.8f;
        }
        for (int i = 0; i < segmentsPerLine; ++i) {
            int l0 = first + 2 * i, r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
            mesh.indices.insert(mesh.indices.end(), {l0, r0, l1, r0, r1, l1});
        }
    }
    return mesh;
}

}  // namespace lc::test_support
