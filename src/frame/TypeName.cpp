#include "frame/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace lc {

std::string DemangledTypeName(const std::type_info& info) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> raw(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && raw ? raw.get() : info.name();
    // Drop namespaces: the game's classes are known by their own names.
    if (auto pos = name.rfind("::"); pos != std::string::npos && name.find('<') == std::string::npos)
        name = name.substr(pos + 2);
    return name;
}

}  // namespace lc
