#include "gamedata/DeviceLanguageMap.h"

#include <initializer_list>
#include <string>

namespace lc {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct LanguageCode {
    std::string_view code;
    ELanguage language;
};

constexpr LanguageCode kCodes[] = {
    {"ko", ELanguage::Korean},     {"ja", ELanguage::Japanese},   {"fr", ELanguage::French},
    {"it", ELanguage::Italian},    {"de", ELanguage::German},     {"es", ELanguage::Spanish},
    {"id", ELanguage::Indonesian}, {"in", ELanguage::Indonesian}, {"pt", ELanguage::Portuguese},
    {"ru", ELanguage::Russian},    {"th", ELanguage::Thai},       {"tr", ELanguage::Turkish},
    {"ar", ELanguage::Arabic},
};

bool IsAny(std::string_view text, std::initializer_list<std::string_view> values) {
    for (std::string_view value : values)
        if (text == value) return true;
    return false;
}

// rest: what follows "zh" ("_tw", "-hant-hk", ""), lower-cased. A script names
// the writing outright, so it decides; only without one does the region stand
// for its usual script, as a desktop locale ("zh_TW.UTF-8") seldom names it.
ELanguage ChineseFrom(std::string_view rest) {
    std::string_view script, region;
    while (!rest.empty()) {
        rest.remove_prefix(1);  // the separator
        const size_t cut = rest.find_first_of("_-");
        const std::string_view subtag = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut);
        if (subtag.size() == 4 && script.empty() && region.empty())
            script = subtag;
        else if (region.empty())
            region = subtag;
    }
    if (!script.empty()) {
        if (script == "hans") return ELanguage::ChineseSimplified;
        if (script == "hant") return ELanguage::ChineseTraditional;
        return ELanguage::English;  // a script the game has no Chinese text in ("zh-Latn")
    }
    if (IsAny(region, {"cn", "sg"})) return ELanguage::ChineseSimplified;
    if (IsAny(region, {"tw", "hk", "mo"})) return ELanguage::ChineseTraditional;
    return ELanguage::English;
}

}  // namespace

ELanguage LanguageFromDeviceTag(std::string_view tag) {
    std::string lower = Lower(tag.substr(0, tag.find_first_of(".@")));
    size_t cut = lower.find_first_of("_-");
    std::string_view code = std::string_view(lower).substr(0, cut);
    std::string_view rest = cut == std::string::npos ? std::string_view() : std::string_view(lower).substr(cut);
    if (code == "zh") return ChineseFrom(rest);
    for (const LanguageCode& entry : kCodes)
        if (entry.code == code) return entry.language;
    return ELanguage::English;
}

}  // namespace lc
