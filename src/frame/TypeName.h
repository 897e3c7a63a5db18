#pragma once
// Readable class names for log lines and singleton objects ("SoundManager").

#include <string>
#include <typeinfo>

namespace lc {

std::string DemangledTypeName(const std::type_info& info);

template <typename T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace lc
