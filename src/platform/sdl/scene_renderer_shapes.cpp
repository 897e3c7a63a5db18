// Meshes, trails and lines: built in pixels, drawn smooth on the CPU canvas and
// handed to the renderer as one layer per run of them.

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/sdl/render_signature.h"
#include "platform/sdl/scene_renderer.h"
#include "platform/sdl/trail_pattern.h"

namespace lc {
namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

using signature::Tint;

// A dropped point may lie this many pixels off the line kept through it.
constexpr float kStraightWithin = 0.05f;
// Sharp corners of a ribbon reach out at most this many half widths.
constexpr float kMaxMiter = 2.0f;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }

Vector2 Direction(Vector2 from, Vector2 to) {
    const Vector2 d = to - from;
    const float len = d.magnitude();
    return len > 1e-6f ? d / len : Vector2{1, 0};
}

// The unit offset of a ribbon's sides at a point the line enters along `in`
// and leaves along `out`, long enough to keep the width across both pieces.
Vector2 MiterOffset(Vector2 in, Vector2 out) {
    const Vector2 nIn{-in.y, in.x}, nOut{-out.y, out.x};
    const Vector2 sum = nIn + nOut;
    const float len = sum.magnitude();
    if (len < 1e-3f) return nIn;  // the line turns straight back
    const Vector2 m = sum / len;
    return m / std::max(Dot(m, nIn), 1.0f / kMaxMiter);
}

// A dot's trail gains a point every hundredth of a world unit, nearly all of
// them on straight runs: only the points where the line turns are kept.
void DropStraightThroughPoints(std::vector<Vector2>& line) {
    if (line.size() < 3) return;
    size_t kept = 0;
    for (size_t i = 1; i + 1 < line.size(); ++i) {
        const Vector2 a = line[kept], p = line[i], b = line[i + 1];
        const Vector2 ab = b - a;
        const float len = ab.magnitude();
        const bool between = Dot(p - a, ab) > 0 && Dot(b - p, ab) > 0;
        if (!between || len < 1e-6f || std::fabs(Cross(ab, p - a)) / len > kStraightWithin) line[++kept] = p;
    }
    line[++kept] = line.back();
    line.resize(kept + 1);
}

}  // namespace

uint64_t SceneRenderer::RunSignature(size_t begin, size_t end, const SDL_Color* background) const {
    using namespace signature;
    SignatureHash h;
    if (background)
        h.Add(static_cast<uint64_t>(background->r) | static_cast<uint64_t>(background->g) << 8 |
              static_cast<uint64_t>(background->b) << 16 | uint64_t{1} << 32);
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

void SceneRenderer::BuildShape(const WorldItem& item, ShapeRecord& out) {
    pixels_.clear();
    colors_.clear();
    triangles_.clear();
    outline_.clear();
    bool built = false;
    if (item.kind == Kind::Mesh) built = BuildMesh(item.component);
    else if (item.kind == Kind::Trail) built = BuildTrail(item.component);
    else built = BuildLine(item.component);
    out.body.Clear();
    out.marks.Clear();
    if (!built || triangles_.empty()) return;
    out.body.pixels.swap(pixels_);
    out.body.colors.swap(colors_);
    out.body.triangles.swap(triangles_);
    out.body.outline.swap(outline_);
    if (item.kind != Kind::Trail) return;
    // A patterned trail's marks go over its ribbon, built along the same centreline.
    const auto& trail = *static_cast<const TrailRenderer*>(item.component);
    if (trail.pattern == TrailPattern::None) return;
    ShapePiece& marks = out.marks;
    BuildTrailPattern(trail, centreline_, view_.ppu, {marks.pixels, marks.colors, marks.triangles, marks.outline});
    if (marks.triangles.empty()) marks.Clear();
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
// outline runs along both sides and across both ends. Width and colour change
// along the length; corners are mitred, as the map's own lines are.
bool SceneRenderer::BuildRibbon(float startWidth, float endWidth, Color startColor, Color endColor) {
    centreline_.clear();
    for (const Vector3& p : points_) {
        const Vector2 px = view_.ToPixels(p);
        if (centreline_.empty() || (px - centreline_.back()).sqrMagnitude() > 1e-4f) centreline_.push_back(px);
    }
    DropStraightThroughPoints(centreline_);
    const size_t n = centreline_.size();
    if (n < 2) return false;
    float total = 0;
    for (size_t i = 1; i < n; ++i) total += Vector2::Distance(centreline_[i - 1], centreline_[i]);
    float along = 0;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) along += Vector2::Distance(centreline_[i - 1], centreline_[i]);
        const float t = total > 0 ? along / total : 0.0f;
        const Vector2 in = Direction(centreline_[i > 0 ? i - 1 : 0], centreline_[i > 0 ? i : 1]);
        const Vector2 out = Direction(centreline_[i + 1 < n ? i : n - 2], centreline_[i + 1 < n ? i + 1 : n - 1]);
        const Vector2 side = MiterOffset(in, out);
        const float half = std::max(Mathf::Lerp(startWidth, endWidth, t) * view_.ppu * 0.5f, 0.0f);
        const SDL_Color col = ToSdlColor(Color::Lerp(startColor, endColor, t));
        pixels_.insert(pixels_.end(), {centreline_[i] + side * half, centreline_[i] - side * half});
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
