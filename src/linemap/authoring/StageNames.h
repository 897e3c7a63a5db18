#pragma once
// Names of the tool kinds as stage sources and map dumps write them.

#include <optional>
#include <string_view>

#include "common/ActingTypes.h"
#include "common/ActorTypes.h"

namespace lc {

// "Put_In", "Put_Out", "Cut", "Join"; empty for a value that names none.
std::string_view ActingKindName(eActing acting);
std::optional<eActing> ActingFromName(std::string_view name);

}  // namespace lc
