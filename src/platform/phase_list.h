#pragma once
// The components that receive one per-frame hook (FixedUpdate, Update or
// LateUpdate), in creation order. The world keeps in it only the components
// that run (started, enabled, on an active object), so a frame costs what runs,
// not what exists: a pool of inactive objects costs nothing.
//
// Members may join and leave while a walk is under way. One that joins behind
// the walk's place waits for the next walk, one that joins ahead of it is
// visited; one that leaves leaves a hole, closed when the walk ends.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lc {

class Component;

class PhaseList {
public:
    // `order` is the component's place in creation order, unique to it.
    void Add(Component* c, uint64_t order);
    void Remove(uint64_t order);

    // Calls visit(c) for each member created before `before`, in creation order.
    // Not re-entrant: a visit must not walk the same list.
    template <typename Visit>
    void Walk(uint64_t before, Visit&& visit) {
        WalkScope scope(*this);
        for (cursor_ = 0; cursor_ < entries_.size() && entries_[cursor_].order < before; ++cursor_)
            if (Component* c = entries_[cursor_].component) visit(c);
    }

    size_t size() const { return entries_.size() - holes_; }

private:
    struct Entry {
        uint64_t order;
        Component* component;  // null: a hole left by a member that left during a walk
    };
    struct WalkScope {
        explicit WalkScope(PhaseList& l) : list(l) { list.walking_ = true; }
        ~WalkScope() {
            list.walking_ = false;
            if (list.holes_ > 0) list.CloseHoles();
        }
        PhaseList& list;
    };
    size_t LowerBound(uint64_t order) const;
    void CloseHoles();

    std::vector<Entry> entries_;
    size_t holes_ = 0;
    size_t cursor_ = 0;  // the entry being visited while walking_
    bool walking_ = false;
};

}  // namespace lc
