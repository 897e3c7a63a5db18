// Meshes, trails and lines: built in pixels, drawn smooth on the CPU canvas and
// handed to the renderer as one layer per run of them.

#include <algorithm>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/sdl/scene_renderer.h"

namespace lc {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Tint(const MaterialPtr& material) { return material ? material->color : Color::white(); }

void AddColor(SignatureHash& h, Color c) {
    h.Add(c.r);
    h.Add(c.g);
    h.Add(c.b);
    h.Add(c.a);
}

void AddVector(SignatureHash& h, Vector3 v) {
    h.Add(v.x);
    h.Add(v.y);
    h.Add(v.z);
}

void AddMatrix(SignatureHash& h, const Matrix4x4& m) {
    for (const auto& row : m.m)
        for (float v : row) h.Add(v);
}

void AddMesh(SignatureHash& h, const MeshRenderer& mr) {
    const MeshFilter* mf = mr.GetComponent<MeshFilter>();
    const Mesh* mesh = mf ? mf->sharedMesh.get() : nullptr;
    h.Add(mesh);
    if (mesh) {
        h.Add(mesh->version);
        h.Add(static_cast<uint64_t>(mesh->vertices.size()));
        h.Add(static_cast<uint64_t>(mesh->triangles.size()));
        h.Add(static_cast<uint64_t>(mesh->colors.size()));
    }
    AddColor(h, Tint(mr.material));
    AddMatrix(h, mr.transform()->localToWorldMatrix());
}

void AddTrail(SignatureHash& h, const TrailRenderer& tr) {
    const auto& pts = tr.points();
    h.Add(static_cast<uint64_t>(pts.size()));
    if (!pts.empty()) {
        AddVector(h, pts.front().position);
        AddVector(h, pts.back().position);
    }
    h.Add(static_cast<uint64_t>(tr.emitting));
    if (tr.emitting) AddVector(h, tr.transform()->position());
    h.Add(tr.startWidth);
    h.Add(tr.endWidth);
    AddColor(h, tr.startColor);
    AddColor(h, tr.endColor);
    AddColor(h, Tint(tr.material));
}

void AddLine(SignatureHash& h, const LineRenderer& lr) {
    h.Add(static_cast<uint64_t>(lr.positions.size()));
    for (const Vector3& p : lr.positions) AddVector(h, p);
    h.Add(static_cast<uint64_t>(lr.useWorldSpace));
    if (!lr.useWorldSpace) AddMatrix(h, lr.transform()->localToWorldMatrix());
    h.Add(lr.startWidth);
    h.Add(lr.endWidth);
    AddColor(h, lr.startColor);
    AddColor(h, lr.endColor);
    AddColor(h, Tint(lr.material));
}

}  // namespace

uint64_t SceneRenderer::RunSignature(size_t begin, size_t end) const {
    SignatureHash h;
    AddVector(h, view_.centre);
    h.Add(view_.halfH);
    h.Add(static_cast<uint64_t>(view_.width));
    h.Add(static_cast<uint64_t>(view_.height));
    for (size_t i = begin; i < end; ++i) {
        const WorldItem& item = worldItems_[i];
        h.Add(item.component);
        h.Add(static_cast<uint64_t>(item.kind));
        if (item.kind == Kind::Mesh) AddMesh(h, *static_cast<const MeshRenderer*>(item.component));
        else if (item.kind == Kind::Trail) AddTrail(h, *static_cast<const TrailRenderer*>(item.component));
        else AddLine(h, *static_cast<const LineRenderer*>(item.component));
    }
    return h.value();
}

void SceneRenderer::DrawShapeRun(size_t begin, size_t end) {
    // Sprites collected so far lie under this layer.
    batch_.Flush(renderer_, stats_);
    if (!layers_.Next(RunSignature(begin, end))) {
        if (canvas_.width() != view_.width || canvas_.height() != view_.height) canvas_.Resize(view_.width, view_.height);
        for (size_t i = begin; i < end; ++i) DrawShape(worldItems_[i]);
        layers_.Upload(canvas_);
    }
    layers_.Draw(stats_);
}

