#include "services/AnalyticsManager.h"

namespace lc::Generic {

void AnalyticsManager::LogEvent(std::string_view name) { LogEvent(name, EventParameters{}); }

void AnalyticsManager::LogEvent(std::string_view name, std::string_view paramName, std::string_view paramValue) {
    LogEvent(name, EventParameters{{std::string(paramName), std::string(paramValue)}});
}

void AnalyticsManager::LogEvent(std::string_view name, const EventParameters& parameters) {
    EventLog::Append(ServiceName, name, parameters);
}

}  // namespace lc::Generic
