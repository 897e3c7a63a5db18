#include "linemap/authoring/StageNames.h"

#include <array>
#include <utility>

namespace lc {

namespace {
constexpr std::array<std::pair<eActing, std::string_view>, 4> kActings{{
    {eActing::Put_In, "Put_In"},
    {eActing::Put_Out, "Put_Out"},
    {eActing::Cut, "Cut"},
    {eActing::Join, "Join"},
}};
}  // namespace

std::string_view ActingKindName(eActing acting) {
    for (auto& [value, name] : kActings)
        if (value == acting) return name;
    return {};
}

std::optional<eActing> ActingFromName(std::string_view name) {
    for (auto& [value, n] : kActings)
        if (n == name) return value;
    return std::nullopt;
}

}  // namespace lc
