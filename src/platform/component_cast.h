#pragma once
// dynamic_cast<T*> for components and their interfaces, remembering for each
// concrete class whether it is a T at all. Lookups by type (GetComponent and
// its kin, the UI's walks) ask it of every component they pass, and most of
// those are something else: the answer for them is one table lookup rather
// than a walk of the class's bases comparing type names.

#include <typeinfo>
#include <unordered_map>

namespace lc {

template <typename T, typename C>
T* ComponentCast(C* c) {
    if (!c) return nullptr;
    const std::type_info* type = &typeid(*c);
    if constexpr (requires { static_cast<T*>(c); })
        if (type == &typeid(T)) return static_cast<T*>(c);
    // Whether a class is a T depends on the class alone.
    static std::unordered_map<const std::type_info*, bool> isT;
    auto [known, fresh] = isT.try_emplace(type, false);
    if (fresh) known->second = dynamic_cast<T*>(c) != nullptr;
    return known->second ? dynamic_cast<T*>(c) : nullptr;
}

}  // namespace lc
