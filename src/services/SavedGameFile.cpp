#include "services/SavedGameFile.h"

#include <cstdio>
#include <regex>

#include <nlohmann/json.hpp>

namespace lc::SavedGameFile {

namespace {

using nlohmann::json;

constexpr size_t kMaxHeaderBytes = 8192;
constexpr size_t kMaxPlayerIdBytes = 64;

bool Hex(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

bool Integer(const json& header, const char* key, ValueRange range, int64_t& out, std::string& error) {
    auto it = header.find(key);
    if (it == header.end() || !it->is_number_integer()) {
        error = std::string("\"") + key + "\" is missing or not an integer";
        return false;
    }
    const int64_t value = it->is_number_unsigned() && it->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX)
                              ? INT64_MAX
                              : it->get<int64_t>();
    if (!range.Contains(value)) {
        error = std::string("\"") + key + "\" is " + std::to_string(value) + ", outside " +
                std::to_string(range.Min) + "-" + std::to_string(range.Max);
        return false;
    }
    out = value;
    return true;
}

bool Text(const json& header, const char* key, size_t limit, std::string& out, std::string& error) {
    auto it = header.find(key);
    if (it == header.end() || !it->is_string()) {
        error = std::string("\"") + key + "\" is missing or not a string";
        return false;
    }
    const std::string& value = it->get_ref<const std::string&>();
    if (value.size() > limit) {
        error = std::string("\"") + key + "\" is longer than " + std::to_string(limit) + " bytes";
        return false;
    }
    out = value;
    return true;
}

}  // namespace

std::string CheckSum(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char c : bytes) {
        hash ^= c;
        hash *= 0x100000001b3ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string Serialize(const SavedGameRecord& record) {
    json header = {{"name", record.Name},
                   {"committed_ms", record.CommitUnixMs},
                   {"played_ms", record.PlayedMs},
                   {"player", record.PlayerId},
                   {"description", record.Description},
                   {"size", record.Data.size()},
                   {"check", CheckSum(record.Data)}};
    std::string text(Magic);
    text += '\n';
    text += header.dump(-1, ' ', false, json::error_handler_t::replace);
    text += '\n';
    text += record.Data;
    return text;
}

bool Parse(std::string_view bytes, SavedGameRecord& out, std::string& error) {
    if (bytes.size() > kMaxFileBytes) {
        error = "larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return false;
    }
    if (!bytes.starts_with(Magic) || bytes.size() == Magic.size() || bytes[Magic.size()] != '\n') {
        error = "not a saved game of this format (first line)";
        return false;
    }
    const std::string_view rest = bytes.substr(Magic.size() + 1);
    const size_t end = rest.find('\n');
    if (end == std::string_view::npos || end > kMaxHeaderBytes) {
        error = "its metadata line is missing or too long";
        return false;
    }
    const json header = json::parse(rest.substr(0, end), nullptr, /*allow_exceptions=*/false);
    if (header.is_discarded() || !header.is_object()) {
        error = "its metadata line is not a JSON object";
        return false;
    }
    SavedGameRecord record;
    int64_t size = 0;
    std::string check;
    if (!Text(header, "name", 64, record.Name, error) ||
        !Integer(header, "committed_ms", CommitTimeRange, record.CommitUnixMs, error) ||
        !Integer(header, "played_ms", PlayedTimeRange, record.PlayedMs, error) ||
        !Text(header, "player", kMaxPlayerIdBytes, record.PlayerId, error) ||
        !Text(header, "description", kMaxDescriptionBytes, record.Description, error) ||
        !Integer(header, "size", ValueRange{0, static_cast<long long>(kMaxDataBytes)}, size, error) ||
        !Text(header, "check", 16, check, error))
        return false;
    if (!IsValidName(record.Name)) {
        error = "\"name\" is not a saved game's name";
        return false;
    }
    if (!record.PlayerId.empty() && !Hex(record.PlayerId)) {
        error = "\"player\" is not a player id";
        return false;
    }
    const std::string_view data = rest.substr(end + 1);
    if (data.size() != static_cast<size_t>(size)) {
        error = "it holds " + std::to_string(data.size()) + " bytes of data where its metadata says " +
                std::to_string(size);
        return false;
    }
    if (CheckSum(data) != check) {
        error = "its data does not match its check sum";
        return false;
    }
    record.Data = std::string(data);
    out = std::move(record);
    return true;
}

bool IsValidName(std::string_view name) {
    static const std::regex pattern("[A-Za-z0-9][A-Za-z0-9_.-]{0,63}");
    return std::regex_match(name.begin(), name.end(), pattern) && !ConflictBaseName(name);
}

std::optional<std::string> ConflictBaseName(std::string_view fileName) {
    // The copy's own words sit between the stem and the extension.
    static const std::regex patterns[] = {
        std::regex(R"((.+)\.sync-conflict-[0-9A-Za-z-]{1,64}(\.[A-Za-z0-9]{1,16})?)"),
        std::regex(R"((.+) \([^()/[:cntrl:]]{0,200}conflicted copy[^()/[:cntrl:]]{0,200}\)(\.[A-Za-z0-9]{1,16})?)"),
        std::regex(R"((.+)_conflict-[0-9-]{1,32}(\.[A-Za-z0-9]{1,16})?)"),
    };
    if (fileName.size() > 512) return std::nullopt;
    for (const std::regex& pattern : patterns) {
        std::match_results<std::string_view::const_iterator> match;
        if (!std::regex_match(fileName.begin(), fileName.end(), match, pattern)) continue;
        // The saved game must have a valid name itself: no copy of a copy.
        std::string base = match[1].str() + match[2].str();
        if (IsValidName(base)) return base;
    }
    return std::nullopt;
}

bool IsCopyOf(std::string_view fileName, std::string_view gameName) {
    if (fileName == gameName) return true;
    const std::optional<std::string> base = ConflictBaseName(fileName);
    return base && *base == gameName;
}

}  // namespace lc::SavedGameFile
