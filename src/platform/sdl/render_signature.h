#pragma once
// What decides the pixels of a drawing, folded into a SignatureHash: two frames
// (or two layers) with the same signature show the same picture.

#include <string>

#include "platform/game_object.h"
#include "platform/render.h"
#include "platform/sdl/shape_layers.h"
#include "platform/ui/affine2.h"
#include "platform/ui/rect.h"

namespace lc::signature {

inline Color Tint(const MaterialPtr& material) { return material ? material->color : Color::white(); }

inline void AddColor(SignatureHash& h, Color c) {
    h.Add(c.r);
    h.Add(c.g);
    h.Add(c.b);
    h.Add(c.a);
}

inline void AddVector(SignatureHash& h, Vector3 v) {
    h.Add(v.x);
    h.Add(v.y);
    h.Add(v.z);
}

inline void AddMatrix(SignatureHash& h, const Matrix4x4& m) {
    for (const auto& row : m.m)
        for (float v : row) h.Add(v);
}

inline void AddRect(SignatureHash& h, const Rect& r) {
    h.Add(r.x);
    h.Add(r.y);
    h.Add(r.width);
    h.Add(r.height);
}

inline void AddAffine(SignatureHash& h, const Affine2& m) {
    for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) h.Add(v);
}

inline void AddString(SignatureHash& h, const std::string& s) {
    h.Add(static_cast<uint64_t>(s.size()));
    for (char ch : s) h.Add(static_cast<uint64_t>(static_cast<unsigned char>(ch)));
}

// A sprite is known by its object and what a texture of it is made from.
inline void AddSprite(SignatureHash& h, const Sprite* sprite) {
    h.Add(sprite);
    if (!sprite) return;
    h.Add(static_cast<uint64_t>(sprite->shape));
    h.Add(sprite->size.x);
    h.Add(sprite->size.y);
    h.Add(sprite->cornerRadius);
    h.Add(static_cast<uint64_t>(static_cast<uint32_t>(sprite->width)) << 32 | static_cast<uint32_t>(sprite->height));
    h.Add(sprite->rgba.data());
}

inline void AddMesh(SignatureHash& h, const MeshRenderer& mr) {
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

inline void AddTrail(SignatureHash& h, const TrailRenderer& tr) {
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
    h.Add(static_cast<uint64_t>(tr.pattern));
    if (tr.pattern != TrailPattern::None) {
        AddColor(h, tr.patternColor);
        h.Add(tr.patternPeriod);
    }
}

inline void AddLine(SignatureHash& h, const LineRenderer& lr) {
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

inline void AddSpriteRenderer(SignatureHash& h, const SpriteRenderer& sr) {
    AddSprite(h, sr.sprite.get());
    AddMatrix(h, sr.transform()->localToWorldMatrix());
    AddColor(h, sr.color);
    h.Add(static_cast<uint64_t>(sr.flipX));
}

inline void AddParticles(SignatureHash& h, const ParticleEffect& pe) {
    AddColor(h, pe.startColor);
    h.Add(static_cast<uint64_t>(pe.particles().size()));
    for (const ParticleEffect::Particle& p : pe.particles()) {
        AddVector(h, p.position);
        h.Add(p.size);
        h.Add(p.age);
        h.Add(p.lifetime);
    }
}

}  // namespace lc::signature