void SceneRenderer::DrawShape(const WorldItem& item) {
    pixels_.clear();
    colors_.clear();
    triangles_.clear();
    outline_.clear();
    bool built = false;
    if (item.kind == Kind::Mesh) built = BuildMesh(item.component);
    else if (item.kind == Kind::Trail) built = BuildTrail(item.component);
    else built = BuildLine(item.component);
    if (!built || triangles_.empty()) return;
    canvas_.DrawShape({pixels_, colors_, triangles_, outline_});
    stats_.triangles += static_cast<int>(triangles_.size() / 3);
}

bool SceneRenderer::BuildMesh(Component* c) {
    auto* mr = static_cast<MeshRenderer*>(c);
    const MeshFilter* mf = mr->GetComponent<MeshFilter>();
    if (!mf || !mf->sharedMesh) return false;
    const Mesh& mesh = *mf->sharedMesh;
    const Color tint = Tint(mr->material);
    const bool perVertex = mesh.colors.size() == mesh.vertices.size();
    const Matrix4x4 m = mr->transform()->localToWorldMatrix();
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        pixels_.push_back(view_.ToPixels(m.MultiplyPoint(mesh.vertices[i])));
        colors_.push_back(ToSdlColor(perVertex ? Multiply(mesh.colors[i], tint) : tint));
    }
    const int n = mesh.vertexCount();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        // A triangle that names a vertex the mesh does not have is left out.
        if (IsDrawableTriangle(&mesh.triangles[t], n))
            triangles_.insert(triangles_.end(), mesh.triangles.begin() + static_cast<std::ptrdiff_t>(t),
                              mesh.triangles.begin() + static_cast<std::ptrdiff_t>(t + 3));
    meshEdges_.For(mesh).Outline(pixels_, outline_);
    return true;
}

bool SceneRenderer::BuildTrail(Component* c) {
    auto* tr = static_cast<TrailRenderer*>(c);
    points_.clear();
    // Newest first: the trail starts at its object.
    if (tr->emitting) points_.push_back(tr->transform()->position());
    const auto& pts = tr->points();
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) points_.push_back(it->position);
    const Color tint = Tint(tr->material);
    return BuildRibbon(tr->startWidth, tr->endWidth, Multiply(tr->startColor, tint), Multiply(tr->endColor, tint));
}

bool SceneRenderer::BuildLine(Component* c) {
    auto* lr = static_cast<LineRenderer*>(c);
    points_.clear();
    for (const Vector3& p : lr->positions) points_.push_back(lr->useWorldSpace ? p : lr->transform()->TransformPoint(p));
    const Color tint = Tint(lr->material);
    return BuildRibbon(lr->startWidth, lr->endWidth, Multiply(lr->startColor, tint), Multiply(lr->endColor, tint));
}

// A strip along points_: corners 2i and 2i + 1 are the two sides at point i; the
// outline runs along both sides and across both ends.
bool SceneRenderer::BuildRibbon(float startWidth, float endWidth, Color startColor, Color endColor) {
    centreline_.clear();
    for (const Vector3& p : points_) {
        const Vector2 px = view_.ToPixels(p);
        if (centreline_.empty() || (px - centreline_.back()).sqrMagnitude() > 1e-4f) centreline_.push_back(px);
    }
    const size_t n = centreline_.size();
    if (n < 2) return false;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector2 d = centreline_[std::min(i + 1, n - 1)] - centreline_[i > 0 ? i - 1 : 0];
        const float len = d.magnitude();
        const Vector2 normal = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
        const float half = std::max(Mathf::Lerp(startWidth, endWidth, t) * view_.ppu * 0.5f, 0.0f);
        const SDL_Color col = ToSdlColor(Color::Lerp(startColor, endColor, t));
        pixels_.insert(pixels_.end(), {centreline_[i] + normal * half, centreline_[i] - normal * half});
        colors_.insert(colors_.end(), {col, col});
    }
    const int last = static_cast<int>(2 * (n - 1));
    for (int k = 2; k <= last; k += 2) {
        triangles_.insert(triangles_.end(), {k - 2, k - 1, k, k - 1, k + 1, k});
        outline_.push_back({k - 2, k, k - 1});
        outline_.push_back({k - 1, k + 1, k - 2});
    }
    outline_.push_back({0, 1, 2});
    outline_.push_back({last, last + 1, last - 2});
    return true;
}

}  // namespace lc
