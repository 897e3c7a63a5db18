#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/physics/physics.h"

namespace lc {

// A collider never outlives its place in the registry.
Collider::~Collider() { Physics::Unregister(this); }

int Collider::layer() const { return gameObject()->layer(); }
void Collider::OnEnable() { Physics::Register(this); }
void Collider::OnDisable() { Physics::Unregister(this); }

void MeshCollider::SetSharedMesh(MeshPtr mesh) {
    mesh_ = std::move(mesh);
    std::string error;
    if (!mesh_) {
        index_ = TriangleMeshIndex{};
        return;
    }
    if (!index_.Build(mesh_->vertices, mesh_->triangles, error)) {
        Debug::LogError("MeshCollider on '" + name() + "': " + error);
        index_ = TriangleMeshIndex{};
    }
}

bool MeshCollider::Cast(Vector3 from, Vector3 to, RayHit& hit) const {
    if (index_.TriangleCount() == 0) return false;
    const Transform* t = transform();
    // The common case (a mesh at the origin or only moved) avoids matrix maths.
    const bool plain = t->parent() == nullptr && t->localRotation() == Quaternion::identity() &&
                       t->localScale() == Vector3::one();
    if (plain) {
        const Vector3 off = t->localPosition();
        if (!index_.Linecast(from - off, to - off, hit)) return false;
        hit.point += off;
        return true;
    }
    const Matrix4x4 toLocal = t->worldToLocalMatrix();
    if (!index_.Linecast(toLocal.MultiplyPoint(from), toLocal.MultiplyPoint(to), hit)) return false;
    hit.point = t->localToWorldMatrix().MultiplyPoint(hit.point);
    hit.distance = (hit.point - from).magnitude();
    return true;
}

Bounds MeshCollider::WorldBounds() const {
    Bounds local = index_.bounds();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    Bounds out{m.MultiplyPoint(local.min), m.MultiplyPoint(local.min)};
    for (int i = 0; i < 8; ++i) {
        Vector3 c{(i & 1) ? local.max.x : local.min.x, (i & 2) ? local.max.y : local.min.y,
                  (i & 4) ? local.max.z : local.min.z};
        out.Encapsulate(m.MultiplyPoint(c));
    }
    return out;
}

Sphere SphereCollider::WorldSphere() const {
    return Sphere::FromTransform(transform()->localToWorldMatrix(), center, radius);
}

bool SphereCollider::Cast(Vector3 from, Vector3 to, RayHit& hit) const {
    return Linecast(from, to, WorldSphere(), hit);
}

Bounds SphereCollider::WorldBounds() const {
    Sphere s = WorldSphere();
    Vector3 r{s.radius, s.radius, s.radius};
    return Bounds{s.center - r, s.center + r};
}

OrientedBox BoxCollider::WorldBox() const {
    return OrientedBox::FromTransform(transform()->localToWorldMatrix(), center, size);
}

bool BoxCollider::Cast(Vector3 from, Vector3 to, RayHit& hit) const {
    return Linecast(from, to, WorldBox(), hit);
}

Bounds BoxCollider::WorldBounds() const {
    OrientedBox b = WorldBox();
    const float half[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    Vector3 e{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        e.x += std::fabs(b.axes[k].x) * half[k];
        e.y += std::fabs(b.axes[k].y) * half[k];
        e.z += std::fabs(b.axes[k].z) * half[k];
    }
    return Bounds{b.center - e, b.center + e};
}

}  // namespace lc
