#include "platform/sdl/scene_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/camera.h"
#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/world.h"

namespace lc {
namespace {

int SortingOrderOf(Component* c) {
    if (auto* m = dynamic_cast<MeshRenderer*>(c)) return m->sortingOrder;
    if (auto* s = dynamic_cast<SpriteRenderer*>(c)) return s->sortingOrder;
    if (auto* t = dynamic_cast<TrailRenderer*>(c)) return t->sortingOrder;
    if (auto* l = dynamic_cast<LineRenderer*>(c)) return l->sortingOrder;
    if (auto* p = dynamic_cast<ParticleEffect*>(c)) return p->sortingOrder;
    return 0;
}

bool IsWorldRenderer(Component* c) {
    return dynamic_cast<MeshRenderer*>(c) || dynamic_cast<SpriteRenderer*>(c) || dynamic_cast<TrailRenderer*>(c) ||
           dynamic_cast<LineRenderer*>(c) || dynamic_cast<ParticleEffect*>(c);
}

void CollectFrom(const GameObject* go, std::vector<const GameObject*>& order) {
    order.push_back(go);
    for (Transform* child : go->transform()->children())
        if (child->gameObject()->activeSelf() && !child->gameObject()->IsDestroyPending()) CollectFrom(child->gameObject(), order);
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), sprites_(renderer), texts_(renderer) {}

void SceneRenderer::Render(int width, int height) {
    stats_ = {};
    view_.width = std::max(width, 1);
    view_.height = std::max(height, 1);
    SDL_RenderSetClipRect(renderer_, nullptr);
    Camera* cam = Camera::main();
    const SDL_Color bg = ToSdlColor(cam ? cam->backgroundColor : Color::black());
    SDL_SetRenderDrawColor(renderer_, bg.r, bg.g, bg.b, 255);
    // The background covers everything: no blending (much faster in software).
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (cam) DrawWorld(*cam);
    DrawUi();
    SDL_RenderSetClipRect(renderer_, nullptr);
    sprites_.EndFrame();
    texts_.EndFrame();
}

void SceneRenderer::CollectWorld(std::vector<WorldItem>& out) const {
    out.clear();
    std::vector<const GameObject*> order;
    for (GameObject* root : World::Current().RootObjectsInHierarchyOrder())
        if (root->activeSelf() && !root->IsDestroyPending()) CollectFrom(root, order);
    for (const GameObject* go : order)
        for (const auto& c : go->components())
            if (c->enabled() && IsWorldRenderer(c.get()))
                out.push_back({c.get(), SortingOrderOf(c.get()), go->transform()->position().z});
    // Camera looks along +z: within one sorting order the farther object draws first.
    std::stable_sort(out.begin(), out.end(), [](const WorldItem& a, const WorldItem& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.z > b.z;
    });
}

void SceneRenderer::DrawWorld(const Camera& cam) {
    view_.centre = cam.transform()->position();
    view_.halfH = cam.orthographicSize > 1e-6f ? cam.orthographicSize : 1e-6f;
    view_.halfW = view_.halfH * static_cast<float>(view_.width) / static_cast<float>(view_.height);
    view_.ppu = static_cast<float>(view_.height) / (2.0f * view_.halfH);
    CollectWorld(worldItems_);
    for (const WorldItem& item : worldItems_) DrawItem(item.component);
    batch_.Flush(renderer_, stats_);
}

void SceneRenderer::DrawItem(Component* c) {
    if (dynamic_cast<MeshRenderer*>(c)) DrawMesh(c);
    else if (dynamic_cast<SpriteRenderer*>(c)) DrawSprite(c);
    else if (dynamic_cast<TrailRenderer*>(c)) DrawTrail(c);
    else if (dynamic_cast<LineRenderer*>(c)) DrawLine(c);
    else if (dynamic_cast<ParticleEffect*>(c)) DrawParticles(c);
}

void SceneRenderer::DrawMesh(Component* c) {
    auto* mr = static_cast<MeshRenderer*>(c);
    const MeshFilter* mf = mr->GetComponent<MeshFilter>();
    if (!mf || !mf->sharedMesh) return;
    const Mesh& mesh = *mf->sharedMesh;
    const Color tint = mr->material ? mr->material->color : Color::white();
    const bool perVertex = mesh.colors.size() == mesh.vertices.size();
    const Matrix4x4 m = mr->transform()->localToWorldMatrix();
    colors_.clear();
    bool opaque = true;
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        colors_.push_back(ToSdlColor(perVertex ? Multiply(mesh.colors[i], tint) : tint));
        opaque = opaque && colors_.back().a == 255;
    }
    batch_.Use(renderer_, nullptr, opaque, stats_);
    const int base = batch_.vertexCount();
    for (size_t i = 0; i < mesh.vertices.size(); ++i)
        batch_.AddVertex(view_.ToPixels(m.MultiplyPoint(mesh.vertices[i])), colors_[i]);
    const int n = mesh.vertexCount();
    for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const int a = mesh.triangles[t], b = mesh.triangles[t + 1], d = mesh.triangles[t + 2];
        // A triangle that names a vertex the mesh does not have is left out.
        if (a >= 0 && b >= 0 && d >= 0 && a < n && b < n && d < n) batch_.AddTriangle(base + a, base + b, base + d);
    }
}

