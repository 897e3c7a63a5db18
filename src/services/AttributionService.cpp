#include "services/AttributionService.h"

#include "services/EventLog.h"

namespace lc {

void AttributionService::TrackEvent(std::string_view token) { EventLog::Append(ServiceName, token, {}); }

}  // namespace lc
