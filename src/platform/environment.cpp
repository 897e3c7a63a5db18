#include "platform/environment.h"

#include <cstdlib>
#include <memory>

namespace lc {

EnvLookup ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const char* value = std::getenv(std::string(name).c_str());
        if (!value) return std::nullopt;
        return std::string(value);
    };
}

EnvLookup EnvironmentFromMap(std::map<std::string, std::string, std::less<>> variables) {
    auto table = std::make_shared<const std::map<std::string, std::string, std::less<>>>(std::move(variables));
    return [table](std::string_view name) -> std::optional<std::string> {
        auto it = table->find(name);
        if (it == table->end()) return std::nullopt;
        return it->second;
    };
}

}  // namespace lc
