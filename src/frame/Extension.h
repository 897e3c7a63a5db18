#pragma once
// Small helpers shared across the game: calling optional callbacks and turning
// the escaped line breaks of the text tables into real ones.

#include <string>
#include <string_view>
#include <utility>

namespace lc {

class Extension {
public:
    // Calls action with the given arguments (the callers pass zero to four) when
    // it is present; an absent action (empty std::function, null pointer) is no error.
    template <typename Action, typename... Args>
    static void SafeInvoke(const Action& action, Args&&... args) {
        if constexpr (requires { static_cast<bool>(action); }) {
            if (!static_cast<bool>(action)) return;
        }
        action(std::forward<Args>(args)...);
    }

    // Every backslash followed by the letter n becomes a line break; tables write
    // line breaks that way because a raw one would end the row.
    static std::string ToRichTextFormat(std::string_view str);
};

}  // namespace lc
