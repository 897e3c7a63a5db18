#include "services/EventLog.h"

#include <cstdio>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/local_clock.h"
#include "platform/log.h"
#include "platform/paths.h"

namespace lc {
namespace {

std::filesystem::path& OverridePath() {
    static std::filesystem::path path;
    return path;
}

std::string TimeText(const LocalDateTime& t) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    return text;
}

void WarnOnce(const std::filesystem::path& path) {
    static std::set<std::filesystem::path> warned;
    if (warned.insert(path).second) Debug::LogWarning("Event log " + path.string() + " cannot be written; events are dropped");
}

}  // namespace

std::filesystem::path EventLog::Path() {
    if (!OverridePath().empty()) return OverridePath();
    return UserStateDir() / std::string(FileName);
}

void EventLog::SetPath(std::filesystem::path path) { OverridePath() = std::move(path); }

bool EventLog::Append(std::string_view service, std::string_view event, const EventParameters& params) {
    nlohmann::json line;
    line["service"] = service;
    line["event"] = event;
    line["params"] = nlohmann::json::object();
    for (const auto& [name, value] : params) line["params"][name] = value;
    line["time"] = TimeText(CurrentLocalClock().Now());

    const std::filesystem::path path = Path();
    std::error_code ec;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // Invalid UTF-8 in a name is replaced rather than thrown: the log must not stop play.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out) {
        WarnOnce(path);
        return false;
    }
    return true;
}

}  // namespace lc
