#include "platform/physics/physics.h"

#include <algorithm>
#include <bitset>
#include <set>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "platform/game_object.h"
#include "platform/physics/collider.h"

namespace lc {
namespace {

constexpr size_t kNoSlot = static_cast<size_t>(-1);

struct Registry {
    // Registered colliders; a collider that leaves leaves a null behind, so
    // that leaving is O(1) and the others keep their places and order.
    std::vector<Collider*> colliders;
    size_t vacant = 0;
    // Whether `colliders` is in creation order (instance id); re-sorted lazily.
    bool ordered = true;
    int64_t highestId = 0;
    std::set<std::pair<int64_t, int64_t>> touching;
    std::bitset<32 * 32> ignore;
    bool contactStepInstalled = false;  // Install() has run
};

// Inline: dots register and leave once per run each.
[[gnu::always_inline]] inline Registry& Reg() {
    static auto* r = new Registry();  // outlives the world at process exit
    return *r;
}

int64_t IdOf(const Collider* c) { return c->GetInstanceID(); }

}  // namespace

// Drops the vacant places and, when needed, restores creation order, so that
// every walk of the registry sees the colliders as if kept sorted throughout.
const std::vector<Collider*>& Physics::OrderedColliders() {
    Registry& reg = Reg();
    if (reg.ordered && reg.vacant == 0) return reg.colliders;
    std::erase(reg.colliders, nullptr);
    reg.vacant = 0;
    if (!reg.ordered) {
        std::sort(reg.colliders.begin(), reg.colliders.end(),
                  [](const Collider* a, const Collider* b) { return IdOf(a) < IdOf(b); });
        reg.ordered = true;
    }
    reg.highestId = reg.colliders.empty() ? 0 : IdOf(reg.colliders.back());
    for (size_t i = 0; i < reg.colliders.size(); ++i) reg.colliders[i]->physicsSlot_ = i;
    return reg.colliders;
}

namespace {

bool Usable(const Collider* c) { return c->isActiveAndEnabled() && !c->gameObject()->IsDestroyPending(); }

bool Overlapping(const Collider* a, const Collider* b) {
    auto* sa = dynamic_cast<const SphereCollider*>(a);
    auto* sb = dynamic_cast<const SphereCollider*>(b);
    auto* ba = dynamic_cast<const BoxCollider*>(a);
    auto* bb = dynamic_cast<const BoxCollider*>(b);
    if (sa && sb) return Overlap(sa->WorldSphere(), sb->WorldSphere());
    if (sa && bb) return Overlap(sa->WorldSphere(), bb->WorldBox());
    if (ba && sb) return Overlap(ba->WorldBox(), sb->WorldSphere());
    if (ba && bb) return Overlap(ba->WorldBox(), bb->WorldBox());
    return false;
}

void Deliver(GameObject* target, const Collision& c) {
    Ref<GameObject> alive(target);
    std::vector<Ref<Component>> comps;
    for (auto& comp : target->components()) comps.push_back(Ref<Component>(comp.get()));
    for (auto& r : comps) {
        if (!alive) return;
        Component* comp = r.Get();
        if (comp && comp->isActiveAndEnabled()) World::Current().DeliverCollision(comp, c);
    }
}

}  // namespace

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }
int RaycastHit::layer() const { return collider ? collider->gameObject()->layer() : -1; }

namespace {
// Out of line: it runs once, and registering a collider should stay a short call.
[[gnu::noinline]] void InstallContactStep(Registry& reg) {
    reg.contactStepInstalled = true;
    Physics::Install();
}
}  // namespace

void Physics::Register(Collider* c) {
    if (c->physicsSlot_ != kNoSlot) return;
    Registry& reg = Reg();
    // Pooled dots are handed out in creation order, so appending mostly keeps it.
    if (IdOf(c) < reg.highestId) reg.ordered = false;
    reg.highestId = std::max(reg.highestId, IdOf(c));
    c->physicsSlot_ = reg.colliders.size();
    reg.colliders.push_back(c);
    if (!reg.contactStepInstalled) InstallContactStep(reg);
}

