// Mesh line casts against a map-sized strip mesh (5,000 triangles): the casts
// along z that the line-graph build issues by the million, nearly-z casts,
// short slanted casts and in-plane-ish casts across several cells; a scan of
// every triangle as the baseline, and the index build.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "platform/physics/mesh_query.h"
#include "support/StripMesh.h"

namespace lc {
namespace {

constexpr int kCasts = 4096;  // a power of two, cycled through

struct Cast {
    Vector3 from, to;
};

const test_support::StripMesh& Mesh() {
    static const test_support::StripMesh mesh = test_support::MakeStripMesh(25, 100, 0.12f, 7);
    return mesh;
}

const TriangleMeshIndex& Index() {
    static const TriangleMeshIndex index = [] {
        TriangleMeshIndex built;
        std::string error;
        if (!built.Build(Mesh().vertices, Mesh().indices, error)) std::abort();
        return built;
    }();
    return index;
}

// Half the casts start near a strip's centre line (mostly hits), half anywhere (mostly misses).
std::vector<Cast> MakeCasts(unsigned seed, Vector3 (*end)(std::mt19937&, Vector3 p, Vector3& from)) {
    const test_support::StripMesh& mesh = Mesh();
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> unit(0, 1);
    std::vector<Cast> casts;
    for (int i = 0; i < kCasts; ++i) {
        Vector3 p;
        if (i % 2 == 0) {
            p = {unit(rng) * mesh.width, unit(rng) * mesh.height, 0};
        } else {
            size_t v = 2 * (rng() % (mesh.vertices.size() / 2));
            p = (mesh.vertices[v] + mesh.vertices[v + 1]) * 0.5f +
                Vector3{unit(rng) - 0.5f, unit(rng) - 0.5f, 0} * 0.1f;
        }
        Cast c;
        c.to = end(rng, p, c.from);
        casts.push_back(c);
    }
    return casts;
}

void RunCasts(benchmark::State& state, const std::vector<Cast>& casts) {
    const TriangleMeshIndex& index = Index();
    size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Cast& c = casts[i++ & (kCasts - 1)];
        RayHit hit;
        hits += index.Linecast(c.from, c.to, hit);
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}

void BM_LinecastAlongZ(benchmark::State& state) {
    static const std::vector<Cast> casts = MakeCasts(1, [](std::mt19937& rng, Vector3 p, Vector3& from) {
        bool up = rng() % 2 == 0;
        from = {p.x, p.y, up ? -1.0f : 1.0f};
        return Vector3{p.x, p.y, up ? 1.0f : -1.0f};
    });
    RunCasts(state, casts);
}
BENCHMARK(BM_LinecastAlongZ);

void BM_LinecastNearlyAlongZ(benchmark::State& state) {
    static const std::vector<Cast> casts = MakeCasts(2, [](std::mt19937& rng, Vector3 p, Vector3& from) {
        std::uniform_real_distribution<float> tilt(-0.02f, 0.02f);
        from = {p.x, p.y, -1};
        return Vector3{p.x + tilt(rng), p.y + tilt(rng), 1};
    });
    RunCasts(state, casts);
}
BENCHMARK(BM_LinecastNearlyAlongZ);

void BM_LinecastShortSlanted(benchmark::State& state) {
    static const std::vector<Cast> casts = MakeCasts(3, [](std::mt19937& rng, Vector3 p, Vector3& from) {
        std::uniform_real_distribution<float> d(-0.5f, 0.5f);
        Vector3 half{d(rng), d(rng), 0.05f};
        from = p - half;
        return p + half;
    });
    RunCasts(state, casts);
}
BENCHMARK(BM_LinecastShortSlanted);

void BM_LinecastInPlaneAcrossCells(benchmark::State& state) {
    static const std::vector<Cast> casts = MakeCasts(4, [](std::mt19937& rng, Vector3 p, Vector3& from) {
        std::uniform_real_distribution<float> d(-3, 3);
        Vector3 half{d(rng), d(rng), 0.01f};
        from = p - half;
        return p + half;
    });
    RunCasts(state, casts);
}
BENCHMARK(BM_LinecastInPlaneAcrossCells);

// Baseline for the ratio: every triangle tested, no index.
void BM_LinecastAlongZScanningAll(benchmark::State& state) {
    static const std::vector<Cast> casts = MakeCasts(1, [](std::mt19937& rng, Vector3 p, Vector3& from) {
        bool up = rng() % 2 == 0;
        from = {p.x, p.y, up ? -1.0f : 1.0f};
        return Vector3{p.x, p.y, up ? 1.0f : -1.0f};
    });
    const test_support::StripMesh& mesh = Mesh();
    std::vector<triangle_cast::Triangle> triangles;
    for (size_t i = 0; i < mesh.indices.size(); i += 3)
        triangles.push_back(triangle_cast::MakeTriangle(mesh.vertices[mesh.indices[i]],
                                                        mesh.vertices[mesh.indices[i + 1]],
                                                        mesh.vertices[mesh.indices[i + 2]]));
    size_t i = 0;
    for (auto _ : state) {
        const Cast& c = casts[i++ & (kCasts - 1)];
        triangle_cast::Segment seg = triangle_cast::MakeSegment(c.from, c.to);
        float best = 2;
        for (const triangle_cast::Triangle& tri : triangles) {
            float t;
            if (triangle_cast::Hit(seg, tri, t) && t < best) best = t;
        }
        benchmark::DoNotOptimize(best);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_LinecastAlongZScanningAll);

void BM_LinecastIndexBuild(benchmark::State& state) {
    const test_support::StripMesh& mesh = Mesh();
    for (auto _ : state) {
        TriangleMeshIndex index;
        std::string error;
        benchmark::DoNotOptimize(index.Build(mesh.vertices, mesh.indices, error));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (mesh.indices.size() / 3));
}
BENCHMARK(BM_LinecastIndexBuild);

}  // namespace
}  // namespace lc