void SceneRenderer::DrawSprite(Component* c) {
    auto* sr = static_cast<SpriteRenderer*>(c);
    if (!sr->sprite) return;
    const Sprite& sp = *sr->sprite;
    const Matrix4x4 m = sr->transform()->localToWorldMatrix();
    const float hx = sp.size.x * 0.5f, hy = sp.size.y * 0.5f;
    const Vector2 p[4] = {view_.ToPixels(m.MultiplyPoint({-hx, -hy, 0})), view_.ToPixels(m.MultiplyPoint({hx, -hy, 0})),
                          view_.ToPixels(m.MultiplyPoint({hx, hy, 0})), view_.ToPixels(m.MultiplyPoint({-hx, hy, 0}))};
    SDL_Texture* tex = sprites_.Get(sp, Vector2::Distance(p[0], p[1]), Vector2::Distance(p[1], p[2]));
    const float u0 = sr->flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
    const Vector2 uv[4] = {{u0, 1}, {u1, 1}, {u1, 0}, {u0, 0}};
    batch_.Use(renderer_, tex, false, stats_);
    batch_.AddQuad(p, ToSdlColor(sr->color), uv);
}

void SceneRenderer::DrawTrail(Component* c) {
    auto* tr = static_cast<TrailRenderer*>(c);
    points_.clear();
    // Newest first: the trail starts at its object.
    if (tr->emitting) points_.push_back(tr->transform()->position());
    const auto& pts = tr->points();
    for (auto it = pts.rbegin(); it != pts.rend(); ++it) points_.push_back(it->position);
    const Color tint = tr->material ? tr->material->color : Color::white();
    DrawRibbon(points_, tr->startWidth, tr->endWidth, Multiply(tr->startColor, tint), Multiply(tr->endColor, tint));
}

void SceneRenderer::DrawLine(Component* c) {
    auto* lr = static_cast<LineRenderer*>(c);
    points_.clear();
    for (const Vector3& p : lr->positions) points_.push_back(lr->useWorldSpace ? p : lr->transform()->TransformPoint(p));
    const Color tint = lr->material ? lr->material->color : Color::white();
    DrawRibbon(points_, lr->startWidth, lr->endWidth, Multiply(lr->startColor, tint), Multiply(lr->endColor, tint));
}

void SceneRenderer::DrawRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                               Color endColor) {
    scratch_.clear();
    for (const Vector3& p : points) {
        const Vector2 px = view_.ToPixels(p);
        if (scratch_.empty() || (px - scratch_.back()).sqrMagnitude() > 1e-4f) scratch_.push_back(px);
    }
    const size_t n = scratch_.size();
    if (n < 2) return;
    batch_.Use(renderer_, nullptr, false, stats_);
    const int base = batch_.vertexCount();
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n - 1);
        const Vector2 d = scratch_[std::min(i + 1, n - 1)] - scratch_[i > 0 ? i - 1 : 0];
        const float len = d.magnitude();
        const Vector2 normal = len > 1e-6f ? Vector2{-d.y / len, d.x / len} : Vector2{0, 1};
        const float half = std::max(Mathf::Lerp(startWidth, endWidth, t) * view_.ppu * 0.5f, 0.0f);
        const SDL_Color col = ToSdlColor(Color::Lerp(startColor, endColor, t));
        batch_.AddVertex(scratch_[i] + normal * half, col);
        batch_.AddVertex(scratch_[i] - normal * half, col);
        if (i > 0) {
            const int k = base + static_cast<int>(2 * i);
            batch_.AddTriangle(k - 2, k - 1, k);
            batch_.AddTriangle(k - 1, k + 1, k);
        }
    }
}

void SceneRenderer::DrawParticles(Component* c) {
    auto* pe = static_cast<ParticleEffect*>(c);
    if (pe->particles().empty()) return;
    static const Sprite kDisc{Sprite::Shape::Circle, "particle", {1, 1}, 0, 0, 0, {}};
    batch_.Use(renderer_, sprites_.Get(kDisc, 64, 64), false, stats_);
    for (const ParticleEffect::Particle& p : pe->particles()) {
        const Vector2 centre = view_.ToPixels(p.position);
        const float h = p.size * view_.ppu * 0.5f;
        const float life = p.lifetime > 0 ? Mathf::Clamp01(1.0f - p.age / p.lifetime) : 0.0f;
        const Vector2 q[4] = {{centre.x - h, centre.y + h}, {centre.x + h, centre.y + h}, {centre.x + h, centre.y - h},
                              {centre.x - h, centre.y - h}};
        batch_.AddQuad(q, ToSdlColor(pe->startColor, life));
    }
}

}  // namespace lc
