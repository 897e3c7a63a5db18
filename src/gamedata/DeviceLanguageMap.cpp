#include "gamedata/DeviceLanguageMap.h"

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

// rest: what follows "zh" ("_tw", "-hant-hk", ""), lower-cased.
ELanguage ChineseFrom(std::string_view rest) {
    for (std::string_view part : {"hant", "tw", "hk", "mo"})
        if (rest.find(part) != std::string_view::npos) return ELanguage::ChineseTraditional;
    for (std::string_view part : {"hans", "cn", "sg"})
        if (rest.find(part) != std::string_view::npos) return ELanguage::ChineseSimplified;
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
