#pragma once
// dynamic_cast<T*> for components and their interfaces, remembering for each
// concrete class whether it is a T at all. Lookups by type (GetComponent and
// its kin, the UI's walks) ask it of every component they pass, and most of
// those are something else: the answer for them is one table lookup rather
// than a walk of the class's bases comparing type names.

#include <cstdint>
#include <typeinfo>
#include <unordered_map>

namespace lc {

template <typename T, typename C>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    if constexpr (requires { static_cast<T*>(c); })
        if (type == &typeid(T)) return static_cast<T*>(c);
    // Whether a class is a T depends on the class alone: kept in a small
    // direct-mapped table in front of a map of every class seen.
    struct Answer {
        const std::type_info* type = nullptr;
        bool isT = false;
    };
    static Answer recent[32];
    static std::unordered_map<const std::type_info*, bool> known;
    Answer& slot = recent[(reinterpret_cast<uintptr_t>(type) >> 4) & 31];
    if (slot.type != type) {
        auto [it, fresh] = known.try_emplace(type, false);
        if (fresh) it->second = dynamic_cast<T*>(c) != nullptr;
        slot = {type, it->second};
    }
    return slot.isT ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace lc
