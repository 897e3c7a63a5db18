#include "platform/device_language.h"

#include <vector>

namespace lc {
namespace {

bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool AllOf(std::string_view text, bool (*test)(char)) {
    for (char c : text)
        if (!test(c)) return false;
    return true;
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool IsLanguage(std::string_view s) { return (s.size() == 2 || s.size() == 3) && AllOf(s, IsAlpha); }
bool IsScript(std::string_view s) { return s.size() == 4 && AllOf(s, IsAlpha); }
bool IsRegion(std::string_view s) {
    return (s.size() == 2 && AllOf(s, IsAlpha)) || (s.size() == 3 && AllOf(s, IsDigit));
}

}  // namespace

bool NormaliseLanguageTag(std::string_view localeName, std::string& tag) {
    const std::string_view name = localeName.substr(0, localeName.find_first_of(".@"));
    std::string separated(name);
    for (char& c : separated)
        if (c == '-') c = '_';
    std::vector<std::string_view> parts = Split(separated, '_');
    if (!IsLanguage(parts[0])) return false;  // also rejects "C" and "POSIX"
    size_t next = 1;
    std::string result;
    for (char c : parts[0]) result += Lower(c);
    if (next < parts.size() && IsScript(parts[next])) {
        // Kept: for Chinese the script, not the region, tells simplified from traditional.
        result += '_';
        result += Upper(parts[next][0]);
        for (char c : parts[next].substr(1)) result += Lower(c);
        ++next;
    }
    if (next < parts.size()) {
        if (!IsRegion(parts[next]) || next + 1 != parts.size()) return false;
        result += '_';
        for (char c : parts[next]) result += Upper(c);
    }
    tag = std::move(result);
    return true;
}

bool ReadDeviceLanguage(const EnvLookup& env, std::string& tag) {
    if (std::optional<std::string> list = env("LANGUAGE")) {
        for (std::string_view entry : Split(*list, ':'))
            if (NormaliseLanguageTag(entry, tag)) return true;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::optional<std::string> value = env(name);
        if (value && NormaliseLanguageTag(*value, tag)) return true;
    }
    return false;
}

bool ReadDeviceLanguage(std::string& tag) { return ReadDeviceLanguage(ProcessEnvironment(), tag); }

}  // namespace lc
