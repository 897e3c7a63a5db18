#pragma once
// Where the local analytics and attribution stand-ins deliver: one JSON object
// per line appended to a file, so that what the game sends can be read back.
//   {"service":"analytics","event":"Normal_Lv50","params":{},"time":"2026-12-23T05:51:10"}

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lc {

using EventParameters = std::vector<std::pair<std::string, std::string>>;

class EventLog {
public:
    static constexpr std::string_view FileName = "events.jsonl";

    // The file events go to: events.jsonl in the state folder (UserStateDir) unless set.
    static std::filesystem::path Path();
    // An empty path returns to the default.
    static void SetPath(std::filesystem::path path);

    // Appends one line; false (logged once per failing path) when the file cannot
    // be written. A lost event never stops the game.
    static bool Append(std::string_view service, std::string_view event, const EventParameters& params);
};

}  // namespace lc
