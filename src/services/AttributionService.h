#pragma once
// The attribution service: install and milestone events identified by short
// tokens, sent without receipt data. This build delivers them to the local event
// log (EventLog) with the token as the event.

#include <string_view>

#include "common/Singleton.h"

namespace lc {

class AttributionService : public Singleton<AttributionService> {
public:
    static constexpr std::string_view ServiceName = "attribution";

    void TrackEvent(std::string_view token);
};

}  // namespace lc
