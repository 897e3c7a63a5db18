#pragma once
// Reading environment variables through a replaceable lookup, so that code that
// depends on the user's environment (data folder, language) can be tested with
// a table of values instead of the real process environment.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lc {

// Returns the variable's value, or nothing when it is not set.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The real environment of this process (getenv).
EnvLookup ProcessEnvironment();

// A fixed table of variables; names missing from it read as unset.
EnvLookup EnvironmentFromMap(std::map<std::string, std::string, std::less<>> variables);

}  // namespace lc
