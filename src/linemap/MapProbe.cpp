#include "linemap/MapProbe.h"

#include "linemap/UtilFunc.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"

namespace lc::construction {

namespace {
constexpr float kProbeDepth = 5.0f;

}  // namespace

MapProbe::MapProbe(bool fast) : fast_(fast) {
    if (!fast_) return;
    MeshCollider* only = nullptr;
    int count = 0;
    for (Collider* c : GameObject::FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled() || c->layer() != Layers::MapMesh) continue;
        ++count;
        only = dynamic_cast<MeshCollider*>(c);
    }
    if (count == 1 && only) only_ = only;
}

bool MapProbe::Linecast(Vector3 from, Vector3 to, RaycastHit& hit) {
    MeshCollider* c = only_.Get();
    if (!c) return Physics::Linecast(from, to, hit, Layers::MaskOf(Layers::MapMesh));
    RayHit h;
    if (!c->Cast(from, to, h)) return false;
    hit.point = h.point;
    hit.distance = h.distance;
    hit.triangleIndex = h.triangleIndex;
    hit.collider = c;
    return true;
}

bool MapProbe::AroundOnMesh(Vector3 p, float offset) {
    if (!fast_) return UtilFunc::IsIntersectTriangle(p, offset, Layers::MapMesh);
    // The two triangles of a strip quad give the same centre, one after the other.
    if (hasLast_ && lastPoint_ == p && lastOffset_ == offset) return lastAnswer_;
    const Vector3 probes[4] = {{p.x, p.y + offset, p.z},
                               {p.x, p.y - offset, p.z},
                               {p.x + offset, p.y, p.z},
                               {p.x - offset, p.y, p.z}};
    bool all = true;
    RaycastHit hit;
    for (const Vector3& q : probes)
        if (!Linecast({q.x, q.y, q.z - kProbeDepth}, {q.x, q.y, q.z + kProbeDepth}, hit)) {
            all = false;
            break;
        }
    hasLast_ = true;
    lastPoint_ = p;
    lastOffset_ = offset;
    lastAnswer_ = all;
    return all;
}

}  // namespace lc::construction
