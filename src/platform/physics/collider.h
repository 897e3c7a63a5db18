#pragma once
// Colliders on a GameObject's layer. Mesh colliders answer line casts with the
// index of the hit triangle; spheres and boxes also report contacts.

#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/physics/bounds.h"
#include "platform/physics/mesh_query.h"
#include "platform/physics/ray_hit.h"
#include "platform/physics/shapes.h"
#include "platform/render.h"

namespace lc {

class Collider : public Component {
public:
    ~Collider() override;
    bool isTrigger = false;
    // First hit of the world-space segment; false on a miss.
    virtual bool Cast(Vector3 from, Vector3 to, RayHit& hit) const = 0;
    // World-space box for the broad phase.
    virtual Bounds WorldBounds() const = 0;
    virtual bool ReportsContacts() const { return true; }
    int layer() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Physics;
    // Place in the physics registry while registered: dots register and leave
    // it in large numbers during play, so neither may search the registry.
    size_t physicsSlot_ = static_cast<size_t>(-1);
};

class MeshCollider : public Collider {
public:
    // Builds the cast index over the mesh's triangles (in the object's local space).
    // A mesh the index refuses logs its reason and leaves the collider empty.
    void SetSharedMesh(MeshPtr mesh);
    const MeshPtr& sharedMesh() const { return mesh_; }
    bool Cast(Vector3 from, Vector3 to, RayHit& hit) const override;
    Bounds WorldBounds() const override;
    bool ReportsContacts() const override { return false; }

private:
    MeshPtr mesh_;
    TriangleMeshIndex index_;
};

class SphereCollider : public Collider {
public:
    Vector3 center{};
    float radius = 0.5f;
    Sphere WorldSphere() const;
    bool Cast(Vector3 from, Vector3 to, RayHit& hit) const override;
    Bounds WorldBounds() const override;
};

class BoxCollider : public Collider {
public:
    Vector3 center{};
    Vector3 size{1, 1, 1};
    OrientedBox WorldBox() const;
    bool Cast(Vector3 from, Vector3 to, RayHit& hit) const override;
    Bounds WorldBounds() const override;
};

}  // namespace lc
