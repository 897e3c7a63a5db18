#pragma once
// Base of everything the world owns (game objects and components) and the weak
// handle through which one object refers to another. A handle is an index into a
// process-wide slot table plus the slot's generation: once the target is
// destroyed the generation moves on and every old handle reads as null.

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace lc {

class Object;

namespace detail {
struct Slot {
    Object* ptr = nullptr;
    uint32_t generation = 1;
};
// Process-wide so that handles stay safe even across a world reset.
class SlotTable {
public:
    static uint32_t Acquire(Object* obj);
    static void Release(uint32_t index);
    // Inline: every handle read in the frame loop comes through here. A
    // non-empty handle was taken from a live object, and slots are never
    // removed, so its index is inside the table. An empty handle (index 0,
    // generation 0) needs no test of its own: slot 0 is never handed out and no
    // generation is 0, so it reads as null like any stale handle.
    static Object* Resolve(uint32_t index, uint32_t generation) {
        const Slot& slot = first_[index];
        return slot.generation == generation ? slot.ptr : nullptr;
    }
    static uint32_t Generation(uint32_t index) { return slots()[index].generation; }

private:
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeList();
    // The table's first slot: the reserved slot 0 alone until the first object
    // is made, then the table's storage (moved whenever the table grows).
    // Constant-initialised, so usable from any static initialiser.
    static inline const Slot kReserved[1] = {};
    static inline const Slot* first_ = kReserved;
};
}  // namespace detail

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the process, never reused.
    int64_t GetInstanceID() const { return instanceId_; }
    uint32_t SlotIndex() const { return slot_; }
    uint32_t SlotGeneration() const { return generation_; }

private:
    uint32_t slot_;
    uint32_t generation_;
    int64_t instanceId_;
};

// A weak reference to an Object-derived T. Reads as null once the target is gone.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {  // NOLINT(google-explicit-constructor): refs are taken freely
        if (target) {
            const Object* o = target;
            index_ = o->SlotIndex();
            generation_ = o->SlotGeneration();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(detail::SlotTable::Resolve(index_, generation_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { index_ = 0; generation_ = 0; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 = empty handle
};

}  // namespace lc
