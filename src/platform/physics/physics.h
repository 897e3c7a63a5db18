#pragma once
// Scene queries and contact reports over the colliders of active objects.
// Contacts are found after FixedUpdate in each physics step; OnCollisionEnter is
// delivered to both objects' components after every pair has been found.

#include <vector>

#include "platform/math.h"
#include "platform/physics/layers.h"

namespace lc {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    Vector3 point;
    float distance = 0;
    int triangleIndex = -1;
    Collider* collider = nullptr;  // valid until the end of the frame
    GameObject* gameObject() const;
    Transform* transform() const;
    int layer() const;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    GameObject* gameObject = nullptr;  // the other object
    Vector3 point;
};

class Physics {
public:
    // First hit along the segment among colliders whose layer is in `layerMask`.
    // Within a mesh, equal distances break to the lower triangle index; between
    // colliders, to the one created first.
    static bool Linecast(Vector3 from, Vector3 to, RaycastHit& hit, int layerMask = Layers::kAllLayers);
    static bool Linecast(Vector3 from, Vector3 to, int layerMask = Layers::kAllLayers);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
                        int layerMask = Layers::kAllLayers);

    // Whether colliders on the two layers report contacts (all pairs by default).
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static void ResetLayerCollisionMatrix();

    // Runs contact detection; the engine calls it in every physics step.
    static void ProcessContacts();
    // Installs ProcessContacts into the engine's physics step (idempotent).
    static void Install();

    // Internal: colliders register while enabled on an active object.
    static void Register(Collider* c);
    static void Unregister(Collider* c);

private:
    static const std::vector<Collider*>& OrderedColliders();
};

}  // namespace lc
