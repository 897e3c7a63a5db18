#pragma once
// The analytics service: named events with at most a few string parameters.
// This build delivers them to the local event log (EventLog).

#include <string>
#include <string_view>

#include "common/Singleton.h"
#include "services/EventLog.h"

namespace lc::Generic {

class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    static constexpr std::string_view ServiceName = "analytics";

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue);
    void LogEvent(std::string_view name, const EventParameters& parameters);
};

}  // namespace lc::Generic