void Physics::Unregister(Collider* c) {
    const size_t slot = c->physicsSlot_;
    if (slot == kNoSlot) return;
    Registry& reg = Reg();
    c->physicsSlot_ = kNoSlot;
    reg.colliders[slot] = nullptr;
    ++reg.vacant;
    // Compacting re-numbers every collider: only once the holes dominate.
    if (reg.vacant > 16 && reg.vacant * 2 > reg.colliders.size()) OrderedColliders();
}

bool Physics::Linecast(Vector3 from, Vector3 to, RaycastHit& hit, int layerMask) {
    bool found = false;
    for (Collider* c : OrderedColliders()) {
        if (!(layerMask & (1 << c->layer())) || !Usable(c)) continue;
        RayHit h;
        if (!c->Cast(from, to, h)) continue;
        if (!found || h.distance < hit.distance) {
            found = true;
            hit.point = h.point;
            hit.distance = h.distance;
            hit.triangleIndex = h.triangleIndex;
            hit.collider = c;
        }
    }
    return found;
}

bool Physics::Linecast(Vector3 from, Vector3 to, int layerMask) {
    RaycastHit hit;
    return Linecast(from, to, hit, layerMask);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask) {
    return Linecast(origin, origin + direction.normalized() * maxDistance, hit, layerMask);
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    a &= 31;
    b &= 31;
    Reg().ignore.set(static_cast<size_t>(a * 32 + b), ignore);
    Reg().ignore.set(static_cast<size_t>(b * 32 + a), ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) { return Reg().ignore.test(static_cast<size_t>((a & 31) * 32 + (b & 31))); }

void Physics::ResetLayerCollisionMatrix() { Reg().ignore.reset(); }

void Physics::ProcessContacts() {
    Registry& reg = Reg();
    struct Item {
        Collider* c;
        Bounds b;
    };
    std::vector<Item> items;
    for (Collider* c : OrderedColliders())
        if (c->ReportsContacts() && Usable(c)) items.push_back({c, c->WorldBounds()});
    // Sweep along x: only boxes that overlap in x are tested exactly.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.b.min.x != b.b.min.x) return a.b.min.x < b.b.min.x;
        return a.c->GetInstanceID() < b.c->GetInstanceID();
    });
    std::set<std::pair<int64_t, int64_t>> now;
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> began;
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t j = i + 1; j < items.size() && items[j].b.min.x <= items[i].b.max.x; ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            if (a.c->gameObject() == b.c->gameObject()) continue;
            if (GetIgnoreLayerCollision(a.c->layer(), b.c->layer())) continue;
            if (a.b.min.y > b.b.max.y || b.b.min.y > a.b.max.y || a.b.min.z > b.b.max.z || b.b.min.z > a.b.max.z)
                continue;
            if (!Overlapping(a.c, b.c)) continue;
            // Copied out at once: minmax of temporaries returns references to them.
            const std::pair<int64_t, int64_t> key = std::minmax(a.c->GetInstanceID(), b.c->GetInstanceID());
            now.insert(key);
            if (!reg.touching.count(key)) {
                const bool aFirst = a.c->GetInstanceID() < b.c->GetInstanceID();
                began.emplace_back(aFirst ? a.c : b.c, aFirst ? b.c : a.c);
            }
        }
    }
    reg.touching = std::move(now);
    // Report in a fixed order so that replays match.
    std::sort(began.begin(), began.end(), [](const auto& x, const auto& y) {
        return std::make_pair(x.first->GetInstanceID(), x.second->GetInstanceID()) <
               std::make_pair(y.first->GetInstanceID(), y.second->GetInstanceID());
    });
    for (auto& [ra, rb] : began) {
        Collider* a = ra.Get();
        Collider* b = rb.Get();
        if (!a || !b || !Usable(a) || !Usable(b)) continue;
        Vector3 point = (a->WorldBounds().center() + b->WorldBounds().center()) * 0.5f;
        GameObject* ga = a->gameObject();
        GameObject* gb = b->gameObject();
        Deliver(ga, Collision{b, gb, point});
        if (rb && ra) Deliver(gb, Collision{a, ga, point});
    }
}

void Physics::Install() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Engine::SetContactStep([] { Physics::ProcessContacts(); });
}

}  // namespace lc
